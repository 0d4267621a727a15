#pragma once
// Where a sampled curve turns, and where to sample it next so that the drawn curve reaches each
// turn. Samples at fixed steps step over a narrow peak or a corner (a capability index against
// the process mean peaks sharply at the target): the sample that stands above (or below) both its
// neighbours brackets a true extreme between them, and halving the two intervals beside it closes
// in on that extreme the way a bisection closes in on a root.
#include <cstddef>
#include <optional>
#include <vector>

namespace qz::fig {

// The plot a curve will be drawn in, as far as the samples tell: the swept range (a logarithmic x
// axis, or an integer input whose samples are whole numbers) and the range of every value drawn
// with it, on a logarithmic y axis when its values span more than the line plots' ratio.
struct CurveFrame {
  double x_lo = 0.0, x_hi = 1.0;
  bool x_log = false;
  bool x_whole = false;
  double y_lo = 0.0, y_hi = 1.0;
  bool y_log = false;

  // Pixels between two values along each axis of the plot area (408 by 234 pixels, less the
  // margins the value axis adds).
  double x_pixels(double a, double b) const;
  double y_pixels(double a, double b) const;
};

// The frame of samples at xs (ascending) with the values of each series (absent where a sample
// has none); y_log_ratio is the ratio of values above which the plot's value axis is logarithmic.
CurveFrame curve_frame(const std::vector<double>& xs, const std::vector<std::vector<std::optional<double>>>& series,
                       bool x_log, bool x_whole, double y_log_ratio);

// A turn not yet reached: the sample at index i of xs stands above or below both neighbours, and
// the values at the midpoints of the intervals beside it, not yet sampled, may stand further out.
struct Turn {
  size_t index = 0;
  // How far out it stands, in y pixels: a peak above the least value, a trough below the
  // greatest. The curve's highest peak and lowest trough come first.
  double reach = 0.0;
  std::vector<double> probes;
};

// The turns of one series whose drawn extreme may still miss the true one by a pixel or more. A
// turn is a run of equal values whose two neighbours both lie below it (a peak) or both above (a
// trough); a step of a staircase is none. A lone sample is open until both steps to its neighbours
// are below half a y pixel (a smooth peak is then within a pixel of its top, a corner within its
// slope's half pixel) or its interval is a hundredth of an x pixel (a jump, which no sampling
// closes); two equal samples may hide the extreme between them; from three on the value is
// reached and only the plateau's edges are sampled until each lies within an x pixel. The turns
// that reach furthest come first. The midpoint of a logarithmic axis is the geometric mean, of a whole axis a
// whole number strictly inside.
std::vector<Turn> open_turns(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                             const CurveFrame& frame);

}  // namespace qz::fig
