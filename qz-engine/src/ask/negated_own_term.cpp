// A negation written as the capability's own everyday terms write it.
#include "ask/negated_own_term.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/lexicon_words.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool opens_negated_noun(std::string_view w) { return w == "a" || w == "an" || w == "any"; }

// The word a negation written at k negates, in word form: the next word, past an article.
std::optional<std::string> negated_word(const WordList& words, size_t k) {
  size_t j = k + 1;
  while (j < words.size() && opens_negated_noun(words[j])) ++j;
  if (j >= words.size()) return std::nullopt;
  return word_form(words[j]);
}

bool term_negates(std::string_view term, std::string_view negation, const std::string& negated) {
  const WordList words = term_words(term);
  for (size_t i = 0; i < words.size(); ++i)
    if (words[i] == negation && negated_word(words, i) == negated) return true;
  return false;
}

}  // namespace

bool negates_as_own_term(const ProcedureRecord& cap, const Tokens& t, size_t k) {
  if (k >= t.size() || !t[k].is_word() || !is_negation_word(t[k].lower)) return false;
  WordList words;
  for (size_t i = k; i < t.size() && i < k + 3; ++i) words.push_back(t[i].is_word() ? t[i].lower : std::string());
  const std::optional<std::string> negated = negated_word(words, 0);
  if (!negated || negated->empty()) return false;
  for (const std::string& term : cap.everyday_terms)
    if (term_negates(term, t[k].lower, *negated)) return true;
  for (const ProcedureOutput& o : cap.outputs)
    for (const std::string& name : o.called)
      if (term_negates(name, t[k].lower, *negated)) return true;
  return false;
}

}  // namespace qz::ask
