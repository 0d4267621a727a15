// Systems of independent components: in series, in parallel (active redundancy), stages of
// parallel components in series, and the number of parallel components that reaches a target.
#include <algorithm>
#include <cmath>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/reliability/reliability.h"
#include "py/compare.h"
#include "py/convert.h"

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

// The most components the capability answers with.
constexpr int64_t kMaxComponents = 10000;

// How far, relative to itself, the count's real solution ln(1 - T) / ln(1 - r) can move when T and
// r move by their rounding to doubles (half a unit in the last place, u = 2^-53): by first-order
// propagation, u (T / ((1 - T) |ln(1 - T)|) + r / ((1 - r) |ln(1 - r)|)), taken four times over
// with the few units log1p and the quotient add. A solution that passes a whole number by less
// meets its target with that number: 1 - 0.9^3 = 0.271 is met by 3 components though the doubles
// of 0.271 and 0.1 miss it by 3e-18, and 0.999999999 by 9 components of 0.9. At most a millionth:
// a target within 1e-13 of 1 leaves 1 - T with few digits, and the count is then the doubles' own.
double met_within(double T, double log_t, double r, double log_q) {
  constexpr double u = 0x1p-53;
  const double sensitivity = T / ((1 - T) * -log_t) + r / ((1 - r) * -log_q);
  return std::min(4 * u * (1 + sensitivity), 1e-6);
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

// The smallest m with 1 - (1 - r)^m >= target, that is (1 - r)^m <= 1 - target: the ceiling of the
// real solution ln(1 - target) / ln(1 - r), a target met within the inputs' rounding (met_within)
// counting as met. Both logarithms come from log1p, right to a few units in the last place for r
// and targets down to 2^-1074 and up to 1 - 2^-53, where the plain 1 - r and 1 - target keep few
// digits or none (Goldberg, "What every computer scientist should know about floating-point arithmetic", ACM
// Computing Surveys 23(1), 1991, theorem 4 on ln(1 + x)). The reliability achieved,
// 1 - (1 - r)^m, is -expm1(m ln(1 - r)) (the same paper): r itself at m = 1, not 0.0.
ComputeResult ie_redundancy_needed(PyValue target_reliability, PyValue component_reliability) {
  PyValue T = TRY(check_fraction("target_reliability", target_reliability, 0.0, 1.0));
  PyValue r = TRY(check_fraction("component_reliability", component_reliability, 0.0, 1.0));
  const double target = TRY(py_float(T)), reliability = TRY(py_float(r));
  const double log_q = std::log1p(-reliability), log_t = std::log1p(-target);
  const double solution = log_t / log_q;  // both negative; +inf where the quotient overflows
  // Past the limit (or +inf, whose slack would make the count NaN) the answer is the refusal.
  TRY(require(solution <= 2.0 * kMaxComponents, "more than 10000 components would be needed"));
  const double slack = met_within(target, log_t, reliability, log_q);
  const double count = std::max(1.0, std::ceil(solution - slack * solution));
  TRY(require(count <= static_cast<double>(kMaxComponents), "more than 10000 components would be needed"));
  const int64_t m = static_cast<int64_t>(count);
  PyValue achieved = F(-std::expm1(count * log_q));
  return finish(result_dict({{"components", I(m)}, {"achieved_reliability", achieved}}));
}

}  // namespace ie
