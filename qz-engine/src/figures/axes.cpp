#include "figures/axes.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "figures/labels.h"
#include "figures/svg_text.h"
#include "lib/unicode.h"

namespace qz::fig {

namespace {

// A double to a 32-bit integer with saturation; NaN gives 0.
int32_t saturate_i32(double x) {
  if (std::isnan(x)) return 0;
  if (x <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  if (x >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  return static_cast<int32_t>(x);
}

}  // namespace

double Axis::pos(double v) const {
  double t = log ? (std::log10(v) - std::log10(min)) / (std::log10(max) - std::log10(min))
                 : (v - min) / (max - min);
  return pix0 + t * (pix1 - pix0);
}

std::vector<double> axis_ticks(const Axis& axis) {
  std::vector<double> ticks;
  if (axis.log) {
    int32_t lowest = saturate_i32(std::ceil(std::log10(axis.min)));
    int32_t highest = saturate_i32(std::floor(std::log10(axis.max)));
    int32_t decades = static_cast<int32_t>(static_cast<uint32_t>(highest) - static_cast<uint32_t>(lowest) + 1u);
    if (decades < 1) decades = 1;
    int64_t step = std::max<int64_t>(static_cast<int64_t>(std::ceil(decades / 6.0)), 1);
    if (highest < lowest) {
      ticks.push_back(std::sqrt(axis.max / axis.min) * axis.min);
      return ticks;
    }
    for (int64_t e = lowest; e <= highest; e += step) ticks.push_back(std::pow(10.0, static_cast<double>(e)));
    return ticks;
  }
  double span = axis.max - axis.min;
  if (!(span > 0.0) || !std::isfinite(span)) {
    ticks.push_back(axis.min);
    return ticks;
  }
  double raw = span / 5.0;
  double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  double ratio = raw / magnitude;
  double factor = ratio < 1.5 ? 1.0 : ratio < 3.0 ? 2.0 : ratio < 7.0 ? 5.0 : 10.0;
  double step = magnitude * factor;
  double t = std::ceil(axis.min / step) * step;
  double tolerance = step * 1e-9;
  double bound = axis.max + tolerance;
  while (t <= bound && ticks.size() < 12) {
    ticks.push_back(std::fabs(t) < tolerance ? 0.0 : t);
    t = t + step;
  }
  return ticks;
}

void draw_axes(std::string& out, const std::optional<Axis>& x, const std::optional<Axis>& y,
               std::string_view x_title, std::string_view y_title, std::string_view note) {
  if (x) {
    for (double v : axis_ticks(*x)) {
      double p = x->pos(v);
      out += "<line class=\"qzp-g\" x1=\"";
      put1(out, p);
      out += "\" y1=\"44\" x2=\"";
      put1(out, p);
      out += "\" y2=\"278\"/><text class=\"qzp-t\" x=\"";
      put1(out, p);
      out += "\" y=\"298\" text-anchor=\"middle\">";
      xml_escape_to(out, sig4(v));
      out += "</text>";
    }
  }
  if (y) {
    for (double v : axis_ticks(*y)) {
      double p = y->pos(v);
      out += "<line class=\"qzp-g\" x1=\"96\" y1=\"";
      put1(out, p);
      out += "\" x2=\"504\" y2=\"";
      put1(out, p);
      out += "\"/><text class=\"qzp-t\" x=\"90\" y=\"";
      put1(out, p + 5);
      out += "\" text-anchor=\"end\">";
      xml_escape_to(out, sig4(v));
      out += "</text>";
    }
  }
  out += "<rect class=\"qzp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>";
  if (!x_title.empty()) {
    out += "<text class=\"qzp-l\" x=\"300.0\" y=\"326\" text-anchor=\"middle\">";
    xml_escape_to(out, truncate_middle(x_title, kXTitleChars));
    out += "</text>";
  }
  if (!y_title.empty()) {
    out += "<text class=\"qzp-l\" transform=\"translate(16,161.0) rotate(-90)\" text-anchor=\"middle\">";
    xml_escape_to(out, truncate_text(y_title, 34));
    out += "</text>";
  }
  note_line(out, note);
}

namespace {

// A character of the legend's 13 px text is at most about 8.3 px wide (a digit of the Sans face);
// the row runs from the y title's right (x 24) to 504.
constexpr double kLegendCharWidth = 8.3;
constexpr double kLegendLeft = 24.0, kLegendRight = 504.0;

}  // namespace

void draw_legend(std::string& out, const std::vector<LegendItem>& items) {
  std::vector<const LegendItem*> shown;  // the last four named items, last first
  for (size_t k = items.size(); k-- > 0 && shown.size() < 4;)
    if (!items[k].name.empty()) shown.push_back(&items[k]);
  if (shown.empty()) return;
  // Each name cut in its middle (an entry's "[3]" stays) so that the whole row fits.
  double room = (kLegendRight - kLegendLeft) / static_cast<double>(shown.size()) - 22.0;
  size_t chars = std::clamp<size_t>(static_cast<size_t>(room / kLegendCharWidth), 3, 22);
  double x = kLegendRight;
  for (const LegendItem* item : shown) {
    std::string text = truncate_middle(item->name, chars);
    x -= kLegendCharWidth * static_cast<double>(utf8_length(text)) + 22.0;
    out += "<rect class=\"";
    out += item->cls;
    out += "\" x=\"";
    put1(out, x);
    out += "\" y=\"28\" width=\"12\" height=\"10\"/><text class=\"qzp-lt\" x=\"";
    put1(out, x + 16);
    out += "\" y=\"37\">";
    xml_escape_to(out, text);
    out += "</text>";
  }
}

const char* curve_class(size_t i) {
  static const char* const k[4] = {"qzp-c", "qzp-c2", "qzp-c3", "qzp-c4"};
  return k[i % 4];
}
const char* dot_class(size_t i) {
  static const char* const k[4] = {"qzp-d", "qzp-d2", "qzp-d3", "qzp-d4"};
  return k[i % 4];
}
const char* bar_class(size_t i) {
  static const char* const k[4] = {"qzp-b", "qzp-b2", "qzp-b3", "qzp-b4"};
  return k[i % 4];
}
const char* band_class(size_t i) {
  static const char* const k[4] = {"qzp-s", "qzp-s2", "qzp-s3", "qzp-s4"};
  return k[i % 4];
}

}  // namespace qz::fig
