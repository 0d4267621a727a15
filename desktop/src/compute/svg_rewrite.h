#pragma once
// Rewrites of a figure's SVG text before it is rasterised: geometry numbers limited so that no
// value beyond +-100000 reaches the rasteriser, long straight-line paths cut to a window around
// the drawing, and the style sheet's greys lightened for the dark theme.
#include <string>
#include <string_view>

namespace vornik {

inline constexpr double kNumberLimit = 100000.0;
inline constexpr double kClipThreshold = 3000.0;
// The 520 x 340 drawing area widened by 4000 on every side.
inline constexpr double kClipMinX = -4000.0, kClipMaxX = 4520.0;
inline constexpr double kClipMinY = -4000.0, kClipMaxY = 4340.0;

// One forward scan over the raw text: the values of d, x, y, r, cx, cy, x1, y1, x2, y2, rx, ry,
// width, height and points (each after a plain space) are rewritten, everything else copied.
std::string rewrite_svg_attributes(std::string_view svg);
// A d value: a plain M/L polyline with a coordinate beyond the threshold is clipped to the
// window; any other path only has its numbers clamped.
std::string clip_path_data(std::string_view value);
// Every number token of the value limited to +-100000 (infinite ones written 0).
std::string clamp_numbers(std::string_view value);
// Writes a pending number token to the output, clamped, and empties it.
void push_clamped_number(std::string& token, std::string& out);
// Fixed notation with two decimals, trailing zeros and point removed ("3", "2.5", "-0").
std::string format_coordinate(double x);
// The dark theme's colours in place of the style sheet's text colours, its grey of lines and the
// page colour of the texts' halo.
std::string recolour_dark(std::string svg);

}  // namespace vornik
