// Choosing among candidate sites: the factor-rating method and locational cost-volume analysis.
// Sites are numbered from 1 in the order given, and a later site displaces the best so far only
// when it is better by more than 1e-12 of the best's magnitude, so that scores or costs equal up
// to rounding keep the lower site number. The margin is relative at every magnitude: one with an
// absolute floor (1e-12 below 1) would tie sites 1e-13 apart when costs are written in millions
// and tell them apart when written in units, so the choice would depend on the unit.
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/location/location.h"
#include "py/builtins.h"
#include "py/compare.h"

namespace ie {

using namespace qz;

namespace {

// As many candidate sites as a flow-shop matrix has jobs: 500 sites of 100 factors answer in a
// fraction of a second.
constexpr int64_t kMaxSites = 500;

}  // namespace

// score_i = sum_j w_j s_ij with the weights as given (not normalised); the highest score wins.
ComputeResult ie_factor_rating(PyValue weights, PyValue scores) {
  PyValue w = TRY(check_vector("weights", weights, 1, 100, false, true));
  const std::vector<PyValue>& ws = w.list().items;
  const int64_t n = static_cast<int64_t>(ws.size());
  TRY(check_row_count("scores", scores, kMaxSites));
  PyValue s = TRY(check_matrix("scores", scores, 1, n, 1, std::nullopt));
  // Each score formed on products scaled by a power of two, and kept apart from it: weights and
  // scores far from 1 have products outside the float range whose sum lies inside it, and scores
  // below the normal range are compared on the largest one's scale, by every digit.
  std::vector<ScaledSum> apart;
  int largest = INT_MIN;
  for (const PyValue& row : s.list().items) {
    apart.push_back(TRY(scaled_dot_apart(w, row)));
    if (apart.back().mantissa != 0.0) largest = std::max(largest, apart.back().exponent);
  }
  if (largest == INT_MIN) largest = 0;
  std::vector<PyValue> weighted, compared;
  for (const ScaledSum& a : apart) {
    weighted.push_back(F(std::ldexp(a.mantissa, a.exponent)));
    compared.push_back(F(std::ldexp(a.mantissa, a.exponent - largest)));
  }
  size_t best = 0;
  for (size_t i = 0; i < compared.size(); ++i) {
    const PyValue& b = compared[best];
    if (TRY(py_lt(TRY(b + 1e-12 * abs(b)), compared[i]))) best = i;
  }
  PyValue best_score = weighted[best];
  return finish(result_dict({{"weighted_scores", py_list_new(std::move(weighted))},
                             {"best_site", I(static_cast<int64_t>(best) + 1)},
                             {"best_score", best_score}}));
}

// TC_i = F_i + v_i Q; the lowest total wins.
ComputeResult ie_location_cost_volume(PyValue fixed_costs, PyValue variable_costs, PyValue volume) {
  PyValue F_ = TRY(check_vector("fixed_costs", fixed_costs, 2, 100, false, true));
  PyValue v = TRY(check_vector("variable_costs", variable_costs, 2, 100, false, true));
  TRY(require(py_eq(TRY(py_len(F_)), TRY(py_len(v))),
              "fixed_costs and variable_costs must have the same number of values"));
  PyValue Q = TRY(check_nonnegative("volume", volume));
  const std::vector<PyValue>& fs = F_.list().items;
  const std::vector<PyValue>& vs = v.list().items;
  std::vector<PyValue> totals;
  for (size_t i = 0; i < fs.size(); ++i) totals.push_back(TRY(fs[i] + vs[i] * Q));
  size_t best = 0;
  for (size_t i = 0; i < totals.size(); ++i) {
    const PyValue& b = totals[best];
    if (TRY(py_lt(totals[i], TRY(b - 1e-12 * abs(b))))) best = i;
  }
  PyValue best_cost = totals[best];
  return finish(result_dict({{"total_costs", py_list_new(std::move(totals))},
                             {"best_site", I(static_cast<int64_t>(best) + 1)},
                             {"best_cost", best_cost}}));
}

}  // namespace ie
