// A step curve drawn in steps at every column, and where a sweep's answer turns to the value that
// means none, the caption saying so from the first value that gives none, within a pixel of where
// the answer truly turns. The tabular CUSUM over its decision interval h: the first signal is the
// first sample whose C+ or C- stands above h, so it steps where h passes each sum, and there is
// none from the largest of them on. Generated over series near their target, two slacks and both
// sides of the target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>

#include "drawn_figure.h"
#include "figure_test_util.h"
#include "figures/builders.h"
#include "figures/candidates.h"
#include "figures/context.h"
#include "lcg.h"
#include "lib/model.h"
#include "num/float_text.h"

namespace {

// The sums C+ and C- after each sample, the larger of the two.
std::vector<double> sums(const std::vector<double>& x, double target, double k) {
  double hi = 0, lo = 0;
  std::vector<double> out;
  for (double v : x) {
    hi = std::max(0.0, v - (target + k) + hi);
    lo = std::max(0.0, (target - k) - v + lo);
    out.push_back(std::max(hi, lo));
  }
  return out;
}

// The first sample (from 1) whose sum stands above h, none when there is none.
std::optional<double> first_signal(const std::vector<double>& s, double h) {
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] > h) return static_cast<double>(i + 1);
  return std::nullopt;
}

TEST(FigureNoneBoundary, ACusumStopsSignallingWhereItsLargestSumIs) {
  const qz::ModelPack& model = ie::ie_model();
  qz::testing::Lcg rng{7};
  size_t checked = 0, off = 0;
  for (int c = 0; c < 60; ++c) {
    const double target = 20, k = c % 2 ? 0.25 : 0.5, drift = (c % 3 - 1) * 0.3;
    std::vector<double> x;
    std::string data;
    for (int i = 0; i < 30; ++i) {
      // Values with two decimals, as a user writes them.
      const double v = std::round((target + drift + 2.4 * (rng.next() - 0.5)) * 100) / 100;
      x.push_back(v);
      data += (i ? ", " : "") + qz::float_repr(v);
    }
    const std::vector<double> s = sums(x, target, k);
    const double boundary = *std::max_element(s.begin(), s.end());
    const qz::InputList inputs = {{"data", qz::InputValue::of_text("[" + data + "]")},
                                  {"target", qz::InputValue::of_text("20")},
                                  {"k", qz::InputValue::of_text(qz::float_repr(k))},
                                  {"h", qz::InputValue::of_text("4")}};
    qz::fig::FigureEnv env = qz::fig::FigureEnv::standard();
    auto start = qz::fig::figure_context(model, "ie_tabular_cusum", inputs, std::nullopt, std::nullopt, std::nullopt,
                                         std::nullopt, env);
    ASSERT_TRUE(start);
    std::vector<qz::fig::SweepCandidate> candidates =
        qz::fig::sweep_candidates(start->context.user_inputs, start->context.inputs);
    auto h = std::find_if(candidates.begin(), candidates.end(), [](const auto& s) { return s.symbol == "h"; });
    ASSERT_NE(h, candidates.end());
    h->series = {qz::fig::SeriesRef::whole("first_signal")};
    auto parts = qz::fig::sweep_plot(start->budget, start->context, *h, 29, qz::fig::SweepShare::kAll);
    if (!parts) continue;  // no signal anywhere in the range: nothing to draw
    static const std::regex range(R"(runs from ([-0-9.e]+) to ([-0-9.e]+))");
    static const std::regex none(R"(No signal \(first_signal = 0\) for h from ([-0-9.e]+) to)");
    std::smatch r, m;
    ASSERT_TRUE(std::regex_search(parts->caption, r, range)) << parts->caption;
    const double lo = std::stod(r[1]), hi = std::stod(r[2]);
    // The steps of the first signal, each where one more sum stands above h: at every column.
    const double pixel = (hi - lo) / 408;
    const qz::testing::ColumnMisses miss = qz::testing::column_misses(
        parts->body, [&](double v) { return first_signal(s, v); }, lo + pixel, std::min(hi, boundary) - pixel);
    off += miss.off > 0;
    EXPECT_EQ(miss.off, 0u) << "of " << miss.columns << " columns, the worst at " << miss.worst << "; "
                            << parts->caption;
    if (boundary <= lo || boundary >= hi) continue;  // no turn inside the range drawn
    ++checked;
    if (!std::regex_search(parts->caption, m, none)) {
      ADD_FAILURE() << "no signal from h = " << boundary << " on, and the caption does not say so: " << parts->caption;
      ++off;
      continue;
    }
    // The caption's four digits, and a pixel.
    const double from = std::stod(m[1]);
    if (std::fabs(from - boundary) > pixel + 5e-4 * std::fabs(boundary)) {
      ++off;
      ADD_FAILURE() << "no signal from h = " << qz::float_repr(boundary) << ", the caption says from "
                    << m[1].str() << " (a pixel is " << pixel << "): " << parts->caption;
    }
  }
  std::printf("%zu of 60 step curves or none boundaries drawn off\n", off);
  EXPECT_GT(checked, 20u);
}

}  // namespace
