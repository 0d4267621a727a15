#pragma once
// A unit of length, area, volume or mass written after a count, where it is the one unit of measure
// the question writes ("8 square metres" sampled and "0.5 blemishes per square metre"; "miles were
// 100, 200 and 300 ... cost at 500 miles"): it says what is counted, and no value of the question
// is in another unit to convert it to. Where the question writes two units of measure ("square
// metres" and "per square foot", "litres" and "kg") a value may need converting, and the unit stays
// a word the reader cannot apply.
#include <cstddef>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the word at k is such a unit, or the "square" or "cubic" that makes one of a length.
bool the_one_measure_unit(const Tokens& tokens, size_t k);

}  // namespace qz::ask
