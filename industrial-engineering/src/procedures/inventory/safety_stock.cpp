// Safety stock and reorder point: normal demand with a fixed lead time, demand and lead time
// both varying, and the reorder point under constant demand.
#include "procedures/common/finish.h"
#include "procedures/inventory/inventory.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/validators.h"
#include "procedures/common/term.h"
#include "py/arith.h"
#include "py/compare.h"
#include "pymath/math.h"

namespace ie {

using namespace qz;

// sigma_L = sigma_d sqrt(L), z = Phi^-1(CSL), SS = z sigma_L, ROP = d L + SS.
ComputeResult ie_safety_stock(PyValue mean_demand, PyValue sd_demand, PyValue lead_time,
                              PyValue service_level) {
  mean_demand = TRY(check_positive("mean_demand", mean_demand));
  sd_demand = TRY(check_positive("sd_demand", sd_demand));
  lead_time = TRY(check_positive("lead_time", lead_time));
  service_level = TRY(check_fraction("service_level", service_level, 0.5, 1.0));
  PyValue z = TRY(normal_inv_cdf(service_level));
  PyValue s = TRY(sd_demand * sqrt(lead_time));
  PyValue safety = TRY(z * s);
  PyValue reorder = TRY(mean_demand * lead_time + z * s);
  PyValue lead_time_demand = TRY(mean_demand * lead_time);
  return finish(result_dict({{"safety_stock", safety},
                             {"reorder_point", reorder},
                             {"z", z},
                             {"sd_lead_time_demand", s},
                             {"lead_time_demand", lead_time_demand}}));
}

// sigma_DL = sqrt(L sigma_d^2 + d^2 sigma_L^2), SS = z sigma_DL, ROP = d L + SS.
ComputeResult ie_safety_stock_variable_lead_time(PyValue mean_demand, PyValue sd_demand,
                                                 PyValue mean_lead_time, PyValue sd_lead_time,
                                                 PyValue service_level) {
  mean_demand = TRY(check_positive("mean_demand", mean_demand));
  sd_demand = TRY(check_nonnegative("sd_demand", sd_demand));
  mean_lead_time = TRY(check_positive("mean_lead_time", mean_lead_time));
  sd_lead_time = TRY(check_nonnegative("sd_lead_time", sd_lead_time));
  service_level = TRY(check_fraction("service_level", service_level, 0.5, 1.0));
  bool varies = TRY(py_lt(I(0), sd_demand));
  if (!varies) varies = TRY(py_lt(I(0), sd_lead_time));
  TRY(require(varies, "demand or lead time must vary (a standard deviation must be positive)"));
  // sqrt(L sd_d^2 + d^2 sd_L^2) as the hypotenuse of sqrt(L) sd_d and d sd_L (C99 hypot, without
  // undue overflow or underflow): the squares leave the float range where the root does not.
  PyValue spread_demand = TRY(TRY(sqrt(mean_lead_time)) * sd_demand);
  PyValue spread_lead_time = TRY(mean_demand * sd_lead_time);
  PyValue s = TRY(math_hypot(spread_demand, spread_lead_time));
  PyValue z = TRY(normal_inv_cdf(service_level));
  PyValue safety = TRY(z * s);
  PyValue reorder = TRY(mean_demand * mean_lead_time + z * s);
  return finish(result_dict({{"safety_stock", safety},
                             {"reorder_point", reorder},
                             {"sd_lead_time_demand", s},
                             {"z", z}}));
}

// ROP = d L + SS.
ComputeResult ie_reorder_point(PyValue demand_rate, PyValue lead_time, PyValue safety_stock) {
  demand_rate = TRY(check_positive("demand_rate", demand_rate));
  lead_time = TRY(check_nonnegative("lead_time", lead_time));
  safety_stock = TRY(check_nonnegative("safety_stock", safety_stock));
  PyValue reorder = TRY(demand_rate * lead_time + safety_stock);
  PyValue lead_time_demand = TRY(demand_rate * lead_time);
  return finish(result_dict({{"reorder_point", reorder}, {"lead_time_demand", lead_time_demand}}));
}

}  // namespace ie
