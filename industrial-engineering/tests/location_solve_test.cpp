// The location capabilities end to end through the engine's solve: the worked examples, the
// documented questions and the values their descriptions quote (JSON int or float as published,
// self-check residual 0), and each refusal as "{capability name}: {text}.". Then the weighted
// median's optimal intervals (ties found under rounding, points of load 0 left out), and the
// Weber location's sub-quadratic tests, which must decide exactly as the all-pairs tests do, and
// its answers beside a demand point that only just fails to be optimal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "family_solve_cases.h"
#include "ie_test_util.h"
#include "location_test_util.h"
#include "procedures/common/dispatch.h"
#include "procedures/location/location.h"
#include "procedures/location/weber_screens.h"
#include "py/subscript.h"

namespace location_solve_test {

using namespace ie;
using namespace ie::testing;

namespace {

const std::set<std::string> kLocation = {"ie_center_of_gravity", "ie_rectilinear_location",
                                         "ie_weber_location", "ie_factor_rating",
                                         "ie_location_cost_volume"};

const std::vector<SolvedCase>& solved_cases() {
  static const std::vector<SolvedCase> cases = {
      {"ie_center_of_gravity", R"({"x": [30, 90, 130, 60], "y": [120, 110, 130, 40], "weights": [2000, 1000, 1000, 2000]})",
       {"x=66.6666666667", "y=93.3333333333", "total_weight=6000.0"}},
      {"ie_center_of_gravity", R"({"x": [2, 6, 8], "y": [3, 9, 4], "weights": [400, 300, 200]})",
       {"x=4.66666666667", "y=5.22222222222", "total_weight=900.0"}},
      {"ie_center_of_gravity", R"({"x": [1, 2, 7], "y": [3, 4, 5], "weights": [0, 2, 0]})",
       {"x=2.0", "y=4.0", "total_weight=2.0"}},
      {"ie_center_of_gravity", R"({"x": [-2.5], "y": [4], "weights": [7]})",
       {"x=-2.5", "y=4.0", "total_weight=7.0"}},
      {"ie_rectilinear_location", R"({"x": [3, 8, 5, 1], "y": [2, 6, 9, 4], "weights": [5, 2, 3, 1]})",
       {"x=3.0", "y=4.0", "total_weighted_distance=47.0"}},
      {"ie_rectilinear_location", R"({"x": [30, 90, 130, 60], "y": [120, 110, 130, 40], "weights": [2000, 1000, 1500, 2000]})",
       {"x=60.0", "y=120.0", "total_weighted_distance=380000.0"}},
      // Equal coordinates go by position; the running load reaches half with the next value equal.
      {"ie_rectilinear_location", R"({"x": [5, 5, 1], "y": [0, 1, 2], "weights": [1, 1, 1]})",
       {"x=5.0", "y=1.0", "total_weighted_distance=6.0"}},
      {"ie_rectilinear_location", R"({"x": [4.5], "y": [-1], "weights": [3]})",
       {"x=4.5", "y=-1.0", "total_weighted_distance=0.0"}},
      {"ie_weber_location", R"({"x": [0, 10, 5, 2], "y": [0, 0, 8, 6], "weights": [1, 1, 1, 1]})",
       {"x=3.1914893617", "y=5.10638297872", "total_weighted_distance=19.4339811321"}},
      {"ie_weber_location", R"({"x": [30, 90, 130, 60], "y": [120, 110, 130, 40], "weights": [2000, 1000, 1000, 2000]})",
       {"x=63.8644917786", "y=97.2781568331", "total_weighted_distance=299233.688043"}},
      // Both points pass the vertex test: the later one is the answer.
      {"ie_weber_location", R"({"x": [0, 10], "y": [0, 0], "weights": [1, 1]})",
       {"x=10.0", "y=0.0", "total_weighted_distance=10.0"}},
      {"ie_weber_location", R"({"x": [0, 10], "y": [0, 0], "weights": [1, 3]})",
       {"x=10.0", "y=0.0", "total_weighted_distance=10.0"}},
      {"ie_weber_location", R"({"x": [0, 4, 0], "y": [0, 0, 3], "weights": [10, 1, 1]})",
       {"x=0.0", "y=0.0", "total_weighted_distance=7.0"}},
      {"ie_weber_location", R"({"x": [0, 10, 5], "y": [0, 0, 0], "weights": [1, 1, 0]})",
       {"x=5.0", "y=0.0", "total_weighted_distance=10.0"}},
      {"ie_weber_location", R"({"x": [0, 1, 0], "y": [0, 0, 1], "weights": [1, 1, 1]})",
       {"x=0.211324865405", "y=0.211324865405", "total_weighted_distance=1.93185165258"}},
      {"ie_factor_rating", R"({"weights": [0.25, 0.45, 0.3], "scores": [[70, 60, 90], [85, 80, 60]]})",
       {"weighted_scores=[71.5,75.25]", "best_site=2", "best_score=75.25"}},
      {"ie_factor_rating", R"({"weights": [0.1, 0.2, 0.3, 0.4], "scores": [[80, 70, 60, 50], [60, 70, 80, 90], [75, 75, 75, 75]]})",
       {"weighted_scores=[60.0,80.0,75.0]", "best_site=2", "best_score=80.0"}},
      {"ie_factor_rating", R"({"weights": [1, 2], "scores": [[3, 4], [5, 1]]})",
       {"weighted_scores=[11.0,7.0]", "best_site=1", "best_score=11.0"}},
      {"ie_factor_rating", R"({"weights": [0, 0], "scores": [[3, 4], [5, 1]]})",
       {"weighted_scores=[0.0,0.0]", "best_site=1", "best_score=0.0"}},
      {"ie_factor_rating", R"({"weights": [1, 1], "scores": [[1, 2], [2, 1], [0, 3]]})",
       {"weighted_scores=[3.0,3.0,3.0]", "best_site=1", "best_score=3.0"}},
      // A later site must beat the best by more than 1e-12 x max(1, |best|) to take over.
      {"ie_factor_rating", R"({"weights": [1], "scores": [[1], [1.000000000001]]})",
       {"weighted_scores=[1.0,1.0]", "best_site=1", "best_score=1.0"}},
      {"ie_factor_rating", R"({"weights": [1], "scores": [[1], [1.000000000002]]})",
       {"weighted_scores=[1.0,1.0]", "best_site=2", "best_score=1.0"}},
      {"ie_factor_rating", R"({"weights": [0.5, 0.5], "scores": [[40, 60]]})",
       {"weighted_scores=[50.0]", "best_site=1", "best_score=50.0"}},
      {"ie_location_cost_volume", R"({"fixed_costs": [30000, 60000, 110000], "variable_costs": [75, 45, 25], "volume": 2000})",
       {"total_costs=[180000.0,150000.0,160000.0]", "best_site=2", "best_cost=150000.0"}},
      {"ie_location_cost_volume", R"({"fixed_costs": [150000, 250000], "variable_costs": [62, 38], "volume": 3500})",
       {"total_costs=[367000.0,383000.0]", "best_site=1", "best_cost=367000.0"}},
      {"ie_location_cost_volume", R"({"fixed_costs": [30000, 60000, 110000], "variable_costs": [75, 45, 25], "volume": 0})",
       {"total_costs=[30000.0,60000.0,110000.0]", "best_site=1", "best_cost=30000.0"}},
      {"ie_location_cost_volume", R"({"fixed_costs": [30000, 30000], "variable_costs": [75, 45], "volume": 0})",
       {"total_costs=[30000.0,30000.0]", "best_site=1", "best_cost=30000.0"}},
  };
  return cases;
}

const std::vector<RefusalCase>& refusal_cases() {
  static const std::vector<RefusalCase> cases = {
      {"ie_center_of_gravity", R"({"x": [30, 90], "y": [120, 110, 130], "weights": [2000, 1000]})",
       "Centre-of-gravity location: x, y and weights must have the same number of values."},
      {"ie_center_of_gravity", R"({"x": [1, 2], "y": [3, 4], "weights": [0, 0]})",
       "Centre-of-gravity location: the weights must not all be 0."},
      {"ie_center_of_gravity", R"({"x": [1, 2], "y": [3, 4], "weights": [5, -1]})",
       "Centre-of-gravity location: no value of weights may be negative."},
      // The lists' own checks come before their lengths are compared.
      {"ie_center_of_gravity", R"({"x": [1, 2], "y": [3, 4, 5], "weights": [5, -1]})",
       "Centre-of-gravity location: no value of weights may be negative."},
      {"ie_center_of_gravity", R"({"x": [], "y": [4], "weights": [7]})",
       "Centre-of-gravity location: x needs at least 1 value."},
      {"ie_rectilinear_location", R"({"x": [3, 8], "y": [2, 6], "weights": [0, 0]})",
       "Minimum rectilinear-distance location (weighted median): the weights must not all be 0."},
      {"ie_rectilinear_location", R"({"x": [1, 3], "y": [0, 0], "weights": [1, 1]})",
       "Minimum rectilinear-distance location (weighted median): every value between 1 and 3 is optimal (the median is not unique)."},
      {"ie_rectilinear_location", R"({"x": [1, 1], "y": [2, 4], "weights": [1, 1]})",
       "Minimum rectilinear-distance location (weighted median): every value between 2 and 4 is optimal (the median is not unique)."},
      {"ie_rectilinear_location", R"({"x": [2, 2, 5], "y": [0, 0, 0], "weights": [1, 1, 2]})",
       "Minimum rectilinear-distance location (weighted median): every value between 2 and 5 is optimal (the median is not unique)."},
      {"ie_rectilinear_location", R"({"x": [0.5, 1.25, 12.5], "y": [1000000, 2500000, 0.0001], "weights": [1, 2, 1]})",
       "Minimum rectilinear-distance location (weighted median): every value between 1e+06 and 2.5e+06 is optimal (the median is not unique)."},
      {"ie_weber_location", R"({"x": [1, 1], "y": [2, 2], "weights": [1, 1]})",
       "Minimum weighted-distance location (Weber problem): the points must be distinct."},
      {"ie_weber_location", R"({"x": [0, 0, 1], "y": [0, 0, 1], "weights": [1, 1, 1]})",
       "Minimum weighted-distance location (Weber problem): the points must be distinct."},
      {"ie_weber_location", R"({"x": [0, 5, 1, -0.0], "y": [0, 5, 2, 0], "weights": [1, 1, 1, 1]})",
       "Minimum weighted-distance location (Weber problem): the points must be distinct."},
      {"ie_weber_location", R"({"x": [3], "y": [4], "weights": [1]})",
       "Minimum weighted-distance location (Weber problem): at least two points are needed."},
      {"ie_weber_location", R"({"x": [3, 0, -3, 0], "y": [0, 3, -3, 0], "weights": [1, 1, 1, 0.001]})",
       "Minimum weighted-distance location (Weber problem): the iteration reached a demand point."},
      {"ie_weber_location", R"({"x": [3, 4], "y": [0, 0], "weights": [0, -1]})",
       "Minimum weighted-distance location (Weber problem): no value of weights may be negative."},
      {"ie_factor_rating", R"({"weights": [0.25, 0.45], "scores": [[70, 60, 90], [85, 80, 60]]})",
       "Factor-rating method for site selection: scores must have 2 columns."},
      {"ie_factor_rating", R"({"weights": [0.5, -0.5], "scores": [[40, 60]]})",
       "Factor-rating method for site selection: no value of weights may be negative."},
      {"ie_location_cost_volume", R"({"fixed_costs": [30000, 60000], "variable_costs": [75], "volume": 2000})",
       "Locational cost-volume (break-even) analysis: variable_costs needs at least 2 values."},
      {"ie_location_cost_volume", R"({"fixed_costs": [30000], "variable_costs": [75], "volume": 2000})",
       "Locational cost-volume (break-even) analysis: fixed_costs needs at least 2 values."},
      {"ie_location_cost_volume", R"({"fixed_costs": [30000, 60000, 110000], "variable_costs": [75, 45, 25], "volume": -2000})",
       "Locational cost-volume (break-even) analysis: volume must not be negative."},
      {"ie_location_cost_volume", R"({"fixed_costs": [30000, 60000, 110000], "variable_costs": [75, 45], "volume": 2000})",
       "Locational cost-volume (break-even) analysis: fixed_costs and variable_costs must have the same number of values."},
      {"ie_location_cost_volume", R"({"fixed_costs": [30000, -60000], "variable_costs": [75, 45], "volume": 2000})",
       "Locational cost-volume (break-even) analysis: no value of fixed_costs may be negative."},
  };
  return cases;
}

// The text of a Value error, or what came instead.
std::string refusal_of(const qz::PyResult& r) {
  return r.is_err() && r.error().kind == qz::ErrKind::Value ? r.error().msg : "(no refusal) " + show(r);
}

}  // namespace

TEST(LocationSolve, PublishedValues) {
  for (const SolvedCase& c : solved_cases()) expect_solved(c);
}

TEST(LocationSolve, Refusals) {
  for (const RefusalCase& c : refusal_cases()) expect_refused(c);
}

TEST(LocationSolve, DocumentedQuestions) {
  std::set<std::string> served;
  for (const Procedure* p : native_procedures())
    if (kLocation.count(std::string(p->key))) served.insert(std::string(p->key));
  EXPECT_EQ(served, kLocation);
  // 10 questions and their 66 check variants, all of which stay solvable.
  EXPECT_EQ(expect_documented_questions(kLocation), 76);
}

// A question without the loads lacks a required input: the engine asks for it.
TEST(LocationSolve, MissingLoadsNeedInput) {
  for (const char* key : {"ie_center_of_gravity", "ie_rectilinear_location", "ie_weber_location"})
    EXPECT_EQ(solve_with(key, R"({"x": [30, 90, 130, 60], "y": [120, 110, 130, 40]})").outcome, "NEEDS_INPUT") << key;
  EXPECT_EQ(solve_with("ie_factor_rating", R"({"weights": [0.25, 0.45, 0.3]})").outcome, "NEEDS_INPUT");
  EXPECT_EQ(solve_with("ie_location_cost_volume", R"({"fixed_costs": [1, 2], "variable_costs": [3, 4]})").outcome,
            "NEEDS_INPUT");
}

// The refusals that the engine's input checks keep from the procedures (non-finite values,
// more than 10000 points, ragged matrices), on the compute functions directly.
TEST(LocationSolve, ValidatorRefusalsOfTheComputeFunctions) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> many(10001, 1.0);
  EXPECT_EQ(refusal_of(ie_center_of_gravity(FL(many), FL(many), FL(many))), "x takes at most 10000 values");
  EXPECT_EQ(refusal_of(ie_center_of_gravity(FL({1}), FL(many), FL(many))), "y takes at most 10000 values");
  EXPECT_EQ(refusal_of(ie_weber_location(FL({1, nan}), FL({1, 2}), FL({1, 1}))), "x must be a finite number");
  EXPECT_EQ(refusal_of(ie_rectilinear_location(FL({1, 2}), FL({1, 2}), FL({1, INFINITY}))),
            "weights must be a finite number");
  EXPECT_EQ(refusal_of(ie_factor_rating(FL({1, 2}), L({FL({1, 2}), FL({3})}))),
            "scores must be rectangular (rows of equal length)");
  EXPECT_EQ(refusal_of(ie_factor_rating(FL({1}), L({}))), "scores needs at least 1 row");
  EXPECT_EQ(refusal_of(ie_factor_rating(FL({1}), L({F(1.0)}))), "scores must be a matrix (a list of rows)");
  EXPECT_EQ(refusal_of(ie_location_cost_volume(FL({1, 2}), FL({1, 2}), F(nan))), "volume must be a finite number");
  // 10000 points are admitted.
  const std::vector<double> ones(10000, 1.0);
  EXPECT_EQ(show(ie_center_of_gravity(FL(ones), FL(ones), FL(ones))),
            "{'x': 1.0, 'y': 1.0, 'total_weight': 10000.0}");
}

// The optimal interval of a weighted median: when the running load reaches half the total, every
// value up to the next point that carries load is optimal. Points of load 0 neither end the
// interval (x [1, 2, 3] names [1, 3], not [1, 2]) nor hide it (x [1, 1, 3], where the
// zero-load point shares the first value), and a half reached only up to rounding (0.1 + 0.2
// against half of 0.6) is still a tie.
TEST(LocationSolve, WeightedMedianIntervals) {
  struct Case {
    std::vector<double> values, weights;
    const char* result;
  } cases[] = {
      {{1, 2, 3}, {1, 0, 1}, "every value between 1 and 3 is optimal (the median is not unique)"},
      {{1, 1, 3}, {1, 0, 1}, "every value between 1 and 3 is optimal (the median is not unique)"},
      {{1, 2, 3}, {0.1, 0.2, 0.3}, "every value between 2 and 3 is optimal (the median is not unique)"},
      {{3, 2, 1}, {0.3, 0.2, 0.1}, "every value between 2 and 3 is optimal (the median is not unique)"},
      {{1, 3}, {1, 1}, "every value between 1 and 3 is optimal (the median is not unique)"},
      {{2, 2, 5}, {1, 1, 2}, "every value between 2 and 5 is optimal (the median is not unique)"},
      {{0, 1, 2, 3}, {0, 1, 0, 1}, "every value between 1 and 3 is optimal (the median is not unique)"},
      // The next loaded value equals the current one: a single optimum.
      {{1, 1}, {1, 1}, "1.0"},
      {{1, 2, 1}, {1, 0, 1}, "1.0"},
      // Loads that miss half by more than rounding decide as ever.
      {{1, 2}, {1, 1.001}, "2.0"},
      {{1, 2, 3}, {0.1, 0.2, 0.30001}, "3.0"},
      {{3, 8, 5, 1}, {5, 2, 3, 1}, "3.0"},
      {{5, 5, 1}, {1, 1, 1}, "5.0"},
      {{7}, {2}, "7.0"},
      {{0, 7, 9}, {0, 2, 0}, "7.0"},
  };
  for (const Case& c : cases) {
    qz::PyResult r = weighted_median(FL(c.values), FL(c.weights));
    EXPECT_EQ(r.is_ok() ? show(r) : refusal_of(r), c.result) << list_of(c.values) << " " << list_of(c.weights);
  }

  // 10000 loads of 0.1: the running load passes 5000 plain additions of 0.1 against half of a
  // compensated total, and the tie between the 5000th and 5001st value is still found.
  std::vector<double> x(10000), w(10000, 0.1);
  for (int i = 0; i < 10000; ++i) x[i] = i + 1;
  EXPECT_EQ(refusal_of(weighted_median(FL(x), FL(w))),
            "every value between 5000 and 5001 is optimal (the median is not unique)");
  x[5000] = 5000;  // the 5001st value equals the 5000th: unique again
  EXPECT_EQ(show(weighted_median(FL(x), FL(w))), "5000.0");
}

// The same through solve: the x coordinate is resolved first.
TEST(LocationSolve, RectilinearTiesThroughSolve) {
  const char* name = "Minimum rectilinear-distance location (weighted median): ";
  struct Case {
    const char* inputs;
    std::string message;
  } cases[] = {
      {R"({"x": [1, 2, 3], "y": [0, 0, 0], "weights": [1, 0, 1]})",
       std::string(name) + "every value between 1 and 3 is optimal (the median is not unique)."},
      {R"({"x": [1, 1, 3], "y": [0, 0, 0], "weights": [1, 0, 1]})",
       std::string(name) + "every value between 1 and 3 is optimal (the median is not unique)."},
      {R"({"x": [1, 2, 3], "y": [0, 0, 0], "weights": [0.1, 0.2, 0.3]})",
       std::string(name) + "every value between 2 and 3 is optimal (the median is not unique)."},
      {R"({"x": [1, 2, 3], "y": [5, 4, 4], "weights": [0.1, 0.2, 0.3]})",
       std::string(name) + "every value between 2 and 3 is optimal (the median is not unique)."},
      {R"({"x": [2, 2, 3], "y": [4, 5, 4], "weights": [0.1, 0.3, 0.2]})",
       std::string(name) + "every value between 4 and 5 is optimal (the median is not unique)."},
  };
  for (const Case& c : cases) {
    qz::Answer a = solve_with("ie_rectilinear_location", c.inputs);
    EXPECT_EQ(a.outcome, "INVALID_INPUT") << c.inputs;
    EXPECT_EQ(a.message, c.message) << c.inputs;
  }
}

// Repeated points found by sorting: anywhere in the list, -0.0 equal to 0.0, a shared x or y alone
// no repetition.
TEST(LocationSolve, RepeatedPoints) {
  EXPECT_FALSE(has_repeated_point(std::vector<double>{0, 0, 1}, std::vector<double>{0, 1, 0}));
  EXPECT_TRUE(has_repeated_point(std::vector<double>{0, 5, 1, -0.0}, std::vector<double>{0, 5, 2, 0}));
  EXPECT_TRUE(has_repeated_point(std::vector<double>{2, 1, 2}, std::vector<double>{-0.0, 1, 0.0}));
  EXPECT_FALSE(has_repeated_point(std::vector<double>{1, 1, 1}, std::vector<double>{1, 2, 3}));
  EXPECT_FALSE(has_repeated_point(std::vector<double>{1}, std::vector<double>{1}));

  // 10000 points of which only the first and the last coincide.
  std::vector<double> x(10000), y(10000), w(10000, 1.0);
  Lcg g{3};
  for (int i = 0; i < 10000; ++i) x[i] = i % 100, y[i] = i / 100 + 0.5 * g.next();
  EXPECT_FALSE(has_repeated_point(x, y));
  x.back() = x.front(), y.back() = y.front();
  EXPECT_TRUE(has_repeated_point(x, y));
  EXPECT_EQ(refusal_of(ie_weber_location(FL(x), FL(y), FL(w))), "the points must be distinct");
}

// The screen never screens out a point that the exact test passes: for clouds, clusters, lines
// with unloaded points between loaded ones, and points whose load is set to the length of their
// pull (within a few roundings of the exact test's boundary), every point the screen rejects
// fails the exact test.
TEST(LocationSolve, VertexScreenOnlyRejectsFailingPoints) {
  Lcg g{17};
  int configurations = 0, screened_out = 0, passing = 0;
  auto check = [&](const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& w) {
    ASSERT_FALSE(has_repeated_point(x, y));
    VertexScreen screen(x, y, w);
    const PyValue X = FL(x), Y = FL(y), W = FL(w);
    for (size_t i = 0; i < x.size(); ++i) {
      const bool optimal = weber_point_optimal(X, Y, W, static_cast<int64_t>(i)).value();
      const bool rejected = screen.certainly_fails(i);
      EXPECT_FALSE(optimal && rejected) << "point " << i << " of " << x.size();
      screened_out += rejected;
      passing += optimal;
    }
    ++configurations;
  };
  // The pull |g_i| of point i, as the exact test sums it.
  auto pull = [](const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& w, size_t i) {
    double gx = 0, gy = 0;
    for (size_t j = 0; j < x.size(); ++j) {
      if (j == i) continue;
      const double d = std::hypot(x[i] - x[j], y[i] - y[j]);
      gx += w[j] * (x[i] - x[j]) / d;
      gy += w[j] * (y[i] - y[j]) / d;
    }
    return std::hypot(gx, gy);
  };
  for (int n : {2, 3, 9, 40, 150, 400}) {
    for (int round = 0; round < 4; ++round) {
      std::vector<double> x(n), y(n), w(n);
      for (int i = 0; i < n; ++i) {
        x[i] = 1000 * g.next() - 500, y[i] = 1000 * g.next() - 500, w[i] = round == 1 ? 1.0 : 100 * g.next();
        if (round == 2) x[i] = 1e6 + x[i] * 1e-3, y[i] = -1e6 + y[i] * 1e-3;  // a tight cluster far out
        if (round == 3 && i % 3 == 0) w[i] = 0;
      }
      check(x, y, w);
      // Each of a few points given exactly its pull as load, and a hair less and more.
      for (int k = 0; k < 3; ++k) {
        const size_t i = static_cast<size_t>(g.next() * n);
        const double p = pull(x, y, w, i);
        for (double f : {1.0, 1.0 - 1e-13, 1.0 + 1e-13, 1.0 - 1e-9, 1.0 + 1e-9}) {
          std::vector<double> wi = w;
          wi[i] = p * f;
          check(x, y, wi);
        }
      }
    }
  }
  // A line: loaded ends, unloaded points between them, every one of which is optimal.
  std::vector<double> lx, ly, lw;
  for (int i = 0; i <= 300; ++i) lx.push_back(i), ly.push_back(0.0), lw.push_back(i == 0 || i == 300 ? 1.0 : 0.0);
  check(lx, ly, lw);
  EXPECT_GT(passing, 300);
  EXPECT_GT(screened_out, configurations * 10);
}

// On a cloud of 10000 points the screen leaves fewer than 1% of the points to the exact test, so
// the vertex test costs far less than the all-pairs sum.
TEST(LocationSolve, VertexScreenSettlesMostPointsOfALargeCloud) {
  Lcg g{29};
  std::vector<double> x(10000), y(10000), w(10000);
  for (int i = 0; i < 10000; ++i) x[i] = 1000 * g.next(), y[i] = 1000 * g.next(), w[i] = 1 + 99 * g.next();
  VertexScreen screen(x, y, w);
  int left = 0;
  for (size_t i = 0; i < x.size(); ++i) left += !screen.certainly_fails(i);
  EXPECT_LT(left, 100);
}

// The answer is the last demand point that passes the exact vertex test, as testing every point
// finds it; where none passes, the iteration's point is no demand point.
TEST(LocationSolve, WeberAnswersTheLastOptimalDemandPoint) {
  Lcg g{41};
  int vertex_answers = 0;
  for (int n : {2, 3, 5, 20, 80, 300}) {
    for (int round = 0; round < 6; ++round) {
      std::vector<double> x(n), y(n), w(n);
      for (int i = 0; i < n; ++i) x[i] = std::round(100 * g.next()) / 4, y[i] = std::round(100 * g.next()) / 4, w[i] = 1 + std::floor(4 * g.next());
      if (has_repeated_point(x, y)) continue;
      // Make some configurations end on a demand point: one or two heavy points, or a line.
      if (round % 3 == 1) w[static_cast<size_t>(g.next() * n)] = n * 2.5;
      if (round % 3 == 2) {
        for (int i = 0; i < n; ++i) y[i] = 0.0, x[i] = i, w[i] = i == 0 || i == n - 1 ? 1.0 : 0.0;
      }
      const PyValue X = FL(x), Y = FL(y), W = FL(w);
      std::string expected;
      for (int i = 0; i < n; ++i)
        if (weber_point_optimal(X, Y, W, i).value()) expected = show(F(x[i])) + " " + show(F(y[i]));
      qz::PyResult r = ie_weber_location(X, Y, W);
      if (r.is_err()) {
        EXPECT_TRUE(expected.empty()) << refusal_of(r);
        continue;
      }
      const PyValue rx = qz::py_getitem(r.value(), S("x")).value();
      const PyValue ry = qz::py_getitem(r.value(), S("y")).value();
      if (!expected.empty()) {
        EXPECT_EQ(show(rx) + " " + show(ry), expected) << xyw_inputs(x, y, w);
        ++vertex_answers;
      } else {
        for (int i = 0; i < n; ++i)
          EXPECT_FALSE(rx.as_float() == x[i] && ry.as_float() == y[i]) << xyw_inputs(x, y, w);
      }
    }
  }
  EXPECT_GT(vertex_answers, 10);
}

// The admitted maximum of 10000 points is answered, with a residual of 0 on the self-check's
// second run (the timing goal is the benchmark's).
TEST(LocationSolve, WeberAtTenThousandPoints) {
  Lcg g{5};
  std::vector<double> x(10000), y(10000), w(10000);
  for (int i = 0; i < 10000; ++i) x[i] = 1000 * g.next(), y[i] = 1000 * g.next(), w[i] = 1 + 99 * g.next();
  const std::string inputs = xyw_inputs(x, y, w);
  qz::Answer a = solve_with("ie_weber_location", inputs);
  ASSERT_EQ(a.outcome, "SOLVED") << a.message;
  qz::NativeOutcome o = dispatch_native("ie_weber_location", arg_map_of(inputs));
  ASSERT_EQ(o.kind, qz::NativeOutcome::Kind::Solved);
  EXPECT_EQ(o.residual, 0.0);
}

// Demand points on an arc of radius 100 about (500, 500), load 1 each, and a last point at the
// centre whose load falls short of the others' pull by the given fraction: the optimum lies
// within about shortfall x 100 of the centre, where Weiszfeld's steps shrink the error only by a
// factor of about 1 - shortfall each. The answers are those of a 60-digit solution of the
// gradient's zero, rounded to 12 digits; the self-check repeats them exactly.
TEST(LocationSolve, WeberBesideANearlyOptimalDemandPoint) {
  struct Case {
    int n;
    double arc, shortfall;
    std::vector<std::string> outputs;
  };
  const Case cases[] = {
      {201, 3.141592653589793, 1e-6, {"x=500.0", "y=500.000126054", "total_weighted_distance=20000.0"}},
      {100, 2.5, 1e-9, {"x=500.000000062", "y=500.000000186", "total_weighted_distance=9900.0"}},
      {300, 1.0, 1e-9, {"x=500.000001055", "y=500.000000576", "total_weighted_distance=29900.0"}},
      {10000, 4.0, 1e-6, {"x=499.999968188", "y=500.000069511", "total_weighted_distance=999900.0"}},
  };
  for (const Case& c : cases) {
    const int m = c.n - 1;
    std::vector<double> x, y, w(m, 1.0);
    double gx = 0, gy = 0;
    for (int i = 0; i < m; ++i) {
      x.push_back(500 + 100 * std::cos(c.arc * i / (m - 1)));
      y.push_back(500 + 100 * std::sin(c.arc * i / (m - 1)));
      const double d = std::hypot(500 - x[i], 500 - y[i]);
      gx += (500 - x[i]) / d;
      gy += (500 - y[i]) / d;
    }
    x.push_back(500), y.push_back(500), w.push_back(std::hypot(gx, gy) * (1 - c.shortfall));
    const std::string inputs = xyw_inputs(x, y, w);
    expect_solved({"ie_weber_location", inputs.c_str(), c.outputs});
  }
}

}  // namespace location_solve_test
