#pragma once
// The things a result is of, named in its meaning ("job" of "job numbers in processing order"): a
// question calls them in its own words ("orders", "them", "the five parts"), so leaving the
// meaning's word out says nothing of which result is asked.
#include <string_view>

#include "pack/model_pack.h"

namespace qz::ask {

// Whether a word of the result's meaning before its head noun (lower case, in word form) names the
// things the result is of, and every other result of the capability named by the same head noun
// names those things too: the word then tells the result from none of the others.
bool names_things_of_result(const ProcedureRecord& cap, const ProcedureOutput& result, std::string_view word);

}  // namespace qz::ask
