#pragma once
// The one period a clause names ("last week we audited 640 claims", "this quarter we packed 3,200
// orders") says when the things were counted. Where the capability takes no time at all, no rate
// and no length of time, it is no rate: the count is the count.
#include "ask/qualifiers.h"
#include "ask/read_capability.h"

namespace qz::ask {

// The value as its input takes it with the one period its clause names ("last month", "this
// quarter") set aside, where that period is all that keeps it out and no input of the capability takes a time, a rate or a unit of time; none
// otherwise.
std::optional<ValueFit> fit_without_clause_period(const ReadingState& s, const QualifiedValue& v, const ProcedureInput& in);

}  // namespace qz::ask
