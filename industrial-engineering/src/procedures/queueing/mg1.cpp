// The Pollaczek-Khinchine core of the M/G/1 queue, and the M/G/1 and M/D/1 queues built on it
// (the M/D/1 queue is the M/G/1 queue with a service-time variance of 0).
#include <cmath>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/queueing/queueing.h"
#include "py/compare.h"

namespace ie {

using namespace qz;

// Lq = lambda^2 (sigma^2 + E[S]^2) / (2 (1 - rho)) (Pollaczek-Khinchine; Gross and Harris,
// Fundamentals of Queueing Theory, sec. 5.1), Wq = Lq / lambda = lambda (sigma^2 + E[S]^2) / (2 (1 - rho)), W = Wq + E[S], L = Lq + rho. The
// numerator is formed as rho^2 + (lambda sigma)^2, whose two squares are of dimensionless numbers:
// lambda^2 and sigma^2 apart leave the float range (or vanish below it) for rates and times far
// from 1 in proportion, where the queue's measures are ordinary.
PyResult mg1(const PyValue& lam, const PyValue& es, const PyValue& sd, const PyValue* service_rate) {
  PyValue rho = TRY(lam * es);
  const bool stable = service_rate ? TRY(below_capacity(lam, I(1), *service_rate)) : TRY(below_unit_load(lam, es));
  TRY(require(stable,
              "the queue is stable only if arrival rate x mean service time is below 1"));
  // With a service rate given, E[S] = 1/mu is itself rounded: 1 - rho is then (mu - lambda)/mu.
  PyValue idle = service_rate ? TRY(idle_share_of_capacity(rho, lam, I(1), *service_rate))
                              : TRY(idle_share_of_product(rho, lam, es));
  // Wq = Lq / lambda is formed from the times, (rho E[S] + (lambda sigma) sigma) / (2 (1 - rho)):
  // an Lq below the float range (rho^2 of 1e-400 at a rho of 1e-200) would take a wait that fits
  // with it.
  PyValue Lq, Wq;
  if (TRY(py_lt(I(0), sd))) {
    PyValue spread = TRY(lam * sd);
    Lq = TRY((rho * rho + spread * spread) / (2 * idle));
    Wq = TRY((rho * es + spread * sd) / (2 * idle));
  } else {
    // Without variance the term is left out rather than added as 0.0.
    Lq = TRY(rho * rho / (2 * idle));
    Wq = TRY(rho * es / (2 * idle));
  }
  PyValue W = TRY(Wq + es);
  PyValue L = TRY(Lq + rho);
  return result_dict({{"utilization", rho}, {"Lq", Lq}, {"Wq", Wq}, {"W", W}, {"L", L}});
}

ComputeResult ie_mg1_queue(PyValue arrival_rate, PyValue mean_service_time, PyValue sd_service_time) {
  PyValue lam = TRY(check_positive("arrival_rate", arrival_rate));
  PyValue es = TRY(check_positive("mean_service_time", mean_service_time));
  PyValue sd = TRY(check_nonnegative("sd_service_time", sd_service_time));
  return finish(TRY(mg1(lam, es, sd)));
}

ComputeResult ie_md1_queue(PyValue arrival_rate, PyValue service_rate) {
  PyValue lam = TRY(check_positive("arrival_rate", arrival_rate));
  PyValue mu = TRY(check_positive("service_rate", service_rate));
  PyValue es = TRY(1 / mu);
  return finish(TRY(mg1(lam, es, F(0.0), &mu)));
}

}  // namespace ie
