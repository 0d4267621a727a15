// Periodic review: the order-up-to level that covers the protection interval T + L.
#include "procedures/common/finish.h"
#include "procedures/inventory/inventory.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/validators.h"
#include "py/arith.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/subscript.h"
#include "pymath/math.h"

namespace ie {

using namespace qz;

// S = d (T + L) + z sigma_d sqrt(T + L); the order S - IP (never below 0) when IP is given.
ComputeResult ie_order_up_to_level(PyValue mean_demand, PyValue sd_demand, PyValue review_period,
                                   PyValue lead_time, PyValue service_level,
                                   PyValue inventory_position) {
  mean_demand = TRY(check_positive("mean_demand", mean_demand));
  sd_demand = TRY(check_positive("sd_demand", sd_demand));
  review_period = TRY(check_positive("review_period", review_period));
  lead_time = TRY(check_nonnegative("lead_time", lead_time));
  service_level = TRY(check_fraction("service_level", service_level, 0.5, 1.0));
  PyValue z = TRY(normal_inv_cdf(service_level));
  PyValue s = TRY(py_mul(sd_demand, TRY(math_call("sqrt", TRY(py_add(review_period, lead_time))))));
  PyValue cover = TRY(py_mul(mean_demand, TRY(py_add(review_period, lead_time))));
  PyValue level = TRY(py_add(cover, TRY(py_mul(z, s))));
  PyValue safety = TRY(py_mul(z, s));
  PyValue d = result_dict({{"order_up_to_level", level},
                           {"safety_stock", safety},
                           {"z", z},
                           {"sd_protection_demand", s}});
  if (!py_is(inventory_position, PyValue::none())) {
    inventory_position = TRY(check_finite("inventory_position", inventory_position));
    PyValue args[] = {F(0.0), TRY(py_sub(level, inventory_position))};
    TRY(py_setitem(d, output_key("order_quantity"), TRY(py_min_max(args, true))));
  }
  return finish(d);
}

}  // namespace ie
