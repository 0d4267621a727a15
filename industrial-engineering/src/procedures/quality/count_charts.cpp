// Count control charts for Poisson counts of defects: the c chart (defects per inspection unit
// of constant size) and the u chart (defects per unit). The lower limit never goes below zero
// (on a tie max keeps 0.0); the upper limit has no cap.
#include "procedures/common/finish.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/quality/quality.h"

namespace ie {

// Limits c +/- 3 sqrt(c).
ComputeResult ie_c_chart_limits(PyValue c_bar) {
  PyValue c = TRY(check_positive("c_bar", c_bar));
  PyValue sigma = TRY(sqrt(c));
  PyValue ucl = TRY(c + 3 * sigma);
  PyValue lcl = TRY(max(0.0, c - 3 * sigma));
  return finish(result_dict({{"ucl", ucl}, {"lcl", lcl}, {"center", c}, {"sigma_c", sigma}}));
}

// Limits u +/- 3 sqrt(u / n); n, the number of inspection units, need not be whole.
ComputeResult ie_u_chart_limits(PyValue u_bar, PyValue units) {
  PyValue u = TRY(check_positive("u_bar", u_bar));
  PyValue n = TRY(check_positive("units", units));
  // sqrt(u) / sqrt(n), not sqrt(u / n): the quotient of a small rate by a large count (or the
  // reverse) leaves the float range where the standard deviation does not.
  PyValue sigma = TRY(TRY(sqrt(u)) / TRY(sqrt(n)));
  PyValue ucl = TRY(u + 3 * sigma);
  PyValue lcl = TRY(max(0.0, u - 3 * sigma));
  return finish(result_dict({{"ucl", ucl}, {"lcl", lcl}, {"center", u}, {"sigma_u", sigma}}));
}

}  // namespace ie
