#pragma once
// Counts written as words ("two identical pumps in parallel", "three units in all", "four
// servers"): the count its own words name, where the capability takes a whole count of them.
#include "ask/read_capability.h"

namespace qz::ask {

// After the numbers are placed: each whole-count input still without a value takes the one count
// word whose words name it, above every other count word and every other count input. A count of
// a time or a rate ("two per hour", "three months") is no count of things, and is left alone; so
// is every count word of a reading that left a stated number unplaced.
void place_count_words(ReadingState& s);

// Before the numbers are placed: a whole number that counts things ("3 redundant units in active
// parallel") goes into the one whole-count input its words or the words after the things name,
// where the words around it name no other input.
void place_counted_things(ReadingState& s);

// A total of units that counts the operating one ("total units including the operating one"),
// written as its spares: "one operating pump and one spare", "two spares on the shelf" make 2 and 3.
void place_spare_counts(ReadingState& s);

// The one count word of the things whose first one the question states ("the first barge took
// 3,000 hours ... all ten barges", "a dozen boats") is the count of units, where the capability
// counts units from a first one and that count is the one input left open.
void place_count_of_the_first_ones(ReadingState& s);

}  // namespace qz::ask
