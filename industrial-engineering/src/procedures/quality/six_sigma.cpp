// Six-sigma measures: defects per million opportunities with the short-term sigma level, and the
// rolled throughput yield of the steps of a process.
#include <cmath>
#include <limits>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/quality/helpers.h"
#include "procedures/quality/quality.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"

namespace ie {

namespace {

constexpr std::string_view kDpoRefusal = "defects per opportunity must lie strictly between 0 and 1";

// U O - D, the opportunities without a defect, from one fused multiply-add (U O exact before the
// one rounding): the rounded product less D keeps only the digits of their difference that the
// product's rounding left (4 of a yield of 6e-13).
PyResult opportunities_without_defect(const PyValue& U, const PyValue& O, const PyValue& D) {
  const double u = TRY(qz::py_float(U)), o = TRY(qz::py_float(O)), d = TRY(qz::py_float(D));
  return F(std::fma(u, o, -d));
}

}  // namespace

// DPO = D / (U O), DPMO = 1e6 DPO, sigma level = Phi^-1(1 - DPO) + 1.5. Each of the yield and
// the quantile is taken from the smaller of DPO and 1 - DPO, whose digits no subtraction has cut:
// the yield below 1/2 as (U O - D) / (U O) with U O - D from one rounding, and the quantile of a
// yield above 1/2 as -Phi^-1(DPO) (the rounding of 1 - DPO to 0.999999999997 moves the quantile of a DPO of 3e-12
// in its 7th digit, and a DPO below 1.1e-16, whose yield rounds to 1.0, keeps its quantile so).
ComputeResult ie_dpmo_sigma_level(PyValue defects, PyValue units, PyValue opportunities) {
  PyValue D = TRY(check_nonnegative("defects", defects));
  PyValue U = TRY(check_positive("units", units));
  PyValue O = TRY(check_positive("opportunities", opportunities));
  PyValue UO = TRY(U * O);
  // Units and opportunities whose product underflows to 0 leave no quotient to take. No DPO
  // below 1 is lost: a positive D is at least the smallest double, above the true product.
  TRY(require(TRY(qz::py_lt(I(0), UO)), kDpoRefusal));
  // A product beyond the float range (units and opportunities near 1e200) leaves a DPO that fits:
  // D / U / O formed apart from its binary exponent.
  PyValue DPO = std::isfinite(TRY(qz::py_float(UO)))
                    ? TRY(D / UO)
                    : F(product_of({{TRY(qz::py_float(D)), 1}, {TRY(qz::py_float(U)), -1}, {TRY(qz::py_float(O)), -1}}));
  // DPO < 1 is D < U O, decided exactly: a DPO within 2^-53 of 1 rounds to 1.0, while its yield
  // is there to take.
  PyValue spare = TRY(opportunities_without_defect(U, O, D));
  bool inside = TRY(qz::py_lt(I(0), DPO)) && TRY(qz::py_lt(I(0), spare));
  TRY(require(inside, kDpoRefusal));
  PyValue dpmo = TRY(DPO * 1000000.0);
  PyValue dpu = TRY(D / U);
  PyValue yield, z;
  if (TRY(qz::py_lt(DPO, F(kDirectComplementBelow)))) {
    yield = TRY(1 - DPO);
    z = TRY(-normal_inv_cdf(DPO));
  } else {
    yield = TRY(spare / UO);
    z = TRY(normal_inv_cdf(yield));
  }
  PyValue sigma_level = TRY(z + 1.5);
  return finish(result_dict({{"dpmo", dpmo},
                             {"dpu", dpu},
                             {"dpo", DPO},
                             {"yield", yield},
                             {"sigma_level", sigma_level}}));
}

// RTY = product of the yields; normalized yield RTY^(1/k); total DPU = -ln RTY. A product below
// the normal range (200 yields of 0.02) keeps few digits or none, while its logarithm and k-th root
// fit: these are then formed from the sum of the yields' logarithms, -ln RTY = -sum ln y_i.
ComputeResult ie_rolled_throughput_yield(PyValue yields) {
  PyValue Y = TRY(check_vector("yields", yields, 1, 200, false, false));
  const std::vector<PyValue>& ys = Y.list().items;
  for (const PyValue& y : ys) {
    bool inside = TRY(qz::py_lt(I(0), y)) && TRY(qz::py_le(y, I(1)));
    TRY(require(inside, "every yield must lie in (0, 1]"));
  }
  PyValue R = F(1.0);
  for (const PyValue& y : ys) R = TRY(R * y);
  PyValue k = TRY(qz::py_len(Y));
  PyValue normalized_yield, total_dpu;
  if (R.as_float() >= std::numeric_limits<double>::min()) {
    normalized_yield = TRY(pow(R, 1.0 / k));
    // Adding 0.0 turns the -0.0 of a rolled yield of exactly 1 into 0.0.
    total_dpu = TRY(-log(R) + 0.0);
  } else {
    std::vector<PyValue> logs;
    for (const PyValue& y : ys) logs.push_back(TRY(log(y)));
    PyValue log_rty = TRY(qz::py_sum(py_list_new(std::move(logs))));
    normalized_yield = TRY(exp(log_rty / k));
    total_dpu = TRY(-log_rty);
  }
  return finish(result_dict({{"rty", R}, {"normalized_yield", normalized_yield}, {"total_dpu", total_dpu}}));
}

}  // namespace ie
