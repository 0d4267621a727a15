#pragma once
// Values left unplaced because the words around them name two inputs alike, or name one input as
// much as another value's words do: the reading says which inputs, so that the message tells why
// the value is in none of them.
#include <string>
#include <utility>
#include <vector>

#include "ask/context.h"
#include "ask/read_capability.h"

namespace qz::ask {

// `table` scores each value (row) for each input (column) by its words; `symbols` names the columns
// and `spans` gives each row's first and last token; `rows` are the values left unplaced, and a
// placing takes a score `margin` times its nearest rival's.
void name_values_named_alike(ReadingState& s, const ScoreTable& table, const std::vector<std::string>& symbols,
                             const std::vector<std::pair<size_t, size_t>>& spans, const std::vector<size_t>& rows, float margin);

}  // namespace qz::ask
