// Standard time from a time study: the normal time (mean observed time x performance rating)
// with an allowance, a share of the normal time on a job basis or of the workday on a shift basis.
#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/work_measurement/work_measurement.h"
#include "py/builtins.h"
#include "py/compare.h"

namespace ie {

using namespace qz;

// NT = mean x rating; ST = NT (1 + A) on the job basis, NT / (1 - A) on the shift basis.
ComputeResult ie_standard_time(PyValue observed_times, PyValue rating, PyValue allowance, PyValue basis) {
  PyValue t = TRY(check_vector("observed_times", observed_times, 1, 10000, true, false));
  PyValue r = TRY(check_positive("rating", rating));
  PyValue a = TRY(check_fraction("allowance", allowance, 0.0, 1.0, Ends::lower));
  PyValue bases = py_tuple_new({S("job"), S("shift")});
  TRY(require(TRY(py_in(bases, basis)),
              "basis is 'job' (allowance as a fraction of normal time) or 'shift' (of the workday)"));
  // The mean on the times scaled by a power of two: times near 1e307 have a sum past the range.
  PyValue mean = TRY(scaled_mean(t));
  PyValue normal = TRY(mean * r);
  PyValue standard;
  if (py_eq(basis, S("job"))) standard = TRY(normal * (1 + a));
  else standard = TRY(normal / (1 - a));
  return finish(result_dict({{"standard_time", standard},
                             {"normal_time", normal},
                             {"mean_observed_time", mean}}));
}

}  // namespace ie
