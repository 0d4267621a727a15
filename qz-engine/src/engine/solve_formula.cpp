#include "engine/solve_formula.h"

#include "engine/finish.h"

namespace qz {

// The equation solver is not part of this build: no model shipped with it declares relations.
// A relation reached here is answered as an engine defect, never with a made-up value.
Answer solve_formula(const ModelPack&, const RelationRecord&, const InputList&,
                     const std::optional<std::string>&) {
  return answer_internal_error();
}

}  // namespace qz
