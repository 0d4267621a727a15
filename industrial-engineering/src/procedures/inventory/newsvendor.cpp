// The newsvendor: the single-period order quantity at the critical ratio Cu / (Cu + Co), for
// uniform, normal, Poisson and tabulated demand.
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/inventory/inventory.h"
#include "procedures/inventory/helpers.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "py/arith.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/power.h"
#include "py/subscript.h"
#include "pymath/math.h"

namespace ie {

using namespace qz;

namespace {

struct Newsvendor {
  PyValue p, c, v, ratio;
};

qz::PyResultOf<Newsvendor> unpack_newsvendor(const PyValue& price, const PyValue& cost,
                                              const PyValue& salvage) {
  PyValue t = TRY(newsvendor_common(price, cost, salvage));
  const std::vector<PyValue>& items = t.tuple().items;
  return Newsvendor{items[0], items[1], items[2], items[3]};
}

// p S + v L - c Q, formed as (p S + v L) - c Q.
PyResult expected_profit(const Newsvendor& n, const PyValue& sales, const PyValue& leftover,
                         const PyValue& q) {
  return (n.p * sales + n.v * leftover) - n.c * q;
}

PyError tie_refusal() {
  return PyError::value(
      "two order quantities are equally good (the cumulative probability equals the critical ratio)");
}

}  // namespace

// Q = a + CR (b - a), E[sales] = Q - (Q - a)^2 / (2 (b - a)).
ComputeResult ie_newsvendor_uniform(PyValue price, PyValue cost, PyValue low, PyValue high,
                                    PyValue salvage) {
  Newsvendor n = TRY(unpack_newsvendor(price, cost, salvage));
  PyValue a = TRY(check_finite("low", low));
  PyValue b = TRY(check_finite("high", high));
  TRY(require(TRY(py_lt(a, b)), "high must exceed low"));
  PyValue q = TRY(a + n.ratio * (b - a));
  PyValue square = TRY(pow(q - a, 2));
  PyValue sales = TRY(q - square / (2 * (b - a)));
  PyValue leftover = TRY(q - sales);
  PyValue profit = TRY(expected_profit(n, sales, leftover, q));
  return finish(result_dict({{"Q", q},
                             {"critical_ratio", n.ratio},
                             {"expected_sales", sales},
                             {"expected_leftover", leftover},
                             {"expected_profit", profit}}));
}

// Q = mu + Phi^-1(CR) sigma, E[sales] = mu - sigma L(z).
ComputeResult ie_newsvendor_normal(PyValue price, PyValue cost, PyValue mean_demand,
                                   PyValue sd_demand, PyValue salvage) {
  Newsvendor n = TRY(unpack_newsvendor(price, cost, salvage));
  PyValue mu = TRY(check_finite("mean_demand", mean_demand));
  PyValue sigma = TRY(check_positive("sd_demand", sd_demand));
  PyValue z = TRY(normal_inv_cdf(n.ratio));
  PyValue q = TRY(mu + z * sigma);
  PyValue sales = TRY(mu - sigma * normal_loss(z));
  PyValue leftover = TRY(q - sales);
  PyValue shortage = TRY(mu - sales);
  PyValue profit = TRY(expected_profit(n, sales, leftover, q));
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

  PyValue cum = F(0.0);
  std::optional<int64_t> chosen;
  for (size_t k = 0; k < probabilities.size(); ++k) {
    cum = TRY(cum + probabilities[k]);
    PyValue gap = TRY(abs(cum - n.ratio));
    if (TRY(py_le(gap, F(1e-12)))) return tie_refusal();
    if (TRY(py_lt(n.ratio, cum))) {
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
  PyValue profit = TRY(expected_profit(n, sales, leftover, q));
  PyValue stockout = TRY(1 - cum);
  // Where the stockout is the smaller side it is the upper tail itself, summed from its far end
  // (smallest terms first): 1 - cum keeps only the digits that cum's rounding left.
  if (TRY(py_lt(stockout, F(kDirectComplementBelow)))) {
    stockout = F(0.0);
    for (size_t k = probabilities.size(); k-- > static_cast<size_t>(*chosen) + 1;)
      stockout = TRY(stockout + probabilities[k]);
  }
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

  PyValue cum = F(0.0);
  PyValue q;
  for (size_t i = 0; i < count; ++i) {
    cum = TRY(cum + w[i]);
    bool last = i + 1 == count;
    PyValue gap = TRY(abs(cum - n.ratio));
    if (TRY(py_le(gap, F(1e-12))) && !last) return tie_refusal();
    if (TRY(py_lt(n.ratio, cum)) || last) {
      q = d[i];
      break;
    }
  }
  PyValue sales = F(0.0);
  for (size_t k = 0; k < count; ++k) {
    sales = TRY(sales + w[k] * min(d[k], q));
  }
  PyValue profit = TRY(expected_profit(n, sales, TRY(q - sales), q));
  return finish(result_dict({{"Q", q},
                             {"critical_ratio", n.ratio},
                             {"expected_sales", sales},
                             {"expected_profit", profit}}));
}

}  // namespace ie
