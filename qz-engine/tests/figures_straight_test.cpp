// A curve exactly proportional or linear in the swept value is drawn whole, whatever the budget
// leaves of its refinement: one line across every interval (a few samples are marked on it),
// nothing said to be left undrawn. (A total time proportional to the first unit's time was once drawn as 7 dots.)
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>

#include "drawn_figure.h"
#include "figure_test_model.h"
#include "figures/builders.h"
#include "figures/candidates.h"
#include "lcg.h"
#include "num/float_text.h"
#include "tally.h"

namespace qz::fig {
namespace {

using test::FigureTestModel;
using test::input;
using test::output;
using test::row;
using test::start;

// The solutions a caption counts.
size_t solutions_of(const std::string& caption) {
  static const std::regex count(R"(\((\d+) solutions\))");
  std::smatch m;
  return std::regex_search(caption, m, count) ? std::stoul(m[1]) : 0;
}

TEST(FigureStraightCurves, AProportionalOrLinearCurveIsDrawnWholeAtEveryBudget) {
  testing::Lcg rng{20261214};
  testing::Tally tally(5);
  size_t drawn_figures = 0;
  for (int k = 0; k < 12; ++k) {
    const double slope = (rng.next() < 0.5 ? -1 : 1) * std::pow(10.0, -3 + 6 * rng.next());
    // Half proportional, half with an intercept of the curve's own size.
    const double intercept = k % 2 == 0 ? 0.0 : slope * (rng.next() - 0.5) * 20;
    const double base = std::pow(10.0, -2 + 4 * rng.next());
    FigureTestModel m("t_line", {input("x", "number", "the input")}, {output("y", "the output")}, "y");
    m.compute = [&](const InputList& in) -> std::optional<std::vector<ValueRow>> {
      return std::vector<ValueRow>{row("y", json::Value::number(intercept + slope * test::number_of(in, "x")))};
    };
    for (uint64_t budget = 4; budget <= 24; budget += 2) {
      auto st = start(m, {{"x", InputValue::of_text(float_repr(base))}}, budget);
      SweepCandidate cand = sweep_candidates(st->s.context.user_inputs, st->s.context.inputs).at(0);
      cand.series = st->s.context.series;
      const std::optional<FigureParts> parts = sweep_plot(st->s.budget, st->s.context, cand, 41);
      if (!parts || solutions_of(parts->caption) < 5) continue;
      ++drawn_figures;
      const testing::DrawnFigure drawn = testing::read_drawn_figure(parts->body);
      std::string fault;
      if (drawn.curve_runs.empty() || drawn.curve_runs[0].empty()) fault = "no curve";
      else if (drawn.curve_runs[0].size() != 1 || !testing::pen_gaps(drawn.curve_runs[0]).empty())
        fault = "the pen is lifted inside the range";
      else if (parts->caption.find("left undrawn") != std::string::npos) fault = "the caption leaves some undrawn";
      char what[400];
      std::snprintf(what, sizeof what, "y = %.6g + %.6g x about x = %.6g, budget %llu: %s; %s", intercept, slope, base,
                    static_cast<unsigned long long>(budget), fault.c_str(), parts->caption.c_str());
      tally(fault.empty(), what);
    }
  }
  tally.report("straight curves at small budgets");
  EXPECT_GT(drawn_figures, 24u);
}

}  // namespace
}  // namespace qz::fig
