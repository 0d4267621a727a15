#pragma once
// Words that write a period in one word: "monthly", "half-yearly", "fortnightly", "semi-monthly".
// A word with one plain meaning writes its period exactly (a half-year is 6 months, a fortnight 2
// weeks); a word users write for two periods ("biweekly" is every two weeks or twice a week,
// "biannual" twice a year or every two years), or one built on a period that this table does not
// hold ("quadrennial", "thrice-yearly"), writes a period the reader cannot tell.
#include <optional>
#include <string_view>

#include "ask/qualifiers.h"

namespace qz::ask {

struct PeriodWord {
  bool clear = true;         // false: a period word whose period the reader cannot tell
  TimeUnit unit = TimeUnit::Year;
  double count = 1.0;        // units in one period, exact in binary (0.5 for "semi-monthly")
};

// The period a lower-case word writes, or none when it writes no period.
std::optional<PeriodWord> period_word(std::string_view lower);

// A small count written as a word after "every": "every two weeks", "every other week" (2),
// "every half year" (0.5).
std::optional<double> count_word(std::string_view lower);

// A word that says a day or a week is one of the working calendar ("working day", "business week",
// "operating day"), whose count in a year only the calendar a question states gives.
bool working_calendar_word(std::string_view lower);
// A word that says the hours counted are those worked or open ("the plant runs 16 hours a day",
// "open 10 hours a day", "we work 16 hours a day"): a time per day it comes before is a calendar.
bool working_time_word(std::string_view lower);

// How many times a word says a thing happens: "once" (1), "twice" (2), "thrice" (3).
std::optional<double> times_word(std::string_view lower);

// An ordinal that counts periods before a unit: "every second year" (2), "every third week" (3).
std::optional<double> ordinal_word(std::string_view lower);

}  // namespace qz::ask
