#pragma once
// The working calendar a question writes: how many of one unit of time its work fills in a longer
// one ("5 days a week", "16 hours a day", "4 weeks a month", "250 working days a year"). Where one is
// written, a conversion between an hour, a day, a week and a month or year takes its counts, never
// the 24-hour day or the 7-day week; a conversion it says nothing of, or one its counts give two
// ways, is not made, and the reason names the counts.
#include <gmpxx.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ask/qualifiers.h"

namespace qz::ask {

// So many `unit` in one `period`, as written by the tokens first to last.
struct CalendarCount {
  TimeUnit unit = TimeUnit::Day, period = TimeUnit::Week;
  mpq_class count;
  std::string text;  // as the reading names it: "5 days a week"
  size_t first = 0, last = 0;
  bool value_too = false;  // also the value of an input ("16 hours a day" of a time available per day)
  std::optional<size_t> verb;  // the word that says the hours are worked ("runs" 16 hours a day)
  bool held = false;  // counted by a value already placed ("3 weeks of 6 days"), not by words still read
};

struct Calendar {
  std::vector<CalendarCount> counts;
  // Counts of the same units written twice with different numbers: what the doubt says.
  std::string disagreement;
  // The tokens of the counts that are the calendar's alone, first to last.
  std::vector<std::pair<size_t, size_t>> spans;
  bool any() const { return !counts.empty(); }
  // The counts as written, "5 days a week, 50 weeks a year".
  std::string written() const;
};

// A conversion by the calendar: how many `to` one `from` makes, with the conversion as the reading
// names it ("1 week = 5 working days"), or why there is none.
struct CalendarFactor {
  std::optional<mpq_class> factor;
  std::string named;
  std::string reason;
};

// None where the conversion from `from` into `to` crosses no span of the working calendar (seconds
// into hours, months into years) or no calendar is written: the standard factors hold. Otherwise
// the factor the written counts give, the same by every way they give it; a calendar whose counts
// give two, or none, converts nothing, and says why.
std::optional<CalendarFactor> calendar_factor(const Calendar& calendar, TimeUnit from, TimeUnit to);

}  // namespace qz::ask
