// The Erlang C core and the M/M/c queue. The normalising sum of the M/M/c state probabilities is
// accumulated term by term, each term a^k/k! formed from the one before: no power and no factorial
// is ever formed.
#include <cmath>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/queueing/queueing.h"
#include "pyfrac/fraction.h"
#include "py/compare.h"
#include "py/convert.h"

namespace ie {

using namespace qz;

namespace {

constexpr char kUnstable[] =
    "the queue is stable only if the arrival rate is below servers x service rate";

}  // namespace

ErlangCSeries::ErlangCSeries(const PyValue& arrival_rate, const PyValue& service_rate)
    : a_(arrival_rate / service_rate), lam_(arrival_rate), mu_(service_rate) {}

void ErlangCSeries::restart() {
  term_ = F(1.0);
  total_ = F(1.0);
  next_k_ = 1;
  b_ = F(1.0);
  b_count_ = 0;
}

// C(c, a) through the Erlang B recursion B(k) = a B(k-1) / (k + a B(k-1)), B(0) = 1, and
// C = B / (1 - rho (1 - B)) (Cooper, Introduction to Queueing Theory, 2nd ed., sections 3.5-3.6).
// Every quantity stays within [0, 1], so it holds for offered loads whose terms a^k/k! leave the
// float range.
PyResult ErlangCSeries::from_erlang_b(const PyValue& rho, const PyValue& idle, int64_t servers) {
  for (; b_count_ < servers; ++b_count_) {
    const int64_t k = b_count_ + 1;
    PyValue ab = TRY(a_ * b_);
    b_ = TRY(ab / (k + ab));
  }
  // 1 - rho (1 - B) = (1 - rho) + rho B, a sum of two positive parts: near saturation 1 minus
  // rho (1 - B) keeps only the digits that the rounding of rho left. So is 1 - C, as
  // (1 - rho) (1 - B) / ((1 - rho) + rho B).
  PyValue denominator = TRY(idle + rho * b_);
  no_wait_ = TRY((idle * (1 - b_)) / denominator);
  return b_ / denominator;
}

PyResult ErlangCSeries::at(const PyValue& servers) {
  if (a_.is_err()) return a_;
  const PyValue& a = a_.value();
  PyValue rho = TRY(a / servers);
  const int64_t c = TRY(py_to_i64(servers));
  // The sum of a count below the one reached so far is not kept: start it again.
  if (c < next_k_) restart();
  for (; next_k_ < c; ++next_k_) {
    term_ = TRY(term_ * (a / next_k_));
    total_ = TRY(total_ + term_);
  }
  PyValue idle = TRY(idle_share_of_capacity(rho, lam_, servers, mu_));
  PyValue last = TRY(((term_ * a) / servers) / idle);
  // From an offered load of about 706 on a term leaves the float range and the plain quotient
  // would be inf/inf; only then is the probability taken from the bounded recursion.
  if (!std::isfinite(total_.as_float()) || !std::isfinite(last.as_float())) return from_erlang_b(rho, idle, c);
  no_wait_ = TRY(total_ / (total_ + last));
  return last / (total_ + last);
}

PyResult erlang_c(const PyValue& arrival_rate, const PyValue& service_rate, const PyValue& servers) {
  return ErlangCSeries(arrival_rate, service_rate).at(servers);
}

namespace {

// The rational the shortest text of a number's double writes: the rate as the user typed it.
qz::PyResultOf<std::optional<mpq_class>> written(const PyValue& v) { return qz::fraction_from_text(TRY(py_float(v))); }

}  // namespace

CapacityTest::CapacityTest(const PyValue& lam, const PyValue& mu)
    : lam_(lam), mu_(mu), lam_written_(written(lam)), mu_written_(written(mu)) {}

// Stable where both the doubles given and the decimals they write put the arrival rate below the
// capacity: the doubles decide at the last bit (0.9999999999999999 against 1), the decimals where
// the doubles' rounding alone would lift a capacity the user wrote equal above the arrival rate.
// The decimals: 0.3 arrivals on 3 servers of 0.1 is a queue at its capacity, with no steady state,
// though 3 x 0.1 exceeds 0.3 as doubles.
qz::PyResultOf<bool> CapacityTest::below(const PyValue& c) const {
  PyValue spare = TRY(spare_capacity(lam_, c, mu_));
  if (!TRY(py_lt(I(0), spare))) return false;
  if (lam_written_.is_err()) return lam_written_.error();
  if (mu_written_.is_err()) return mu_written_.error();
  const std::optional<mpq_class>& x = lam_written_.value();
  const std::optional<mpq_class>& y = mu_written_.value();
  const std::optional<mpq_class> n = TRY(written(c));
  if (!x || !y || !n) return false;
  return *x < *y * *n;
}

qz::PyResultOf<bool> below_capacity(const PyValue& lam, const PyValue& c, const PyValue& mu) {
  return CapacityTest(lam, mu).below(c);
}

qz::PyResultOf<bool> below_unit_load(const PyValue& lam, const PyValue& es) {
  const double x = TRY(py_float(lam)), y = TRY(py_float(es));
  if (!(0.0 < std::fma(-x, y, 1.0))) return false;
  // lambda E[S] < 1 as written: lambda < 1 / E[S], i.e. lambda E[S] < 1 in exact decimals.
  const std::optional<mpq_class> l = qz::fraction_from_text(x), e = qz::fraction_from_text(y);
  return l && e && *l * *e < 1;
}

ComputeResult ie_mmc_queue(PyValue arrival_rate, PyValue service_rate, PyValue servers) {
  PyValue lam = TRY(check_positive("arrival_rate", arrival_rate));
  PyValue mu = TRY(check_positive("service_rate", service_rate));
  PyValue c = TRY(check_whole("servers", servers, 1, 500));
  PyValue a = TRY(lam / mu);
  PyValue rho = TRY(a / c);
  TRY(require(TRY(below_capacity(lam, c, mu)), kUnstable));
  PyValue term = F(1.0);
  PyValue total = F(1.0);
  for (int64_t k = 1; k < c.as_int(); ++k) {
    term = TRY(term * (a / k));
    total = TRY(total + term);
  }
  PyValue idle = TRY(idle_share_of_capacity(rho, lam, c, mu));
  PyValue last = TRY(((term * a) / c) / idle);
  PyValue p0 = TRY(1 / (total + last));
  PyValue C = TRY(last * p0);
  PyValue Lq = TRY((C * rho) / idle);
  // Wq = Lq / lambda = C / (c mu - lambda), from the rates: an Lq below the float range (C rho of
  // 1e-400 at an arrival rate of 1e-99) would take a wait that fits with it.
  PyValue Wq = TRY(C / TRY(spare_capacity(lam, c, mu)));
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
