// Little's law L = lambda W: of the arrival rate, the number in the system and the time in the
// system exactly two are given, and the third follows from them.
#include "procedures/common/finish.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/queueing/queueing.h"
#include "py/builtins.h"
#include "py/compare.h"

namespace ie {

using namespace qz;

ComputeResult ie_littles_law(PyValue arrival_rate, PyValue number_in_system, PyValue time_in_system) {
  PyValue given = py_list_new({PyValue::from_bool(!arrival_rate.is_none()),
                               PyValue::from_bool(!number_in_system.is_none()),
                               PyValue::from_bool(!time_in_system.is_none())});
  PyValue count = TRY(py_sum(given));
  TRY(require(py_eq(count, I(2)), "give exactly two of arrival rate, number in system and time in system"));
  PyValue lam, L, W;
  if (arrival_rate.is_none()) {
    L = TRY(check_nonnegative("number_in_system", number_in_system));
    W = TRY(check_positive("time_in_system", time_in_system));
    lam = TRY(L / W);
  } else if (number_in_system.is_none()) {
    lam = TRY(check_positive("arrival_rate", arrival_rate));
    W = TRY(check_nonnegative("time_in_system", time_in_system));
    L = TRY(lam * W);
  } else {
    lam = TRY(check_positive("arrival_rate", arrival_rate));
    L = TRY(check_nonnegative("number_in_system", number_in_system));
    W = TRY(L / lam);
  }
  return finish(result_dict({{"arrival_rate", lam}, {"number_in_system", L}, {"time_in_system", W}}));
}

}  // namespace ie
