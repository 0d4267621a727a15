// Inherent availability of a repairable system, A = MTBF / (MTBF + MTTR), and the downtime it
// implies over an operating year.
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
  return finish(result_dict({{"availability", A},
                             {"unavailability", unavailability},
                             {"downtime_per_year", downtime},
                             {"failure_rate", TRY(1 / up)},
                             {"repair_rate", TRY(1 / down)}}));
}

}  // namespace ie
