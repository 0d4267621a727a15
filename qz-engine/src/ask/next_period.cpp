// The next period of a forecast.
#include "ask/next_period.h"

#include <optional>

#include "ask/forecast_and_actual.h"
#include "ask/label_first_series.h"
#include "ask/lexicon_words.h"
#include "ask/month_series.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether the unit of time at i is written elsewhere as the last one ("last month"): "this month"
// is then the one after it.
bool after_the_last(const Tokens& t, size_t i) {
  const std::optional<TimeUnit> unit = time_unit_word(without_apostrophes(t[i].lower));
  if (!unit) return false;
  for (size_t j = 1; j < t.size(); ++j)
    if (j != i && t[j].is_word() && t[j - 1].is_word() && t[j - 1].lower == "last" &&
        time_unit_word(without_apostrophes(t[j].lower)) == unit)
      return true;
  return false;
}

bool points_ahead(const Tokens& t, size_t i) {
  if (i == 0 || !t[i - 1].is_word()) return false;
  const std::string& w = t[i - 1].lower;
  return w == "next" || w == "coming" || w == "following" || (w == "this" && after_the_last(t, i));
}

// Whether the question states its values in `unit` by a word other than the one at i ("monthly
// sales", "the last 5 months", "40 a month").
bool states_values_by(const Tokens& t, TimeUnit unit, size_t i) {
  for (size_t j = 0; j < t.size(); ++j) {
    if (j == i || !t[j].is_word() || points_ahead(t, j)) continue;
    if (time_unit_word(t[j].lower) == unit) return true;
    const std::optional<PeriodWord> p = period_word(t[j].lower);
    if (p && p->clear && p->unit == unit && p->count == 1.0) return true;
  }
  return false;
}

// Whether the word at i counts periods: a number or a small count written as a word ("two").
bool counts_periods(const Tokens& t, size_t i) { return t[i].is_number() || (t[i].is_word() && count_word(t[i].lower)); }

// The month after "for" or "in" that closes a question asking, right after the latest month the
// question named before it ("... September came in at 860. What goes in for October?").
std::optional<size_t> month_after_the_last_named(const Tokens& t) {
  size_t end = t.size();
  while (end > 0 && !t[end - 1].is_word()) --end;
  if (end < 2) return std::nullopt;
  const size_t at = end - 1;
  const std::string& before = t[at - 1].lower;
  if (!t[at - 1].is_word() || (before != "for" && before != "in")) return std::nullopt;
  const std::optional<size_t> asked = month_number(t[at].lower);
  if (!asked) return std::nullopt;
  std::optional<size_t> latest;
  // A span of months ("jan-mar") ends with its last.
  for (size_t i = 0; i + 1 < at; ++i)
    if (t[i].is_word())
      for_each_piece(t[i].lower, '-', [&](std::string_view piece) {
        if (const std::optional<size_t> m = month_number(piece)) latest = m;
      });
  if (!latest || (*latest + 1) % 12 != *asked) return std::nullopt;
  return at;
}

}  // namespace

bool names_the_next_period(const Tokens& t, size_t i) {
  if (!t[i].is_word() || !points_ahead(t, i)) return false;
  const std::optional<TimeUnit> unit = time_unit_word(without_apostrophes(t[i].lower));
  // A shift has no length of its own: its next one is no period the values can be stated in.
  if (!unit || *unit == TimeUnit::Shift) return false;
  return states_values_by(t, *unit, i);
}

std::vector<bool> forecast_step_words(const Tokens& t) {
  std::vector<bool> step(t.size(), false);
  // "The forecast for May" after values of January to April: the series' next month.
  if (const std::optional<size_t> month = month_after_series(t)) step[*month] = true;
  // So is "for June" after "Jan 120; ...; May 150", and "for Saturday" after "Mon 42, ..., Fri 55".
  if (const std::optional<size_t> label = label_after_series(t)) step[*label] = true;
  // "The April forecast" after the forecast and the actual of March: the month after the actual's.
  if (const std::optional<size_t> month = month_after_actual(t)) step[*month] = true;
  // "What goes in for October?" after "July to September came in at ...": the month asked for is
  // the one after the last month the question has named before it.
  if (const std::optional<size_t> month = month_after_the_last_named(t)) step[*month] = true;
  for (size_t i = 0; i < t.size(); ++i) {
    if (!t[i].is_word()) continue;
    const std::string w = without_apostrophes(t[i].lower);
    // "Next period" is the step of any series, whatever it is stated in.
    if (points_ahead(t, i) && (word_form(w) == "period" || names_the_next_period(t, i))) step[i - 1] = step[i] = true;
    if ((w == "tomorrow" || w == "tomorrows") && states_values_by(t, TimeUnit::Day, i)) step[i] = true;
    // "Two periods ahead", "3 quarters out" of quarterly data: a unit of time counts the data's own
    // periods only where the values are stated in it.
    if ((w == "ahead" || w == "out") && i >= 2 && t[i - 1].is_word() && counts_periods(t, i - 2)) {
      const std::optional<TimeUnit> unit = time_unit_word(t[i - 1].lower);
      const bool own = unit ? *unit != TimeUnit::Shift && states_values_by(t, *unit, i - 1) : word_form(t[i - 1].lower) == "period";
      if (own) step[i - 2] = step[i - 1] = step[i] = true;
    }
  }
  return step;
}

}  // namespace qz::ask
