#pragma once
// A value written in brackets after each item's name, the first bracket naming what the values are:
// "scored on labour (weight 0.4), closeness to market (0.35) and taxes (0.25)".
#include "ask/read_capability.h"

namespace qz::ask {

// Places the bracketed values, in the order written, into the one list input still unplaced that
// the first bracket's words name, when two or more such brackets follow one another in one clause,
// each holding one number and nothing but item names, commas and "and" between them, and either
// every value or none is written in percent. Anything else places nothing.
void place_bracket_values(ReadingState& s);

// Values each followed by its share in brackets ("demand is 30 (20%), 40 (35%) or 50 (45%)", "100
// (prob 0.2), 200 (prob 0.8)", the bracket naming the share by the input's words or their
// shortenings, or by none): the
// values into the one unplaced list input, the shares into the one unplaced list input of
// probabilities, when two or more such items follow one another joined by commas, "or" or "and",
// the shares are all in percent or none is, and they make up the whole. Anything else places
// nothing.
void place_values_with_shares(ReadingState& s);

}  // namespace qz::ask
