#include "figures/plots.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "figures/axis_range.h"
#include "figures/labels.h"
#include "figures/svg_text.h"
#include "figures/text_boxes.h"
#include "lib/unicode.h"

namespace qz::fig {

namespace {

// A bar as its value label sees it: the middle of the bar, its top and height in pixels, its value,
// whether it hangs below the zero line, and its sides.
struct LabelledBar {
  double x, top, height, value;
  bool below;
  double left, right;  // the bar's sides
};

// Value labels, 13 px bold: digits reach 10 px above the baseline.
constexpr double kLabelSize = 13.0, kLabelAscent = 10.0, kLabelDescent = 1.0;
// Rows of labels, 15 px apart: a label that would meet another moves a row further out, or, where
// the bar is tall enough, into the bar.
constexpr double kLabelRow = 15.0;
constexpr int kRowsOut = 3, kRowsIn = 2;

// The value of every bar over it (under it when the bar hangs below zero), all written with the
// digits that tell different values apart. Each label is centred on its bar, but kept right of the
// plot's left edge (the y tick labels end left of it) and within the canvas, as far as it stays
// nearer its own bar than any other: a label moved over the next bar would name that one. Above the plot the
// labels may use the band under the headline (to y 26) where no legend stands there (`ceiling`).
// They are all written or, where one finds no room, none: a bar without its label beside
// labelled ones would read as unlabelled by mistake.
// Every label also stands clear of every bar, its own and its neighbours' (outside a bar or wholly
// inside its own), and above the plot's bottom edge (its frame): a pixel around its box, whose
// estimate reaches past the glyphs' ink, but half a pixel under it, where the estimate reaches a
// pixel below the digits' baseline and their ink hardly at all.
constexpr double kClear = 1.0, kClearBelow = 0.5;

std::string value_labels(const std::vector<LabelledBar>& bars, double ceiling) {
  std::vector<double> values;
  for (const LabelledBar& bar : bars) values.push_back(bar.value);
  const std::vector<std::string> texts = distinct_numbers(values);
  std::string out;
  std::vector<TextBox> placed;
  for (size_t k = 0; k < bars.size(); ++k) {
    const LabelledBar& bar = bars[k];
    const double w = bold_number_width(texts[k], kLabelSize);
    const double x = std::clamp(bar.x, kPlotArea.x0 + 1 + w / 2, std::max(kPlotArea.x0 + 1 + w / 2, 519.0 - w / 2));
    // A label nearer another bar than its own would name that one.
    if (std::any_of(bars.begin(), bars.end(), [&](const LabelledBar& o) { return std::fabs(x - o.x) < std::fabs(x - bar.x); }))
      return "";
    const double bottom = bar.top + bar.height, out_dir = bar.below ? 1.0 : -1.0;
    // Outside the bar first: the first row as the labels have always stood (at the plot area's
    // edge where the bar reaches it), then further out; then inside the bar, from its end.
    std::vector<double> rows{bar.below ? std::min(bottom + 13, kPlotArea.y1 - kLabelDescent - 1)
                                       : std::max(bar.top - 4, kPlotArea.y0 + kLabelAscent + 1)};
    for (int r = 1; r < kRowsOut; ++r) rows.push_back(rows[0] + out_dir * kLabelRow * r);
    // A label wider than its bar reaches over its neighbours: also beyond the furthest end of the
    // bars it spans, and a row further.
    double beyond = bar.below ? bottom : bar.top;
    for (const LabelledBar& o : bars)
      if (o.right > x - w / 2 - kClear && o.left < x + w / 2 + kClear)
        beyond = bar.below ? std::max(beyond, o.top + o.height) : std::min(beyond, o.top);
    for (int r = 0; r < 2; ++r) rows.push_back(bar.below ? beyond + 13 + kLabelRow * r : beyond - 4 - kClear - kLabelRow * r);
    const size_t rows_out = rows.size();
    for (int r = 0; r < kRowsIn; ++r)
      rows.push_back(bar.below ? bottom - kLabelDescent - 3 - kLabelRow * r : bar.top + kLabelAscent + 3 + kLabelRow * r);
    std::optional<double> y;
    for (size_t r = 0; r < rows.size() && !y; ++r) {
      const TextBox box = text_box(x, rows[r], 1, 1, w, kLabelAscent, kLabelDescent);
      const TextBox clear{box.x0 - kClear, box.y0 - kClear, box.x1 + kClear, box.y1 + kClearBelow};
      const bool inside = r >= rows_out;
      if (r > 0 && box.y0 < ceiling) continue;
      if (clear.y1 > kPlotArea.y1) continue;
      if (inside && (clear.y0 < bar.top || clear.y1 > bottom || clear.x0 < bar.left || clear.x1 > bar.right))
        continue;
      // Outside, clear of every bar; inside its own, clear of the others.
      if (std::any_of(bars.begin(), bars.end(), [&](const LabelledBar& o) {
            if (inside && &o == &bar) return false;
            return clear.overlaps(TextBox{o.left, o.top, o.right, o.top + o.height});
          }))
        continue;
      // Two pixels between neighbours, so that two numbers never run into one.
      const TextBox room{box.x0 - 2, box.y0, box.x1 + 2, box.y1};
      if (std::none_of(placed.begin(), placed.end(), [&](const TextBox& o) { return room.overlaps(o); })) {
        placed.push_back(box);
        y = rows[r];
      }
    }
    if (!y) return "";
    if (out.empty()) out += kHaloOpen;
    out += "<text class=\"qzp-bt\" x=\"";
    put1(out, x);
    out += "\" y=\"";
    put1(out, *y);
    out += "\" text-anchor=\"middle\">";
    xml_escape_to(out, texts[k]);
    out += "</text>";
  }
  if (!out.empty()) out += kHaloClose;
  return out;
}

}  // namespace

namespace {

// 1.-2. The values present, and the value axis: logarithmic only over more than four decades,
// else linear from zero. Nothing when no value is present.
std::optional<Axis> bar_value_axis(const std::vector<BarSeries>& series) {
  double smallest = NAN, largest = NAN;
  bool any = false;
  std::vector<double> present;
  for (const BarSeries& s : series)
    for (const std::optional<double>& v : s.values) {
      if (!v) continue;
      any = true;
      present.push_back(*v);
      if (std::isnan(*v)) continue;
      if (std::isnan(smallest) || *v < smallest) smallest = *v;
      if (std::isnan(largest) || *v > largest) largest = *v;
    }
  if (!any) return std::nullopt;
  Axis ya = value_axis(smallest, largest, 10000, [](double& lo, double& hi) {
    lo = std::isnan(lo) ? 0.0 : std::min(lo, 0.0);
    hi = std::isnan(hi) ? 0.0 : std::max(hi, 0.0);
  });
  ya.whole = whole_axis(present);
  return ya;
}

}  // namespace

std::vector<double> bar_chart_y_ticks(const std::vector<BarSeries>& series) {
  std::optional<Axis> ya = bar_value_axis(series);
  return ya ? axis_ticks(*ya) : std::vector<double>{};
}

std::string bar_chart(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                      const std::vector<size_t>& highlighted, std::string_view x_title,
                      std::string_view y_title, std::string_view note) {
  std::string out;
  std::optional<Axis> value_axis_drawn = bar_value_axis(series);
  if (categories.empty() || !value_axis_drawn) return out;
  Axis ya = *value_axis_drawn;

  // 3. Axes first; the bars go over them.
  draw_axes(out, std::nullopt, ya, x_title, y_title, note);

  // 4. Layout.
  double count = static_cast<double>(categories.size());
  double slot = 408.0 / count;
  size_t n = std::max<size_t>(series.size(), 1);
  double b = std::min(0.78 * slot / static_cast<double>(n), 60.0);
  double y0 = ya.log ? 278.0 : ya.pos(0.0);
  // Names stay apart: each is cut to what its slot holds in 14 px monospace with a character's
  // gap to the next (names that touch read as one run), but to no fewer than 6 characters, and
  // longer where a shorter cut would make two different names read alike; where even those do not
  // fit, fewer names are written.
  const double name_advance = mono_advance(14.0);
  size_t cut = std::clamp<size_t>(static_cast<size_t>(std::max(slot / name_advance - 1, 0.0)), 6,
                                  categories.size() > 8 ? 6 : 12);
  // (Up to 24 characters where that keeps two names apart: 202 px, whole within the canvas.)
  const std::vector<std::string> names = distinct_cuts(categories, cut, 24);
  size_t longest = 0;
  for (const std::string& c : names) longest = std::max(longest, utf8_length(c));
  size_t label_step = std::max<size_t>({1, (categories.size() + 13) / 14,
                                        static_cast<size_t>(std::ceil(static_cast<double>(longest + 1) * name_advance / slot))});

  // 5. Bars, and the value labels that find room.
  std::vector<LabelledBar> bars;
  for (size_t i = 0; i < categories.size(); ++i) {
    double cx = (static_cast<double>(i) + 0.5) * slot + 96;
    for (size_t j = 0; j < series.size(); ++j) {
      const auto& vals = series[j].values;
      if (i >= vals.size() || !vals[i]) continue;
      double v = *vals[i];
      if (ya.log && v <= 0) continue;
      const char* cls = bar_class(j);
      if (!highlighted.empty() && series.size() <= 1)
        cls = std::find(highlighted.begin(), highlighted.end(), i) != highlighted.end() ? "qzp-b" : "qzp-b4";
      double x = static_cast<double>(j) * b + cx - static_cast<double>(n) * b / 2;
      double p = ya.pos(v);
      double top = std::min(p, y0);
      double height = std::max(std::fabs(p - y0), 0.5);
      double width = std::max(b - 1, 1.0);
      out += "<rect class=\"";
      out += cls;
      out += "\" x=\"";
      put1(out, x);
      out += "\" y=\"";
      put1(out, top);
      out += "\" width=\"";
      put1(out, width);
      out += "\" height=\"";
      put1(out, height);
      out += "\"/>";
      bars.push_back({x + b / 2, top, height, v, !ya.log && v < 0, x, x + width});
    }
  }
  // The headline ends 24 px down; a legend takes the band above the plot.
  out += value_labels(bars, series.size() > 1 ? kPlotArea.y0 : 26.0);

  // 6. Category names, each under its slot but moved inward as far as the canvas edge needs; one
  // moved within a character of the name before it is left out.
  double prev_right = -INFINITY;
  for (size_t i = 0; i < categories.size(); i += label_step) {
    const double half = name_advance * static_cast<double>(utf8_length(names[i])) / 2;
    const double at = std::clamp((static_cast<double>(i) + 0.5) * slot + 96, 2 + half, std::max(2 + half, 518 - half));
    if (at - half - prev_right < name_advance) continue;
    prev_right = at + half;
    out += "<text class=\"qzp-t\" x=\"";
    put1(out, at);
    out += "\" y=\"298\" text-anchor=\"middle\">";
    xml_escape_to(out, names[i]);
    out += "</text>";
  }

  // 7. Legend of several series.
  if (series.size() > 1) {
    std::vector<LegendItem> items;
    for (size_t j = 0; j < series.size(); ++j) items.push_back({series[j].name, bar_class(j)});
    draw_legend(out, items);
  }
  return out;
}

}  // namespace qz::fig
