// The newsvendor: the single-period order quantity at the critical ratio Cu / (Cu + Co), for
// uniform, normal, Poisson and tabulated demand.
#include <cmath>
#include <optional>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/inventory/inventory.h"
#include "procedures/inventory/helpers.h"
#include "procedures/common/normal_tail_quantile.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "py/arith.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/power.h"
#include "py/subscript.h"
#include "pymath/math.h"

namespace ie {

using namespace qz;

namespace {

// The prices with the critical ratio CR = Cu / (Cu + Co) and its complement Co / (Cu + Co),
// formed as its own quotient: 1 - CR keeps none of the digits of a complement below the
// rounding of CR (1e-12 for a price 1e12 times the cost).
struct Newsvendor {
  PyValue p, c, v, ratio, complement;
};

qz::PyResultOf<Newsvendor> unpack_newsvendor(const PyValue& price, const PyValue& cost,
                                              const PyValue& salvage) {
  PyValue t = TRY(newsvendor_common(price, cost, salvage));
  const std::vector<PyValue>& items = t.tuple().items;
  PyValue complement = TRY((items[1] - items[2]) / (items[0] - items[2]));
  // Prices too far apart for p - v: the same quotient of halves (see newsvendor_common).
  if (!std::isfinite(TRY(items[0] - items[2]).as_float()))
    complement = TRY((0.5 * items[1] - 0.5 * items[2]) / (0.5 * items[0] - 0.5 * items[2]));
  return Newsvendor{items[0], items[1], items[2], items[3], std::move(complement)};
}

// p S + v L - c Q with Q = S + L, formed as (p - c) S - (c - v) L: on a thin margin p S and c Q
// agree in all but their last digits, and their difference would keep only their rounding.
PyResult expected_profit(const Newsvendor& n, const PyValue& sales, const PyValue& leftover) {
  PyValue profit = TRY((n.p - n.c) * sales - (n.c - n.v) * leftover);
  if (std::isfinite(TRY(py_float(profit)))) return profit;
  // The margin on sales can pass the float range while the profit, less the loss on leftovers,
  // lies inside it: then formed on halved margins (exact) and doubled.
  return 2 * (((n.p - n.c) * 0.5) * sales - ((n.c - n.v) * 0.5) * leftover);
}

// Where a cumulative probability F stands against the critical ratio, decided on the smaller
// side, where both are held to their own digits: F against CR for a ratio up to one half, and
// the upper tail 1 - F, summed from its far end, against Co / (Cu + Co) above it. Within 1e-12
// of the side's own size the two are equal up to the rounding of the sums: a tie.
enum class Standing { below, tie, above };

qz::PyResultOf<Standing> standing(const Newsvendor& n, const PyValue& cum, const PyValue& upper_tail) {
  const bool lower_side = TRY(py_le(n.ratio, F(0.5)));
  const PyValue& x = lower_side ? cum : upper_tail;
  const PyValue& y = lower_side ? n.ratio : n.complement;
  PyValue gap = TRY(abs(x - y));
  if (TRY(py_le(gap, TRY(1e-12 * y)))) return Standing::tie;
  // F > CR is the upper tail below the complement.
  const bool above = lower_side ? TRY(py_lt(y, x)) : TRY(py_lt(x, y));
  return above ? Standing::above : Standing::below;
}

// The sums of p[j] for j >= k, each from the far end (smallest terms first), with a 0.0 after
// the last: tails[k + 1] is P(D > k).
qz::PyResultOf<std::vector<PyValue>> upper_tails(const std::vector<PyValue>& probabilities) {
  std::vector<PyValue> tails(probabilities.size() + 1, F(0.0));
  for (size_t k = probabilities.size(); k-- > 0;) tails[k] = TRY(tails[k + 1] + probabilities[k]);
  return tails;
}

PyError tie_refusal() {
  return PyError::value(
      "two order quantities are equally good (the cumulative probability equals the critical ratio)");
}

}  // namespace

// Q = a + CR (b - a), E[leftover] = (Q - a)^2 / (2 (b - a)), E[sales] = Q - E[leftover].
ComputeResult ie_newsvendor_uniform(PyValue price, PyValue cost, PyValue low, PyValue high,
                                    PyValue salvage) {
  Newsvendor n = TRY(unpack_newsvendor(price, cost, salvage));
  PyValue a = TRY(check_finite("low", low));
  PyValue b = TRY(check_finite("high", high));
  TRY(require(TRY(py_lt(a, b)), "high must exceed low"));
  // Q - a is CR (b - a) itself: the difference of the rounded Q and a keeps only part of its
  // digits when Q lies close to a (a thin margin).
  PyValue above_low = TRY(n.ratio * (b - a));
  PyValue q = TRY(a + above_low);
  // E[leftover] = (Q - a)^2 / (2 (b - a)) = CR (Q - a) / 2: the square of a quantity leaves the
  // float range (or vanishes below it) where the leftover does not.
  PyValue leftover = TRY(n.ratio * above_low / 2);
  PyValue sales = TRY(q - leftover);
  PyValue profit = TRY(expected_profit(n, sales, leftover));
  return finish(result_dict({{"Q", q},
                             {"critical_ratio", n.ratio},
                             {"expected_sales", sales},
                             {"expected_leftover", leftover},
                             {"expected_profit", profit}}));
}

// Q = mu + Phi^-1(CR) sigma, E[shortage] = sigma L(z), E[sales] = mu - sigma L(z) and
// E[leftover] = Q - E[sales] = sigma L(-z), the loss function's other side taken directly.
ComputeResult ie_newsvendor_normal(PyValue price, PyValue cost, PyValue mean_demand,
                                   PyValue sd_demand, PyValue salvage) {
  Newsvendor n = TRY(unpack_newsvendor(price, cost, salvage));
  PyValue mu = TRY(check_finite("mean_demand", mean_demand));
  PyValue sigma = TRY(check_positive("sd_demand", sd_demand));
  // Above one half z is taken from the upper tail Co / (Cu + Co), itself a quotient of exact
  // differences, as -Phi^-1(1 - CR): the ratio rounded to 1.0 has lost that tail (a price 1e7 times
  // the cost with a salvage 1e-10 below it leaves a tail of 1e-17, z = 8.5), and
  // Phi^-1 of a ratio near 1 keeps only the digits of the tail that the rounding left.
  const bool lower_side = TRY(py_le(n.ratio, F(0.5)));
  const PyValue& tail = lower_side ? n.ratio : n.complement;
  PyValue z;
  if (tail.as_float() < 0x1p-1000) {
    // A tail below the normal doubles (a price 1e300 times the cost: 1e-310, or 0.0) has lost its
    // digits or all of itself; its logarithm has not. ln of the exact quotient of the exact
    // differences, then z from it (normal_tail_quantile.cpp).
    const double p = n.p.as_float(), c = n.c.as_float(), v = n.v.as_float();
    const double log_tail = lower_side ? log_ratio_of_differences(p, c, p, v) : log_ratio_of_differences(c, v, p, v);
    const std::optional<double> upper = normal_upper_quantile_of_log(log_tail);
    TRY(require(upper.has_value(), "the critical ratio (price - cost) / (price - salvage) has no normal quantile"));
    z = F(lower_side ? -*upper : *upper);
  } else {
    z = lower_side ? TRY(normal_inv_cdf(n.ratio)) : TRY(-TRY(normal_inv_cdf(n.complement)));
  }
  PyValue q = TRY(mu + z * sigma);
  // z sd_demand beyond the largest double where mean_demand brings Q back within it: the same sum
  // of halves, doubled.
  if (!std::isfinite(q.as_float())) q = TRY(2 * TRY(0.5 * mu + z * (0.5 * sigma)));
  TRY(require(std::isfinite(q.as_float()),
              "the order quantity mean_demand + z sd_demand is beyond the largest number a float holds"));
  // Demand below zero has no meaning; the normal model gives it weight, and for a ratio low
  // enough its best order is below zero, with sales below zero: no order quantity to answer.
  TRY(require(TRY(py_le(I(0), q)),
              "the critical ratio is too low for this demand (the normal model puts the order quantity below zero)"));
  PyValue shortage = TRY(sigma * normal_loss(z));
  PyValue sales = TRY(mu - shortage);
  PyValue leftover = TRY(sigma * normal_loss(TRY(-z)));
  PyValue profit = TRY(expected_profit(n, sales, leftover));
  return finish(result_dict({{"Q", q},
                             {"critical_ratio", n.ratio},
                             {"z", z},
                             {"expected_sales", sales},
                             {"expected_leftover", leftover},
                             {"expected_shortage", shortage},
                             {"expected_profit", profit}}));
}

// The smallest whole Q with P(D <= Q) > CR over the Poisson probabilities up to
// K = int(mu + 40 sqrt(mu) + 40); E[leftover] = sum_{k<Q} (Q - k) P(D = k).
ComputeResult ie_newsvendor_poisson(PyValue price, PyValue cost, PyValue mean_demand,
                                    PyValue salvage) {
  Newsvendor n = TRY(unpack_newsvendor(price, cost, salvage));
  PyValue mu = TRY(check_positive("mean_demand", mean_demand));
  TRY(require(TRY(py_le(mu, I(500))), "mean_demand must be at most 500 for the Poisson model"));
  PyValue k_max = TRY(py_int(TRY(mu + 40 * sqrt(mu) + 40)));
  PyValue pmf = TRY(poisson_pmfs(mu, k_max));
  const std::vector<PyValue>& probabilities = pmf.list().items;

  std::vector<PyValue> tails = TRY(upper_tails(probabilities));

  PyValue cum = F(0.0);
  std::optional<int64_t> chosen;
  for (size_t k = 0; k < probabilities.size(); ++k) {
    cum = TRY(cum + probabilities[k]);
    Standing s = TRY(standing(n, cum, tails[k + 1]));
    if (s == Standing::tie) return tie_refusal();
    if (s == Standing::above) {
      chosen = static_cast<int64_t>(k);
      break;
    }
  }
  // The cumulative probability at K lies within 1e-12 of 1 for every admissible mean, so the
  // scan has chosen (or refused) before it ends.
  if (!chosen) return PyError::other("the Poisson scan ended without an order quantity");
  PyValue q = I(*chosen);
  PyValue leftover = F(0.0);
  for (int64_t k = 0; k < *chosen; ++k) {
    leftover = TRY(leftover + (q - k) * probabilities[static_cast<size_t>(k)]);
  }
  PyValue sales = TRY(q - leftover);
  // Where the sales are the smaller side they are sum_{j<Q} P(D > j) themselves: Q - E[leftover]
  // keeps only the digits the leftover's rounding left (a mean of 0.05 sells 0.05 of 1 ordered).
  if (TRY(py_lt(sales, TRY(0.5 * q)))) {
    sales = F(0.0);
    for (int64_t j = 0; j < *chosen; ++j) sales = TRY(sales + tails[static_cast<size_t>(j) + 1]);
  }
  PyValue profit = TRY(expected_profit(n, sales, leftover));
  PyValue stockout = TRY(1 - cum);
  // Where the stockout is the smaller side it is the upper tail itself, summed from its far end
  // (smallest terms first): 1 - cum keeps only the digits that cum's rounding left.
  if (TRY(py_lt(stockout, F(kDirectComplementBelow)))) stockout = tails[static_cast<size_t>(*chosen) + 1];
  return finish(result_dict({{"Q", q},
                             {"critical_ratio", n.ratio},
                             {"expected_sales", sales},
                             {"expected_leftover", leftover},
                             {"expected_profit", profit},
                             {"stockout_probability", stockout}}));
}

// The first listed demand whose cumulative probability exceeds CR (the last one at the latest);
// expected sales sum_k p_k min(d_k, Q).
ComputeResult ie_newsvendor_discrete(PyValue price, PyValue cost, PyValue demands,
                                     PyValue probabilities, PyValue salvage) {
  Newsvendor n = TRY(unpack_newsvendor(price, cost, salvage));
  PyValue d_list = TRY(check_vector("demands", demands, 2, 200, false, true));
  PyValue w_list = TRY(check_vector("probabilities", probabilities, 2, 200, false, true));
  const std::vector<PyValue>& d = d_list.list().items;
  const std::vector<PyValue>& w = w_list.list().items;
  TRY(require(d.size() == w.size(), "demands and probabilities must have the same number of values"));
  const size_t count = d.size();
  for (size_t i = 1; i < count; ++i)
    TRY(require(TRY(py_lt(d[i - 1], d[i])), "demands must be listed in increasing order"));
  PyValue total = TRY(py_sum(w_list));
  PyValue off = TRY(abs(total - 1.0));
  TRY(require(TRY(py_le(off, F(1e-9))), "the probabilities must add up to 1"));

  std::vector<PyValue> tails = TRY(upper_tails(w));
  PyValue cum = F(0.0);
  PyValue q;
  for (size_t i = 0; i < count; ++i) {
    cum = TRY(cum + w[i]);
    bool last = i + 1 == count;
    Standing s = TRY(standing(n, cum, tails[i + 1]));
    if (s == Standing::tie && !last) return tie_refusal();
    if (s == Standing::above || last) {
      q = d[i];
      break;
    }
  }
  PyValue sales = F(0.0);
  for (size_t k = 0; k < count; ++k) {
    sales = TRY(sales + w[k] * min(d[k], q));
  }
  // E[leftover] = Q - E[sales] = sum_k w_k (Q - d_k)^+ + Q (1 - sum_k w_k), each part formed
  // directly: near a sold-out order Q - E[sales] keeps only the digits of their rounding.
  PyValue leftover = F(0.0);
  for (size_t k = 0; k < count; ++k) {
    if (TRY(py_lt(d[k], q))) leftover = TRY(leftover + w[k] * (q - d[k]));
  }
  leftover = TRY(leftover + q * complement_of_sum(w_list));
  PyValue profit = TRY(expected_profit(n, sales, leftover));
  return finish(result_dict({{"Q", q},
                             {"critical_ratio", n.ratio},
                             {"expected_sales", sales},
                             {"expected_profit", profit}}));
}

}  // namespace ie
