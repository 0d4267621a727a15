#pragma once
// The one list the words leave unassigned, beside lists each named by its own input, where words
// give the lists their order in time ("weights oldest to newest 0.2, 0.3, 0.5; calls ... (oldest
// first)"): the order words tell the series of periods from the list that weighs them, so the list
// left is no guess. It goes into the one list input left that takes its shape.
#include <cstddef>
#include <vector>

#include "ask/context.h"

namespace qz::ask {

// Pairs the one row left with the one column left that `fits` (for each column, whether it takes
// the shape of that row's list), where every other of the `lists` rows is paired already.
void take_ordered_last_list(size_t lists, const std::vector<bool>& fits, Assignment& a);

}  // namespace qz::ask
