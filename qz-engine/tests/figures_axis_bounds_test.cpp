// Axis ranges, ticks and tick labels over the whole range of the doubles, and tick labels measured
// in the face the figures are drawn in: finite and few ticks, every label whole on the canvas,
// neighbours that read apart.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "embed/embedded.h"
#include "figures/axes.h"
#include "figures/axis_range.h"
#include "figures/plots.h"
#include "font_advances.h"
#include "num/float_text.h"

namespace qz::fig {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

// The least and greatest values a figure may be given: both ends of the doubles, subnormals,
// signs, equal values and spans far below the values' own size.
struct Extent {
  double lo, hi;
};
const std::vector<Extent> kExtents = {
    {kMax, kMax},      {-kMax, kMax},    {-kMax, -kMax},     {kTiny, kTiny},  {-kTiny, kTiny},
    {kTiny, kMax},     {0, kTiny},       {0, 0},             {1, 1},          {-5, 3},
    {0.5, 1.5e308},    {2, 1.5e308},     {-1.5e308, 2},      {1e300, 1.75e300}, {-1.75e300, -1e300},
    {1e-300, 1.75e-300}, {1e300, 1e300 * (1 + 1e-15)}, {48869.99, 48870.01}, {1e16, 1e16 + 4}, {kTiny, 1e-322}};

// An axis is usable: finite bounds in order (positive on a logarithmic axis), 1 to 12 ticks that
// ascend and lie on the axis, finite positions, and labels that are distinct and not all absent.
void expect_usable(const Axis& a, bool horizontal, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_TRUE(std::isfinite(a.min) && std::isfinite(a.max)) << a.min << " " << a.max;
  ASSERT_LT(a.min, a.max);
  if (a.log) {
    EXPECT_GT(a.min, 0.0);
  }
  std::vector<double> ticks = axis_ticks(a);
  ASSERT_GE(ticks.size(), 1u);
  ASSERT_LE(ticks.size(), 12u);
  for (size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_TRUE(std::isfinite(ticks[i]));
    if (i > 0) {
      EXPECT_LT(ticks[i - 1], ticks[i]);
    }
    double p = a.pos(ticks[i]);
    EXPECT_TRUE(std::isfinite(p));
    EXPECT_GE(p, std::min(a.pix0, a.pix1) - 0.01);
    EXPECT_LE(p, std::max(a.pix0, a.pix1) + 0.01);
  }
  EXPECT_TRUE(std::isfinite(a.pos(a.min)) && std::isfinite(a.pos(a.max)));
  for (bool beside_title : {false, true}) {
    std::vector<TickLabel> labels = labelled_ticks(a, horizontal, beside_title);
    const TickLabel* prev = nullptr;
    for (const TickLabel& t : labels) {
      if (t.text.empty()) continue;
      EXPECT_TRUE(std::isfinite(t.at));
      if (prev) {
        EXPECT_NE(prev->text, t.text);
      }
      prev = &t;
    }
    EXPECT_NE(prev, nullptr) << "no tick labelled";
  }
}

TEST(FigureAxisBounds, ValueAxesOfAnyFiniteValuesAreFiniteWithFewTicks) {
  for (const Extent& e : kExtents)
    for (double ratio : {1000.0, 10000.0}) {
      std::string what = format_sig_digits(e.lo, 17) + " .. " + format_sig_digits(e.hi, 17);
      expect_usable(value_axis(e.lo, e.hi, ratio, [](double&, double&) {}), false, what + " as is");
      // The bar chart's linear axis takes in zero.
      expect_usable(value_axis(e.lo, e.hi, ratio,
                               [](double& lo, double& hi) {
                                 lo = std::min(lo, 0.0);
                                 hi = std::max(hi, 0.0);
                               }),
                    false, what + " from zero");
    }
  for (const Extent& e : kExtents) {
    std::string what = format_sig_digits(e.lo, 17) + " .. " + format_sig_digits(e.hi, 17);
    auto [lo, hi] = padded_range(e.lo, e.hi, false);
    expect_usable(x_axis(lo, hi), true, what + " padded");
    if (e.lo > 0 && e.hi > e.lo) {
      auto [llo, lhi] = padded_range(e.lo, e.hi, true);
      expect_usable(x_axis(llo, lhi, true), true, what + " logarithmic");
    }
  }
}

TEST(FigureAxisBounds, TicksOfAxesNoRangeFunctionMakesStayFew) {
  // A logarithmic axis whose top is infinite once counted 2^31 decades; one from 0 as many.
  EXPECT_LE(axis_ticks(y_axis(0.3846, INFINITY, true)).size(), 7u);
  EXPECT_LE(axis_ticks(y_axis(0.0, 1.0, true)).size(), 7u);
  // From the least subnormal to the largest double: 632 decades, a tick every 106.
  std::vector<double> decades;
  for (double e : {-323, -217, -111, -5, 101, 207}) decades.push_back(std::pow(10.0, e));
  EXPECT_EQ(axis_ticks(y_axis(kTiny, kMax, true)), decades);
  // A step below the spacing of the doubles there gives one tick, not twelve equal ones.
  EXPECT_EQ(axis_ticks(x_axis(1e16, 1e16 + 4)), (std::vector<double>{1e16}));
  // A span past the largest double still gets nice ticks.
  EXPECT_EQ(axis_ticks(x_axis(-kMax, kMax)), (std::vector<double>{-1e308, 0, 1e308}));
  EXPECT_DOUBLE_EQ(x_axis(-kMax, kMax).pos(0), 300.0);
  // A subnormal step whose tolerance underflows still writes its zero tick as 0, not -0.
  std::vector<double> sub = axis_ticks(y_axis(-1.2e-323, 2.1e-322));
  ASSERT_FALSE(sub.empty());
  EXPECT_FALSE(std::signbit(sub[0]));
}

TEST(FigureAxisBounds, PlotsOfExtremeValuesWriteOnlyFiniteNumbers) {
  auto finite_body = [](const std::string& body, const std::string& what) {
    EXPECT_EQ(body.find("nan"), std::string::npos) << what;
    EXPECT_EQ(body.find("inf"), std::string::npos) << what;
    EXPECT_LE(body.size(), 20000u) << what;
  };
  // The bars of an answer with 1.5e308 in it once asked for 2^31 ticks.
  for (const std::vector<std::optional<double>>& vs :
       std::vector<std::vector<std::optional<double>>>{{1.5e308, 2.0, 8.0, 3.0, 9.0},
                                                       {1.5e308, 0.5, 7.5e307},
                                                       {-kMax, kMax},
                                                       {kMax, kMax},
                                                       {kTiny, kTiny},
                                                       {-kTiny, 0.0},
                                                       {-1e300, -1e300}}) {
    std::vector<std::string> cats(vs.size(), "c");
    finite_body(bar_chart(cats, {BarSeries{"v", vs}}, {}, "", "Value", ""), "bars " + format_sig_digits(*vs[0], 4));
  }
  for (const Extent& e : kExtents) {
    std::string out;
    PlotSeries s{"y", {{true, e.lo, e.lo}, {true, e.hi, e.hi}}};
    line_plot(out, {s}, {}, e.lo, e.hi, "x", "y", std::pair{e.hi, e.hi}, "m", "", false, false);
    line_plot(out, {s}, {}, e.lo, e.hi, "x", "y", std::nullopt, "", "", true, true);
    line_plot(out, {s}, {}, e.lo, e.hi, "x", "y", std::nullopt, "", "", false, true);
    finite_body(out, "line " + format_sig_digits(e.lo, 17) + " .. " + format_sig_digits(e.hi, 17));
  }
}

// Tick labels measured in the figures' monospace face (DejaVu Sans Mono, 14 px).
class FigureTickLabels : public ::testing::Test {
 protected:
  FigureTickLabels() : face_(*embedded("fonts/DejaVuSansMono.ttf")) {}
  double width(const std::string& text) const { return face_.width(text, 14.0); }
  test::FaceAdvances face_;
};

TEST_F(FigureTickLabels, TheLayoutMeasuresLabelsAsTheFaceSetsThem) {
  for (std::string text : {"0", "0.00035", "-1.235e+300", "0123456789.-+e"})
    EXPECT_DOUBLE_EQ(tick_label_width(text), width(text)) << text;
}

// Every label lies whole within the 520-unit canvas (a horizontal one centred at its position, a
// vertical one ending at x 90, and beside the y title starting right of its glyphs at x 20), reads
// as its tick's value to some number of digits, and neighbours differ and (across) do not touch.
TEST_F(FigureTickLabels, EveryLabelLiesWholeWithinTheCanvasAndApartFromItsNeighbours) {
  std::vector<Axis> axes;
  for (int e = -320; e <= 305; e += 5) {
    double v = std::pow(10.0, e) * 1.37;
    for (Extent r : std::vector<Extent>{{0, v}, {0.25 * v, 1.75 * v}, {-v, v}, {-1.75 * v, -0.25 * v},
                                        {v, v * (1 + 1e-12)}, {v, 3 * v}, {0.1 * v, 10 * v}}) {
      auto [lo, hi] = padded_range(r.lo, r.hi, false);
      axes.push_back(x_axis(lo, hi));
      axes.push_back(x_axis(r.lo, r.hi));
      if (r.lo > 0 && r.hi > r.lo) axes.push_back(x_axis(r.lo, r.hi, true));
    }
  }
  axes.push_back(x_axis(5e-05, 0.00035));
  for (const Extent& e : kExtents) {
    auto [lo, hi] = padded_range(e.lo, e.hi, false);
    axes.push_back(x_axis(lo, hi));
  }
  for (const Axis& a : axes)
    for (int kind = 0; kind < 3; ++kind) {
      bool horizontal = kind == 0, beside_title = kind == 2;
      Axis axis = horizontal ? a : Axis{a.min, a.max, 278.0, 44.0, a.log};
      SCOPED_TRACE(format_sig_digits(a.min, 17) + " .. " + format_sig_digits(a.max, 17) + (a.log ? " log" : "") +
                   (horizontal ? " across" : beside_title ? " up, titled" : " up"));
      double prev_right = -1.0;
      std::string prev_text;
      for (const TickLabel& t : labelled_ticks(axis, horizontal, beside_title)) {
        if (t.text.empty()) continue;
        double w = width(t.text);
        double left = horizontal ? t.at - w / 2 : 90 - w, right = horizontal ? t.at + w / 2 : 90;
        EXPECT_GE(left, beside_title ? 20.0 : 0.0) << t.text;
        EXPECT_LE(right, 520.0) << t.text;
        bool reads = false;
        for (int d = 1; d <= 17 && !reads; ++d) reads = t.text == format_sig_digits(t.value, d);
        EXPECT_TRUE(reads) << t.text << " for " << format_sig_digits(t.value, 17);
        EXPECT_NE(t.text, prev_text);
        if (horizontal) {
          EXPECT_GT(left, prev_right) << t.text;
        }
        prev_right = right;
        prev_text = t.text;
      }
    }
}

TEST_F(FigureTickLabels, RightAxesKeepFourDigitsOnEveryTick) {
  std::vector<std::string> texts;
  for (const TickLabel& t : labelled_ticks(x_axis(0, 100), true, false)) {
    texts.push_back(t.text);
    EXPECT_EQ(t.at, t.pos);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"0", "20", "40", "60", "80", "100"}));
  texts.clear();
  for (const TickLabel& t : labelled_ticks(y_axis(-2.6, 8.6), false, true)) texts.push_back(t.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"-2", "0", "2", "4", "6", "8"}));
}

TEST_F(FigureTickLabels, EndLabelsMoveInwardAndCrowdedOnesThinOut) {
  // The last tick at the plot's right edge (504): "1400" centred there would end past 520.
  std::vector<TickLabel> t = labelled_ticks(x_axis(0, 1400), true, false);
  ASSERT_EQ(t.back().text, "1400");
  EXPECT_EQ(t.back().pos, 504.0);
  EXPECT_DOUBLE_EQ(t.back().at, 518.0 - width("1400") / 2);
  // 5e-05 .. 0.00035 in steps of 5e-05: seven labels of up to 7 characters 68 units apart run
  // together once the last moves inward; every second, the rounder ones, remain.
  std::vector<std::string> texts;
  for (const TickLabel& l : labelled_ticks(x_axis(5e-05, 0.00035), true, false))
    if (!l.text.empty()) texts.push_back(l.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"0.0001", "0.0002", "0.0003"}));
  // Swept from 0.25e300 to 1.75e300 the ticks 4e+299, 6e+299, ..., 1.6e+300 ran into one another.
  texts.clear();
  for (const TickLabel& l : labelled_ticks(x_axis(2.5e299, 1.75e300), true, false))
    if (!l.text.empty()) texts.push_back(l.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"4e+299", "8e+299", "1.2e+300", "1.6e+300"}));
}

TEST_F(FigureTickLabels, NeighboursThatReadTheSameGetMoreDigitsOrGiveWay) {
  // Six ticks between 48869.99 and 48870.01 all read 4.887e+04 with four digits.
  std::vector<std::string> texts;
  for (const TickLabel& l : labelled_ticks(y_axis(48869.99, 48870.01), false, false))
    if (!l.text.empty()) texts.push_back(l.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"48869.99", "48869.995", "48870", "48870.005", "48870.01"}));
  // Beside the y title only labels of up to 8 characters fit: the round one remains.
  texts.clear();
  for (const TickLabel& l : labelled_ticks(y_axis(48869.99, 48870.01), false, true))
    if (!l.text.empty()) texts.push_back(l.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"48869.99", "48870", "48870.01"}));
  // Values apart only in their 16th digit: one label.
  texts.clear();
  for (const TickLabel& l : labelled_ticks(y_axis(1e300, 1e300 * (1 + 1e-15)), false, true))
    if (!l.text.empty()) texts.push_back(l.text);
  EXPECT_EQ(texts.size(), 1u);
}

}  // namespace
}  // namespace qz::fig
