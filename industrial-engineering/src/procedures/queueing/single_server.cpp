// The single-server Markovian queues: M/M/1 (unlimited waiting room) and M/M/1/K (room for at
// most K customers, an arrival that finds the system full being turned away).
#include <cmath>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/queueing/queueing.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"

namespace ie {

using namespace qz;

// rho = lambda/mu, L = rho/(1 - rho), W = 1/(mu - lambda), Lq = rho L, Wq = rho W. Where 1 - rho
// is the smaller side it is (mu - lambda)/mu, whose difference is exact: 1 minus the rounded rho
// of a queue near saturation keeps only some of its digits.
ComputeResult ie_mm1_queue(PyValue arrival_rate, PyValue service_rate) {
  PyValue lam = TRY(check_positive("arrival_rate", arrival_rate));
  PyValue mu = TRY(check_positive("service_rate", service_rate));
  TRY(require(TRY(py_lt(lam, mu)), "the queue is stable only if the arrival rate is below the service rate"));
  PyValue rho = TRY(lam / mu);
  PyValue p0 = TRY(1 - rho);
  if (TRY(py_lt(p0, F(kDirectComplementBelow)))) p0 = TRY((mu - lam) / mu);
  PyValue L = TRY(rho / p0);
  PyValue Lq = TRY((rho * rho) / p0);
  PyValue W = TRY(1 / (mu - lam));
  PyValue Wq = TRY(rho / (mu - lam));
  return finish(result_dict({{"utilization", rho}, {"L", L}, {"Lq", Lq}, {"W", W}, {"Wq", Wq}, {"p0", p0}}));
}

namespace {

// 1 - P_m, or, where that is below kDirectComplementBelow, the sum of the other P_n.
PyResult complement_of_state(const std::vector<PyValue>& probability, int64_t m) {
  PyValue complement = TRY(1 - probability[static_cast<size_t>(m)]);
  if (!TRY(py_lt(complement, F(kDirectComplementBelow)))) return complement;
  std::vector<PyValue> others;
  for (size_t n = 0; n < probability.size(); ++n)
    if (n != static_cast<size_t>(m)) others.push_back(probability[n]);
  return py_sum(py_list_new(std::move(others)));
}

}  // namespace

// P_n = rho^n / sum_{k=0}^{K} rho^k, lambda_eff = lambda (1 - P_K) = mu (1 - P_0), Wq and W by
// Little's law. No stability test: the finite sum covers rho below, at and above 1.
ComputeResult ie_mm1k_queue(PyValue arrival_rate, PyValue service_rate, PyValue capacity) {
  PyValue lam = TRY(check_positive("arrival_rate", arrival_rate));
  PyValue mu = TRY(check_positive("service_rate", service_rate));
  PyValue K_value = TRY(check_whole("capacity", capacity, 1, 1000));
  const int64_t K = K_value.as_int();
  const double l = TRY(py_float(lam)), m = TRY(py_float(mu));
  PyValue rho = TRY(lam / mu);
  // A rho past the float range or below its normal numbers (rates of 1e300 and 1e-300) steps
  // the weights by lambda / mu as a product, never formed as a float on its own.
  const bool plain_rho = std::isnormal(rho.as_float()) && std::isnormal(1.0 / rho.as_float());
  auto up = [&](const PyValue& w) -> PyResult {
    if (plain_rho) return w * rho;
    return F(product_of({{w.as_float(), 1}, {l, 1}, {m, -1}}));
  };
  auto down = [&](const PyValue& w) -> PyResult {
    if (plain_rho) return w / rho;
    return F(product_of({{w.as_float(), 1}, {m, 1}, {l, -1}}));
  };
  std::vector<PyValue> weights;
  weights.reserve(static_cast<size_t>(K) + 1);
  PyValue term = F(1.0);
  for (int64_t n = 0; n <= K; ++n) {
    weights.push_back(term);
    term = TRY(up(term));
  }
  PyValue total = TRY(py_sum(py_list_new(weights)));
  if (std::isinf(total.as_float())) {
    // rho^n left the float range before n reached K, and the plain weights would give NaN
    // probabilities. The weights are then taken relative to the last one, rho^(n - K), formed
    // downwards from 1.0: the same distribution, every weight within [0, 1].
    PyValue w = F(1.0);
    for (int64_t n = K; n >= 0; --n) {
      weights[n] = w;
      w = TRY(down(w));
    }
    total = TRY(py_sum(py_list_new(weights)));
  }
  std::vector<PyValue> probability;
  probability.reserve(weights.size());
  for (const PyValue& w : weights) probability.push_back(TRY(w / total));
  std::vector<PyValue> in_system;
  in_system.reserve(probability.size());
  for (int64_t n = 0; n <= K; ++n) in_system.push_back(TRY(n * probability[n]));
  PyValue L = TRY(py_sum(py_list_new(std::move(in_system))));
  std::vector<PyValue> waiting;
  waiting.reserve(probability.size());
  for (int64_t n = 1; n <= K; ++n) waiting.push_back(TRY((n - 1) * probability[n]));
  PyValue Lq = TRY(py_sum(py_list_new(std::move(waiting))));
  // lambda (1 - P_K) and mu (1 - P_0) are the same flow; each is taken where its complement is at
  // least 1/2, so that it never vanishes with a probability below the float range: 1 - P_K below
  // saturation, 1 - P_0 at and above it (the other states' probabilities summed where 1 - P is
  // the smaller side, 1 - P_0 keeping no digit for rho of 1e-12).
  const bool below = TRY(py_lt(lam, mu));
  PyValue lam_eff = below ? TRY(lam * TRY(complement_of_state(probability, K)))
                          : TRY(mu * TRY(complement_of_state(probability, 0)));
  // Below saturation the wait is formed from the rates, Wq = Lq / lambda_eff =
  // sum_{n<K} n P_n / (mu (1 - P_K)) (as P_{n+1} = rho P_n): an Lq below the float range (rho^2
  // of 1e-400 at a rho of 1e-200) would take a wait that fits with it. W = Wq + 1/mu.
  PyValue Wq;
  if (below) {
    std::vector<PyValue> ahead;
    ahead.reserve(static_cast<size_t>(K));
    for (int64_t n = 1; n < K; ++n) ahead.push_back(TRY(n * probability[n]));
    Wq = TRY(py_sum(py_list_new(std::move(ahead))) / (mu * TRY(complement_of_state(probability, K))));
  } else {
    Wq = TRY(Lq / lam_eff);
  }
  PyValue W = TRY(Wq + 1 / mu);
  PyValue utilization = TRY(complement_of_state(probability, 0));
  return finish(result_dict({{"p0", probability[0]},
                             {"p_block", probability[K]},
                             {"L", L},
                             {"Lq", Lq},
                             {"effective_arrival_rate", lam_eff},
                             {"W", W},
                             {"Wq", Wq},
                             {"utilization", utilization}}));
}

}  // namespace ie
