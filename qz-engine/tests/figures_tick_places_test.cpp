// A tick label stands on its grid line: moved inward at the canvas edge no further than keeps the
// grid line under the middle half of the label. (A label once stood 32 px off its grid line.)
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "figures/axes.h"
#include "lcg.h"
#include "tally.h"

namespace qz::fig {
namespace {

TEST(FigureTickPlaces, EveryLabelStandsOnItsGridLine) {
  testing::Lcg rng{20261214};
  testing::Tally tally(5);
  size_t labels = 0;
  for (int k = 0; k < 3000; ++k) {
    // Values from 1e-9 to 1e12 either side of 0, spans from a millionth of their size to many
    // times it, linear and logarithmic.
    const double size = std::pow(10.0, -9 + 21 * rng.next()) * (rng.next() < 0.2 ? -1 : 1);
    const double span = std::fabs(size) * std::pow(10.0, -6 + 7 * rng.next());
    const bool log = size > 0 && rng.next() < 0.3;
    const double lo = size, hi = log ? size * std::pow(10.0, 0.3 + 5 * rng.next()) : size + span;
    for (const TickLabel& t : labelled_ticks(x_axis(lo, hi, log), true, false)) {
      if (t.text.empty()) continue;
      ++labels;
      const double w = tick_label_width(t.text);
      char what[200];
      std::snprintf(what, sizeof what, "axis %.17g to %.17g%s: \"%s\" at %.1f, its grid line at %.1f", lo, hi,
                    log ? " (log)" : "", t.text.c_str(), t.at, t.pos);
      tally(std::fabs(t.at - t.pos) <= w / 4 + 1e-9, what);
    }
  }
  tally.report("tick labels of generated axes");
  EXPECT_GT(labels, 6000u);
}

}  // namespace
}  // namespace qz::fig
