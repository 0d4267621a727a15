#pragma once
// The state a result is a share or a time of against the state the question asks about: "up" and
// "down" are stop words to the rest of the reader, yet the share of time a machine is up and the
// share it is down are two results ("What fraction of time is the machine down?" asks for no
// availability).
#include <optional>
#include <string>

#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The word of the asking sentence that names the state opposite to the one the result's meaning
// and everyday names write, or a state of keeping time ("late") they say nothing of, where they
// write one and the sentence does not write it too.
std::optional<std::string> opposite_state_asked(const Tokens& tokens, const ProcedureOutput& result);

}  // namespace qz::ask
