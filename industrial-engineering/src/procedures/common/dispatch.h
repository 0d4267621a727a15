#pragma once
// The model's one native hook: a capability key and the request's coerced inputs to the outcome
// of the key's procedure.
#include <span>
#include <string_view>
#include <vector>

#include "pack/native.h"
#include "procedures/common/argument_values.h"
#include "procedures/common/procedure.h"

namespace ie {

// Finds the key's procedure (exact bytes), converts each declared input in declaration order
// (a missing optional input takes its default), runs the compute function and returns what the
// procedure's run wrapper makes of its result. NotHandled for a key that names no procedure and
// for a missing required input; writes nothing.
qz::NativeOutcome dispatch_native(std::string_view key, const qz::ArgMap& args);

// The procedure of a key, or null. Allocates nothing.
const Procedure* find_native_procedure(std::string_view key);

// Every procedure of the dispatch table, family by family.
std::span<const Procedure* const> native_procedures();

// The arguments of a procedure in declaration order, as the dispatcher hands them over: each
// given input through input_to_value, each missing optional one as its default. False (and the
// values made so far released) when a required input is missing.
bool procedure_arguments(const Procedure& p, const qz::ArgMap& args, ArgumentValues& out);

}  // namespace ie
