// solve: the capability found by key, procedures first, then formula capabilities.
#include "engine/solve.h"

#include "engine/solve_formula.h"
#include "engine/solve_procedure.h"
#include "lib/excerpt.h"

namespace qz {

Answer solve(const ModelPack& pack, std::string_view key, const InputList& inputs,
             const std::optional<std::string>& target) {
  // The procedure path does not read the target: a procedure's Answer is always for its primary
  // output.
  for (const ProcedureRecord& p : pack.procedures) {
    if (p.key == key) return solve_procedure(pack, p, inputs);
  }
  for (const RelationRecord& r : pack.relations) {
    if (r.key == key) return solve_formula(pack, r, inputs, target);
  }
  return answer_new(outcome::kInvalidInput, "unknown capability '" + message_excerpt(key) + "'");
}

}  // namespace qz
