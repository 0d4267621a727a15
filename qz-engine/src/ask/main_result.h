#pragma once
// The result a capability is named after, when its name names that one result alone.
#include "pack/model_pack.h"

namespace qz::ask {

// The primary result of a capability whose name, its asides in parentheses left out, names it and
// no other of its results ("Economic order quantity" of Q, "Learning curve: time of the n-th unit"
// of the unit time); none where the name names several ("Line balance efficiency, balance delay
// and idle time") or names a result other than the primary ("Cost-optimal number of servers",
// whose primary is the total cost). A question that asks in words naming no result asks for it.
const ProcedureOutput* main_result(const ProcedureRecord& capability);

}  // namespace qz::ask
