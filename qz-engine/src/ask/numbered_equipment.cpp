// The number naming the line, machine or cell a sentence's values are of.
#include "ask/numbered_equipment.h"

#include <cmath>
#include <string>

#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/numbered_head.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"
#include "lib/number_words.h"

namespace qz::ask {

namespace {

// Whether the word before the noun at n counts it or shares a value out over it.
bool counts_the_equipment(const Tokens& t, size_t n) {
  if (n == 0) return false;
  const QuestionToken& b = t[n - 1];
  if (b.is_number()) return true;
  const std::string& w = b.lower;
  return b.is_word() && (w == "per" || w == "a" || w == "an" || w == "each" || w == "every");
}

// Whether the token after the number at p goes on with the sentence, says nothing of how much or of
// what the number counts.
bool sentence_goes_on(const Tokens& t, size_t p) {
  if (p + 1 >= t.size()) return false;  // "..., line 2" closing the text names nothing it goes on with
  const QuestionToken& a = t[p + 1];
  if (a.is_symbol()) return is_sentence_end(a);
  if (!a.is_word() || !a.spaced) return false;
  const std::string& w = a.lower;
  if (time_unit_word(w) || period_word(w) || percent_word(w) || scale_word(w)) return false;
  if (is_stop_word(w)) return true;  // "Cell 3 was planned ...", "Line 2 is down"
  const EnglishWord e = english_word(w);
  return !e.noun_first && !e.unit;
}

}  // namespace

bool names_numbered_equipment(const Tokens& t, size_t p) {
  if (p == 0 || !plain_number(t, p) || !t[p].spaced) return false;
  if (t[p].value != std::floor(t[p].value) || t[p].value < 1.0 || t[p].value >= 100.0) return false;
  const size_t n = p - 1;
  if (!t[n].is_word() || !numbered_place_noun(t[n].lower) || counts_the_equipment(t, n)) return false;
  if (!sentence_goes_on(t, p)) return false;
  for (size_t k = 0; k + 1 < t.size(); ++k)
    if (k != n && t[k].is_word() && t[k].lower == t[n].lower && t[k + 1].is_number()) return false;
  return true;
}

}  // namespace qz::ask
