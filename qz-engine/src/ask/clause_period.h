#pragma once
// The period a clause opens with, before its value: "last week we produced 2,900", "each month we
// ship 400": the value is a count over that period, which its own words do not say.
#include <cstddef>
#include <optional>
#include <string_view>

#include "ask/qualifiers.h"
#include "ask/tokens.h"

namespace qz::ask {

struct ClausePeriod {
  TimeUnit unit = TimeUnit::Day;
  // One period ("last week", "each month"); false for several ("over the last 5 weeks", "in the
  // past two months"), a total over a span the reader does not turn into a rate.
  bool one = true;
  // Opened by "each" or "every": the value is said for each period, as "200 each day" is.
  bool each = false;
};

// Whether a lower-case word says which period a clause is about ("last", "past", "previous", "this",
// "each", "every"), before the period's unit or a count of them.
bool opens_period(std::string_view lower);

// Whether the word at i says which one period the unit of time right after it is ("last year", "past
// month", "this quarter"): the unit says how long the period is and is read as any period is, and
// the word before it changes no value.
bool names_which_period(const Tokens& tokens, size_t i);

// The period named by "last", "past", "previous", "this", "each" or "every" and a unit of time
// within the clause before the value at `position`, back to the clause's start ("," ";" "." or
// "and"); none where the clause names none.
std::optional<ClausePeriod> period_opening_clause(const Tokens& tokens, size_t position);

// Several periods named after the value at `position` within its clause ("we used 700 units over
// the past 2 weeks", "sold 900 in the last three months"): the value is a total over them, as it is
// where the clause opens with them. None where the clause names no count of past periods after the
// value, or where a colon after them opens the list of their values ("samples of 100 over the last five days:
// 4, 6, 3, 5, 2").
std::optional<ClausePeriod> periods_closing_clause(const Tokens& tokens, size_t position);

}  // namespace qz::ask
