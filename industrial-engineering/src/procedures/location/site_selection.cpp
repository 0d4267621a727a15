// Choosing among candidate sites: the factor-rating method and locational cost-volume analysis.
// Sites are numbered from 1 in the order given, and a later site displaces the best so far only
// when it is better by more than 1e-12 of the larger of 1 and the best's magnitude, so that
// scores or costs equal up to rounding keep the lower site number.
#include <vector>

#include "procedures/common/finish.h"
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
  std::vector<PyValue> weighted;
  for (const PyValue& row : s.list().items) {
    const std::vector<PyValue>& r = row.list().items;
    std::vector<PyValue> products;
    for (int64_t j = 0; j < n; ++j) products.push_back(TRY(ws[j] * r[j]));
    weighted.push_back(TRY(py_sum(py_list_new(std::move(products)))));
  }
  size_t best = 0;
  for (size_t i = 0; i < weighted.size(); ++i) {
    const PyValue& b = weighted[best];
    if (TRY(py_lt(TRY(b + 1e-12 * max(1.0, abs(b))), weighted[i]))) best = i;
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
    if (TRY(py_lt(totals[i], TRY(b - 1e-12 * max(1.0, abs(b)))))) best = i;
  }
  PyValue best_cost = totals[best];
  return finish(result_dict({{"total_costs", py_list_new(std::move(totals))},
                             {"best_site", I(static_cast<int64_t>(best) + 1)},
                             {"best_cost", best_cost}}));
}

}  // namespace ie
