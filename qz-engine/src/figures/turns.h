#pragma once
// Where a sampled curve may still be drawn off the true one, and where to sample it next. A curve
// drawn through samples at fixed steps cuts the corner into a plateau, runs straight down a steep
// end, draws a step as a ramp, steps over a narrow peak and aliases a sawtooth. Held to the plot it
// is drawn in, each sample is compared with the chord of its two neighbours (the midpoint test):
// where the curve bends at both ends of an interval, the line drawn over it stands off the curve
// and it is halved; where one sample has a value to draw and its neighbour none, the interval
// between them is halved until the boundary lies within half a pixel; where the answer changes its
// formula (a count steps), the interval is halved until it is narrower than a pixel. A jump, which
// no sampling closes, is then drawn as a step within its pixel column, its riser reaching as far
// as the curve on either side would.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "figures/plots.h"

namespace qz::fig {

// The plot a curve will be drawn in, as far as the samples tell: the swept range (a logarithmic x
// axis, or an integer input whose samples are whole numbers) and the value axis the line plot
// draws of the values (logarithmic when they span more than its ratio; on a linear one a few far
// out are left beyond it, unless the samples are whole numbers, each drawn as a point of its
// own), margins included.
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
  // The value at a height in pixels up from the bottom, the inverse of y_position.
  double y_value(double p) const;
  // The swept value at a position in pixels from the left edge, the inverse of x_position.
  double x_value(double p) const;
  // The middle of the swept values a and b as the axis draws them.
  double middle(double a, double b) const;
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
// strictly inside), how far in pixels the drawn curve may be off there, and which interval it is
// (from sample i to i + 1): a curve is drawn as a line only over intervals that are not open.
struct OpenInterval {
  double probe = 0.0;
  double reach = 0.0;
  size_t i = 0;
  // Drawn as a line all the same: what opens it stands that line less than a pixel off the curve
  // (a gentle bend, one bounded by its sides' lines, or one growing steadily one way, bounded by
  // the bend at the far sample on the side it grows to).
  bool line_kept = false;
  // A jump between sides that climb alike: the intervals beside it are read from their own sides.
  bool jump = false;
};

// The open intervals of one series sampled at xs (ascending), the furthest off first (reach: how
// far off in pixels). An interval whose line stands a quarter of a pixel or more off the curve, as
// the bends measured at its two ends tell (their geometric mean; at the end of a stretch, its
// inner end; a stretch of two samples tells nothing and is halved), is open down to a hundredth
// of a pixel (a jump, while a pixel wide or more), and every interval wider than about five pixels
// is open, last of all. An end that does not bend, beside one whose bend carries on past it, may
// be where the curve turns from bending one way to the other: the interval then counts half that
// bend. A jump is also open while a side climbs a pixel or more across it. Where the lines of
// the curve's two sides meet inside an interval off its chord (a corner, a V; between the chord's
// ends, a corner of a curve that climbs on, which stands off the chord by no more than the lines
// do within the plot, where it bends one way only), or a sample
// stands above or below both neighbours climbing alike on both sides (a peak, a cusp), the
// interval is open down to a hundredth of a pixel, and so is a jump whose riser cannot yet be
// drawn to where each side's curve would take it. An interval from a value to none (no answer, a
// value that means none, one a logarithmic axis cannot draw), or across zero steeper than the
// line plot draws, is open while half a pixel wide or more.
//
// changed[i] says that a whole-number output of the answer changes between samples i and i + 1:
// the answer takes another case of its formula there (another count of components, of servers),
// so the curve may jump anywhere inside, even where both ends read alike, as a sawtooth does when
// the samples alias its teeth. Such an interval is open while a pixel wide or more; a turn beside
// it is taken as the change, and no corner is drawn from a line across it. A pole located within
// a pixel (poles below) is not open: it is drawn as a gap, which no sample inside makes truer.
std::vector<OpenInterval> open_intervals(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                                         const CurveFrame& frame, const std::vector<bool>& changed = {});

// The intervals (from sample i to i + 1) a curve is not drawn across: those open (but for those
// whose line is kept), those beside an open one, and those across a pole (poles below: no line
// joins its two sides). An interval's bends and sides are read from the samples beside it; beside
// an interval still open those lie too far off to tell how the curve runs up to this one (a turn or
// a corner between them bends its ends as well), and its line is not known to be true either.
// Beside a jump they are read from the interval's own side, which the jump does not bend: a
// sawtooth's tooth is drawn up to the jump, which is never joined.
std::vector<bool> undrawn_intervals(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                                    const CurveFrame& frame, const std::vector<bool>& changed = {});

// A pole located between two samples with values (left and right, only samples without a value
// between them) less than a pixel apart. The value steps across them against the way the curve
// runs on both sides (down on both sides and up across, or the reverse), and on one side at least
// it runs off inside the place: that side's three samples nearest it, taken as on a curve
// alpha + beta / (x - c), put c there (within the place's width); and its value there lies far
// beyond those the curve takes away from the place (further from them than they spread). Both in
// the values or both in their logarithms (a value running off to 0). A sawtooth's tooth drops
// against the way its sides climb too, but its sides climb alike up to the drop; a square root's
// foot is as steep as a pole's side, but its value stays among the others. Only the swept
// positions of the frame are read: whether a place is a pole does not depend on the value axis.
// Away from a pole: a fortieth of the plot's width or more, the sweep's first steps apart.
inline constexpr double kPoleReach = 408.0 / 40;
//
// A pole at an end of the curve (edge_pole) counts as well, but on an axis of whole numbers, whose
// every value is a point held within the value axis: there left and right are the end's sample
// and the sample without a value beyond it (the end's alone where there is none: the pole lies
// past the sweep's end).
struct Pole {
  size_t left = 0, right = 0;
  bool edge = false;
};
std::vector<Pole> poles(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                        const CurveFrame& frame);
// at: the samples with a finite value, ascending; side -1 the first end, +1 the last.
std::optional<Pole> edge_pole(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                              const CurveFrame& frame, const std::vector<size_t>& at, int side);

// An interval (from sample i to i + 1, both with values to draw) narrower than a pixel across
// which the curve jumps: its values stand a pixel or more apart, more than the curve on either
// side climbs over that width. It is drawn as a step at its middle x: level with each end up to
// it, then a riser through the values of `riser` in order, from sample i's to sample i + 1's.
// Where the jump lies inside the interval is not known, so the riser also reaches the values the
// curve on each side, continued over the whole interval, would take: the top of a tooth just
// before its drop, the foot of the next just after it.
struct DrawnStep {
  size_t i = 0;
  double x = 0.0;
  std::vector<double> riser;
};

// The steps of one series sampled at xs (ascending); changed as for open_intervals (a side across
// a change of formula is not continued). An axis of whole numbers has no places between its
// samples, and no steps.
std::vector<DrawnStep> drawn_steps(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                                   const CurveFrame& frame, const std::vector<bool>& changed = {});

// Teeth narrower than a pixel. teeth[i] says how many times the answer changes its formula between
// samples i and i + 1 (how far a whole-number output of it moves: the components, the servers).
// Where it changes as often as every pixel or more, each tooth rises and drops within a pixel
// column: no line through the samples tells how the curve runs, and a line drawn across them
// crosses teeth (samples that alias the teeth may even lie on a smooth curve). A run of intervals
// the teeth fill (each holds pieces of teeth, one more than its changes, narrower than a pixel on
// average, or is itself narrower than a pixel), from a change to a change, four pixels wide or
// more, that changes at least once a pixel across its width (a run that reaches on into wider teeth
// cut back, its sparser end first, to where it does), is drawn, where the teeth show (teeth_show), as
// the band the teeth fill: in each pixel column that holds samples a riser through their values and
// from the band's foot to its top once those are read, joined along the band's edges to the next; a
// column without one is left undrawn, unless the band changes kBandTeeth times a pixel or more and
// the columns on both sides hold samples.

// Whether the samples show teeth where the count steps: a step at a change located within a
// pixel, two samples beside a change that stand above or below both neighbours by more than a
// pixel, or samples that alias the teeth slipping a piece of a tooth (across intervals no wider
// than those beside them, the count stepping once a pixel or more, the value moving either way
// many times what the sides climb). Samples on a smooth curve across its changes are a curve that only reports a count (a
// sample size's unrounded value): it is drawn as a curve.
bool teeth_show(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys, const CurveFrame& frame,
                const std::vector<double>& teeth);

struct ToothBand {
  struct Column {
    double x = 0.0, lo = 0.0, hi = 0.0;
    bool drawn = false;  // a sample lies in the column
  };
  size_t first = 0, last = 0;  // the samples the band runs between
  std::vector<Column> columns;
  // kBandTeeth changes a pixel or more: a column without a sample, flanked by columns with one, is
  // drawn through theirs.
  bool fine = false;
  // The band's foot and top, read at jumps located until their sides settle, widen each drawn
  // column's riser from the foot to the top; until then these intervals are halved next.
  std::vector<size_t> unsettled;
};
std::vector<ToothBand> tooth_bands(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                                   const CurveFrame& frame, const std::vector<double>& teeth);

// Where a sweep samples one series next: its open intervals (open_intervals, reading a change of
// formula where teeth[i] is not 0), but for those inside a band of teeth (tooth_bands) whose
// samples lie two pixels apart or less: a sample there draws nothing new of the band; and the
// middle of each pixel column of a band that holds no sample, which is drawn only once sampled. In
// a fine band every interval is left to its columns, and of a run of columns left undrawn every
// second one is sampled, which draws the others between.
// The intervals a pixel wide or more first, then those narrower; each the furthest off first: a
// curve is drawn across the whole range, every tooth between its jumps, before a jump's riser is
// closed in on to its tooth's end within the jump's pixel column.
std::vector<OpenInterval> sampled_next(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                                       const CurveFrame& frame, const std::vector<double>& teeth);

// The intervals a series is not drawn across (undrawn_intervals, reading a change of formula where
// teeth[i] is not 0, and where the teeth show every change a pixel wide or more), but for those a
// band of teeth stands for.
std::vector<bool> drawn_gaps(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                             const CurveFrame& frame, const std::vector<double>& teeth);

// Where a sweep's solves ran out with a jump located within its pixel column but the tooth's far
// end beside it not closed in on (a service level that plunges a hundred pixels within a pixel of
// each added server): the samples about the change from `first` to `last`, each within half a
// pixel of its middle `x`, that still leave an interval open. Drawn as a riser at x from the
// lowest to the highest of their values (lo, hi), the pen lifted on either side, it reaches what
// was solved in its column, not the top or foot the curve takes between them: the caption names
// each.
struct UnlocatedJump {
  size_t first = 0, last = 0;
  double x = 0.0, lo = 0.0, hi = 0.0;
};
std::vector<UnlocatedJump> unlocated_jumps(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                                           const CurveFrame& frame, const std::vector<double>& teeth);

// The points one series is drawn through: each sample (off[i]: running off towards a pole), the
// pen lifted across each interval gap marks, a step's riser across a jump narrower than a pixel,
// and the band of teeth narrower than a pixel (tooth_bands), which stands for the samples inside it.
std::vector<PlotPoint> drawn_points(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                                    const CurveFrame& frame, const std::vector<bool>& gap,
                                    const std::vector<double>& teeth, const std::vector<bool>& off = {},
                                    const std::vector<UnlocatedJump>& unlocated = {});

}  // namespace qz::fig
