#pragma once
// Two bounds written as one value: a range ("from 200 to 600", "between 1,000 and 3,000", "9.95 to
// 10.05") and a nominal with its tolerance ("25 ± 0.05", "25 +/- 0.05"). Where the capability takes
// a lower and an upper bound of one quantity, the range's ends (the nominal minus and plus its
// tolerance) go into them, and the reading names the limits formed from a tolerance. A range told
// as the tolerance ("the tolerance is 48 to 52") is the band between the two limits.
#include <optional>
#include <string_view>
#include <utility>

#include "ask/read_capability.h"

namespace qz::ask {

void place_ranges(ReadingState& s);

// The two ends of a range the grammar keeps as one text at token p ("500 to 999"), as numbers.
std::optional<std::pair<double, double>> joined_range_at(const Tokens& t, std::string_view text, size_t p);

}  // namespace qz::ask
