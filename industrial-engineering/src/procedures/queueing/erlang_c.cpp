// The Erlang C core and the M/M/c queue. The normalising sum of the M/M/c state probabilities is
// accumulated term by term, each term a^k/k! formed from the one before: no power and no factorial
// is ever formed.
#include <cmath>

#include "procedures/common/finish.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/queueing/queueing.h"
#include "py/compare.h"

namespace ie {

using namespace qz;

namespace {

constexpr char kUnstable[] =
    "the queue is stable only if the arrival rate is below servers x service rate";

// C(c, a) through the Erlang B recursion B(k) = a B(k-1) / (k + a B(k-1)), B(0) = 1, and
// C = B / (1 - rho (1 - B)) (Cooper, Introduction to Queueing Theory, 2nd ed., sections 3.5-3.6).
// Every quantity stays within [0, 1], so it holds for offered loads whose terms a^k/k! leave the
// float range.
PyResult erlang_c_from_erlang_b(const PyValue& a, const PyValue& rho, int64_t servers) {
  PyValue b = F(1.0);
  for (int64_t k = 1; k <= servers; ++k) {
    PyValue ab = TRY(a * b);
    b = TRY(ab / (k + ab));
  }
  return b / (1 - rho * (1 - b));
}

}  // namespace

PyResult erlang_c(const PyValue& arrival_rate, const PyValue& service_rate, const PyValue& servers) {
  PyValue a = TRY(arrival_rate / service_rate);
  PyValue rho = TRY(a / servers);
  PyValue term = F(1.0);
  PyValue total = F(1.0);
  const int64_t c = TRY(py_to_i64(servers));
  for (int64_t k = 1; k < c; ++k) {
    term = TRY(term * (a / k));
    total = TRY(total + term);
  }
  PyValue last = TRY(((term * a) / servers) / (1 - rho));
  // From an offered load of about 706 on a term leaves the float range and the plain quotient
  // would be inf/inf; only then is the probability taken from the bounded recursion.
  if (!std::isfinite(total.as_float()) || !std::isfinite(last.as_float()))
    return erlang_c_from_erlang_b(a, rho, c);
  return last / (total + last);
}

qz::PyResultOf<bool> stable_utilization(const PyValue& rho) {
  if (!TRY(py_lt(rho, I(1)))) return false;
  return py_lt(F(1e-12), TRY(1 - rho));
}

ComputeResult ie_mmc_queue(PyValue arrival_rate, PyValue service_rate, PyValue servers) {
  PyValue lam = TRY(check_positive("arrival_rate", arrival_rate));
  PyValue mu = TRY(check_positive("service_rate", service_rate));
  PyValue c = TRY(check_whole("servers", servers, 1, 500));
  PyValue a = TRY(lam / mu);
  PyValue rho = TRY(a / c);
  TRY(require(TRY(stable_utilization(rho)), kUnstable));
  PyValue term = F(1.0);
  PyValue total = F(1.0);
  for (int64_t k = 1; k < c.as_int(); ++k) {
    term = TRY(term * (a / k));
    total = TRY(total + term);
  }
  PyValue last = TRY(((term * a) / c) / (1 - rho));
  PyValue p0 = TRY(1 / (total + last));
  PyValue C = TRY(last * p0);
  PyValue Lq = TRY((C * rho) / (1 - rho));
  PyValue Wq = TRY(Lq / lam);
  PyValue W = TRY(Wq + (1 / mu));
  PyValue L = TRY(Lq + a);
  return finish(result_dict({{"utilization", rho},
                             {"p_wait", C},
                             {"Lq", Lq},
                             {"Wq", Wq},
                             {"W", W},
                             {"L", L},
                             {"p0", p0}}));
}

}  // namespace ie
