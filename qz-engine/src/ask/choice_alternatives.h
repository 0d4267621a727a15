#pragma once
// A choice written as one side of "or" ("critical ratio or earliest due date", "whether by CR or by
// SPT", "EDD versus CR"): another way is named beside it, and which one is meant is not said. Such
// a choice is left open, whether or not the other way is one of the input's.
#include <optional>
#include <string>
#include <vector>

#include "ask/read_capability.h"
#include "ask/words.h"

namespace qz::ask {

// The words of the choice and the way beside it as written ("critical ratio or earliest"), where
// the choice is written (by its own words, or spelled out by a phrase of `phrases` its initials
// give) as one side of "or", "versus" or "vs"; none where it stands alone.
std::optional<std::string> choice_beside_another(const std::string& choice, const WordList& words,
                                                 const std::vector<WordList>& phrases);

// A way this capability is named by (a keyword: "earliest due date") written as one side of "or"
// with a way another capability is named by ("earliest due date or critical ratio"): which of the
// two the question asks is not said, and the reading is doubted.
void doubt_ways_joined_by_or(ReadingState& s);

}  // namespace qz::ask
