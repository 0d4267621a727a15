// The fraction of a normal process's output outside its specification limits, either of which
// may be left out (None), but not both. The upper tail comes from the complementary error
// function directly, so a far tail keeps its relative precision.
#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/quality/helpers.h"
#include "procedures/quality/quality.h"
#include "py/compare.h"

namespace ie {

// P(X < LSL) + P(X > USL) for X ~ N(mu, sigma^2); the yield is 1 minus that, or, where the yield
// is the smaller side (a mean far outside the limits, or limits close together), P(LSL < X < USL)
// as the window's own probability.
ComputeResult ie_fraction_nonconforming(PyValue mean, PyValue sd, PyValue lsl, PyValue usl) {
  mean = TRY(check_finite("mean", mean));
  sd = TRY(check_positive("sd", sd));
  TRY(require(!lsl.is_none() || !usl.is_none(), "give at least one specification limit"));
  PyValue below_lsl = F(0.0), z_lsl;
  if (!lsl.is_none()) {
    lsl = TRY(check_finite("lsl", lsl));
    z_lsl = TRY((lsl - mean) / sd);
    below_lsl = TRY(normal_cdf(z_lsl));
  }
  PyValue above_usl = F(0.0), z_usl;
  if (!usl.is_none()) {
    usl = TRY(check_finite("usl", usl));
    z_usl = TRY((usl - mean) / sd);
    above_usl = TRY(normal_sf(z_usl));
  }
  if (!lsl.is_none() && !usl.is_none())
    TRY(require(TRY(qz::py_lt(lsl, usl)), "the upper specification limit must exceed the lower one"));
  PyValue fraction_out = TRY(below_lsl + above_usl);
  PyValue ppm = TRY(fraction_out * 1000000.0);
  PyValue yield = TRY(1 - fraction_out);
  if (TRY(qz::py_lt(yield, F(kDirectComplementBelow)))) {
    if (usl.is_none()) yield = TRY(normal_sf(z_lsl));
    else if (lsl.is_none()) yield = TRY(normal_cdf(z_usl));
    else yield = TRY(normal_window(z_lsl, z_usl, TRY((usl - lsl) / (2 * sd))));
  }
  return finish(result_dict({{"fraction_out", fraction_out},
                             {"below_lsl", below_lsl},
                             {"above_usl", above_usl},
                             {"ppm", ppm},
                             {"yield", yield}}));
}

}  // namespace ie
