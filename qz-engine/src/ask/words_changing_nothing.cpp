// Words of a question that change no value.
#include "ask/words_changing_nothing.h"

#include <algorithm>
#include <array>
#include <string>

#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/words.h"

namespace qz::ask {

bool in_phrase_changing_nothing(const Tokens& t, size_t i) {
  if (i >= t.size() || !t[i].is_word()) return false;
  for (const std::vector<std::string_view>& phrase : phrases_changing_nothing())
    for (size_t at = 0; at < phrase.size(); ++at) {
      // The word at i may be any word of the phrase, so each alignment is tried. With 6 tokens, i
      // = 5 and a phrase of 3 words, only at = 2 fits, covering tokens 3 to 5. Testing i < at
      // first keeps the unsigned i - at from wrapping.
      if (i < at || i - at + phrase.size() > t.size()) continue;
      const size_t first = i - at;
      bool whole = true;
      // The match is on the lower-case word as written, not its word form, and a number or symbol
      // inside the phrase breaks it.
      for (size_t k = 0; k < phrase.size() && whole; ++k) whole = t[first + k].is_word() && t[first + k].lower == phrase[k];
      if (whole) return true;
    }
  return false;
}

namespace {

bool asking_verb(std::string_view w) {
  static constexpr std::array<std::string_view, 10> kVerbs = {"is", "are", "was", "does", "do", "will",
                                                              "would", "can", "could", "might"};
  return std::find(kVerbs.begin(), kVerbs.end(), w) != kVerbs.end();
}

// A word "one" could count: a noun, a unit, a period or a quantity.
bool countable_after_one(const QuestionToken& tok) {
  // A number or punctuation mark after "one" blocks the verb-before reading just as a noun does.
  if (!tok.is_word()) return true;
  const EnglishWord e = english_word(tok.lower);
  return e.noun_first || e.thing || e.unit || e.period || e.names_quantity || e.length_of_time;
}

}  // namespace

bool one_standing_as_subject(const Tokens& t, size_t i) {
  if (i == 0 || i + 1 >= t.size() || !t[i].is_word() || t[i].lower != "one" || !t[i - 1].is_word()) return false;
  // "is one still working" passes here; "is one machine" does not, as "one" counts the noun.
  const bool asked_of = asking_verb(t[i - 1].lower) && !countable_after_one(t[i + 1]);
  const bool doing = t[i + 1].is_word() && asking_verb(t[i + 1].lower) && !t[i - 1].is_number();
  return asked_of || doing;
}

bool order_asks_the_sequence(const ProcedureRecord& cap, const Tokens& t, std::string_view head) {
  if (head != "order" ||
      std::none_of(cap.outputs.begin(), cap.outputs.end(), [](const ProcedureOutput& o) { return o.symbol == "sequence"; }))
    return false;
  for (size_t i = 1; i < t.size(); ++i) {
    if (!t[i].is_word() || t[i].lower != "order" || !t[i - 1].is_word()) continue;
    if (t[i - 1].lower != "what" && t[i - 1].lower != "which") continue;
    // "what order quantity" is passed over, but the scan goes on, so a later "which order gives"
    // still answers true.
    if (i + 1 >= t.size() || !t[i + 1].is_word() || !english_word(t[i + 1].lower).noun_first) return true;
  }
  return false;
}

}  // namespace qz::ask
