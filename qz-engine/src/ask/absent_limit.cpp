// A limit said not to exist.
#include "ask/absent_limit.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool limit_word(std::string_view w) {
  return w == "limit" || w == "limits" || w == "bound" || w == "bounds" || w == "spec" || w == "specs" ||
         w == "specification" || w == "specifications" || w == "tolerance" || w == "maximum" || w == "minimum";
}

// Whether the word is the input's symbol or notation ("USL").
bool names_by_symbol(const ProcedureInput& in, const std::string& w) {
  if (w == lower_text(in.symbol)) return true;
  return std::any_of(in.notation.begin(), in.notation.end(), [&](const std::string& n) { return w == lower_text(n); });
}

// Whether the word is a word of the input's meaning that is no word for a limit ("upper").
bool own_meaning_word(const ProcedureInput& in, const std::string& w) {
  if (limit_word(w) || is_stop_word(w)) return false;
  const std::string form = word_form(w);
  for (const std::string& m : kept_content_words(in.meaning))
    if (m == form) return true;
  return false;
}

// Words a "no" may stand before the limit's own word with: "no set upper limit".
constexpr size_t kWordsAfterNo = 3;

}  // namespace

bool limit_input(const ProcedureInput& in) {
  const WordList words = term_words(in.meaning);
  return std::any_of(words.begin(), words.end(), [](const std::string& w) { return limit_word(w); });
}

std::optional<size_t> absent_limit_negation(const Tokens& t, const ProcedureInput& in) {
  for (size_t i = 0; i < t.size(); ++i) {
    if (!t[i].is_word() || t[i].lower != "no") continue;
    bool own = false;
    for (size_t k = i + 1; k < t.size() && k <= i + kWordsAfterNo && t[k].is_word(); ++k) {
      if (names_by_symbol(in, t[k].lower) || (own && limit_word(t[k].lower))) return i;
      own = own || own_meaning_word(in, t[k].lower);
    }
  }
  return std::nullopt;
}

}  // namespace qz::ask
