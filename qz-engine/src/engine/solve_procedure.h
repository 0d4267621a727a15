#pragma once
// The procedure path of solve: the request's arguments read, the procedure's conditions checked,
// then the procedure run either by the model's native hook or from its output expressions, and
// its result accepted or refused.
#include <vector>

#include "engine/answer.h"
#include "expr/eval_complex.h"
#include "lib/input_value.h"
#include "pack/model_pack.h"

namespace qz {

Answer solve_procedure(const ModelPack& pack, const ProcedureRecord& rec, const InputList& inputs);

// A native procedure: the model's hook run with the arguments.
Answer solve_native(const ModelPack& pack, const ProcedureRecord& rec, const ArgMap& args,
                    std::vector<SiEntry> si);

// A procedure given by expressions: its outputs evaluated over the recorded numbers, and the
// largest residual of its equations as the check measure.
Answer solve_by_expressions(const ModelPack& pack, const ProcedureRecord& rec,
                            const SymbolValues& recorded, std::vector<SiEntry> si);

}  // namespace qz
