// The number of kanbans of a loop.
#include "procedures/common/finish.h"
#include "procedures/inventory/inventory.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/validators.h"
#include "procedures/common/term.h"
#include "py/arith.h"

namespace ie {

using namespace qz;

// N = ceil(d L (1 + alpha) / C), floating-point noise above a whole count not adding a container
// and a positive demand needing one at least.
// The count is the ceiling of the exact rational of the inputs as written: in floats 1 + 1e-19
// is 1, and 1e20 (1 + 1e-19) would give 100000000000000000000 kanbans for 100000000000000000010.
ComputeResult ie_kanban_count(PyValue demand_rate, PyValue lead_time, PyValue container_size,
                              PyValue safety_factor) {
  PyValue d = TRY(check_positive("demand_rate", demand_rate));
  PyValue l = TRY(check_positive("lead_time", lead_time));
  PyValue c = TRY(check_positive("container_size", container_size));
  PyValue alpha = TRY(check_nonnegative("safety_factor", safety_factor));
  PyValue exact = TRY(d * l * (1 + alpha) / c);
  PyValue written = TRY(as_written(d) * as_written(l) * (1 + as_written(alpha)) / as_written(c));
  PyValue kanbans = TRY(count_needed(written));
  PyValue max_inventory = TRY(kanbans * c);
  return finish(result_dict({{"kanbans", kanbans}, {"exact", exact}, {"max_inventory", max_inventory}}));
}

}  // namespace ie
