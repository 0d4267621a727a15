// Variables control charts: the X-bar and R and the X-bar and S chart limits, and the process
// standard deviation estimated from the average range. Every factor is read afresh from its
// table with the validated subgroup size.
#include "procedures/common/finish.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/quality/factor_tables.h"
#include "procedures/quality/helpers.h"
#include "procedures/quality/quality.h"

namespace ie {

// x-double-bar +/- A2 R-bar; the R chart's limits D4 R-bar and D3 R-bar. No limit is clipped.
ComputeResult ie_xbar_r_limits(PyValue grand_mean, PyValue mean_range, PyValue subgroup_size) {
  grand_mean = TRY(check_finite("grand_mean", grand_mean));
  mean_range = TRY(check_positive("mean_range", mean_range));
  PyValue n = TRY(check_whole("subgroup_size", subgroup_size, 2, 10));
  PyValue xbar_ucl = TRY(grand_mean + at(a2_factors(), n) * mean_range);
  PyValue xbar_lcl = TRY(grand_mean - at(a2_factors(), n) * mean_range);
  PyValue r_ucl = TRY(at(d4_factors(), n) * mean_range);
  PyValue r_lcl = TRY(at(d3_factors(), n) * mean_range);
  PyValue A2 = TRY(at(a2_factors(), n));
  PyValue D3 = TRY(at(d3_factors(), n));
  PyValue D4 = TRY(at(d4_factors(), n));
  return finish(result_dict({{"xbar_ucl", xbar_ucl},
                             {"xbar_lcl", xbar_lcl},
                             {"center", grand_mean},
                             {"r_ucl", r_ucl},
                             {"r_lcl", r_lcl},
                             {"A2", A2},
                             {"D3", D3},
                             {"D4", D4}}));
}

// x-double-bar +/- A3 s-bar; the S chart's limits B4 s-bar and B3 s-bar.
ComputeResult ie_xbar_s_limits(PyValue grand_mean, PyValue mean_sd, PyValue subgroup_size) {
  grand_mean = TRY(check_finite("grand_mean", grand_mean));
  mean_sd = TRY(check_positive("mean_sd", mean_sd));
  PyValue n = TRY(check_whole("subgroup_size", subgroup_size, 2, 10));
  PyValue xbar_ucl = TRY(grand_mean + at(a3_factors(), n) * mean_sd);
  PyValue xbar_lcl = TRY(grand_mean - at(a3_factors(), n) * mean_sd);
  PyValue s_ucl = TRY(at(b4_factors(), n) * mean_sd);
  PyValue s_lcl = TRY(at(b3_factors(), n) * mean_sd);
  PyValue A3 = TRY(at(a3_factors(), n));
  PyValue B3 = TRY(at(b3_factors(), n));
  PyValue B4 = TRY(at(b4_factors(), n));
  return finish(result_dict({{"xbar_ucl", xbar_ucl},
                             {"xbar_lcl", xbar_lcl},
                             {"center", grand_mean},
                             {"s_ucl", s_ucl},
                             {"s_lcl", s_lcl},
                             {"A3", A3},
                             {"B3", B3},
                             {"B4", B4}}));
}

// sigma = R-bar / d2; the natural tolerance is six times the unrounded sigma.
ComputeResult ie_sigma_from_range(PyValue mean_range, PyValue subgroup_size) {
  mean_range = TRY(check_positive("mean_range", mean_range));
  PyValue n = TRY(check_whole("subgroup_size", subgroup_size, 2, 10));
  PyValue sigma = TRY(mean_range / at(d2_factors(), n));
  PyValue natural_tolerance = TRY(6 * sigma);
  PyValue d2 = TRY(at(d2_factors(), n));
  return finish(result_dict({{"sigma", sigma},
                             {"d2", d2},
                             {"natural_tolerance", natural_tolerance}}));
}

}  // namespace ie
