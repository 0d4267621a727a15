// Continuous review (R, Q) with normal lead-time demand: the service level of a given reorder
// point, and the reorder point that meets a target fill rate.
#include <string_view>

#include <cmath>

#include "procedures/common/finish.h"
#include "procedures/inventory/inventory.h"
#include "procedures/inventory/helpers.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/validators.h"
#include "procedures/common/term.h"
#include "py/arith.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/subscript.h"

namespace ie {

using namespace qz;

// z = (R - mu)/sigma, CSL = Phi(z), ESC = sigma L(z), fill rate = 1 - ESC/Q (when Q is given).
ComputeResult ie_service_level_from_reorder_point(PyValue mean_ltd, PyValue sd_ltd,
                                                  PyValue reorder_point, PyValue order_quantity) {
  mean_ltd = TRY(check_finite("mean_ltd", mean_ltd));
  sd_ltd = TRY(check_positive("sd_ltd", sd_ltd));
  reorder_point = TRY(check_finite("reorder_point", reorder_point));
  PyValue z = TRY((reorder_point - mean_ltd) / sd_ltd);
  PyValue esc = TRY(sd_ltd * normal_loss(z));
  PyValue csl = TRY(normal_cdf(z));
  PyValue safety = TRY(reorder_point - mean_ltd);
  PyValue d = result_dict({{"cycle_service_level", csl},
                           {"z", z},
                           {"safety_stock", safety},
                           {"expected_shortage_per_cycle", esc}});
  if (!py_is(order_quantity, PyValue::none())) {
    order_quantity = TRY(check_positive("order_quantity", order_quantity));
    PyValue rate = TRY(max(0.0, 1 - esc / order_quantity));
    TRY(py_setitem(d, output_key("fill_rate"), std::move(rate)));
  }
  return finish(d);
}

namespace {

constexpr std::string_view kNegativeReorderPoint =
    "the fill rate is too low for this order quantity (the reorder point would be negative)";

}  // namespace

// Solve sigma L(z) = (1 - beta) Q for z by bisection; R = mu + z sigma. L falls from +infinity
// to 0 and can be evaluated wherever it matters, so the bracket is where it brackets, not a fixed
// [-8, 8]: below, L(z) = -z + L(-z) >= -z, so L(-(t + 8)) > t; above, L(40) is 0.0 (phi(40) is
// below the float range) and every positive t has its root below 40. A root is missing only for a
// fill rate of 1 (t = 0), and a root whose reorder point is below 0 is refused as such.
ComputeResult ie_rq_fill_rate(PyValue mean_ltd, PyValue sd_ltd, PyValue order_quantity,
                              PyValue fill_rate) {
  mean_ltd = TRY(check_finite("mean_ltd", mean_ltd));
  sd_ltd = TRY(check_positive("sd_ltd", sd_ltd));
  order_quantity = TRY(check_positive("order_quantity", order_quantity));
  fill_rate = TRY(check_fraction("fill_rate", fill_rate, 0.0, 1.0));
  PyValue t = TRY((1 - fill_rate) * order_quantity / sd_ltd);
  TRY(require(TRY(py_lt(I(0), t)), "the fill rate is too close to 1 for this order quantity"));
  PyValue lowest = TRY(min(-8.0, TRY(-TRY(t + 8.0))));
  PyValue highest = F(40.0);
  PyValue f = fill_rate_target(t);
  // Bisection halts where the midpoint equals an end; the cap only bounds a bracket of 2^2000.
  // A t beyond the float range (Q / sigma overflows) puts z = -t beyond it too: no z to show.
  PyValue z = std::isfinite(t.as_float()) ? TRY(bisect(f, lowest, highest, I(2100))) : TRY(-t);
  PyValue reorder = TRY(mean_ltd + z * sd_ltd);
  TRY(require(TRY(py_le(I(0), reorder)), kNegativeReorderPoint));
  PyValue safety = TRY(z * sd_ltd);
  PyValue esc = TRY(t * sd_ltd);
  PyValue csl = TRY(normal_cdf(z));
  return finish(result_dict({{"reorder_point", reorder},
                             {"safety_stock", safety},
                             {"z", z},
                             {"expected_shortage_per_cycle", esc},
                             {"cycle_service_level", csl}}));
}

}  // namespace ie
