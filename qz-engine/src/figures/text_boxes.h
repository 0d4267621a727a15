#pragma once
// The room a text takes in a figure, estimated from its characters (the figures' faces are known:
// DejaVu Sans and Sans Mono), so that a builder can set labels apart from each other and from
// the marks they name.
#include <cstddef>
#include <string_view>

namespace qz::fig {

struct TextBox {
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  bool overlaps(const TextBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool inside(const TextBox& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
  // Whether the segment from (ax, ay) to (bx, by) passes through the box.
  bool crossed_by(double ax, double ay, double bx, double by) const;
};

inline constexpr TextBox kPlotArea{96.0, 44.0, 504.0, 278.0};

// The advance of every character of the figures' monospace face (DejaVu Sans Mono: 1233 of its
// 2048 units per em) set at px pixels.
constexpr double mono_advance(double px) { return px * 1233.0 / 2048.0; }

// The advance of a number's text ("1.68e+05", "-0.25") in the figures' bold sans face (DejaVu Sans
// Bold, from its advance table: digits 1425, "." 778, "-" 850, "+" 1716 and "e" 1389 of 2048 units
// per em) set at px pixels; any other character is taken as wide as "+", the widest of these.
double bold_number_width(std::string_view text, double px);

// The advance of a text (UTF-8) in the same face at px pixels, summed from the face's advance table
// for U+0020 to U+007E; a character beyond them is taken as wide as "W" (2259 of 2048 units per em),
// the widest of those. Without kerning, which only narrows a text of this face.
double bold_text_width(std::string_view text, double px);

// A text of `chars` characters of `char_width` px at (x, y), anchored at its start, middle or end
// (anchor 0, 1 or 2), reaching `ascent` above the baseline and `descent` below it.
TextBox text_box(double x, double y, int anchor, size_t chars, double char_width, double ascent, double descent);

}  // namespace qz::fig
