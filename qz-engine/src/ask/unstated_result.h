#pragma once
// The result of a capability that takes any two of its quantities and gives the third (Little's
// law of the number in the system, the arrival rate and the time spent): each such result is also
// an input the question may leave unstated, and the one it leaves is the one it asks for.
#include <functional>
#include <string_view>

#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether some result of the capability is also an input it may be given instead.
bool gives_what_it_may_be_given(const ProcedureRecord& capability);

// The one result that is also an input and that `stated` says is not stated, where every other such
// result is; none otherwise.
const ProcedureOutput* unstated_result(const ProcedureRecord& capability,
                                       const std::function<bool(std::string_view)>& stated);

// Whether every verb the asked words (tokens from..to) write is one its own input is known by
// ("how long does a visitor stay" of the time spent), or none is written ("how many are in the
// branch"): a verb of another quantity ("how many are served") asks for that one.
bool asked_by_its_verbs(const ProcedureRecord& capability, const ProcedureOutput& result, const Tokens& tokens,
                        size_t from, size_t to);

// Whether the result counts what it is about: its symbol says it is a number ("number_in_system").
bool counts_what_is_there(const ProcedureOutput& result);

// Whether the result is a time: its symbol says so ("time_in_system").
bool is_time_spent(const ProcedureOutput& result);

}  // namespace qz::ask
