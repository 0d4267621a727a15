#pragma once
// A count of things in a period ("at 15,000 units a year") whose words named no input, left as the
// one value unread, is the one required input left where that input is an amount of that same period
// ("expected annual volume"): not a sum of money, a time, a share or a count, and not what a thing
// can do ("the press can make 120k a year"). Otherwise the value is left as it was.
#include <string>

#include "ask/read_capability.h"

namespace qz::ask {

// After the numbers are placed by their words.
void place_rate_left(ReadingState& s);

// The value as the placing of numbers left it unread: its tokens' text among the unread ones.
std::string unread_span(const ReadingState& s, const ValueReading& v);

// The one required input not placed, where every other required input is; none otherwise.
const ProcedureInput* one_required_left(const ReadingState& s);

// Whether a word of the clause before the value, back to a separator or another number, is a word of
// another input than `own` ("a capacity of 120k a year").
bool named_as_another(const ReadingState& s, const ValueReading& v, const ProcedureInput& own);

}  // namespace qz::ask
