// Nouns a question counts, read wherever else it writes them.
#include "ask/counted_in_question.h"

#include <string>

#include "ask/lexicon.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether the word at j is counted where it stands: a number or "how many" right before it.
bool counted_at(const Tokens& tokens, size_t j) {
  if (j == 0) return false;
  if (tokens[j - 1].is_number()) return true;
  return j >= 2 && tokens[j - 1].is_word() && tokens[j - 1].lower == "many" && tokens[j - 2].is_word() &&
         tokens[j - 2].lower == "how";
}

// Whether none of the reader's tables holds a word.
bool of_no_table(const std::string& w) {
  return reader_value_word(w) == ValueWord::Unknown && !time_unit_word(w) && !period_word(w);
}

// Whether a word counted may name a thing: a noun of no table of the reader's, naming no period, no
// length of time and no dimension.
bool may_name_a_thing(const std::string& w) {
  if (!of_no_table(w)) return false;
  const EnglishWord e = english_word(w);
  return e.known && (e.noun_first || plural_noun(w)) && !e.period && !e.length_of_time && !e.dimension &&
         !e.period_adjective;
}

}  // namespace

bool counted_in_question(const Tokens& tokens, size_t k) {
  if (k >= tokens.size() || !tokens[k].is_word()) return false;
  const std::string written = without_apostrophes(without_possessive(tokens[k].lower));
  // The word is the noun counted wherever it is written in the same form; only the counted one
  // need be written as a noun ("jars" after a number, "a jar" beside a cost).
  if (!of_no_table(written)) return false;
  const std::string form = word_form(written);
  for (size_t j = 0; j < tokens.size(); ++j) {
    if (j == k || !tokens[j].is_word() || !counted_at(tokens, j)) continue;
    const std::string other = without_apostrophes(without_possessive(tokens[j].lower));
    if (word_form(other) == form && may_name_a_thing(other)) return true;
  }
  return false;
}

}  // namespace qz::ask
