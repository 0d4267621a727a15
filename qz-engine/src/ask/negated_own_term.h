#pragma once
// A negation the capability's own everyday terms write ("without a failure", "without failing" of
// a reliability): it restates the event the capability counts, as the capability words it, and
// changes no value. A negation of anything else ("without maintenance", "not counting stops") is
// not the capability's, and may change what a value is.
#include <cstddef>

#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether the negation at k and the word it negates, past an article, are those of one of the
// capability's everyday terms or everyday names of its results, in word form.
bool negates_as_own_term(const ProcedureRecord& capability, const Tokens& tokens, size_t k);

}  // namespace qz::ask
