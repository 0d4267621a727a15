#pragma once
// Values labelled by the months they fall in, written one after another in calendar order ("96
// units in January, 104 in February, 110 in March and 102 in April"): a series of monthly values,
// oldest first. It fills the capability's one list input kept in time order, and the month right
// after its last ("the forecast for May") is the next period of the series, which names no value.
#include <optional>
#include <vector>

#include "ask/tokens.h"

namespace qz::ask {

struct ReadingState;

// The month a capitalised month name at i writes, 0 for January; none for any other word. "May" in
// lower case is the verb.
std::optional<size_t> month_at(const Tokens& t, size_t i);

// The months a series labels, each with its value's number token, in the order written; empty
// where the question writes no such series of at least two values in consecutive months.
struct MonthItem {
  size_t number = 0;  // the value's token
  size_t month = 0;   // the month name's token
};
std::vector<MonthItem> month_series(const Tokens& t);

// The token of the month name that writes the month right after the series' last ("for May" after
// "... and 102 in April"), outside the series; none where there is no series or no such word.
std::optional<size_t> month_after_series(const Tokens& t);

// Places the series into the capability's one unplaced list input kept in time order.
void place_month_series(ReadingState& s);

}  // namespace qz::ask
