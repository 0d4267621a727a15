// The next period of a forecast.
#include "ask/next_period.h"

#include <optional>

#include "ask/period_words.h"
#include "ask/qualifiers.h"

namespace qz::ask {

namespace {

bool points_ahead(const Tokens& t, size_t i) {
  return i > 0 && t[i - 1].is_word() &&
         (t[i - 1].lower == "next" || t[i - 1].lower == "coming" || t[i - 1].lower == "following");
}

}  // namespace

bool names_the_next_period(const Tokens& t, size_t i) {
  if (!t[i].is_word() || !points_ahead(t, i)) return false;
  const std::optional<TimeUnit> unit = time_unit_word(t[i].lower);
  // A shift has no length of its own: its next one is no period the values can be stated in.
  if (!unit || *unit == TimeUnit::Shift) return false;
  for (size_t j = 0; j < t.size(); ++j) {
    if (j == i || !t[j].is_word() || points_ahead(t, j)) continue;
    if (time_unit_word(t[j].lower) == unit) return true;
    const std::optional<PeriodWord> p = period_word(t[j].lower);
    if (p && p->clear && p->unit == *unit && p->count == 1.0) return true;
  }
  return false;
}

}  // namespace qz::ask
