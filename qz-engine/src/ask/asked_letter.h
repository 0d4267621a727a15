#pragma once
// A letter written for the asked quantity ("Find W", "What is R at 3,000 hours?", "R(t)=?"): the
// field writes a result by one letter where that letter is the result's own symbol ("W", "Q") or
// the one its definition is written by ("R(t) = exp(-lambda t)", "L = lambda W"). Such a letter
// names that result as its words would.
#include <string_view>

#include "pack/model_pack.h"

namespace qz::ask {

// The result of the capability a one-letter word of the question (lower case) names: the one result
// whose symbol is that letter or whose meaning defines it by that letter, in either case. None where
// no result or more than one is named so, or where an input is written by that letter as well: the
// letter then says no more than which of the two is meant.
const ProcedureOutput* result_named_by_letter(const ProcedureRecord& cap, std::string_view letter);

}  // namespace qz::ask
