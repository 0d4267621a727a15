// Periodic review: the order-up-to level that covers the protection interval T + L.
#include "procedures/common/finish.h"
#include "procedures/inventory/inventory.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/validators.h"
#include "procedures/common/term.h"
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
  // Zero is allowed, since the positive review period alone keeps the protection interval above
  // zero.
  lead_time = TRY(check_nonnegative("lead_time", lead_time));
  // Starting at 0.5 keeps z, and with it the safety stock, from going negative.
  service_level = TRY(check_fraction("service_level", service_level, 0.5, 1.0));
  PyValue z = TRY(normal_inv_cdf(service_level));
  PyValue s = TRY(sd_demand * sqrt(review_period + lead_time));
  // Demand 100 with sd 20, T = 3 and L = 1 give s = 40; at a service level of 0.95 z is about
  // 1.645, so the level is about 400 + 65.8 = 465.8.
  PyValue level = TRY(mean_demand * (review_period + lead_time) + z * s);
  PyValue safety = TRY(z * s);
  PyValue d = result_dict({{"order_up_to_level", level},
                           {"safety_stock", safety},
                           {"z", z},
                           {"sd_protection_demand", s}});
  // Tested by identity with None, so a position of 0 still yields an order; without a position the
  // key order_quantity is left out.
  if (!py_is(inventory_position, PyValue::none())) {
    inventory_position = TRY(check_finite("inventory_position", inventory_position));
    // A position of 500 against a level of 465.8 orders 0.0, not a negative amount.
    PyValue order = TRY(max(0.0, level - inventory_position));
    TRY(py_setitem(d, output_key("order_quantity"), std::move(order)));
  }
  return finish(d);
}

}  // namespace ie
