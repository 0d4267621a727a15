#pragma once
// Several results named alike asked for by their plural ("between what limits should the leak
// fraction stay?"), where the asked clause tells the capability from every other taking the same
// inputs by a word of its own keywords or everyday terms that none of theirs writes ("fraction" of
// a p chart, beside an np chart's "number defective").
#include <utility>

#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The result the plural asks for first: the primary where it is one of the results whose meanings
// end in the asked word, else the first of them. None where fewer than two end in it, where the
// asked head is no plural, where the capability has no rival on the same inputs whose results are
// named alike, or where no word of the asked clause tells it from those rivals; none as well where
// the question writes a keyword of the capability (which names its results by the plural already)
// or of another capability whose results the plural names alike.
const ProcedureOutput* result_asked_by_told_plural(const ModelPack& model, const ProcedureRecord& cap, const Tokens& tokens,
                                                   std::pair<size_t, size_t> span);

}  // namespace qz::ask
