#pragma once
// The capability's own name written as the heading of its values, in a question that asks nothing
// else ("Taguchi index: LSL 9.0, USL 11.0, ...", "Largest candidate rule. Cycle time 14 min; ...",
// "Using a three-period moving average, forecast ..."): the question asks for what the name names,
// as the name with a courtesy does.
#include <optional>
#include <utility>

#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The span of the name where a sentence opens with the capability's name or one of its keywords
// word for word, closed by a comma, a colon or the sentence's end before the values; or opens with
// "using" (or "by"), stop words and at most one word more ("a three-period"), then the name and a
// comma. Only in a question with no request word and no question mark; none otherwise.
std::optional<std::pair<size_t, size_t>> name_heading_values(const ProcedureRecord& procedure, const Tokens& tokens);

}  // namespace qz::ask
