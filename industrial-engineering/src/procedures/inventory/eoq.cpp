// The economic order quantity family: plain EOQ, EOQ with planned backorders, all-units quantity
// discounts, the economic production quantity and the annual cost of a given order quantity.
// Formulas are evaluated left to right with the runtime's operators, in the grouping written.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/inventory/inventory.h"
#include "procedures/common/py_values.h"
#include "procedures/common/run_checked.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "py/arith.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/subscript.h"
#include "pymath/math.h"

namespace ie {

using namespace qz;



// Harris's EOQ: Q* = sqrt(2 D S / H); the annual cost at Q* is sqrt(2 D S H), half of it for
// ordering and half for holding (D S / Q* = H Q* / 2 = sqrt(D S H / 2)). Each output is one square
// root of a product of the inputs, formed apart from its binary exponent (root_of_product below):
// 2 D S of inputs near 1e200 overflows, and of inputs near 1e-200 vanishes, on the way to a Q that
// fits.
ComputeResult ie_eoq(PyValue demand, PyValue order_cost, PyValue holding_cost) {
  demand = TRY(check_positive("demand", demand));
  order_cost = TRY(check_positive("order_cost", order_cost));
  holding_cost = TRY(check_positive("holding_cost", holding_cost));
  const double D = TRY(py_float(demand)), S = TRY(py_float(order_cost)), H = TRY(py_float(holding_cost));
  PyValue q = F(root_of_product({{2.0, 1}, {D, 1}, {S, 1}, {H, -1}}));
  PyValue orders_per_year = F(root_of_product({{D, 1}, {H, 1}, {2.0, -1}, {S, -1}}));
  PyValue cycle_time = F(root_of_product({{2.0, 1}, {S, 1}, {D, -1}, {H, -1}}));
  PyValue half_cost = F(root_of_product({{D, 1}, {S, 1}, {H, 1}, {2.0, -1}}));
  PyValue total = F(root_of_product({{2.0, 1}, {D, 1}, {S, 1}, {H, 1}}));
  return finish(result_dict({{"Q", q},
                             {"orders_per_year", orders_per_year},
                             {"cycle_time", cycle_time},
                             {"ordering_cost", half_cost},
                             {"holding_cost_per_year", half_cost},
                             {"total_cost", total}}));
}

// EOQ with planned backorders: Q* = sqrt(2DS/H (H+B)/B), b* = Q* H/(H+B), the largest inventory
// Q* B/(H+B) (never Q* - b*, which keeps only the rounding of the two where B << H),
// TC* = sqrt(2DSH B/(H+B)). Each is one square root of a product of the inputs and H + B, formed
// apart from its binary exponent; H + B beyond the float range enters as 2 (H/2 + B/2).
ComputeResult ie_eoq_backorders(PyValue demand, PyValue order_cost, PyValue holding_cost,
                                PyValue backorder_cost) {
  PyValue d = TRY(check_positive("demand", demand));
  PyValue s = TRY(check_positive("order_cost", order_cost));
  PyValue h = TRY(check_positive("holding_cost", holding_cost));
  PyValue b = TRY(check_positive("backorder_cost", backorder_cost));
  const double D = TRY(py_float(d)), S = TRY(py_float(s)), H = TRY(py_float(h)), B = TRY(py_float(b));
  const bool sum_fits = std::isfinite(H + B);
  const Factor two{2.0, 1}, HB{sum_fits ? H + B : 0.5 * H + 0.5 * B, 1}, two_if_halved{sum_fits ? 1.0 : 2.0, 1};
  auto inverse = [](Factor f) { return Factor{f.value, -f.power}; };
  PyValue q = F(root_of_product({two, {D, 1}, {S, 1}, HB, two_if_halved, {H, -1}, {B, -1}}));
  PyValue max_backorder = F(root_of_product({two, {D, 1}, {S, 1}, {H, 1}, {B, -1}, inverse(HB), inverse(two_if_halved)}));
  PyValue max_inventory = F(root_of_product({two, {D, 1}, {S, 1}, {B, 1}, {H, -1}, inverse(HB), inverse(two_if_halved)}));
  PyValue total = F(root_of_product({two, {D, 1}, {S, 1}, {H, 1}, {B, 1}, inverse(HB), inverse(two_if_halved)}));
  PyValue orders_per_year = F(root_of_product({{D, 1}, {H, 1}, {B, 1}, inverse(two), {S, -1}, inverse(HB), inverse(two_if_halved)}));
  PyValue fraction = sum_fits ? TRY(h / (h + b)) : F((0.5 * H) / HB.value);
  return finish(result_dict({{"Q", q},
                             {"max_backorder", max_backorder},
                             {"max_inventory", max_inventory},
                             {"total_cost", total},
                             {"orders_per_year", orders_per_year},
                             {"fraction_backordered_time", fraction}}));
}

// All-units quantity discounts: for each price tier the EOQ at its price, skipped when it reaches
// the next break, raised to the tier's minimum when below it; the cheapest annual cost
// D S / Q + i p Q / 2 + D p wins, an earlier tier keeping a tie within 1e-12 of the cost.
ComputeResult ie_eoq_quantity_discount(PyValue demand, PyValue order_cost, PyValue holding_rate,
                                       PyValue break_quantities, PyValue unit_prices) {
  PyValue d = TRY(check_positive("demand", demand));
  PyValue s = TRY(check_positive("order_cost", order_cost));
  PyValue i = TRY(check_fraction("holding_rate", holding_rate, 0.0, 10.0));
  PyValue b = TRY(check_vector("break_quantities", break_quantities, 1, 50, false, true));
  PyValue p = TRY(check_vector("unit_prices", unit_prices, 1, 50, true, false));
  const std::vector<PyValue>& bs = b.list().items;
  const std::vector<PyValue>& ps = p.list().items;
  TRY(require(bs.size() == ps.size(),
              "break_quantities and unit_prices must have the same number of values"));
  TRY(require(py_eq(bs[0], I(0)), "the first break quantity must be 0 (the price for any quantity)"));
  const size_t n = bs.size();
  for (size_t j = 1; j < n; ++j) {
    TRY(require(TRY(py_lt(bs[j - 1], bs[j])), "break quantities must increase"));
    TRY(require(TRY(py_lt(ps[j], ps[j - 1])), "unit prices must fall as the break quantity rises"));
  }

  struct Candidate {
    PyValue cost, q, price;
    int64_t tier;
  };
  std::optional<Candidate> best;
  const double D = TRY(py_float(d)), S = TRY(py_float(s)), rate = TRY(py_float(i));
  for (size_t k = 0; k < n; ++k) {
    // Each product of the inputs formed apart from its binary exponent (as in EOQ).
    const double price = TRY(py_float(ps[k]));
    PyValue q = F(root_of_product({{2.0, 1}, {D, 1}, {S, 1}, {rate, -1}, {price, -1}}));
    if (k + 1 < n && TRY(py_le(bs[k + 1], q))) continue;
    if (TRY(py_lt(q, bs[k]))) q = bs[k];
    const double Q = TRY(py_float(q));
    PyValue ordering = F(product_of({{D, 1}, {S, 1}, {Q, -1}}));
    PyValue holding = F(product_of({{rate, 1}, {price, 1}, {Q, 1}, {2.0, -1}}));
    PyValue cost = TRY(ordering + holding + F(product_of({{D, 1}, {price, 1}})));
    bool better = !best.has_value();
    if (!better) {
      PyValue margin = TRY(best->cost - 1e-12 * cost);
      better = TRY(py_lt(cost, margin));
    }
    if (better) best = Candidate{cost, q, ps[k], static_cast<int64_t>(k) + 1};
  }
  // The last tier is never skipped, so a candidate always exists.
  const Candidate& c = *best;
  const double Q = TRY(py_float(c.q)), price = TRY(py_float(c.price));
  PyValue ordering = F(product_of({{D, 1}, {S, 1}, {Q, -1}}));
  PyValue holding = F(product_of({{rate, 1}, {price, 1}, {Q, 1}, {2.0, -1}}));
  PyValue purchase = F(product_of({{D, 1}, {price, 1}}));
  return finish(result_dict({{"Q", c.q},
                             {"unit_price", c.price},
                             {"total_cost", c.cost},
                             {"tier", I(c.tier)},
                             {"ordering_cost", ordering},
                             {"holding_cost_per_year", holding},
                             {"purchase_cost", purchase}}));
}

// Economic production quantity: Q* = sqrt(2DS / (H (1 - D/P))), I_max = Q* (1 - D/P).
ComputeResult ie_epq(PyValue demand, PyValue production_rate, PyValue order_cost,
                     PyValue holding_cost) {
  PyValue d = TRY(check_positive("demand", demand));
  PyValue p = TRY(check_positive("production_rate", production_rate));
  PyValue s = TRY(check_positive("order_cost", order_cost));
  PyValue h = TRY(check_positive("holding_cost", holding_cost));
  TRY(require(TRY(py_lt(d, p)), "the production rate must exceed the demand rate"));
  // The share of time not producing, 1 - D/P, or (P - D)/P where that is the smaller side: for a
  // production rate barely above demand 1 minus the rounded D/P keeps only part of its digits.
  PyValue f = TRY(idle_share_of_capacity(TRY(d / p), d, I(1), p));
  // Each output one square root of a product of the inputs and f, formed apart from its binary
  // exponent (as in EOQ): Q* / P = sqrt(2 D S / (H f P^2)), D / Q* = sqrt(D H f / (2 S)).
  const double D = TRY(py_float(d)), P = TRY(py_float(p)), S = TRY(py_float(s)), H = TRY(py_float(h)),
               Fr = TRY(py_float(f));
  PyValue q = F(root_of_product({{2.0, 1}, {D, 1}, {S, 1}, {H, -1}, {Fr, -1}}));
  PyValue max_inventory = F(root_of_product({{2.0, 1}, {D, 1}, {S, 1}, {Fr, 1}, {H, -1}}));
  PyValue run_time = F(root_of_product({{2.0, 1}, {D, 1}, {S, 1}, {H, -1}, {Fr, -1}, {P, -1}, {P, -1}}));
  PyValue cycle_time = F(root_of_product({{2.0, 1}, {S, 1}, {D, -1}, {H, -1}, {Fr, -1}}));
  PyValue runs = F(root_of_product({{D, 1}, {H, 1}, {Fr, 1}, {2.0, -1}, {S, -1}}));
  PyValue total = F(root_of_product({{2.0, 1}, {D, 1}, {S, 1}, {H, 1}, {Fr, 1}}));
  return finish(result_dict({{"Q", q},
                             {"max_inventory", max_inventory},
                             {"production_run_time", run_time},
                             {"cycle_time", cycle_time},
                             {"runs_per_year", runs},
                             {"total_cost", total}}));
}

// The annual cost of a given order quantity: D S / Q + H Q / 2 + D c.
ComputeResult ie_inventory_total_cost(PyValue demand, PyValue order_cost, PyValue holding_cost,
                                      PyValue order_quantity, PyValue unit_cost) {
  demand = TRY(check_positive("demand", demand));
  order_cost = TRY(check_positive("order_cost", order_cost));
  holding_cost = TRY(check_positive("holding_cost", holding_cost));
  order_quantity = TRY(check_positive("order_quantity", order_quantity));
  unit_cost = TRY(check_nonnegative("unit_cost", unit_cost));
  // Each product formed apart from its binary exponent (as in EOQ): D S of inputs near 1e200
  // overflows on the way to a D S / Q that fits.
  const double D = TRY(py_float(demand)), S = TRY(py_float(order_cost)), H = TRY(py_float(holding_cost)),
               Q = TRY(py_float(order_quantity)), c = TRY(py_float(unit_cost));
  PyValue ordering = F(product_of({{D, 1}, {S, 1}, {Q, -1}}));
  PyValue holding = F(product_of({{H, 1}, {Q, 1}, {2.0, -1}}));
  PyValue purchase = c == 0.0 ? F(0.0) : F(product_of({{D, 1}, {c, 1}}));
  PyValue total = TRY(ordering + holding + purchase);
  PyValue average = TRY(order_quantity / 2);
  return finish(result_dict({{"total_cost", total},
                             {"ordering_cost", ordering},
                             {"holding_cost_per_year", holding},
                             {"purchase_cost", purchase},
                             {"average_inventory", average}}));
}

}  // namespace ie
