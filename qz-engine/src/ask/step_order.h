#pragma once
// Two lists of times each named by its own step or machine ("press times 4, 7, 2; laminator times 5,
// 3, 6"), where the question says which step comes first: "through the press and then the
// laminator", "fettling then painting", "drilled before it is painted".
#include <cstddef>
#include <optional>

#include "ask/tokens.h"

namespace qz::ask {

// Of the two lists starting at `first` and `second`, the one whose own step the question puts first
// (0 for `first`, 1 for `second`): each list's label names a step the other's does not, and the
// question writes one step's name, then "then" or "before", then the other's, a few words apart in
// one sentence, and never the other way round. None where no such order is written.
std::optional<size_t> list_of_first_step(const Tokens& t, size_t first, size_t second);

}  // namespace qz::ask
