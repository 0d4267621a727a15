#pragma once
// Where a capability splits its costs into a cost of a period ("fixed cost per period") and a cost
// of one unit ("variable cost per unit"), a sum of money no input's words took is told by what it is
// per: a sum of a period ("keeping the shop open costs $5,600 a month") is the cost of the period, a
// sum of one thing sold ("nylon and thread run $9 a kite") the cost of one unit, once every other
// amount per unit (the price, told by its verb) is placed. Only for the one input left, with one
// such sum of its kind left unread, no other sum of money left beside it, and no word before it
// naming another input or one of a thing ("keeping a tyre costs $4 a year"): otherwise the sum is
// left as it was. A cost that says neither ("the wood and screws cost $12", "the venue and staff
// come to $54,000"), the one sum left, is whichever of the two costs is left, the other placed.
#include "ask/read_capability.h"
#include "ask/tokens.h"
#include "ask/value_reading.h"

namespace qz::ask {

// Whether a money value is the cost of one of the things sold ("$6 a pot", "each stool costs us
// $14"); read with the placing of numbers.
bool money_per_thing(const Tokens& t, const ValueReading& v);

// Whether the value is written as a sum of money: a currency sign or name before it ("$40 each",
// "USD 12") or a currency's name after it ("40 dollars").
bool written_as_money(const Tokens& t, const ValueReading& v);

// After the numbers are placed by their words.
void place_costs_by_what_they_are_per(ReadingState& s);

}  // namespace qz::ask
