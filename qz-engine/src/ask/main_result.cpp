#include "ask/main_result.h"

#include <algorithm>

#include "ask/asked_output.h"
#include "ask/lexicon_words.h"
#include "ask/model_tokens.h"
#include "ask/read_once.h"
#include "ask/tokens.h"
#include "ask/words.h"
#include "lib/unicode.h"

namespace qz::ask {

namespace {

// The name without what it writes in parentheses ("(normal demand)", "(EOQ)"): an aside says what
// the capability assumes or how it is abbreviated, not what it gives.
std::string name_without_asides(std::string_view name) {
  std::string out;
  int depth = 0;
  for (const char c : name) {
    if (c == '(') ++depth;
    else if (c == ')' && depth > 0) --depth;
    else if (depth == 0) out += c;
  }
  return out;
}

// Whether a name's words name a result. A symbol of words ("unit_time", "orders_per_year") names it
// by all of them; a symbol that is a letter or two of notation ("Q", "Lq") says nothing by itself,
// and the result is named by the last word its meaning's noun phrase ends in ("optimal order
// quantity" of Q), the short words of notation after it ("mu") left out.
bool names_result(const WordSet& name, const ProcedureOutput& o) {
  const WordList& pieces = model_text_forms(o.symbol, '_');
  if (!(pieces.size() == 1 && utf8_length(pieces.front()) < 3)) {
    size_t words = 0;
    for (const std::string& p : pieces) {
      if (utf8_length(p) < 2 || is_stop_word(p)) continue;
      if (!name.count(p)) return false;
      ++words;
    }
    return words > 0;
  }
  const Tokens& meaning = model_text_tokens(o.meaning);
  const NounPhrase phrase = noun_phrase(meaning, 0, meaning.size());
  for (auto w = phrase.head.rbegin(); w != phrase.head.rend(); ++w)
    if (utf8_length(*w) >= 3) return name.count(word_form(*w)) != 0;
  return false;
}
}  // namespace

const ProcedureOutput* main_result(const ProcedureRecord& capability) {
  // Made once a process from the texts it reads: the name, the primary and every result's.
  std::string texts = capability.name + '\0' + capability.primary;
  for (const ProcedureOutput& o : capability.outputs) {
    texts += std::string(1, '\0') + o.symbol + '\0' + o.meaning;
  }
  static KeepOnce<std::string> known;
  const std::string& symbol = known.of(texts, [&] {
    WordSet name;
    for (const std::string& w : question_words(tokenize_question(name_without_asides(capability.name))))
      if (!is_stop_word(w)) name.insert(word_form(w));
    std::string found;
    for (const ProcedureOutput& o : capability.outputs) {
      if (!names_result(name, o)) continue;
      if (!found.empty() || o.symbol != capability.primary) return std::string();
      found = o.symbol;
    }
    return found;
  });
  for (const ProcedureOutput& o : capability.outputs)
    if (!symbol.empty() && o.symbol == symbol) return &o;
  return nullptr;
}

}  // namespace qz::ask
