// Capacity utilisation (actual output over design capacity) and efficiency (over effective
// capacity). Output above either capacity is answered, not refused: both ratios may exceed 1.
#include "procedures/capacity/capacity.h"
#include "procedures/common/finish.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "py/compare.h"

namespace ie {

using namespace qz;

ComputeResult ie_capacity_utilization(PyValue design_capacity, PyValue effective_capacity,
                                      PyValue actual_output) {
  PyValue design = TRY(check_positive("design_capacity", design_capacity));
  PyValue effective = TRY(check_positive("effective_capacity", effective_capacity));
  PyValue actual = TRY(check_nonnegative("actual_output", actual_output));
  TRY(require(TRY(py_le(effective, design)), "effective capacity cannot exceed design capacity"));
  PyValue utilization = TRY(actual / design);
  PyValue efficiency = TRY(actual / effective);
  PyValue effective_share = TRY(effective / design);
  return finish(result_dict({{"utilization", utilization},
                             {"efficiency", efficiency},
                             {"effective_share", effective_share}}));
}

}  // namespace ie
