#pragma once
// A count word that counts what the reading placed ("three operations" beside three yields, "two
// identical pumps" placed as the count of pumps): it restates a value, and neither it nor the
// things it counts are words the question asks about.
#include <vector>

#include "ask/read_capability.h"

namespace qz::ask {

// By token: whether it is such a count word or one of the words of the things it counts, up to the
// next stop word.
std::vector<bool> counted_placed_words(const ReadingState& s);

// Whether the figure at `position` is a whole count equal to the length of a list placed so far
// ("our 6 SKUs" before six values): it restates the list's length, and the words of its clause
// name the items.
bool counts_a_placed_list(const ReadingState& s, size_t position);

}  // namespace qz::ask
