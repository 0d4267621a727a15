// The cycle time that meets demand with the theoretical minimum number of stations, and the
// efficiency, balance delay and idle time of a line run at a given cycle time.
#include <gmpxx.h>

#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/line_balancing/line_balancing.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/subscript.h"
#include "pyfrac/fraction.h"

namespace ie {

using namespace qz;

namespace {

// The float nearest a rational.
PyResult nearest_float(const mpq_class& q) {
  return F(TRY(py_float(py_fraction_from_parts(q.get_num(), q.get_den()))));
}

}  // namespace

// The float sum of the task times is off by up to half a unit in its last place, which N C - sum t
// keeps whole: 9.3e-10 beside a total of 9.8e6 is 4e-7 of an idle time of 0.0025. Each time and the
// cycle are taken as typed (written_rational): a decimal as written, a whole number as itself at
// every size, where a float would move 9007199254740993 to its neighbour.
PyResultOf<Idle> exact_idle(const PyValue& N, const PyValue& C, const PyValue& t) {
  const mpq_class capacity = TRY(written_rational(N)) * TRY(written_rational(C));
  mpq_class idle = capacity;
  for (const PyValue& x : t.list().items) idle -= TRY(written_rational(x));
  return Idle{TRY(nearest_float(idle)), TRY(nearest_float(idle / capacity))};
}

// C = available time / demand; N_min = ceil(total task time / C) when the total is given. The count
// is the ceiling of the exact rational of the inputs as written, total demand / available time: a
// float quotient past 2^53 cannot tell which whole number it rounds up to (a total of 1 over a
// cycle of 3e-20 needs 33333333333333333334 stations, which floats give as 3.33333333333e19).
ComputeResult ie_takt_time(PyValue available_time, PyValue demand, PyValue total_task_time) {
  available_time = TRY(check_positive("available_time", available_time));
  demand = TRY(check_positive("demand", demand));
  PyValue C = TRY(available_time / demand);
  PyValue rate = TRY(demand / available_time);
  PyValue result = result_dict({{"cycle_time", C}, {"output_rate", rate}});
  if (!total_task_time.is_none()) {
    PyValue total = TRY(check_positive("total_task_time", total_task_time));
    PyValue written = TRY(as_written(total) * as_written(demand) / as_written(available_time));
    TRY(py_setitem(result, output_key("minimum_stations"), TRY(count_needed(written))));
    TRY(py_setitem(result, output_key("exact_stations"), TRY(total / C)));
  }
  return finish(std::move(result));
}

// E = sum t / (N C), idle time N C - sum t per cycle, balance delay 1 - E, formed as the idle
// time's share of N C: one difference decides both, so a line whose work fills the stations
// exactly has a balance delay and idle time of 0.0, not rounding noise, and a nonzero idle time
// a nonzero balance delay (1 - E keeps no digit of a delay of 2.6e-10 within rounding of E). An
// idle time beyond rounding is taken exactly, with its balance delay (exact_idle).
ComputeResult ie_line_efficiency(PyValue task_times, PyValue cycle_time, PyValue stations) {
  PyValue t = TRY(check_vector("task_times", task_times, 1, 1000, true, false));
  PyValue C = TRY(check_positive("cycle_time", cycle_time));
  PyValue N = TRY(check_whole("stations", stations, 1, 10000));
  PyValue total = TRY(py_sum(t));
  PyValue longest = TRY(py_min_max(std::span<const PyValue>(&t, 1), true));
  TRY(require(TRY(py_le(longest, TRY(C * (1 + F(1e-12))))), "every task must fit within the cycle time"));
  TRY(require(TRY(py_le(total, TRY((N * C) * (1 + F(1e-12))))),
              "the stations cannot hold the total work at this cycle time"));
  // N C past the float range (4 stations at a cycle of 1e308) leaves E a product of the three.
  PyValue capacity = TRY(N * C);
  PyValue E = std::isfinite(TRY(py_float(capacity)))
                  ? TRY(total / capacity)
                  : F(product_of({{TRY(py_float(total)), 1}, {TRY(py_float(N)), -1}, {TRY(py_float(C)), -1}}));
  PyValue idle_time = TRY(difference_beyond_rounding(TRY(N * C), total));
  PyValue balance_delay = F(0.0);
  if (!py_eq(idle_time, I(0))) {
    Idle exact = TRY(exact_idle(N, C, t));
    idle_time = std::move(exact.idle_time);
    balance_delay = std::move(exact.balance_delay);
  }
  PyValue minimum_stations = TRY(count_needed(TRY(total / C)));
  return finish(result_dict({{"efficiency", E},
                             {"balance_delay", balance_delay},
                             {"idle_time", idle_time},
                             {"total_task_time", total},
                             {"minimum_stations", minimum_stations}}));
}

}  // namespace ie
