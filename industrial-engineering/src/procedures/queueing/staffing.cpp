// Choosing the number of servers of an M/M/c queue: the fewest servers that meet a service-level
// target (Erlang C staffing), and the count with the least server plus waiting cost. Both try the
// counts from the first one above the offered load, int(lambda/mu) + 1, upwards, taking each
// count's Erlang C probability from one series that grows with the count.
#include <algorithm>
#include <cmath>
#include <optional>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/queueing/queueing.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/subscript.h"

namespace ie {

using namespace qz;

namespace {

constexpr char kTooManyServers[] = "more than 2000 servers would be needed";
constexpr char kNoStableCount[] = "max_servers is too small for a stable queue";

}  // namespace

// P(Wq <= t) = 1 - C(c, a) exp(-(c mu - lambda) t); the first c whose level reaches the target,
// decided within rounding (with t = 0 the level 1 - C(c, a) can equal a decimal target exactly).
namespace {

// The staffing search on checked inputs; the dict is not finished.
PyResult erlang_c_staffing(const PyValue& lam, const PyValue& mu, const PyValue& t, const PyValue& target) {
  PyValue a = TRY(lam / mu);
  // An offered load beyond the float range has no whole number above it; it needs more servers
  // than any count tried.
  TRY(require(std::isfinite(a.as_float()), kTooManyServers));
  PyValue c = TRY(TRY(py_int(a)) + 1);
  ErlangCSeries series(lam, mu);
  const CapacityTest capacity(lam, mu);
  PyValue p;
  PyValue s;
  while (true) {
    TRY(require(TRY(py_le(c, I(2000))), kTooManyServers));
    // A count whose capacity c mu equals the arrival rate up to rounding (int(a) + 1 when lambda/mu
    // rounds just below a whole number) has no steady state: it cannot meet any target.
    if (!TRY(capacity.below(c))) {
      c = TRY(c + 1);
      continue;
    }
    p = TRY(series.at(c));
    PyValue exponent = TRY(-TRY(spare_capacity(lam, c, mu)) * t);
    PyValue late = TRY(p * exp(exponent));
    s = TRY(1 - late);
    // Where the level is the smaller side it is (1 - C) + C (1 - e^-x), two positive parts, each
    // formed directly; 1 minus a late share near 1 keeps only the digits of its rounding.
    if (TRY(py_lt(s, F(kDirectComplementBelow))))
      s = TRY(series.no_wait() - p * expm1(exponent));
    // Decided on the smaller side: the level against a target below one half, the late share
    // against 1 - target above it (each within the rounding of these small numbers).
    const bool reached = TRY(py_lt(target, F(0.5))) ? TRY(at_least(s, target)) : TRY(complement_reaches(late, target));
    if (reached) break;
    c = TRY(c + 1);
  }
  PyValue utilization = TRY(lam / (c * mu));
  PyValue mean_wait = TRY(p / TRY(spare_capacity(lam, c, mu)));
  return result_dict({{"servers", c},
                      {"service_level", s},
                      {"p_wait", p},
                      {"utilization", utilization},
                      {"mean_wait", mean_wait}});
}

// Rates above this power of two are scaled down before the search.
constexpr int kLargeRateExponent = 512;

}  // namespace

// Every output but the mean wait depends on the rates only through lambda / mu and mu t: rates
// near the top of the float range (whose capacities c mu pass it for the counts tried) are scaled
// down by a power of two, exactly, the target time up by the same, and the mean wait scaled back.
ComputeResult ie_erlang_c_staffing(PyValue arrival_rate, PyValue service_rate, PyValue target_time,
                                   PyValue target_level) {
  PyValue lam = TRY(check_positive("arrival_rate", arrival_rate));
  PyValue mu = TRY(check_positive("service_rate", service_rate));
  PyValue t = TRY(check_nonnegative("target_time", target_time));
  PyValue target = TRY(check_fraction("target_level", target_level, 0.0, 1.0));
  const double L = TRY(py_float(lam)), M = TRY(py_float(mu));
  const int e = std::ilogb(std::max(L, M)), k = e + 1;
  // Rates so far apart that the smaller would leave the normal range are not scaled: their offered
  // load needs more servers than any count tried.
  if (e <= kLargeRateExponent || std::ilogb(std::min(L, M)) - k < -1022)
    return finish(TRY(erlang_c_staffing(lam, mu, t, target)));
  PyValue result = TRY(erlang_c_staffing(F(std::ldexp(L, -k)), F(std::ldexp(M, -k)),
                                         F(std::ldexp(TRY(py_float(t)), k)), target));
  PyValue wait = TRY(py_getitem(result, S("mean_wait")));
  TRY(py_setitem(result, S("mean_wait"), F(std::ldexp(TRY(py_float(wait)), -k))));
  return finish(std::move(result));
}

// Total cost c Cs + Cw L over every stable c up to max_servers; a later count wins only when
// cheaper by more than 1e-12 of its own cost, so ties go to fewer servers.
ComputeResult ie_queue_server_cost(PyValue arrival_rate, PyValue service_rate,
                                   PyValue server_cost_rate, PyValue waiting_cost_rate,
                                   PyValue max_servers) {
  PyValue lam = TRY(check_positive("arrival_rate", arrival_rate));
  PyValue mu = TRY(check_positive("service_rate", service_rate));
  PyValue cs = TRY(check_nonnegative("server_cost_rate", server_cost_rate));
  PyValue cw = TRY(check_nonnegative("waiting_cost_rate", waiting_cost_rate));
  PyValue n = TRY(check_whole("max_servers", max_servers, 1, 500));
  struct Best {
    PyValue cost, c, L;
  };
  std::optional<Best> best;
  PyValue a = TRY(lam / mu);
  // An offered load beyond the float range leaves no stable count up to max_servers.
  TRY(require(std::isfinite(a.as_float()), kNoStableCount));
  PyValue c = TRY(TRY(py_int(a)) + 1);
  ErlangCSeries series(lam, mu);
  const CapacityTest capacity(lam, mu);
  while (TRY(py_le(c, n))) {
    PyValue rho = TRY(lam / (c * mu));
    // A count at the capacity limit up to rounding has no steady state (and 1 - rho may be 0).
    if (!TRY(capacity.below(c))) {
      c = TRY(c + 1);
      continue;
    }
    PyValue p = TRY(series.at(c));
    PyValue Lq = TRY((p * rho) / TRY(idle_share_of_capacity(rho, lam, c, mu)));
    PyValue L = TRY(Lq + (lam / mu));
    PyValue cost = TRY((c * cs) + (cw * L));
    if (!best || TRY(py_lt(cost, TRY(best->cost - 1e-12 * cost)))) best = Best{cost, c, L};
    c = TRY(c + 1);
  }
  TRY(require(best.has_value(), kNoStableCount));
  return finish(result_dict({{"servers", best->c}, {"total_cost", best->cost}, {"L", best->L}}));
}

}  // namespace ie
