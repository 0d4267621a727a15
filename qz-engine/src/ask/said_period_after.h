#pragma once
// One period said after a value within its clause ("we made 3,000 bricks last month", "packed 5,200
// cartons this week"): the value is the amount of that period, as where the clause opens with it.
#include <cstddef>
#include <optional>

#include "ask/qualifiers.h"
#include "ask/tokens.h"

namespace qz::ask {

// The unit of the one period that "last", "past", "previous" or "this" and a unit of time name after
// the value ending at `last` within its clause (up to "," ";" "." "?" "!" ":" or "and"); none where
// the clause names none, or names several periods ("the last 5 weeks"), which are a total's.
std::optional<TimeUnit> one_period_after_value(const Tokens& tokens, size_t last);

// Whether the question writes a value per a period anywhere ("900 bricks a week", "per month",
// "monthly"): only beside such a rate does the period an amount was said of change how it is set
// against the others. Amounts with no rate beside them are all of the one time they were taken in.
bool states_a_rate_period(const Tokens& tokens);

}  // namespace qz::ask
