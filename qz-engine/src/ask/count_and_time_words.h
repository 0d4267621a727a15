#pragma once
// Words that say what a stated value is, written where they can be taken for what a question asks:
// the name of the things a count counts, between the count and its noun ("2,500 purchase orders",
// "300 repair jobs"), and what a stated time is spent doing, after it ("4,000 hours of running",
// "900 hours of operating"), and one of the field's count nouns a stated value is for ("holding one
// unit costs $2 a year"). Each names the value's own things or time; none scales it.
#include <cstddef>

#include "ask/read_capability.h"

namespace qz::ask {

// Whether the word at i stands between a number and the plural noun it counts, naming which
// things they are: a noun of no quantity, period, unit or dimension, that none of the reader's
// tables holds ("purchase" of "2,500 purchase orders"; not "batch" of "2,500 batch orders": a batch
// is an amount).
bool names_counted_things(const Tokens& t, size_t i);

// Whether the word at i is an inflected verb after "of" after a stated time ("4,000 hours of
// running"): what the time is spent doing, a word naming no quantity or unit.
bool activity_of_stated_time(const ReadingState& s, size_t i);

// Whether the word at i counts one of a count noun of the reader's table ("one unit", "one item"),
// where every whole number the capability takes holds a stated value: no input is left to count
// those things, and one of them scales nothing. One of a scale ("one dozen") is none.
bool one_of_a_count_noun(const ReadingState& s, size_t i);

}  // namespace qz::ask
