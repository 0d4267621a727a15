// The break-even revenue of a product mix whose sales mix is given as shares of revenue:
// BEP = F / sum (1 - V_i / P_i) W_i, split among the products by their shares.
#include <vector>

#include "procedures/break_even/break_even.h"
#include "procedures/common/finish.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "py/builtins.h"
#include "py/compare.h"

namespace ie {

using namespace qz;

// The shares are used as given, neither normalised nor rescaled: a mix whose shares do not add
// up to 1 (within 1e-9) is refused. A product sold below its variable cost lowers the weighted
// contribution and is allowed while the total stays positive.
ComputeResult ie_multiproduct_break_even(PyValue fixed_cost, PyValue prices, PyValue variable_costs,
                                         PyValue sales_mix) {
  PyValue F_ = TRY(check_nonnegative("fixed_cost", fixed_cost));
  PyValue P = TRY(check_vector("prices", prices, 1, 200, true, false));
  PyValue V = TRY(check_vector("variable_costs", variable_costs, 1, 200, false, true));
  PyValue W = TRY(check_vector("sales_mix", sales_mix, 1, 200, false, true));
  PyValue np = TRY(py_len(P)), nv = TRY(py_len(V)), nw = TRY(py_len(W));
  TRY(require(py_eq(np, nv) && py_eq(nv, nw),
              "prices, variable_costs and sales_mix must have the same number of values"));
  TRY(require(TRY(py_le(TRY(abs(TRY(py_sum(W)) - 1)), F(1e-9))),
              "the sales mix fractions must add up to 1"));
  const std::vector<PyValue>& Ps = P.list().items;
  const std::vector<PyValue>& Vs = V.list().items;
  const std::vector<PyValue>& Ws = W.list().items;
  std::vector<PyValue> terms;
  for (size_t i = 0; i < Ps.size(); ++i) terms.push_back(TRY((1 - Vs[i] / Ps[i]) * Ws[i]));
  PyValue c = TRY(py_sum(py_list_new(std::move(terms))));
  TRY(require(TRY(py_lt(I(0), c)), "the weighted contribution must be positive"));
  PyValue R = TRY(F_ / c);
  std::vector<PyValue> revenue, units;
  for (const PyValue& w : Ws) revenue.push_back(TRY(R * w));
  for (size_t i = 0; i < Ps.size(); ++i) units.push_back(TRY((R * Ws[i]) / Ps[i]));
  return finish(result_dict({{"break_even_revenue", R},
                             {"weighted_contribution_ratio", c},
                             {"revenue_by_product", py_list_new(std::move(revenue))},
                             {"units_by_product", py_list_new(std::move(units))}}));
}

}  // namespace ie
