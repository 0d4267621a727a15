#pragma once
// Marks and function words that join what a question writes, naming nothing of their own: a
// relative or linking word of the reader's table of connectors that WordNet does not know as any
// word of content ("whose" of "a pump whose MTBF is 30,000 h"), and a star written onto the symbol
// of a result ("Q*"), the field's mark of the result at its best.
#include <cstddef>
#include <string_view>

#include "ask/read_capability.h"

namespace qz::ask {

// Whether a lower-case word is a connector of the reader's table that WordNet does not know.
bool joining_function_word(std::string_view lower);

// Whether the token at i is a "*" joined to the word before it and to nothing after it, where that
// word is the symbol of one of the capability's results.
bool star_of_result(const ProcedureRecord& cap, const Tokens& t, size_t i);

}  // namespace qz::ask
