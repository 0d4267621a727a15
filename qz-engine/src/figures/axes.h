#pragma once
// The plot area's axes: the value-to-pixel map, the tick values, grid lines with their labels,
// the frame, the axis titles and the legend. The plot area runs from x 96 to 504 and from y 44
// (top) to 278 (bottom).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz::fig {

struct Axis {
  double min = 0.0;
  double max = 1.0;
  double pix0 = 96.0;   // position of min
  double pix1 = 504.0;  // position of max
  bool log = false;
  // Every value on the axis is a whole number (a count, an integer input): its ticks are too.
  bool whole = false;
  // pix0 + t (pix1 - pix0), t linear or in log10 of the values; not clamped.
  double pos(double v) const;
};

inline Axis x_axis(double lo, double hi, bool log = false) { return {lo, hi, 96.0, 504.0, log}; }
inline Axis y_axis(double lo, double hi, bool log = false) { return {lo, hi, 278.0, 44.0, log}; }

struct LegendItem {
  std::string name;
  const char* cls;
};

// The tick values of an axis, ascending: nice steps of 1, 2 or 5 times a power of ten on a linear
// axis (at most 12, a residue near zero written as 0; steps of at least 1 on a whole axis). On a
// logarithmic one, powers of ten (at most 6, however many decades the axis spans); where fewer
// than three powers fall inside, 1, 2 and 5 times them, then 1 to 9 times them, and failing that
// (a range within a factor of about 1.5) the linear ticks of the range.
std::vector<double> axis_ticks(const Axis& axis);

// What an axis title says after its name on a logarithmic axis.
inline constexpr std::string_view kLogScaleNote = " (log scale)";
// The axis titles are set in 15 px bold. The x title, centred at x 300 under the plot, stays within
// the axis's length; the rotated y title, centred at y 161 at x 16, stays 11 px inside the canvas's
// top and 29 px inside its bottom (no other text stands in that column).
inline constexpr double kAxisTitlePx = 15.0;
inline constexpr double kXTitleRoom = 408.0, kYTitleRoom = 300.0;
// A title within max characters, cut at a word end ("..." after the last whole word kept), never
// inside a bracket. A trailing unit in brackets (a word or a rate: "(USD)", "(per time unit)") and
// an entry before it (", entry 3", ", row 2 column 1") stay whole where two words or more of the
// start stand before them; else the unit goes whole, then the entry. Remarks in brackets
// (without_bracketed_remarks) go whole before any word is cut. A title of one long word is cut in
// its middle.
std::string fit_axis_title(std::string_view title, size_t max);
// The longest fit_axis_title of the title whose advance in the titles' face (bold_text_width),
// " (log scale)" after it on a logarithmic axis, is at most room px.
std::string axis_title_within(std::string_view title, double room, bool log);

// "{label} ({unit})" (no unit suffix for an empty unit or "1"), uncut: the axis that shows it fits
// it to its own length.
std::string x_title_with_unit(std::string_view label, std::string_view unit);

// A tick of a drawn axis: its value, the position of its grid line, and its label (empty for a
// tick without one) with where the label stands along the axis.
struct TickLabel {
  double value = 0.0;
  double pos = 0.0;
  std::string text;
  double at = 0.0;
};

// The ticks of an axis with their labels: four significant digits, or more where neighbours would
// read the same, or labels on every second (third, ...) tick only where they would run together.
// A label read back stands within a pixel of its grid line: none is rounded into another value.
// A horizontal axis centres a label under its tick, moved inward where the canvas edge would cut
// it; a vertical one ends its labels at x 90, clear of the canvas edge and, beside_title, of the
// rotated axis title.
std::vector<TickLabel> labelled_ticks(const Axis& axis, bool horizontal, bool beside_title);

// The vertical axis from lo to hi, a linear one widened about its middle until two of its ticks
// carry labels beside the y title that read their grid lines' values: a curve that varies less
// than eight characters can tell is drawn flat between true labels, not under one rounded label.
Axis readable_y_axis(double lo, double hi, bool log);

// The width of a tick label as the figures' monospace face sets it.
double tick_label_width(std::string_view text);

// Grid lines and tick labels of the given axes, the frame, the titles (each marked as a log scale
// on a logarithmic axis) and the note line.
void draw_axes(std::string& out, const std::optional<Axis>& x, const std::optional<Axis>& y,
               std::string_view x_title, std::string_view y_title, std::string_view note);

// Up to four named items, the last rightmost, laid out leftwards from x 504 above the plot, their
// names cut so that the row ends right of the y title.
void draw_legend(std::string& out, const std::vector<LegendItem>& items);

// The class lists of series marks, cycling after four.
const char* curve_class(size_t i);
const char* dot_class(size_t i);
const char* bar_class(size_t i);
const char* band_class(size_t i);

}  // namespace qz::fig
