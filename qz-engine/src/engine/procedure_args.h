#pragma once
// Reading the given inputs of a procedure request into the arguments of its run: each given input
// found among the declared ones, read as a number or coerced to its declared type, the required
// ones present and the whole-number ones whole.
#include <vector>

#include "common/result.h"
#include "engine/answer.h"
#include "lib/input_value.h"
#include "pack/model_pack.h"

namespace qz {

struct ProcedureArgs {
  ArgMap args;              // every given input under its declared symbol, the last value given
  std::vector<SiEntry> si;  // the numbers read, in SI units, in order of first appearance
};

// The arguments, or the Answer of the first input that stops the solve.
Result<ProcedureArgs, Answer> read_procedure_args(const ModelPack& pack, const ProcedureRecord& rec,
                                                  const InputList& inputs);

}  // namespace qz
