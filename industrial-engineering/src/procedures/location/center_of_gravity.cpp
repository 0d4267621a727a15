// The centre-of-gravity location: the load-weighted mean of the demand points' coordinates.
#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/location/location.h"
#include "procedures/location/location_sums.h"
#include "py/builtins.h"

namespace ie {

using namespace qz;

// Points of load 0 take part in the checks and add nothing to the sums.
ComputeResult ie_center_of_gravity(PyValue x, PyValue y, PyValue weights) {
  LocationInputs in = TRY(check_xyw(x, y, weights));
  PyValue W = TRY(py_sum(in.weights));
  PyValue cx = TRY(scaled_weighted_mean(in.x, in.weights));
  PyValue cy = TRY(scaled_weighted_mean(in.y, in.weights));
  return finish(result_dict({{"x", cx}, {"y", cy}, {"total_weight", W}}));
}

}  // namespace ie
