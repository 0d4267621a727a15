// Overall equipment effectiveness: availability x performance x quality from the planned time,
// the downtime, the ideal cycle time and the unit counts.
#include "procedures/common/finish.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/work_measurement/work_measurement.h"
#include "py/compare.h"

namespace ie {

using namespace qz;

// A = (T - D) / T, P = ct n / (T - D), Q = good / n. The counts are plain numbers (a fractional
// count is accepted); a performance a hair above 1 passes unchanged, not capped.
ComputeResult ie_oee(PyValue planned_time, PyValue downtime, PyValue ideal_cycle_time, PyValue total_count,
                     PyValue good_count) {
  PyValue T = TRY(check_positive("planned_time", planned_time));
  PyValue D = TRY(check_nonnegative("downtime", downtime));
  PyValue ct = TRY(check_positive("ideal_cycle_time", ideal_cycle_time));
  PyValue n = TRY(check_positive("total_count", total_count));
  PyValue g = TRY(check_nonnegative("good_count", good_count));
  TRY(require(TRY(py_lt(D, T)), "downtime must be less than the planned time"));
  TRY(require(TRY(py_le(g, n)), "good count cannot exceed the total count"));
  PyValue run = TRY(T - D);
  PyValue performance = TRY((ct * n) / run);
  TRY(require(TRY(py_le(performance, TRY(1 + F(1e-9)))),
              "the count exceeds what the ideal cycle time allows in the run time"));
  PyValue availability = TRY(run / T);
  PyValue quality = TRY(g / n);
  PyValue oee = TRY((availability * performance) * quality);
  return finish(result_dict({{"oee", oee},
                             {"availability", availability},
                             {"performance", performance},
                             {"quality", quality},
                             {"run_time", run}}));
}

}  // namespace ie
