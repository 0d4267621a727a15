#pragma once
// Things said all to do what a capability's own words say all do ("must all work", "all four
// components must work"), where another capability's words say one of them does it ("at least one
// works"): the question's words rule that other one out.
#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether the question writes "all" followed closely in its clause by a verb that `cap`'s everyday
// terms say all do and `other`'s say one does, and writes no "at least one" or "any one" itself.
bool all_said_against_one(const ProcedureRecord& cap, const ProcedureRecord& other, const Tokens& t);

}  // namespace qz::ask
