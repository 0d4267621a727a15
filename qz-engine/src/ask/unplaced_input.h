#pragma once
// The input a rule of the reader fills when the capability has exactly one input of its kind left:
// found by the words of its meaning, so that a rule serves every capability whose input says so.
#include <initializer_list>
#include <string_view>

#include "ask/read_capability.h"

namespace qz::ask {

// The one input of `type` still unplaced whose meaning writes every word of `words` (in lower case);
// none where no such input is left, or where two are.
const ProcedureInput* one_unplaced_input_meaning(const ReadingState& s, std::string_view type,
                                                 std::initializer_list<std::string_view> words);

}  // namespace qz::ask
