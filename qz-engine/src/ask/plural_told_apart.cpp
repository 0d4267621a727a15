// Several results named alike asked for by their plural, the capability told from its rivals on the
// same inputs by a word of its own.
#include "ask/plural_told_apart.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ask/asked_output.h"
#include "ask/lexicon_words.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// The symbols of the inputs a capability requires, in byte order.
std::vector<std::string> required_input_symbols(const ProcedureRecord& p) {
  std::vector<std::string> symbols;
  for (const ProcedureInput& in : p.inputs)
    if (in.required) symbols.push_back(in.symbol);
  std::sort(symbols.begin(), symbols.end());
  return symbols;
}

// The results of a capability whose meanings end in the word form `last`, in declared order.
std::vector<const ProcedureOutput*> results_headed_by(const ProcedureRecord& p, const std::string& last) {
  std::vector<const ProcedureOutput*> headed;
  for (const ProcedureOutput& o : p.outputs)
    if (last_head_form(o.meaning) == last) headed.push_back(&o);
  return headed;
}

// The word forms of a capability's keywords and everyday terms: the words it is known by.
WordSet keyword_and_term_forms(const ProcedureRecord& p) {
  WordSet words;
  for (const std::vector<std::string>* texts : {&p.keywords, &p.everyday_terms})
    for (const std::string& text : *texts)
      for (const std::string& w : term_words(text)) words.insert(word_form(w));
  return words;
}

// Whether the question writes one of the capability's keywords word for word ("p chart limits"):
// the keyword names the capability, and the plural after it is read as its results already.
bool writes_a_keyword_of(const ProcedureRecord& p, const Tokens& tokens) {
  WordList question;
  for (const std::string& w : question_words(tokens)) question.push_back(word_form(w));
  for (const std::string& k : p.keywords) {
    WordList words;
    for (const std::string& w : term_words(k)) words.push_back(word_form(w));
    if (!words.empty() && std::search(question.begin(), question.end(), words.begin(), words.end()) != question.end())
      return true;
  }
  return false;
}

}  // namespace

const ProcedureOutput* result_asked_by_told_plural(const ModelPack& model, const ProcedureRecord& cap, const Tokens& tokens,
                                                   std::pair<size_t, size_t> span) {
  if (!plural_head(tokens) || writes_a_keyword_of(cap, tokens)) return nullptr;
  const NounPhrase asked = noun_phrase(tokens, span.first, span.second);
  if (asked.head.empty()) return nullptr;
  const std::string last = word_form(asked.head.back());
  const std::vector<const ProcedureOutput*> headed = results_headed_by(cap, last);
  if (headed.size() < 2) return nullptr;
  // The rivals: capabilities requiring the same inputs whose results the plural names alike.
  const std::vector<std::string> inputs = required_input_symbols(cap);
  // A keyword of another capability whose results the plural names alike names that one's.
  std::vector<WordSet> rivals;
  for (const ProcedureRecord& p : model.procedures) {
    if (p.key == cap.key || results_headed_by(p, last).size() < 2) continue;
    if (writes_a_keyword_of(p, tokens)) return nullptr;
    if (required_input_symbols(p) == inputs) rivals.push_back(keyword_and_term_forms(p));
  }
  if (rivals.empty()) return nullptr;
  const WordSet own = keyword_and_term_forms(cap);
  // The words of the asked clause other than the plural: one of them must be the capability's own
  // and no rival's, and none may be a rival's word that is not the capability's own.
  bool told = false;
  for (size_t i = span.first; i < span.second && i < tokens.size(); ++i) {
    if (!tokens[i].is_word()) continue;
    const std::string n = word_form(without_apostrophes(tokens[i].lower));
    if (n == last || is_stop_word(n)) continue;
    const bool rivals_word = std::any_of(rivals.begin(), rivals.end(), [&](const WordSet& r) { return r.count(n) != 0; });
    if (rivals_word && !own.count(n)) return nullptr;
    told = told || (own.count(n) && !rivals_word);
  }
  if (!told) return nullptr;
  for (const ProcedureOutput* o : headed)
    if (o->symbol == cap.primary) return o;
  return headed.front();
}

}  // namespace qz::ask
