// Inherent availability of a repairable system, A = MTBF / (MTBF + MTTR), and the downtime it
// implies over an operating year.
#include <cmath>

#include "procedures/common/finish.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/reliability/reliability.h"

namespace ie {

using namespace qz;

ComputeResult ie_availability(PyValue mtbf, PyValue mttr, PyValue hours_per_year) {
  PyValue up = TRY(check_positive("mtbf", mtbf));
  PyValue down = TRY(check_positive("mttr", mttr));
  PyValue hours = TRY(check_positive("hours_per_year", hours_per_year));
  PyValue A = TRY(up / (up + down));
  // The unavailability and the downtime divide by the sum again rather than using 1 - A.
  PyValue unavailability = TRY(down / (up + down));
  PyValue downtime = TRY((hours * down) / (up + down));
  if (std::isinf(TRY(up + down).as_float()) || std::isinf(TRY(hours * down).as_float())) {
    // Times near the float limit: the sum (or hours x mttr) is infinite and the fractions would
    // come out as 0 or infinite although they lie in [0, 1]. They are taken from halved times.
    PyValue half_up = TRY(up * 0.5);
    PyValue half_down = TRY(down * 0.5);
    A = TRY(half_up / (half_up + half_down));
    unavailability = TRY(half_down / (half_up + half_down));
    downtime = TRY(hours * unavailability);
  }
  PyValue failure_rate = TRY(1 / up);
  PyValue repair_rate = TRY(1 / down);
  return finish(result_dict({{"availability", A},
                             {"unavailability", unavailability},
                             {"downtime_per_year", downtime},
                             {"failure_rate", failure_rate},
                             {"repair_rate", repair_rate}}));
}

}  // namespace ie
