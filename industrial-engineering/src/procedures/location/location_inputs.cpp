// The check of the demand points that every single-facility location procedure runs first.
#include "procedures/common/finish.h"
#include "procedures/common/py_values.h"
#include "procedures/common/validators.h"
#include "procedures/location/location.h"
#include "py/builtins.h"
#include "py/compare.h"

namespace ie {

using namespace qz;

// Each list passes all its own checks before the next is looked at, and the lengths are compared
// only then, so a negative load is reported even when the lists also differ in length.
PyResultOf<LocationInputs> check_xyw(const PyValue& x, const PyValue& y, const PyValue& weights) {
  PyValue xs = TRY(check_vector("x", x, 1, 10000, false, false));
  PyValue ys = TRY(check_vector("y", y, 1, 10000, false, false));
  PyValue ws = TRY(check_vector("weights", weights, 1, 10000, false, true));
  PyValue nx = TRY(py_len(xs));
  PyValue ny = TRY(py_len(ys));
  PyValue nw = TRY(py_len(ws));
  TRY(require(py_eq(nx, ny) && py_eq(ny, nw), "x, y and weights must have the same number of values"));
  TRY(require(TRY(py_lt(I(0), TRY(py_sum(ws)))), "the weights must not all be 0"));
  return LocationInputs{std::move(xs), std::move(ys), std::move(ws)};
}

}  // namespace ie
