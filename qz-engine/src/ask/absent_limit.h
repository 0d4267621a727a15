#pragma once
// A limit said not to exist ("there is no upper limit", "no lower spec"): the input it names is
// absent, never a limit of zero. An input is a limit where its meaning names one (a tolerance
// limit, a control limit, a bound, a maximum).
#include <cstddef>
#include <optional>

#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether the input is a limit or a bound, by the words of its meaning.
bool limit_input(const ProcedureInput& in);

// The token of a "no" that says the limit input is absent: "no" before a word of its own (its
// symbol, its notation, or a word of its meaning that is no word for a limit: "upper") and a word
// for a limit ("limit", "spec"), or before its symbol alone ("no USL"). None where no "no" names it
// apart from the other limits.
std::optional<size_t> absent_limit_negation(const Tokens& t, const ProcedureInput& in);

}  // namespace qz::ask
