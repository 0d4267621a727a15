// A noun naming when a value holds, beside a value whose own period is written.
#include "ask/time_of_day_label.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "ask/lexicon.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

bool period_label(const Tokens& t, size_t k) {
  // The bounds test runs before t[k] is read, and index 0 is refused because the checks below read
  // t[k - 1].
  if (k >= t.size() || !t[k].is_word() || k == 0) return false;
  const QuestionToken& before = t[k - 1];
  if (before.is_number()) return false;
  static constexpr std::array<std::string_view, 5> kMakesARate = {"per", "a", "an", "every", "each"};
  // Only the token directly before counts: "every morning" stops here, while "the" in "at the
  // peak" lets the word go on to the lookups.
  if (before.is_word() && std::find(kMakesARate.begin(), kMakesARate.end(), before.lower) != kMakesARate.end()) return false;
  const std::string w = without_apostrophes(t[k].lower);
  // A word any of these lookups knows is refused whatever its english_word entry says.
  if (reader_value_word(w) != ValueWord::Unknown || time_unit_word(w) || period_word(w)) return false;
  const EnglishWord e = english_word(w);
  return e.period && e.noun_first && !e.unit && !e.period_adjective && !e.factor;
}

}  // namespace qz::ask
