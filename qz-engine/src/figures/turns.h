#pragma once
// Where a sampled curve may still be drawn off the true one, and where to sample it next. A curve
// drawn through samples at fixed steps cuts the corner into a plateau, runs straight down a steep
// end, draws a step as a ramp and steps over a narrow peak. Held to the plot it is drawn in, each
// sample is compared with the chord of its two neighbours (the midpoint test): where it stands off
// that chord, the curve bends or jumps there, and both intervals beside it are halved; where one
// sample has a value to draw and its neighbour none, the interval between them is halved until
// the boundary lies within a pixel. Halving stops at an interval narrower than half a pixel: a
// jump, which no sampling closes, is then drawn as a step within its pixel column.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace qz::fig {

// The plot a curve will be drawn in, as far as the samples tell: the swept range (a logarithmic x
// axis, or an integer input whose samples are whole numbers) and the value axis the line plot
// draws of the values (logarithmic when they span more than its ratio; on a linear one a few far
// out are left beyond it), margins included.
struct CurveFrame {
  double x_lo = 0.0, x_hi = 1.0;
  bool x_log = false;
  bool x_whole = false;
  double y_lo = 0.0, y_hi = 1.0;
  bool y_log = false;

  // Pixels between two values along each axis of the plot area (408 by 234 pixels).
  double x_pixels(double a, double b) const;
  double y_pixels(double a, double b) const;
  // Pixels from the left edge of the plot area, and up from its bottom edge.
  double x_position(double v) const;
  double y_position(double v) const;
  // Whether a value can be drawn: any finite value, on a logarithmic axis a positive one.
  bool drawable(double v) const;
};

// The frame of samples at xs (ascending) with the values of each series (absent where a sample
// has none) and the marked point, which the value axis holds as well; y_log_ratio is the ratio of
// values above which the plot's value axis is logarithmic.
CurveFrame curve_frame(const std::vector<double>& xs, const std::vector<std::vector<std::optional<double>>>& series,
                       bool x_log, bool x_whole, double y_log_ratio,
                       std::optional<std::pair<double, double>> marker = std::nullopt);

// An interval between two samples not yet drawn within a pixel of the true curve: where to sample
// it next (its midpoint; on a logarithmic axis the geometric mean, on a whole axis a whole number
// strictly inside), and how far in pixels the drawn curve may be off there.
struct OpenInterval {
  double probe = 0.0;
  double reach = 0.0;
};

// The open intervals of one series sampled at xs (ascending), the furthest off first (reach: how
// far off in pixels). A sample half a pixel or more off the chord of its neighbours opens both
// intervals beside it, or only the one that jumps (steps many times what the slopes beside it
// climb over its width). Where the lines of the curve's two sides meet inside an interval beyond
// its chord (a corner, a V), or a sample stands above or below both neighbours climbing alike on
// both sides (a peak, a cusp), the interval is open down to a hundredth of a pixel. An interval
// from a value to none (no answer, a value that means none, one a logarithmic axis cannot draw),
// or across zero steeper than the line plot draws, is open while half a pixel wide or more. No
// other interval narrower than half a pixel is open.
std::vector<OpenInterval> open_intervals(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                                         const CurveFrame& frame);

}  // namespace qz::fig
