/*
 * Checks the shared inventory helpers directly, on runtime values, without going through a solve
 * request. Results are compared either as the text that show makes of them, which covers values
 * and errors alike, or as floats. The last test joins two helpers: the function built by
 * fill_rate_target is handed to bisect, which needs its change of sign.
 */
#include "procedures/inventory/helpers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ie_test_util.h"
#include "procedures/common/numeric.h"
#include "py/builtins.h"

using namespace ie;
using namespace ie::testing;

// The ratio is (price - cost) / (price - salvage): 4 / 8 = 0.5, and with a salvage of -2, 4 / 12.
// A price of 0 also breaks the ordering rule, so that case fixes which refusal comes first.
TEST(NewsvendorCommon, RatioAndRefusals) {
  EXPECT_EQ(show(newsvendor_common(I(10), I(6), I(2))), "(10.0, 6.0, 2.0, 0.5)");
  EXPECT_EQ(show(newsvendor_common(I(10), I(6), I(-2))), "(10.0, 6.0, -2.0, 0.3333333333333333)");
  const char* order = "!Value(\"the newsvendor needs salvage < cost < price\")";
  EXPECT_EQ(show(newsvendor_common(I(10), I(6), I(6))), order);
  EXPECT_EQ(show(newsvendor_common(I(10), I(10), I(2))), order);
  EXPECT_EQ(show(newsvendor_common(I(0), I(6), I(2))), "!Value(\"price must be positive\")");
  EXPECT_EQ(show(newsvendor_common(I(10), F(NAN), I(2))), "!Value(\"cost must be a finite number\")");
  EXPECT_EQ(show(newsvendor_common(I(10), I(6), F(INFINITY))), "!Value(\"salvage must be a finite number\")");
  // price - salvage beyond the float range: the ratio of the halves' differences.
  EXPECT_EQ(show(newsvendor_common(F(1e308), I(1), F(-1e308))), "(1e+308, 1.0, -1e+308, 0.5)");
  // The largest spread that still fits is answered.
  EXPECT_EQ(show(newsvendor_common(F(8e307), I(1), F(-8e307))), "(8e+307, 1.0, -8e+307, 0.5)");
}

// The loss is phi(z) - z (1 - Phi(z)), so L(-1) = L(1) + 1. Equality is exact here; a change in
// the last digit fails.
TEST(NormalLoss, Values) {
  EXPECT_EQ(normal_loss(F(0.0)).value().as_float(), 0.3989422804014327);
  EXPECT_EQ(normal_loss(F(1.0)).value().as_float(), 0.08331547058768629);
  EXPECT_EQ(normal_loss(F(-1.0)).value().as_float(), 1.0833154705876864);
  EXPECT_EQ(normal_loss(F(-8.0)).value().as_float(), 8.0);
  // L(8) = 7.550262411946499e-17 (80-digit decimals): phi - z Q would keep only 12 of its digits.
  EXPECT_NEAR(normal_loss(F(8.0)).value().as_float() / 7.550262411946499e-17, 1.0, 1e-15);
  EXPECT_EQ(normal_loss(I(0)).value().as_float(), 0.3989422804014327);
}

// Terms start at e^-2 and are multiplied by 2/k. A negative last index still gives the term for 0.
TEST(PoissonPmfs, Values) {
  EXPECT_EQ(show(poisson_pmfs(F(2.0), I(3))),
            "[0.1353352832366127, 0.2706705664732254, 0.2706705664732254, 0.1804470443154836]");
  EXPECT_EQ(show(poisson_pmfs(F(2.0), I(0))), "[0.1353352832366127]");
  EXPECT_EQ(show(poisson_pmfs(F(2.0), I(-2))), "[0.1353352832366127]");
  EXPECT_EQ(show(poisson_pmfs(F(2.0), F(3.0))), "!Type(\"an integer is required\")");
}

// The target is L(1), and the loss falls as z grows, so the root is at 1 with positive values
// below it.
TEST(FillRateTarget, SignsAroundTheRoot) {
  PyValue f = fill_rate_target(F(0.0833154705877));
  EXPECT_NEAR(qz::py_call1(f, F(1.0)).value().as_float(), 0.0, 1e-13);
  EXPECT_GT(qz::py_call1(f, F(0.5)).value().as_float(), 0.0);
  EXPECT_LT(qz::py_call1(f, F(1.5)).value().as_float(), 0.0);
  double z = bisect(f, F(-8.0), F(8.0), I(300)).value().as_float();
  EXPECT_NEAR(z, 1.0, 1e-12);
}
