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

// Harris's EOQ: Q* = sqrt(2 D S / H); the annual cost at Q* is sqrt(2 D S H).
ComputeResult ie_eoq(PyValue demand, PyValue order_cost, PyValue holding_cost) {
  demand = TRY(check_positive("demand", demand));
  order_cost = TRY(check_positive("order_cost", order_cost));
  holding_cost = TRY(check_positive("holding_cost", holding_cost));
  PyValue q = TRY(sqrt(2 * demand * order_cost / holding_cost));
  PyValue orders_per_year = TRY(demand / q);
  PyValue cycle_time = TRY(q / demand);
  PyValue ordering = TRY(demand * order_cost / q);
  PyValue holding = TRY(holding_cost * q / 2);
  PyValue total = TRY(sqrt(2 * demand * order_cost * holding_cost));
  return finish(result_dict({{"Q", q},
                             {"orders_per_year", orders_per_year},
                             {"cycle_time", cycle_time},
                             {"ordering_cost", ordering},
                             {"holding_cost_per_year", holding},
                             {"total_cost", total}}));
}

namespace {

// A factor of a product under a square root, raised to the power +1 or -1.
struct Factor {
  double value;
  int power;
};

// sqrt(prod f^power) for positive finite factors, from their binary mantissas and exponents kept
// apart (frexp), so that no partial product leaves the float range: 2 D S (H + B) / (H B) of costs
// far apart (1e300 and 1e-300) overflows or vanishes on the way to a result that fits. Each
// mantissa step rounds once; the exponents add exactly.
double root_of_product(std::initializer_list<Factor> factors) {
  double m = 1.0;
  int64_t e = 0;
  for (const Factor& f : factors) {
    int k = 0;
    const double mantissa = std::frexp(f.value, &k);
    m = f.power > 0 ? m * mantissa : m / mantissa;
    e += f.power > 0 ? k : -k;
    m = std::frexp(m, &k);
    e += k;
  }
  if (e % 2 != 0) m *= 2.0, e -= 1;
  const double root_exponent = static_cast<double>(e / 2);
  return std::ldexp(std::sqrt(m), static_cast<int>(std::clamp(root_exponent, -4000.0, 4000.0)));
}

}  // namespace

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
  for (size_t k = 0; k < n; ++k) {
    PyValue h = TRY(i * ps[k]);
    PyValue q = TRY(sqrt(2 * d * s / h));
    if (k + 1 < n && TRY(py_le(bs[k + 1], q))) continue;
    if (TRY(py_lt(q, bs[k]))) q = bs[k];
    PyValue ordering = TRY(d * s / q);
    PyValue holding = TRY(h * q / 2);
    PyValue cost = TRY(ordering + holding + d * ps[k]);
    bool better = !best.has_value();
    if (!better) {
      PyValue margin = TRY(best->cost - 1e-12 * cost);
      better = TRY(py_lt(cost, margin));
    }
    if (better) best = Candidate{cost, q, ps[k], static_cast<int64_t>(k) + 1};
  }
  // The last tier is never skipped, so a candidate always exists.
  const Candidate& c = *best;
  PyValue ordering = TRY(d * s / c.q);
  PyValue holding = TRY(i * c.price * c.q / 2);
  PyValue purchase = TRY(d * c.price);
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
  PyValue q = TRY(sqrt(2 * d * s / (h * f)));
  PyValue max_inventory = TRY(q * f);
  PyValue run_time = TRY(q / p);
  PyValue cycle_time = TRY(q / d);
  PyValue runs = TRY(d / q);
  PyValue total = TRY(sqrt(2 * d * s * h * f));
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
  PyValue ordering = TRY(demand * order_cost / order_quantity);
  PyValue holding = TRY(holding_cost * order_quantity / 2);
  PyValue total = TRY(ordering + holding + demand * unit_cost);
  PyValue purchase = TRY(demand * unit_cost);
  PyValue average = TRY(order_quantity / 2);
  return finish(result_dict({{"total_cost", total},
                             {"ordering_cost", ordering},
                             {"holding_cost_per_year", holding},
                             {"purchase_cost", purchase},
                             {"average_inventory", average}}));
}

}  // namespace ie
