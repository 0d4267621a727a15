#include "figures/plots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "figures/axis_range.h"
#include "figures/document.h"
#include "figures/labels.h"
#include "figures/marker_place.h"
#include "figures/ranges.h"
#include "figures/svg_text.h"
#include "figures/text_boxes.h"
#include "lib/unicode.h"

namespace qz::fig {

namespace {

double min_ignoring_nan(const std::vector<double>& v) {
  double m = NAN;
  for (double x : v)
    if (!std::isnan(x) && (std::isnan(m) || x < m)) m = x;
  return m;
}
double max_ignoring_nan(const std::vector<double>& v) {
  double m = NAN;
  for (double x : v)
    if (!std::isnan(x) && (std::isnan(m) || x > m)) m = x;
  return m;
}

// The segments of the drawn curves, in pixels.
std::vector<std::array<double, 4>> curve_segments(const std::vector<PlotSeries>& series, const Axis& xa, const Axis& ya) {
  std::vector<std::array<double, 4>> out;
  for (const PlotSeries& s : series) {
    double prev_x = NAN, prev_y = NAN;  // NaN: the pen is up
    for (const PlotPoint& p : s.points) {
      bool drawable = p.present && !(ya.log && p.y <= 0) && !(xa.log && p.x <= 0);
      double px = drawable ? xa.pos(p.x) : NAN, py = drawable ? ya.pos(p.y) : NAN;
      if (!std::isfinite(px) || !std::isfinite(py)) px = py = NAN;
      else if (!std::isnan(prev_x)) out.push_back({prev_x, prev_y, px, py});
      prev_x = px;
      prev_y = py;
    }
  }
  return out;
}

// Step 2: logarithmic when wanted and the range is positive and not empty, also in its logarithms
// (bounds a few units of the last place apart share one); a margin (a factor 1.3, or 6 % of the
// span) for dots or a single value.
Axis line_x_axis(double x_min, double x_max, bool dots, bool log_x_wanted) {
  bool log_x = log_x_wanted && x_min > 0 && x_max > x_min && std::log10(x_max) > std::log10(x_min);
  bool margin = x_min == x_max || dots;
  if (margin) std::tie(x_min, x_max) = padded_range(x_min, x_max, log_x);
  else if (!log_x) widen_degenerate(x_min, x_max);
  return x_axis(x_min, x_max, log_x);
}

// Step 1: the values the y axis holds, the marker's among them; not those running off towards a
// pole.
std::vector<double> plotted_values(const std::vector<PlotSeries>& series, std::optional<std::pair<double, double>> marker) {
  std::vector<double> values;
  for (const PlotSeries& s : series)
    for (const PlotPoint& p : s.points)
      if (p.present && !p.riser && !p.runs_off) values.push_back(p.y);
  if (marker) values.push_back(marker->second);
  return values;
}

// The swept values of the drawn points and the marker's.
std::vector<double> plotted_xs(const std::vector<PlotSeries>& series, std::optional<std::pair<double, double>> marker) {
  std::vector<double> xs;
  for (const PlotSeries& s : series)
    for (const PlotPoint& p : s.points)
      if (p.present && !p.riser) xs.push_back(p.x);
  if (marker) xs.push_back(marker->first);
  return xs;
}

// Step 3: no y axis without values; logarithmic over more than three decades. Points drawn as
// dots (an integer input, each value a point of its own) are all held within the axis; along a
// curve, a few far out may be left beyond it.
std::optional<Axis> line_y_axis(const std::vector<double>& values, std::optional<std::pair<double, double>> marker,
                                bool dots) {
  if (values.empty()) return std::nullopt;
  return value_axis(min_ignoring_nan(values), max_ignoring_nan(values), kLineLogRatio, [&](double& mn, double& mx) {
    if (!dots) trim_outliers(values, marker, mn, mx);
  });
}

}  // namespace

std::string path_data(const std::vector<PlotPoint>& points, const Axis& x, const Axis& y) {
  std::string d;
  bool pen_down = false, drawn = false;
  double prev_y = 0.0, prev_py = 0.0;
  for (const PlotPoint& p : points) {
    if (!p.present || (y.log && p.y <= 0) || (x.log && p.x <= 0)) {
      pen_down = false;
      continue;
    }
    double px = x.pos(p.x), py = y.pos(p.y);
    if (!std::isfinite(px) || !std::isfinite(py)) {
      pen_down = false;
      continue;
    }
    bool jump = drawn && prev_y * p.y < 0 && std::fabs(py - prev_py) > 0.6 * 234;
    d += (jump || !pen_down) ? 'M' : 'L';
    put1(d, px);
    d += ',';
    put1(d, py);
    d += ' ';
    pen_down = true;
    drawn = true;
    prev_y = p.y;
    prev_py = py;
  }
  while (!d.empty() && d.back() == ' ') d.pop_back();
  return d;
}

namespace {

// Step 4: a shaded rectangle for each run of samples with the same label, and the labels'
// legend at the lower left.
void draw_bands(std::string& out, const std::vector<BandSample>& bands, const Axis& xa) {
  std::vector<std::string> labels;
  size_t k = 0;
  while (k < bands.size()) {
    if (!bands[k].label) {
      ++k;
      continue;
    }
    const std::string& label = *bands[k].label;
    size_t last = k;
    while (last + 1 < bands.size() && bands[last + 1].label && *bands[last + 1].label == label) ++last;
    size_t index = std::find(labels.begin(), labels.end(), label) - labels.begin();
    if (index == labels.size()) labels.push_back(label);
    double v0 = k == 0 ? bands[k].x : (bands[k - 1].x + bands[k].x) / 2;
    double v1 = last + 1 < bands.size() ? (bands[last].x + bands[last + 1].x) / 2 : bands[last].x;
    double x0 = std::max(xa.pos(v0), 96.0), x1 = std::min(xa.pos(v1), 504.0);
    if (x0 < x1) {
      out += "<rect class=\"";
      out += band_class(index);
      out += "\" x=\"";
      put1(out, x0);
      out += "\" y=\"44\" width=\"";
      put1(out, x1 - x0);
      out += "\" height=\"234\"/>";
    }
    k = last + 1;
  }
  size_t m = std::min<size_t>(4, labels.size());
  double y = 270.0 - 16.0 * static_cast<double>(m == 0 ? 0 : m - 1);
  for (size_t i = 0; i < m; ++i, y += 16) {
    out += "<rect class=\"";
    out += band_class(i);
    out += "\" x=\"104\" y=\"";
    put1(out, y - 9);
    out += "\" width=\"12\" height=\"10\"/>";
    out += kHaloOpen;
    out += "<text class=\"qzp-lt\" x=\"120\" y=\"";
    put1(out, y);
    out += "\">";
    xml_escape_to(out, truncate_text(labels[i], 40));
    out += "</text>";
    out += kHaloClose;
  }
}

// The boxes of the bands' legend that draw_bands writes at the plot's lower left: a 12 px swatch
// and its label in 13 px sans (taken as 9 px a character, DejaVu Sans's widest lower-case letters
// are about that), for the first four labels in order of first appearance.
std::vector<TextBox> band_legend_boxes(const std::vector<BandSample>& bands) {
  std::vector<std::string> labels;
  for (const BandSample& b : bands)
    if (b.label && std::find(labels.begin(), labels.end(), *b.label) == labels.end()) labels.push_back(*b.label);
  size_t m = std::min<size_t>(4, labels.size());
  std::vector<TextBox> out;
  double y = 270.0 - 16.0 * static_cast<double>(m == 0 ? 0 : m - 1);
  for (size_t i = 0; i < m; ++i, y += 16)
    out.push_back({104.0, y - 10, 120.0 + 9.0 * static_cast<double>(utf8_length(truncate_text(labels[i], 40))), y + 3});
  return out;
}

// Steps 7-9: the curves clipped to the plot area, with dots where there are few points.
void draw_curves(std::string& out, const std::vector<PlotSeries>& series, const Axis& xa, const Axis& ya, bool dots) {
  out += kClipOpen;
  for (size_t i = 0; i < series.size(); ++i) {
    std::string d = path_data(series[i].points, xa, ya);
    if (!d.empty()) {
      out += "<path class=\"";
      out += curve_class(i);
      out += "\" d=\"";
      out += d;
      out += "\"/>";
    }
    const std::vector<PlotPoint>& points = series[i].points;
    size_t present = std::count_if(points.begin(), points.end(), [](const PlotPoint& p) { return p.present && !p.riser; });
    const bool every = dots || present < 13;
    size_t taken = 0;
    for (size_t j = 0; j < points.size(); ++j) {
      const PlotPoint& p = points[j];
      if (!p.present || p.riser) continue;
      // A point with no line to either side is seen only as a dot, however many there are.
      const bool alone = (j == 0 || !points[j - 1].present) && (j + 1 == points.size() || !points[j + 1].present);
      if (!alone && !(every && taken++ < 64)) continue;
      if (ya.log && p.y <= 0) continue;
      out += "<circle class=\"";
      out += dot_class(i);
      out += "\" cx=\"";
      put1(out, xa.pos(p.x));
      out += "\" cy=\"";
      put1(out, ya.pos(p.y));
      out += "\" r=\"3\"/>";
    }
  }
  out += "</g>";
}

// Step 11: the marker of the user's point and its text, outside the clip group.
void draw_marker(std::string& out, std::pair<double, double> marker, std::string_view marker_label,
                 const std::vector<PlotSeries>& series, const Axis& xa, const Axis& ya,
                 const std::vector<TextBox>& taken) {
  if (ya.log && marker.second <= 0) return;
  double px = xa.pos(marker.first), py = ya.pos(marker.second);
  auto [text, place] = marker_text_and_place(px, py, truncate_middle(marker_label, 40), curve_segments(series, xa, ya), taken);
  out += "<circle class=\"qzp-m\" cx=\"";
  put1(out, px);
  out += "\" cy=\"";
  put1(out, py);
  out += "\" r=\"6\"/>";
  if (text.empty()) return;
  out += kHaloOpen;
  out += "<text class=\"qzp-mt\" x=\"";
  put1(out, place.x);
  out += "\" y=\"";
  put1(out, place.y);
  out += "\" text-anchor=\"";
  out += place.anchor;
  out += "\">";
  xml_escape_to(out, text);
  out += "</text>";
  out += kHaloClose;
}

}  // namespace

void line_plot(std::string& out, const std::vector<PlotSeries>& series, const std::vector<BandSample>& bands,
               double x_min, double x_max, std::string_view x_title, std::string_view y_title,
               std::optional<std::pair<double, double>> marker, std::string_view marker_label,
               std::string_view note, bool dots, bool log_x_wanted) {
  // 1. Values.
  std::vector<double> values = plotted_values(series, marker);

  // 2.-3. The axes; one whose values are all whole numbers (an integer input, a count) has
  // whole ticks only.
  Axis xa = line_x_axis(x_min, x_max, dots, log_x_wanted);
  const std::vector<double> xs = plotted_xs(series, marker);
  xa.whole = whole_axis(xs);
  std::optional<Axis> ya = line_y_axis(values, marker, dots);
  if (ya) ya->whole = whole_axis(values);

  // 4. Bands.
  if (!bands.empty()) draw_bands(out, bands, xa);

  // 5.-6. Axes; nothing more without values.
  draw_axes(out, xa, ya, x_title, y_title, note);
  if (!ya) return;

  // 7.-9. The clipped curves and dots.
  draw_curves(out, series, xa, *ya, dots);

  // 10. Legend.
  if (series.size() > 1) {
    std::vector<LegendItem> items;
    // Swatches in the curves' own opaque colours: a bar's translucent fill reads as another colour
    // on either page.
    for (size_t i = 0; i < series.size(); ++i) items.push_back({series[i].name, dot_class(i)});
    draw_legend(out, items);
  }

  // 11. Marker.
  if (marker) draw_marker(out, *marker, marker_label, series, xa, *ya, band_legend_boxes(bands));
}

std::vector<double> line_plot_y_ticks(const std::vector<PlotSeries>& series,
                                      std::optional<std::pair<double, double>> marker, bool dots) {
  std::vector<double> values = plotted_values(series, marker);
  std::optional<Axis> ya = line_y_axis(values, marker, dots);
  if (!ya) return {};
  ya->whole = whole_axis(values);
  return axis_ticks(*ya);
}

}  // namespace qz::fig
