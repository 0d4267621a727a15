// Inventory turnover and days of supply.
#include "procedures/common/finish.h"
#include "procedures/inventory/inventory.h"
#include "procedures/common/py_values.h"
#include "procedures/common/validators.h"
#include "procedures/common/term.h"
#include "py/arith.h"

namespace ie {

using namespace qz;

// turnover = COGS / average inventory; days of supply = days per year / turnover; weeks of
// supply = 52 x inventory / COGS (52 weeks, whatever the days per year).
ComputeResult ie_inventory_turnover(PyValue cost_of_goods_sold, PyValue average_inventory,
                                    PyValue days_per_year) {
  PyValue cogs = TRY(check_positive("cost_of_goods_sold", cost_of_goods_sold));
  PyValue inventory = TRY(check_positive("average_inventory", average_inventory));
  PyValue days = TRY(check_positive("days_per_year", days_per_year));
  PyValue turnover = TRY(cogs / inventory);
  PyValue days_of_supply = TRY(days / turnover);
  // 52 (I / COGS): the quotient first, where 52 I of an inventory near 1e307 overflows.
  PyValue weeks = TRY(52 * (inventory / cogs));
  return finish(result_dict({{"turnover", turnover},
                             {"days_of_supply", days_of_supply},
                             {"weeks_of_supply", weeks}}));
}

}  // namespace ie
