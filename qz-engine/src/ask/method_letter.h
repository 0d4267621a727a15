#pragma once
// A letter written as the unknown of an equation ("A = ?", "n =?"): the field writes a result by
// the letter its capability's method defines it by ("A = MTBF/(MTBF + MTTR)", "n = z^2 p (1 - p) /
// h^2"), and asking for that letter asks for the result the definition gives.
#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The result a question asks for by writing a one-letter word and then "= ?" (or "=?"): the result
// whose meaning writes the right side of the method's definition of that letter, in either case.
// None where the question writes no such unknown, where the method defines no result by it, or
// where an input is written by that letter: the letter then names a value the question states.
const ProcedureOutput* result_asked_by_method_letter(const ProcedureRecord& cap, const Tokens& tokens);

}  // namespace qz::ask
