// The Weber location's search where no demand point is optimal, against optima computed with
// Python's decimal module at 90 significant digits (damped Newton's method from the centre of
// gravity, Weiszfeld steps where a Newton step does not lower the total, until the gradient is
// below 1e-30 of the total load; quoted here to 26 digits). The cases are those where Weiszfeld's
// iteration creeps: beside a demand point whose load falls just short of the others' pull, and on
// flat data, where the total barely changes over thousands of units; with 3, 5, 10 and 11 points,
// on both sides of the point count below which the iteration gets all its steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "ie_test_util.h"
#include "location_test_util.h"
#include "procedures/common/dispatch.h"
#include "procedures/location/weiszfeld.h"

using namespace ie;
using namespace ie::testing;

namespace {

struct OptimumCase {
  const char* name;
  std::vector<double> x, y, w;
  const char* x_opt;  // the optimum and the total there, 26 digits
  const char* y_opt;
  const char* total;
  // The smallest eigenvalue of the total's Hessian at the optimum (same computation, 4 digits):
  // how little the total rises across the flattest direction.
  double curvature;
};

// clang-format off
const std::vector<OptimumCase>& optimum_cases() {
  static const std::vector<OptimumCase> cases = {
      // 9 points of load 1 on an arc of 2.5 radians about (500, 500), the centre's load 1e-9 short
      // of their pull: the optimum is 1.6e-7 from the centre.
      {"arc of 10", {600.0, 595.1567948048172, 581.0963119505218, 559.1805075092477, 531.5322362395268, 500.8296231623858, 470.0466493810426, 442.16508006631665, 419.88563844530665, 500.0},
       {500.0, 530.7438514580381, 558.5097272940462, 580.6081108260693, 594.8984619355587, 599.9965585678249, 595.4085781609693, 581.5789313258297, 559.8472144103956, 500.0},
       {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 6.339317003742956},
       "5.0000000005029520216511350e+2", "5.0000000015136691517692589e+2", "8.9999999999999985873850672e+2", 3.974e-02},
      {"arc of 11", {600.0, 596.166718849338, 584.9607562849528, 567.2412244083057, 544.3666021702229, 518.0905867357794, 490.42764519856246, 463.49857420590143, 439.3679077626165, 419.88563844530665, 500.0},
       {500.0, 527.4219289210727, 552.7415385771866, 574.0176853196037, 589.6192201029957, 598.3500415432309, 599.5407957751765, 593.1001928837848, 579.5220057023049, 559.8472144103956, 500.0},
       {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 7.1040205374390935},
       "5.0000000005148168349618190e+2", "5.0000000015493771340951361e+2", "1.0000000000000001391663877e+3", 4.351e-02},
      // Nearly collinear with a third point that only just fails the vertex test: flat along the
      // line (curvature 5.5e-9), the optimum 1,900 units from that point.
      {"flat 3", {-686107.928, -560699.979, 75436.572},
       {489516.143, 530616.239, -467925.341},
       {9.93, 0.638, 10.56470624472766},
       "7.4258084594635642129703308e+4", "-4.6642435518730782820642837e+5", "1.2903469720762760608455415e+7", 5.549e-09},
      {"triangle", {0.0, 1.0, 0.0},
       {0.0, 0.0, 1.0},
       {1.0, 1.0, 1.0},
       "2.1132486540518711774542561e-1", "2.1132486540518711774542561e-1", "1.9318516525781365734994864e+0", 1.837e+00},
      // Five points almost on a line whose loads put the weighted median between the third and
      // the fourth: the total is flat along the segment (curvature 8.5e-10).
      {"flat 5", {0.0, 1000.0, 2000.0, 3000.0, 4000.0},
       {0.0, 0.5, -0.3, 0.2, 0.1},
       {1.0, 1.0, 1.0, 1.0, 2.0},
       "2.9439035494803783024425889e+3", "1.7075402347019377583000537e-1", "8.0000001625886397522430659e+3", 8.485e-10},
      // The last point's load is its pull times 1 - 1e-12: the optimum is 8e-11 from it.
      {"near vertex 5", {12.5, -40.0, 33.0, 80.25, 51.0},
       {7.0, 22.0, -61.5, 14.0, 9.0},
       {3.0, 2.0, 4.0, 1.5, 5.687861477411451},
       "5.0999999999934728691635896e+1", "8.9999999999491468012536421e+0", "6.3506130037499988440813883e+2", 6.873e-02},
      {"cloud of 10", {32.383, 15.085, 65.093, 7.244, 53.588, 36.569, 5.8, 50.744, 3.75, 43.365},
       {6.986, 9.071, 42.452, 82.685, 12.38, 22.324, 62.743, 94.771, 57.71, 39.668},
       {2.95, 1.09, 2.72, 1.58, 1.29, 1.24, 1.62, 2.63, 1.36, 2.16},
       "4.2838005950303204456370291e+1", "3.9574288731191584359846771e+1", "6.3294434954234441350240783e+2", 2.612e-01},
  };
  return cases;
}
// clang-format on

long double total_at(const OptimumCase& c, long double px, long double py) {
  long double f = 0;
  for (size_t i = 0; i < c.x.size(); ++i) f += c.w[i] * std::hypot(px - c.x[i], py - c.y[i]);
  return f;
}

double scale_of(const OptimumCase& c) {
  double m = 1.0;
  for (size_t i = 0; i < c.x.size(); ++i) m = std::max({m, std::fabs(c.x[i]), std::fabs(c.y[i])});
  return m;
}

// How far the point may lie from the optimum. Along a direction of curvature h the gradient grows
// as h times the distance, and the gradient is known only to its rounding, a few units of
// epsilon x the total load (the search forms it in long double): so the point is determined to
// about that rounding divided by the smallest curvature, and otherwise to the step tolerance of
// 1e-15 of the largest coordinate. Both with a factor of 8 to spare. On the flat cases the first
// term is what counts: 1.5e-8 at 7e4 (flat 3), 3e-8 at 3e3 (flat 5); in doubles it would be 2^11
// times as much, so that the 12 digits shown could not all be right.
double point_tolerance(const OptimumCase& c) {
  double load = 0;
  for (double v : c.w) load += v;
  const double eps = std::numeric_limits<long double>::epsilon();
  return 8 * (c.x.size() * eps * load / c.curvature + 1e-15 * scale_of(c));
}

// The value rounded to 12 significant digits, as the answer shows it.
double shown(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.11e", v);
  return std::strtod(buf, nullptr);
}

}  // namespace

// From the centre of gravity, as the procedure starts: the total at the point found within 1e-13
// of the minimum (relative), and the point within what the data determine.
TEST(WeberOptimum, SettlesOnTheOptimum) {
  for (const OptimumCase& c : optimum_cases()) {
    double load = 0, sx = 0, sy = 0;
    for (size_t i = 0; i < c.x.size(); ++i) load += c.w[i], sx += c.w[i] * c.x[i], sy += c.w[i] * c.y[i];
    const auto found = weber_optimum(WeberPoints{c.x, c.y, c.w}, sx / load, sy / load, 1e-15 * scale_of(c));
    ASSERT_TRUE(found.is_ok()) << c.name;
    const auto [px, py] = found.value();
    const long double minimum = std::strtold(c.total, nullptr);
    EXPECT_LE(std::fabs(total_at(c, px, py) - minimum) / minimum, 1e-13L) << c.name;
    const double off = std::hypot(px - std::strtod(c.x_opt, nullptr), py - std::strtod(c.y_opt, nullptr));
    EXPECT_LE(off, point_tolerance(c)) << c.name << ": " << px << ", " << py;
  }
}

// Through the engine: the total shown is the minimum's 12 digits, the point's digits lie within the
// point's tolerance, and the self-check's second run repeats the answer exactly.
TEST(WeberOptimum, AnswersTheOptimumsDigits) {
  for (const OptimumCase& c : optimum_cases()) {
    const std::string inputs = xyw_inputs(c.x, c.y, c.w);
    const qz::Answer a = solve_with("ie_weber_location", inputs);
    ASSERT_EQ(a.outcome, "SOLVED") << c.name << ": " << a.message;
    ASSERT_EQ(a.values.size(), 3u);
    const double x = a.values[0].value.as_double().value(), y = a.values[1].value.as_double().value();
    EXPECT_EQ(a.values[2].value.as_double().value(), shown(std::strtod(c.total, nullptr))) << c.name;
    // Where the point is determined to well within half a unit of the 12th digit, those digits;
    // else within the tolerance and the rounding to 12 digits.
    const double x_opt = std::strtod(c.x_opt, nullptr), y_opt = std::strtod(c.y_opt, nullptr);
    const double unit = 1e-11 * std::max(std::fabs(x_opt), std::fabs(y_opt));
    if (point_tolerance(c) < unit / 2) {
      EXPECT_EQ(x, shown(x_opt)) << c.name;
      EXPECT_EQ(y, shown(y_opt)) << c.name;
    } else {
      EXPECT_LE(std::hypot(x - x_opt, y - y_opt), point_tolerance(c) + unit) << c.name;
    }
    const qz::NativeOutcome o = dispatch_native("ie_weber_location", arg_map_of(inputs));
    ASSERT_EQ(o.kind, qz::NativeOutcome::Kind::Solved) << c.name;
    EXPECT_EQ(o.residual, 0.0) << c.name;
  }
}
