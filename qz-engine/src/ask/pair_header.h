#pragma once
// A header of names in brackets before pairs of numbers, one name for each place of a pair:
// "(actual, forecast) by month: (120, 118), (131, 125)", "these (forecast, actual) pairs: ...",
// "(units, times): (1, 50), (2, 41)". Each name is the symbol of a list input of the capability.
#include <cstddef>
#include <optional>

#include "ask/read_capability.h"

namespace qz::ask {

struct PairHeader {
  size_t first = 0, last = 0;  // the header's tokens, bracket to bracket
  const ProcedureInput* first_place = nullptr;
  const ProcedureInput* second_place = nullptr;
};

// The header written a few words before the pair at token p, where both its names are the symbols
// of two different list inputs still unplaced; none otherwise.
std::optional<PairHeader> pair_header_before(const ReadingState& s, size_t p);

}  // namespace qz::ask
