#pragma once
// "Last year", "the previous quarter": which one period the stated values are of. That word scales
// no value where the period is the one the capability's values are stated per ("COGS was $3.6M last
// year" of an annual cost of goods sold), or where the capability takes no value per any period
// (defects and units inspected "last quarter") and the question names no other period.
#include <cstddef>
#include <utility>

namespace qz::ask {

struct ReadingState;

// Whether the word at i names which period ("last", "past", "previous" before a unit of time) of a
// period that changes no value the capability takes.
bool names_an_unscaling_period(const ReadingState& s, size_t i);

// Whether the period word at i, which the question asks its result per ("break-even units per
// month?"), is the one period a stated value is per ("fixed costs of $12,000 a month"), where the
// capability takes no value per a calendar period (a fixed cost "per period" is per the one the
// question chooses) and the question names no other: the result is per
// that period as the values are, and the word changes no value.
// The words of `named` name a result ("break even"): a word of them naming a period otherwise
// ("break") names none there.
bool per_a_stated_period(const ReadingState& s, size_t i, std::pair<size_t, size_t> named = {0, 0});

}  // namespace qz::ask
