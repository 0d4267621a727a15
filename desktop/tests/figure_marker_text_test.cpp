// The marker's text never hides a curve: where the text finds no place beside the marker clear of
// every curve, none is written (a narrow trough on a log axis once lost its bottom under
// "fraction_out = 0.0008581 at mean = 10.1"; a text's halo once covered stretches of curve away
// from the marker).
// Generated narrow troughs and peaks on a plateau, the marker at the extremum, labels of every
// length; the text measured with the glyphs the renderer draws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "drawn_figure.h"
#include "figure_glyphs.h"
#include "figures/plots.h"
#include "lcg.h"
#include "tally.h"
#include "test_seed.h"

namespace vornik {
namespace {

constexpr double kNear = 30;  // px around the marker's centre
constexpr double kHalo = 1.5;  // half the halo's 3 px stroke

struct MarkerDrawing {
  double cx = 0, cy = 0;
  std::string text;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the text's ink with its halo
};

std::optional<MarkerDrawing> marker_drawing(const std::string& svg) {
  static const std::regex circle(R"re(<circle class="qzp-m" cx="([-0-9.]+)" cy="([-0-9.]+)" r="6"/>)re");
  static const std::regex text(
      R"re(<g class="qzp-h"><text class="qzp-mt" x="([-0-9.]+)" y="([-0-9.]+)" text-anchor="(\w+)">([^<]*)</text></g>)re");
  std::smatch c, t;
  if (!std::regex_search(svg, c, circle) || !std::regex_search(svg, t, text)) return std::nullopt;
  MarkerDrawing m;
  m.cx = std::stod(c[1]);
  m.cy = std::stod(c[2]);
  m.text = qz::testing::svg_unescape(t[4]);
  const cairo_text_extents_t e = testing::figure_text_extents(m.text, true, true, 15);
  const double x = std::stod(t[1]), y = std::stod(t[2]);
  const double shift = t[3] == "middle" ? e.x_advance / 2 : t[3] == "end" ? e.x_advance : 0;
  m.x0 = x - shift + e.x_bearing - kHalo;
  m.x1 = x - shift + e.x_bearing + e.width + kHalo;
  m.y0 = y + e.y_bearing - kHalo;
  m.y1 = y + e.y_bearing + e.height + kHalo;
  return m;
}

// The length of drawn curve within `near` px of the marker that its text covers, in px.
double hidden_beside_marker(const qz::testing::DrawnFigure& f, const MarkerDrawing& m, double near = kNear) {
  double hidden = 0;
  for (const auto& runs : f.curve_runs)
    for (const auto& run : runs)
      for (size_t i = 0; i + 1 < run.size(); ++i) {
        const auto [ax, ay] = run[i];
        const auto [bx, by] = run[i + 1];
        const double length = std::hypot(bx - ax, by - ay);
        const int steps = std::max(1, static_cast<int>(std::ceil(length * 4)));
        for (int k = 0; k < steps; ++k) {
          const double t = (k + 0.5) / steps, x = ax + t * (bx - ax), y = ay + t * (by - ay);
          if (std::hypot(x - m.cx, y - m.cy) <= near && x > m.x0 && x < m.x1 && y > m.y0 && y < m.y1)
            hidden += length / steps;
        }
      }
  return hidden;
}

TEST(FigureMarkerText, NoMarkerTextHidesTheCurveBesideItsMarker) {
  qz::testing::Lcg rng{qz::testing::test_seed("QZ_FIGURE_MARKER_SEED", 56)};
  auto uniform = [&](double a, double b) { return a + (b - a) * rng.next(); };
  qz::testing::Tally tally(20);
  size_t written = 0;
  for (int i = 0; i < 300; ++i) {
    // A plateau at 1 with a dip to `depth` (a trough) or a rise to 1/depth (a peak) of half-width
    // w around c, sampled as a sweep samples: evenly, the marker's own value among the samples. A
    // dip by a power of `depth` spans decades, which the plot draws on a log axis past three.
    const bool log = rng.next() < 0.6, peak = rng.next() < 0.4;
    const double depth = std::pow(10.0, -uniform(0.5, 4)), c = uniform(3, 17), w = uniform(0.05, 1.5);
    auto f = [&](double x) {
      const double s = std::exp(-0.5 * std::pow((x - c) / w, 2));
      const double low = log ? std::pow(depth, s) : 1 - (1 - depth) * s;
      return peak ? (log ? 1 / low : 2 - low) : low;
    };
    qz::fig::PlotSeries s{"", {}};
    for (int k = 0; k <= 160; ++k) {
      const double x = 2.5 + 15.0 * k / 160;
      if (k > 0 && s.points.back().x < c && x > c) s.points.push_back({true, c, f(c)});
      s.points.push_back({true, x, f(x)});
    }
    char number[32], where[32];
    std::snprintf(number, sizeof number, "%.4g", f(c));
    std::snprintf(where, sizeof where, "%.3g", c);
    const std::string name = std::string("fraction_out_of_each_lot").substr(0, 1 + static_cast<size_t>(uniform(0, 24)));
    const std::string label = name + " = " + number + (rng.next() < 0.7 ? std::string(" at mean = ") + where : "");
    std::string svg;
    qz::fig::line_plot(svg, {s}, {}, 2.5, 17.5, "Process mean", "Fraction outside", std::pair{c, f(c)}, label, "", false,
                       false);
    if (svg.find("<circle class=\"qzp-m\"") == std::string::npos) {
      tally(false, "no marker drawn for \"" + label + "\"");
      continue;
    }
    const std::optional<MarkerDrawing> m = marker_drawing(svg);
    if (!m) continue;  // no place beside the marker clear of the curve: no text
    ++written;
    const qz::testing::DrawnFigure drawn = qz::testing::read_drawn_figure(svg);
    const double hidden = hidden_beside_marker(drawn, *m), anywhere = hidden_beside_marker(drawn, *m, INFINITY);
    char buf[200];
    std::snprintf(buf, sizeof buf, " hides %.1f px of the curve within %.0f px of its marker, %.1f px in all (%s %s at %.3g, half-width %.3g)",
                  hidden, kNear, anywhere, log ? "log" : "linear", peak ? "peak" : "trough", c, w);
    tally(hidden < 1 && anywhere < 1, "\"" + m->text + "\"" + buf);
  }
  tally.report("generated marker texts");
  // Most find a clear place: the check is not passed by writing none.
  std::printf("%zu of 300 marker texts written\n", written);
  EXPECT_GT(written, 150u);
}

}  // namespace
}  // namespace vornik
