#pragma once
// A capability that finds how many of a thing are needed ("servers needed for a service level") is
// no reading of a question that says how many there are and asks for something else: "the one agent
// on duty", "5 agents, each handling 10 calls an hour" give the count the capability would find.
#include <vector>

#include "ask/reading.h"
#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether `own` gives as a result the count another capability of its family takes as its input
// counting each ("number of servers c"), without taking it itself, while the question states that
// count: one thing by a word of one, or several placed by a reading of the counting capability. A
// question asking "how many", or whose reading asks for that count, asks for what `own` finds.
bool finds_a_stated_count(const ModelPack& model, const ProcedureRecord& own, const Reading& r,
                          const std::vector<Reading>& readings, const Tokens& tokens);

}  // namespace qz::ask
