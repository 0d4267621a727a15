#pragma once
// A choice written as what a stated share is of. A choice input's meaning may say, for a choice,
// what a share is taken of ("job: ..., A a share of the normal time; shift: ..., A a share of the
// workday or the working day"); a question writing a percent followed by "of" and one of those
// things ("12% of normal time", "15% of the workday") writes that choice.
#include <string>

#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The one choice of `in` whose share the question writes after a percent; none when no choice's,
// or more than one choice's, is written.
const std::string* choice_by_share(const ProcedureInput& in, const Tokens& tokens);

}  // namespace qz::ask
