#pragma once
// Greek letters written by their Latin initials: where a method writes two or more of its inputs as
// Greek letters (Holt's α and β), a question typed without them names those inputs by the first
// letters of the letters' names ("a=0.4 b=0.2").
#include <cstddef>

#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The input the one small Latin letter at `letter` stands for as the initial of the name of the
// Greek letter written for it, or none. Only where the capability writes Greek letters for two or
// more inputs with initials of their own and no input by the small letter itself, and where every
// one-letter name the question gives a value to ("x = 3", "y: 4") is such an initial, two of them
// at least: "a = 6, b = 4, c = 5" are the labels of a list, and "a" alone is no pair.
const ProcedureInput* input_of_greek_initial(const ProcedureRecord& capability, const Tokens& t, size_t letter);

}  // namespace qz::ask
