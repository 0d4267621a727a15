// The break-even point of one product: the volume and revenue at which the unit contribution
// margin has covered the fixed cost, and the volume that earns a target profit.
#include "procedures/break_even/break_even.h"
#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/methods.h"
#include "py/subscript.h"

namespace ie {

using namespace qz;

// The target profit is checked only once the costs and the price have passed, and may be zero or
// negative; its output is present only when a target is given.
ComputeResult ie_break_even(PyValue fixed_cost, PyValue price, PyValue variable_cost,
                            PyValue target_profit) {
  PyValue F_ = TRY(check_nonnegative("fixed_cost", fixed_cost));
  PyValue p = TRY(check_positive("price", price));
  PyValue v = TRY(check_nonnegative("variable_cost", variable_cost));
  TRY(require(TRY(py_lt(v, p)), "the price must exceed the variable cost per unit"));
  PyValue m = TRY(p - v);
  PyValue units = TRY(F_ / m);
  // p F / m formed apart from its binary exponent: p F of money near 1e200 overflows (near 1e-200
  // vanishes) on the way to a revenue that fits.
  PyValue revenue = F(product_of({{TRY(py_float(p)), 1}, {TRY(py_float(F_)), 1}, {TRY(py_float(m)), -1}}));
  PyValue ratio = TRY(m / p);
  PyValue out = result_dict({{"break_even_units", units},
                             {"break_even_revenue", revenue},
                             {"contribution_margin", m},
                             {"contribution_margin_ratio", ratio}});
  if (!py_is(target_profit, PyValue::none())) {
    PyValue target = TRY(check_finite("target_profit", target_profit));
    TRY(py_setitem(out, output_key("units_for_target_profit"), TRY((F_ + target) / m)));
  }
  return finish(std::move(out));
}

}  // namespace ie
