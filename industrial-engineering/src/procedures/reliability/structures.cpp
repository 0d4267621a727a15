// Systems of independent components: in series, in parallel (active redundancy), stages of
// parallel components in series, and the number of parallel components that reaches a target.
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/reliability/reliability.h"
#include "py/compare.h"

namespace ie {

using namespace qz;

namespace {

// The size limits of the structure matrix, in line with the 500 values of a reliability list.
constexpr int64_t kMaxStages = 500;
constexpr int64_t kMaxStageComponents = 500;

// 1 - prod (1 - x_i) for small x_i, as -expm1(sum log1p(-x_i)): where the product is the larger
// side (1 - it below kDirectComplementBelow), 1 minus it keeps only the digits its rounding left
// (x_i of 1e-20 give 1e-20, not 0.0), which this form keeps.
PyResult one_minus_product_of_complements(const std::vector<PyValue>& xs) {
  PyValue log_product = F(0.0);
  for (const PyValue& x : xs) log_product = TRY(log_product + log1p(-x));
  return -expm1(log_product);
}

}  // namespace

// R = prod R_i; the unreliability 1 - R, or, where that is the smaller side, 1 - prod (1 - F_i)
// from the exact complements F_i = 1 - R_i: each rounding of the product moves 1 - R by 1.1e-16,
// a millionth of an unreliability of 2e-10.
ComputeResult ie_series_reliability(PyValue reliabilities) {
  PyValue rs = TRY(check_fractions("reliabilities", reliabilities));
  PyValue R = F(1.0);
  for (const PyValue& r : rs.list().items) R = TRY(R * r);
  PyValue unreliability = TRY(1 - R);
  if (TRY(py_lt(unreliability, F(kDirectComplementBelow)))) {
    std::vector<PyValue> failures;
    for (const PyValue& r : rs.list().items) failures.push_back(TRY(1 - r));
    unreliability = TRY(one_minus_product_of_complements(failures));
  }
  return finish(result_dict({{"reliability", R}, {"unreliability", unreliability}}));
}

// Q = prod (1 - R_i), the probability that every component fails; R = 1 - Q, formed from the R_i
// themselves where it is the smaller side.
ComputeResult ie_parallel_reliability(PyValue reliabilities) {
  PyValue rs = TRY(check_fractions("reliabilities", reliabilities));
  PyValue Q = F(1.0);
  for (const PyValue& r : rs.list().items) Q = TRY(Q * (1 - r));
  PyValue reliability = TRY(1 - Q);
  if (TRY(py_lt(reliability, F(kDirectComplementBelow))))
    reliability = TRY(one_minus_product_of_complements(rs.list().items));
  return finish(result_dict({{"reliability", reliability}, {"unreliability", Q}}));
}

// R = prod_i [1 - prod_j (1 - r_ij)], one row of the matrix per stage; the unreliability from the
// stages' own failure probabilities where it is the smaller side.
ComputeResult ie_series_parallel_reliability(PyValue stage_reliabilities) {
  TRY(check_row_count("stage_reliabilities", stage_reliabilities, kMaxStages));
  PyValue rows = TRY(check_matrix("stage_reliabilities", stage_reliabilities, 1, std::nullopt, 1, std::nullopt));
  TRY(require(rows.list().items[0].list().items.size() <= kMaxStageComponents,
              "stage_reliabilities takes at most 500 values in a row"));
  PyValue R = F(1.0);
  std::vector<PyValue> stage_failures;
  for (const PyValue& row : rows.list().items) {
    PyValue q = F(1.0);
    for (const PyValue& v : row.list().items) {
      TRY(require(TRY(py_le(I(0), v)) && TRY(py_le(v, I(1))), "every reliability must lie between 0 and 1"));
      q = TRY(q * (1 - v));
    }
    PyValue stage = TRY(1 - q);
    if (TRY(py_lt(stage, F(kDirectComplementBelow)))) stage = TRY(one_minus_product_of_complements(row.list().items));
    R = TRY(R * stage);
    stage_failures.push_back(std::move(q));
  }
  PyValue unreliability = TRY(1 - R);
  if (TRY(py_lt(unreliability, F(kDirectComplementBelow))))
    unreliability = TRY(one_minus_product_of_complements(stage_failures));
  return finish(result_dict({{"reliability", R}, {"unreliability", unreliability}}));
}

// The smallest m with 1 - (1 - r)^m >= target, found by adding one component at a time; the test
// is made within rounding, so that a target met exactly takes no extra component.
ComputeResult ie_redundancy_needed(PyValue target_reliability, PyValue component_reliability) {
  PyValue T = TRY(check_fraction("target_reliability", target_reliability, 0.0, 1.0));
  PyValue r = TRY(check_fraction("component_reliability", component_reliability, 0.0, 1.0));
  PyValue m = I(1);
  PyValue q = TRY(1 - r);
  while (!TRY(complement_reaches(q, T))) {
    m = TRY(m + 1);
    q = TRY(q * (1 - r));
    TRY(require(TRY(py_le(m, I(10000))), "more than 10000 components would be needed"));
  }
  PyValue achieved = TRY(1 - q);
  return finish(result_dict({{"components", m}, {"achieved_reliability", achieved}}));
}

}  // namespace ie
