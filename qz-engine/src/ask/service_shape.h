#pragma once
// What a question says of the shape of a quantity a capability assumes a shape of: a queue's service
// that takes exactly the same time every time or times that are exponential, random or memoryless.
#include <string>
#include <string_view>
#include <vector>

#include "ask/reading.h"
#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Readings in order, with each one whose capability assumes one shape of an input ("constant service
// time") left out where the question says the other of that input ("exponential service", "service
// times are random") and another reading of its family, whose capability assumes the shape said,
// reads the question as fully: the question is about that one. What is said in a clause that names
// another input of the capability ("arrive at random", "exponential intervals between arrivals") is
// said of that input. A question that says both shapes, or neither, leaves every reading.
// Returns the keys of the capabilities left out.
std::vector<std::string> leave_out_other_shapes(const ModelPack& model, std::vector<Reading>& readings, const Tokens& tokens);

// A capability named after one shape of an input ("M/D/1 queue (constant service time)") is no
// surer a reading than one of its family that assumes the other shape, where the question says no
// shape of that input: each reading of it, other than the one of the capability the question names
// (`named_key`), gets the doubt that the question does not say the shape word of its name.
void doubt_unsaid_named_shapes(const ModelPack& model, std::vector<Reading>& readings, const Tokens& tokens,
                               std::string_view named_key);

}  // namespace qz::ask
