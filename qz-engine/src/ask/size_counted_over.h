#pragma once
// The size of the stretch a count is taken over: "flaws per 100 m of cloth", "scratches per 10
// square metres of sheet". The value written right after "per" says how large one inspection unit
// is; it is no amount per unit of its own.
#include <cstddef>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the value at `position` is written right after "per".
bool size_counted_over(const Tokens& tokens, size_t position);

}  // namespace qz::ask
