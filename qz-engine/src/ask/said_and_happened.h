#pragma once
// Lists told apart by what their words say of them: one said before it happened ("we predicted",
// "the plan said", "against forecasts of"), another what happened ("actually sold", "shipped",
// "demand was", "came in at").
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

enum class ListSaid { Neither, Foreseen, Happened };

// What the words before a list, back to the number or the end of the sentence before them, say of
// it: foreseen or happened where they say one and not the other, else neither.
ListSaid list_said_as(const Tokens& t, size_t position);

// Which of the two a capability's input holds, by the words of its meaning ("forecast values",
// "actual values"): neither where it says both or none.
ListSaid input_said_as(const std::string& meaning);

// The input each list goes into, by what the lists say of themselves: none unless every list says
// one of the two, no two say the same, and one input alone holds each that is said.
std::optional<std::vector<size_t>> inputs_said_for(const std::vector<ListSaid>& lists,
                                                   const std::vector<const ProcedureInput*>& inputs);

}  // namespace qz::ask
