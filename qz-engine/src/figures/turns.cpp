#include "figures/turns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "figures/axis_range.h"

namespace qz::fig {

namespace {

// The plot area's size.
constexpr double kPlotWidth = 408.0, kPlotHeight = 234.0;

// All in pixels. A step or a turn of less than half a pixel is none.
constexpr double kStraight = 0.5;
// A line drawn this far off a smoothly bending curve is halved (a quarter of a pixel: where the
// bend is not smooth, a corner say, the estimate falls short of the truth).
constexpr double kOffLine = 0.25;
// A jump's riser joins the answers on each side of it; the jump is closed in on while where the
// curve on each side, continued across the jump, reaches is in doubt by an eighth of a pixel or more
constexpr double kRiserDoubt = 0.125;
// and while a side climbs this far across it: the riser reaches no further off the curve.
constexpr double kRiserClimb = 1.0;
// Where the curve begins or ends beside no answer, or crosses a pole, is located to half a pixel.
constexpr double kNarrowest = 0.5;
// A jump is not halved below a pixel: a jump that narrow is drawn as a step at its middle
// (drawn_steps), true within its column.
constexpr double kNarrowestStep = 1.0;
// A bend is halved below a pixel while the line still stands off it: on a steep stretch the line
// between two samples a fraction of a pixel apart can stand pixels above or below the curve.
constexpr double kNarrowestBend = 0.01;
// The widest interval drawn as a line at all (the plot's width over 40 samples, and some), and
// what a wider one counts as off per pixel of its width when its bends tell nothing more (below
// any bend seen, so that the bends are closed in on first).
constexpr double kWidestLine = 5.25;
constexpr double kWideReach = 0.01;
// A turn or a corner inside an interval is closed in on down to a hundredth of a pixel: a narrow
// peak, or a trough a log axis draws as a deep cusp, still climbs a pixel within half of one.
constexpr double kNarrowestAtTurn = 0.01;
// The step across zero, as a part of the plot's height, at which the line plot lifts its pen.
constexpr double kPoleStep = 0.6;
// A line the refinement would still halve is drawn all the same where what opens it stands it off
// the curve by less than a pixel, the refinement closing in on a quarter of one, and the bend holds
// steady over the samples about the interval (each within kSteadyBend of the others, so that the
// estimate from them is the bend between them too): a curve bending one way only whose sides'
// lines bound it within a pixel of the chord, or a bend estimated at under a pixel.
constexpr double kDrawnBound = 1.0, kDrawnBend = 1.0, kSteadyBend = 1.5;
// A line on a tooth's steep stretch is drawn once it stands this far across the curve (off the
// line measured at right angles to it), beyond what is drawn true upright, or less: on a line
// climbing s pixels a pixel, s / 10 pixels upright, what the answer takes a tenth of a pixel to
// either side.
constexpr double kOffAcross = 0.1;
// A tooth: the stretch between two changes of formula this many pixels apart or less.
constexpr double kToothWidth = 48.0;
// A sample this close to the chord of its neighbours, in pixels, stands on it: no rounding of a
// curve that bends shows so little over the sweep's spacing.
constexpr double kExactlyStraight = 1e-6;
// Slopes within this factor of each other climb alike; a step this many times what the slopes
// beside it climb over its width is a jump.
constexpr double kLikeSlopes = 4.0;
// The fewest changes of formula a band of teeth holds, and the fewest pixels it spans: two or three
// narrow teeth, or one jump of a count by several, are steps, each drawn at its own place.
constexpr double kBandTeeth = 4.0;
// A band of teeth is sampled until its samples lie this many pixels apart: enough to read its edges.
constexpr double kBandSpacing = 2.0;
// How far off a column of a band left blank counts: a pixel, as a jump's riser not yet located.
constexpr double kBlankColumn = 1.0;
// A band's foot and top are read at a jump whose sides each moved this many pixels or less over
// their last step towards it, the jump no wider than those steps: what the teeth reach there.
constexpr double kEdgeSettled = 0.5;
// Foot and top read at two places are joined by a line where, read again between them, they lie
// this close to it; a stretch narrower than kEdgeStretch pixels is joined without. A band's
// stretch is halved kEdgeHalvings times at most: foot and top that are still not straight then
// (teeth whose density and height change across the band) are not read, and each column's riser
// stays what was sampled in it, the solves left to the rest of the curve.
constexpr double kEdgeStraight = 0.5, kEdgeStretch = 8.0;
constexpr int kEdgeHalvings = 2;
// A jump is halved no closer than this, in pixels: what its sides reach then is taken as settled.
constexpr double kEdgeNarrowest = 1e-7;

double position(double v, double lo, double hi, bool log) {
  if (log) return (std::log10(v) - std::log10(lo)) / (std::log10(hi) - std::log10(lo));
  return (v - lo) / (hi - lo);
}


// One series' samples in the plot's pixels, with what is found open between them.
struct Samples {
  size_t n = 0;
  std::vector<bool> drawn;
  // Far beyond the plot area a curve is clipped: it bends there at no pixel of the plot (py). Where
  // the lines of a curve's two sides meet takes them unclipped (raw): a corner beside a drop far
  // out of the plot lies where the drop's own slope puts it.
  std::vector<double> px, py, raw;
  // How far off each interval (from sample i to i + 1) may be drawn (below 0 it is drawn true),
  // and the narrowest it is halved to; whether a line is drawn across it while it is open (what
  // opens it stands the line off by less than a pixel).
  std::vector<double> reach, narrowest;
  std::vector<bool> line_kept;
  // Whether a whole-number output of the answer changes across each interval (the answer takes
  // another case of its formula inside); all false when the caller knows none.
  std::vector<bool> changed;

  // How far sample j stands off the chord of its neighbours, and that over the product of its
  // distances to them: half the curve's bend there (infinite where it has no two neighbours drawn).
  double off_chord(size_t j) const {
    if (j == 0 || j + 1 >= n || !all_drawn(j - 1, j + 1)) return INFINITY;
    const double d1 = px[j] - px[j - 1], d2 = px[j + 1] - px[j];
    if (!(d1 > 0) || !(d2 > 0)) return INFINITY;
    return std::fabs(py[j] - (py[j - 1] + d1 / (d1 + d2) * (py[j + 1] - py[j - 1])));
  }
  double bend_at(size_t j) const {
    const double off = off_chord(j);
    return std::isfinite(off) ? 2 * off / ((px[j] - px[j - 1]) * (px[j + 1] - px[j])) : INFINITY;
  }
  // Whether interval k beside the jump at interval i runs on as its own side does: the sample at
  // its far end stands on the chord of its neighbours (within half a pixel), or bends no more than
  // kLikeSlopes times the next sample out. A sample at the jump with a value of its own between
  // its sides (a signal that reads -4, 0 at one point and +4) stands off that chord by its step.
  bool runs_on_beside(size_t k, size_t i) const {
    const size_t far = k > i ? k + 1 : k, next = k > i ? k + 2 : (k > 0 ? k - 1 : n);
    if (next >= n) return false;
    if (off_chord(far) < kStraight) return true;
    const double b = bend_at(far), b_next = bend_at(next);
    return std::isfinite(b) && std::isfinite(b_next) && b <= kLikeSlopes * b_next;
  }
  // Whether the bends measured at the samples about interval i (two or more of the four from
  // sample i - 1 to i + 2, each on a chord across no jump) hold steady: each within kSteadyBend of
  // the others, none nothing (two halves of a jump lined up bend at one sample and not the next).
  bool steady(size_t i) const {
    if (jumps(i)) return false;
    double lo = INFINITY, hi = 0.0;
    size_t known = 0;
    for (size_t j = i > 0 ? i - 1 : 0; j <= i + 2 && j + 1 < n; ++j) {
      const double b = bend_at(j);
      if (j == 0 || !std::isfinite(b) || jumps(j - 1) || jumps(j)) continue;
      lo = std::min(lo, b);
      hi = std::max(hi, b);
      ++known;
    }
    return known >= 2 && lo > 0 && hi <= kSteadyBend * lo;
  }
  // Whether interval i lies on a tooth: a jump where the formula changes on either side of it
  // within kToothWidth pixels (or the end of the range, on one side), and no change across it. A
  // curve whose changes only bend it (a corner where a stock level steps) is no sawtooth.
  bool on_a_tooth(size_t i) const {
    if (changed[i]) return false;
    bool left = false, right = false, left_end = true, right_end = true;
    for (size_t k = i; k-- > 0 && !left;) {
      if (px[i] - px[k] > kToothWidth) { left_end = false; break; }
      left = jumps_at_change(k);
    }
    for (size_t k = i + 1; k + 1 < n && !right; ++k) {
      if (px[k] - px[i + 1] > kToothWidth) { right_end = false; break; }
      right = jumps_at_change(k);
    }
    return (left && right) || (left && right_end) || (left_end && right);
  }
  // Whether the line over interval i, standing off pixels off the curve upright, is true on a
  // tooth judged across the curve: beyond what is true upright (kOffLine), off times the line's
  // run over its length, within kOffAcross.
  bool true_across(size_t i, double off) const {
    const double w = px[i + 1] - px[i];
    return (off - kOffLine) * w < kOffAcross * std::hypot(w, py[i + 1] - py[i]) && on_a_tooth(i);
  }
  // How far the line over interval i may stand off a curve whose bend grows steadily one way (an
  // end that steepens into its jump, frac^8): the bends at samples i - 1 to i + 2, on one formula,
  // of one sign and each at least the one before it (or each at most), bound the curve's bend over
  // the interval by the one at the far sample on the side it grows to, which spans past the
  // interval; the line stands off such a curve by at most that bend times the width squared over 8.
  // Infinite where the bends do not grow so.
  double growing_bend_off(size_t i) const {
    if (i < 2 || i + 4 > n) return INFINITY;
    for (size_t k = i - 2; k <= i + 2; ++k)
      if (changed[k] || jumps(k)) return INFINITY;
    double b[4];
    for (size_t k = 0; k < 4; ++k) {
      const size_t j = i - 1 + k;
      if (!all_drawn(j - 1, j + 1)) return INFINITY;
      const double d1 = px[j] - px[j - 1], d2 = px[j + 1] - px[j];
      if (!(d1 > 0) || !(d2 > 0)) return INFINITY;
      // Signed: above the chord of its neighbours or below.
      b[k] = 2 * (py[j] - (py[j - 1] + d1 / (d1 + d2) * (py[j + 1] - py[j - 1]))) / (d1 * d2);
      if (!std::isfinite(b[k]) || (k > 0 && b[k] * b[0] <= 0)) return INFINITY;
    }
    bool grows = true, shrinks = true;
    for (size_t k = 1; k < 4; ++k) {
      grows = grows && std::fabs(b[k - 1]) <= std::fabs(b[k]);
      shrinks = shrinks && std::fabs(b[k - 1]) >= std::fabs(b[k]);
    }
    if (!grows && !shrinks) return INFINITY;
    const double w = px[i + 1] - px[i];
    return std::fabs(grows ? b[3] : b[0]) * w * w / 8;
  }
  bool all_drawn(size_t from, size_t to) const {
    for (size_t i = from; i <= to; ++i)
      if (!drawn[i]) return false;
    return true;
  }
  // Across a change of formula, a step the curve on neither side could climb over the interval's
  // width (with half a pixel to spare): a jump, which the change's own rule locates to a pixel,
  // not a corner or an extreme to close in on. A side across a change too tells no slope: with
  // no side to tell, the step is taken as a jump.
  bool jumps_at_change(size_t i) const { return changed[i] && jumps(i); }
  // The same test where the formula is one: both sides must tell (a peak's far side is no jump for
  // want of a slope beyond), and the step is many times what they climb.
  bool jumps(size_t i) const {
    if (!all_drawn(i, i + 1)) return false;
    if (!changed[i] && !(i > 0 && i + 2 < n && all_drawn(i - 1, i + 2) && !changed[i - 1] && !changed[i + 1]))
      return false;
    const double w = px[i + 1] - px[i];
    double slope = -1.0;
    if (i > 0 && drawn[i - 1] && !changed[i - 1] && px[i] > px[i - 1])
      slope = std::max(slope, std::fabs(py[i] - py[i - 1]) / (px[i] - px[i - 1]));
    if (i + 2 < n && drawn[i + 2] && !changed[i + 1] && px[i + 2] > px[i + 1])
      slope = std::max(slope, std::fabs(py[i + 2] - py[i + 1]) / (px[i + 2] - px[i + 1]));
    // Within one formula, many times what the sides climb: a steep stretch of a smooth curve
    // between gentler ones is no jump.
    const double climb = changed[i] ? slope * w : kLikeSlopes * slope * w;
    return slope < 0 || std::fabs(py[i + 1] - py[i]) > climb + kStraight;
  }
  // The curve on one side of interval i continued across it to the far end (in pixels up from the
  // bottom): from sample i (side -1) or sample i + 1 (side +1), through the line of that sample
  // and the next one away on the same piece, bent by the parabola through a third where there is
  // one. Also how far the line and the parabola differ there, what the continuation may be off
  // by (with no third sample, all the line climbs), and the line bent three times as far: a curve
  // that bends harder towards the jump (a square root's foot) goes beyond the parabola. Nothing
  // where the side has no second sample of the same piece.
  struct Continued {
    double py = 0.0, doubt = 0.0, further = 0.0;
  };
  std::optional<Continued> continued(size_t i, int side) const {
    // k0 the sample beside the interval, k1 and k2 further out; x the far end.
    const bool left = side < 0;
    const size_t k0 = left ? i : i + 1;
    auto step_out = [&](size_t k) -> std::optional<size_t> {
      if (left ? k == 0 : k + 1 >= n) return std::nullopt;
      const size_t next = left ? k - 1 : k + 1;
      const size_t interval = left ? next : k;
      if (!drawn[next] || changed[interval] || px[next] == px[k]) return std::nullopt;
      return next;
    };
    const std::optional<size_t> k1 = step_out(k0);
    if (!k1) return std::nullopt;
    const double x = left ? px[i + 1] : px[i];
    const double x0 = px[k0], x1 = px[*k1];
    const double line = py[k0] + (py[*k1] - py[k0]) * (x - x0) / (x1 - x0);
    // Two samples only: the line is all there is, in doubt by as much as it climbs.
    Continued c{line, std::fabs(line - py[k0]), line};
    if (const std::optional<size_t> k2 = step_out(*k1)) {
      const double x2 = px[*k2];
      // Newton's form through the three samples.
      const double d01 = (py[*k1] - py[k0]) / (x1 - x0), d12 = (py[*k2] - py[*k1]) / (x2 - x1);
      const double bend = (d12 - d01) / (x2 - x0) * (x - x0) * (x - x1);
      if (std::isfinite(bend)) c = {line + bend, std::fabs(bend), line + 3 * bend};
    }
    return c;
  }
  // Whether interval i is drawn as a step: a steep climb, a peak or a corner is drawn from sample
  // to sample; only a jump is a step. Nor is it known to be a jump where no side can be continued
  // across it (every neighbouring interval changes formula too: a count that steps at every
  // sample), or where the curve on one side, continued with its bend, reaches the far sample (a
  // steep end growing steeper, or a lone value between two jumps): a tread there would stand off a
  // curve that only climbs.
  bool step_known(size_t i) const {
    if (!all_drawn(i, i + 1) || std::fabs(py[i + 1] - py[i]) < 2 * kStraight || !jumps(i)) return false;
    bool known = false, reached = false;
    for (int side : {-1, 1})
      if (std::optional<Continued> c = continued(i, side)) {
        known = true;
        const double far = side < 0 ? py[i + 1] : py[i];
        reached |= far >= std::min(c->py, c->further) - kStraight && far <= std::max(c->py, c->further) + kStraight;
      }
    return known && !reached;
  }
  // Interval i open by off pixels down to a width of least pixels; below kept pixels off, its line
  // is still drawn.
  void open(size_t i, double off, double least, double kept = 0.0) {
    if (std::isnan(off)) off = INFINITY;  // a span past the largest double
    reach[i] = std::max(reach[i], off);
    narrowest[i] = std::min(narrowest[i], least);
    if (!(off < kept)) line_kept[i] = false;
  }
};

// A sample that bends alone, its neighbours on either side bending far less: a corner at the
// sample itself, or a jump whose two sides the samples happen to meet on one line (a value that
// steps from -4 through 0 at one point to +4, sampled evenly about that point, reads as a ramp
// between two corners). Only a sample inside tells which: the intervals on both sides are halved
// until they are narrower than half a pixel, where a line is drawn true either way (a corner's
// side, or a line within half a pixel of the jump).
void open_lone_bends(Samples& s, const std::vector<double>& bend) {
  for (size_t j = 2; j + 2 < s.n; ++j) {
    if (!std::isfinite(bend[j]) || !std::isfinite(bend[j - 1]) || !std::isfinite(bend[j + 1])) continue;
    if (!(bend[j - 1] * kLikeSlopes < bend[j] && bend[j + 1] * kLikeSlopes < bend[j])) continue;
    const double d1 = s.px[j] - s.px[j - 1], d2 = s.px[j + 1] - s.px[j];
    const double off = bend[j] * d1 * d2 / 2;
    if (!(off >= kStraight)) continue;
    s.open(j - 1, off, kNarrowest);
    s.open(j, off, kNarrowest);
  }
}

// The midpoint test, made a measure of bending: how far each sample stands off the chord of its
// neighbours, over the product of its distances to them, is half the curve's bend there. The line
// drawn over an interval stands off a curve bending like that by an eighth of the bend times the
// interval's width squared. An interval is drawn off where the curve bends at both its ends: a
// bend shows at the samples on either side of it. Where only one end bends, the bend lies beyond
// the other end (a jump beside a smooth stretch, a corner at the sample itself), and halving this
// interval draws nothing truer. The first and last samples of a run of drawn ones have no chord:
// their intervals go by the inner end alone, and so does the end beside a jump, which stands off
// its chord for the jump.
void open_bends(Samples& s) {
  std::vector<double> bend(s.n, INFINITY);
  for (size_t j = 1; j + 1 < s.n; ++j) bend[j] = s.bend_at(j);
  for (size_t i = 0; i + 1 < s.n; ++i) {
    if (!s.all_drawn(i, i + 1)) continue;
    const double left = i > 0 && s.jumps(i - 1) ? INFINITY : bend[i];
    const double right = i + 2 < s.n && s.jumps(i + 1) ? INFINITY : bend[i + 1];
    const double w = s.px[i + 1] - s.px[i];
    // Samples far apart tell nothing of the corners between them, wherever the answer takes
    // another case: such an interval is closed in on until it is no wider than the sweep's first
    // samples are apart with a budget that draws a whole figure.
    if (w > kWidestLine) s.open(i, kWideReach * w, kWidestLine);
    // Neither end tells how the curve bends (a stretch between two jumps, or a jump and the end of
    // the range, sampled only at its ends): halved until a sample inside tells.
    if (std::isinf(left) && std::isinf(right)) {
      s.open(i, w, kNarrowestStep);
      continue;
    }
    // At the end of a stretch the bend is known only inside: where it grows towards the end, it
    // is taken to grow on as much again. Between two ends that both bend, the bend is taken as
    // their geometric mean: a bend that grows across the interval (a steep S) stands the line off
    // more than its gentler end tells, while a corner at one end, with straight sides, leaves the
    // other end's bend at nothing.
    double known = std::isfinite(left) && std::isfinite(right) ? std::sqrt(left * right) : std::min(left, right);
    if (std::isinf(left) && i + 2 < s.n && std::isfinite(bend[i + 2]) && bend[i + 2] > 0)
      known *= std::max(1.0, bend[i + 1] / bend[i + 2]);
    if (std::isinf(right) && i > 0 && std::isfinite(bend[i - 1]) && bend[i - 1] > 0)
      known *= std::max(1.0, bend[i] / bend[i - 1]);
    // An end that does not bend may be where the curve turns from bending one way to the other
    // (samples even about a rise's middle lie on a line): where the other end's bend carries on
    // past it (the next sample out bends alike, within the factor slopes are alike in), the curve
    // bends across this interval too, growing from nothing there, and stands off its line by
    // about half what that bend would. A corner at a sample bends there alone, and is no such.
    if (std::isfinite(left) && std::isfinite(right)) {
      auto carried = [&](double near, size_t next) {
        if (!(next < s.n) || !std::isfinite(bend[next])) return 0.0;
        if (!(bend[next] >= near / kLikeSlopes && bend[next] <= near * kLikeSlopes)) return 0.0;
        return std::min(near, bend[next]) / 2;
      };
      if (right > left && i + 2 < s.n) known = std::max(known, carried(right, i + 2));
      if (left > right && i > 0) known = std::max(known, carried(left, i - 1));
    }
    const double off = known * w * w / 8;
    // On a tooth's steep stretch the line is judged by how far it stands across the curve: what
    // stands pixels off upright on a line climbing tens of pixels a pixel lies a fraction of one
    // from the curve (kOffAcross), so the solves go to the next tooth instead.
    if (off >= kOffLine && s.true_across(i, off)) continue;
    // A jump stands off any line: it is located to a pixel and drawn as a step there.
    if (off >= kOffLine && std::isfinite(off))
      s.open(i, off, s.jumps(i) ? kNarrowestStep : kNarrowestBend,
             s.growing_bend_off(i) < kDrawnBend ? INFINITY : s.steady(i) ? kDrawnBend : 0.0);
  }
  open_lone_bends(s, bend);
}

// How far, within the plot area, a curve that bends one way only from sample i - 1 to i + 2 may
// stand off the chord from sample i to i + 1. Such a curve lies between the chord and the higher
// (or lower) of the lines of its two sides, each through the two samples on its side extended
// into the interval (the lines meet inside it at x). Both bounds are straight between the places
// where a line meets x or an edge of the plot, so the widest gap between the two, clipped to the
// plot as the drawing is, lies at one of those places.
double gap_within_plot(const Samples& s, size_t i, double sl, double sr, double x) {
  const double x0 = s.px[i], x1 = s.px[i + 1];
  const double chord_slope = (s.raw[i + 1] - s.raw[i]) / (x1 - x0);
  auto chord = [&](double at) { return s.raw[i] + chord_slope * (at - x0); };
  auto side = [&](double at) { return at <= x ? s.raw[i] + sl * (at - x0) : s.raw[i + 1] + sr * (at - x1); };
  struct Line {
    double x, y, slope;
  };
  std::vector<double> at = {x};
  for (double edge : {0.0, kPlotHeight})
    for (const Line& l : {Line{x0, s.raw[i], chord_slope}, Line{x0, s.raw[i], sl}, Line{x1, s.raw[i + 1], sr}})
      if (l.slope != 0) at.push_back(l.x + (edge - l.y) / l.slope);
  double widest = 0.0;
  for (double a : at) {
    if (!(a > x0 && a < x1)) continue;
    const double gap = std::fabs(std::clamp(chord(a), 0.0, kPlotHeight) - std::clamp(side(a), 0.0, kPlotHeight));
    if (std::isfinite(gap)) widest = std::max(widest, gap);
  }
  return widest;
}

// A turn or a corner inside an interval: the lines of the curve's two sides, each through the two
// samples on its side, meet within the interval off its chord. Closed in on until they meet on
// it. Beyond the chord's ends they meet at a turn (a peak, a V); between them, at a corner of a
// curve that climbs on (a steep line into a plateau), where a bend measured at the samples falls
// short of the truth: the curve there bends one way only, and how far it may stand off the chord
// is bounded by how far the lines stand off it within the plot.
void open_corners(Samples& s) {
  for (size_t i = 1; i + 2 < s.n; ++i) {
    if (!s.all_drawn(i - 1, i + 2)) continue;
    // A side across a change of formula, or across a jump, is no line of the curve beside this
    // interval.
    if (s.changed[i - 1] || s.changed[i + 1] || s.jumps(i - 1) || s.jumps(i + 1)) continue;
    const double wl = s.px[i] - s.px[i - 1], wr = s.px[i + 2] - s.px[i + 1];
    if (!(wl > 0) || !(wr > 0) || !(s.px[i + 1] > s.px[i])) continue;
    const double sl = (s.raw[i] - s.raw[i - 1]) / wl, sr = (s.raw[i + 2] - s.raw[i + 1]) / wr;
    if (sl == sr || !std::isfinite(sl) || !std::isfinite(sr)) continue;
    // Left side: raw[i] + sl (x - px[i]); right side: raw[i + 1] + sr (x - px[i + 1]).
    const double x = (s.raw[i + 1] - s.raw[i] + sl * s.px[i] - sr * s.px[i + 1]) / (sl - sr);
    if (!(x > s.px[i] && x < s.px[i + 1])) continue;
    const double y = std::clamp(s.raw[i] + sl * (x - s.px[i]), -kPlotHeight, 2 * kPlotHeight);
    const double chord = s.py[i] + (s.py[i + 1] - s.py[i]) * (x - s.px[i]) / (s.px[i + 1] - s.px[i]);
    const bool beyond = y > std::max(s.py[i], s.py[i + 1]) || y < std::min(s.py[i], s.py[i + 1]);
    const double off = beyond ? std::fabs(y - chord) : gap_within_plot(s, i, sl, sr, x);
    // A corner of a tooth's steep stretch (beyond: a turn, none on a tooth's climb) is judged
    // across the curve, as a bend is.
    if (!beyond && s.true_across(i, off)) continue;
    if (!(off < kStraight) && !s.jumps_at_change(i))
      s.open(i, off, kNarrowestAtTurn,
             beyond ? 0.0 : s.growing_bend_off(i) < kDrawnBend ? INFINITY : s.steady(i) ? kDrawnBound : 0.0);
  }
}

// A sample above (or below) both its neighbours by half a pixel or more, climbing alike on both
// sides: the extreme beside it is closed in on. Beside a jump a sample climbs far more steeply
// across the jump than along its own side; the jump is drawn as a step.
void open_turns(Samples& s) {
  for (size_t j = 1; j + 1 < s.n; ++j) {
    if (!s.all_drawn(j - 1, j + 1)) continue;
    const double dl = s.py[j] - s.py[j - 1], dr = s.py[j] - s.py[j + 1];
    if (!(dl * dr > 0) || std::min(std::fabs(dl), std::fabs(dr)) < kStraight) continue;
    const double sl = std::fabs(dl) / std::max(s.px[j] - s.px[j - 1], 1e-300);
    const double sr = std::fabs(dr) / std::max(s.px[j + 1] - s.px[j], 1e-300);
    if (std::max(sl, sr) > kLikeSlopes * std::min(sl, sr)) continue;
    const double step = std::min(std::fabs(dl), std::fabs(dr));
    // Beside a change of formula on one side only, the extreme is at the change: the smooth side
    // stays as drawn. A jump there is no extreme at all.
    const bool left = s.changed[j - 1], right = s.changed[j];
    if ((left || !right) && !s.jumps_at_change(j - 1)) s.open(j - 1, step, kNarrowestAtTurn);
    if ((right || !left) && !s.jumps_at_change(j)) s.open(j, step, kNarrowestAtTurn);
  }
}

// A line across zero steeper than the line plot draws (a pole, where it lifts its pen): a pole is
// closed in on until it lies within half a pixel, a steep line until it is drawn.
void open_poles(Samples& s, const std::vector<std::optional<double>>& ys) {
  for (size_t i = 0; i + 1 < s.n; ++i)
    // Measured as the line plot measures it, beyond the plot's edges too.
    if (s.all_drawn(i, i + 1) && *ys[i] * *ys[i + 1] < 0 && std::fabs(s.raw[i + 1] - s.raw[i]) > kPoleStep * kPlotHeight)
      s.open(i, std::fabs(s.py[i + 1] - s.py[i]), kNarrowest);
}

// Where the answer changes its formula: open by the interval's width, since the curve may jump
// anywhere inside.
void open_changes(Samples& s) {
  for (size_t i = 0; i + 1 < s.n; ++i)
    if (s.changed[i] && s.all_drawn(i, i + 1)) s.open(i, s.px[i + 1] - s.px[i], kNarrowestStep);
}

// A jump whose riser is drawn to where each side's curve, continued across the interval, reaches:
// open while that is in doubt (a side that bends hard near the jump, or is known by two samples
// only), so that the riser reaches the top of a tooth and the foot of the next within a pixel,
// and while a side climbs a pixel or more across the interval: where in it the jump lies
// is not known, and a side continued to the far end reaches values the curve may never take (a
// service level below its target, where the count steps just as it would fall below). The jump
// is located until neither matters.
void open_jump_ends(Samples& s) {
  for (size_t i = 0; i + 1 < s.n; ++i) {
    if (!s.jumps(i)) continue;
    double doubt = 0.0, climb = 0.0;
    for (int side : {-1, 1})
      if (std::optional<Samples::Continued> c = s.continued(i, side)) {
        doubt = std::max(doubt, c->doubt);
        climb = std::max(climb, std::fabs(c->py - (side < 0 ? s.py[i] : s.py[i + 1])));
      }
    if (doubt >= kRiserDoubt || climb >= kRiserClimb) s.open(i, std::max(doubt, climb), kNarrowestAtTurn);
    // However straight its sides, a jump of a pixel or more is located to a pixel (a line wider
    // than that across it would stand a pixel or more off the tread beside it), and to half a
    // pixel where it cannot be drawn as a step: the line from sample to sample is then true within
    // half a pixel of the jump.
    if (std::fabs(s.py[i + 1] - s.py[i]) >= 2 * kStraight)
      s.open(i, std::fabs(s.py[i + 1] - s.py[i]), s.step_known(i) ? kNarrowestStep : kNarrowest);
  }
}

// Where the curve begins or ends: a value beside none, open by the interval's width.
void open_ends(Samples& s) {
  for (size_t i = 0; i + 1 < s.n; ++i)
    if (s.drawn[i] != s.drawn[i + 1]) s.open(i, s.px[i + 1] - s.px[i], kNarrowest);
}

// The probe of an open interval from a to b, unless it is narrower than `narrowest` pixels: its
// midpoint (on a logarithmic axis the geometric mean, on a whole axis a whole number strictly
// inside).
void push_probe(std::vector<OpenInterval>& out, size_t i, double a, double b, double reach, double narrowest,
                const CurveFrame& frame) {
  if (frame.x_pixels(a, b) < narrowest) return;
  double m = frame.middle(a, b);
  if (frame.x_whole) m = std::round(m);
  if (m > a && m < b) out.push_back({m, reach, i});
}

}  // namespace

double CurveFrame::x_pixels(double a, double b) const {
  if (!(x_hi > x_lo)) return 0.0;
  return std::fabs(position(a, x_lo, x_hi, x_log) - position(b, x_lo, x_hi, x_log)) * kPlotWidth;
}

double CurveFrame::y_pixels(double a, double b) const {
  if (y_log && (!(a > 0) || !(b > 0))) return INFINITY;
  return std::fabs(y_position(a) - y_position(b));
}

double CurveFrame::x_position(double v) const {
  if (!(x_hi > x_lo)) return 0.0;
  return position(v, x_lo, x_hi, x_log) * kPlotWidth;
}

double CurveFrame::y_position(double v) const { return position(v, y_lo, y_hi, y_log) * kPlotHeight; }

double CurveFrame::y_value(double p) const {
  const double t = p / kPlotHeight;
  if (y_log) return std::pow(10.0, std::log10(y_lo) + t * (std::log10(y_hi) - std::log10(y_lo)));
  return y_lo + t * (y_hi - y_lo);
}

double CurveFrame::x_value(double p) const {
  const double t = p / kPlotWidth;
  return x_log ? std::pow(10.0, std::log10(x_lo) + t * (std::log10(x_hi) - std::log10(x_lo))) : x_lo + t * (x_hi - x_lo);
}

double CurveFrame::middle(double a, double b) const {
  return x_log && a > 0 && b > 0 ? std::sqrt(a * b) : a + (b - a) / 2;
}

bool CurveFrame::drawable(double v) const { return std::isfinite(v) && (!y_log || v > 0); }

CurveFrame curve_frame(const std::vector<double>& xs, const std::vector<std::vector<std::optional<double>>>& series,
                       bool x_log, bool x_whole, double y_log_ratio, std::optional<std::pair<double, double>> marker) {
  CurveFrame f;
  if (!xs.empty()) {
    f.x_lo = *std::min_element(xs.begin(), xs.end());
    f.x_hi = *std::max_element(xs.begin(), xs.end());
  }
  f.x_log = x_log && f.x_lo > 0;
  f.x_whole = x_whole;
  // The value axis the line plot draws of these values.
  std::vector<double> values;
  for (const auto& ys : series)
    for (const auto& y : ys)
      if (y && std::isfinite(*y)) values.push_back(*y);
  if (marker && std::isfinite(marker->second)) values.push_back(marker->second);
  if (values.empty()) values = {0.0, 1.0};
  auto [lo, hi] = std::minmax_element(values.begin(), values.end());
  // Points at whole numbers only are each held within the axis, as the line plot holds them.
  Axis axis = value_axis(*lo, *hi, y_log_ratio, [&](double& mn, double& mx) {
    if (!x_whole) trim_outliers(values, marker, mn, mx);
  });
  f.y_lo = axis.min;
  f.y_hi = axis.max;
  f.y_log = axis.log;
  return f;
}

namespace {

// The samples in the plot's pixels, nothing yet open.
Samples samples_of(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                   const CurveFrame& frame, const std::vector<bool>& changed) {
  Samples s;
  s.n = std::min(xs.size(), ys.size());
  if (s.n < 2) return s;
  s.changed.assign(s.n - 1, false);
  for (size_t i = 0; i + 1 < s.n && i < changed.size(); ++i) s.changed[i] = changed[i];
  for (size_t i = 0; i < s.n; ++i) {
    s.drawn.push_back(ys[i] && frame.drawable(*ys[i]));
    s.px.push_back(frame.x_position(xs[i]));
    s.raw.push_back(s.drawn[i] ? frame.y_position(*ys[i]) : NAN);
    s.py.push_back(std::clamp(s.raw[i], -kPlotHeight, 2 * kPlotHeight));
  }
  s.reach.assign(s.n - 1, -1.0);
  s.narrowest.assign(s.n - 1, INFINITY);
  s.line_kept.assign(s.n - 1, true);
  // A change of another output across an interval whose own values run on smoothly (each end
  // within a quarter of a pixel of the chord of its neighbours, with neighbours on both sides) is
  // no change of the curve's formula: a jump there would stand its ends off those chords.
  auto on_chord = [&](size_t j) {
    if (j == 0 || j + 1 >= s.n || !s.all_drawn(j - 1, j + 1)) return false;
    const double d1 = s.px[j] - s.px[j - 1], d2 = s.px[j + 1] - s.px[j];
    if (!(d1 > 0) || !(d2 > 0)) return false;
    return std::fabs(s.py[j] - (s.py[j - 1] + d1 / (d1 + d2) * (s.py[j + 1] - s.py[j - 1]))) < kOffLine;
  };
  std::vector<bool> smooth(s.n - 1, false);
  for (size_t i = 0; i + 1 < s.n; ++i) smooth[i] = s.changed[i] && on_chord(i) && on_chord(i + 1);
  for (size_t i = 0; i + 1 < s.n; ++i)
    if (smooth[i]) s.changed[i] = false;
  return s;
}

}  // namespace

namespace {

// Where a curve alpha + beta / (p - c) through three samples at p0, p1, p2 (pixels of the swept
// axis) with values g0, g1, g2 puts c, when the slope grows towards p0. The slopes between them
// are -beta / ((p0 - c) (p1 - c)) and -beta / ((p1 - c) (p2 - c)); their ratio r = (p2 - c) /
// (p0 - c) gives c = (p2 - r p0) / (1 - r). A side that climbs alike (r near 1) puts c far off.
std::optional<double> pole_through(double p0, double g0, double p1, double g1, double p2, double g2) {
  if (p0 == p1 || p1 == p2) return std::nullopt;
  const double r = ((g0 - g1) / (p0 - p1)) / ((g1 - g2) / (p1 - p2));
  if (!std::isfinite(r) || !(r > 1)) return std::nullopt;
  return (p2 - r * p0) / (1 - r);
}

// Whether g(end) lies far beyond the values the curve takes away from a place (a fortieth of the
// plot's width or more from it): further out than those values spread.
template <class G>
bool far_beyond_the_rest(const std::vector<double>& xs, const std::vector<size_t>& at, const CurveFrame& frame,
                         double place, size_t end, const G& g, bool logarithm,
                         const std::vector<std::optional<double>>& ys) {
  double rest_lo = INFINITY, rest_hi = -INFINITY;
  size_t rest = 0;
  for (size_t k : at) {
    if (!(frame.x_pixels(xs[k], place) >= kPoleReach)) continue;
    if (logarithm && !(*ys[k] > 0)) return false;
    rest_lo = std::min(rest_lo, g(k));
    rest_hi = std::max(rest_hi, g(k));
    ++rest;
  }
  const double spread = rest_hi - rest_lo;
  return rest >= 2 && (g(end) > rest_hi + spread || g(end) < rest_lo - spread);
}

}  // namespace

// A pole at an end of the curve (side -1 its first sample with a value, +1 its last): the curve
// runs off there, beyond the end or within the place from it to the next sample without a value,
// less than a pixel beyond. Its four samples nearest the end, taken three at a time as on a curve
// alpha + beta / (x - c), put c there both times: from the inner sample of the two nearest on,
// to a fortieth of the plot's width past the end (or a pixel past the sample beyond it without a
// value). And the end's value lies far beyond those the curve takes away from the pole. A jump at
// the end, its sides climbing alike, or a steep end whose slope does not grow as a pole's does,
// puts c far off.
std::optional<Pole> edge_pole(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                              const CurveFrame& frame, const std::vector<size_t>& at, int side) {
  if (at.size() < 6) return std::nullopt;
  // The end and three more inwards, the end first.
  std::array<size_t, 4> k{};
  for (size_t j = 0; j < 4; ++j) k[j] = side > 0 ? at[at.size() - 1 - j] : at[j];
  // The sample beyond the end without a value, if any: it must be less than a pixel away.
  const size_t n = std::min(xs.size(), ys.size());
  std::optional<size_t> beyond;
  if (side > 0 && k[0] + 1 < n) beyond = k[0] + 1;
  if (side < 0 && k[0] > 0) beyond = k[0] - 1;
  if (beyond && !(frame.x_pixels(xs[k[0]], xs[*beyond]) < kNarrowestStep)) return std::nullopt;
  const double p_end = frame.x_position(xs[k[0]]);
  const double p_far = beyond ? frame.x_position(xs[*beyond]) : p_end + side * kPoleReach;
  const double p_in = frame.x_position(xs[k[1]]);
  auto on_the_end = [&](double c) {
    return side > 0 ? c > p_in && c <= p_far + kNarrowestStep : c < p_in && c >= p_far - kNarrowestStep;
  };
  // In the values only: a value that falls to 0 at the end (a profit as the price falls to the
  // cost) runs off in its logarithm alone, and no axis draws it as a pole.
  auto g = [&](size_t j) { return *ys[j]; };
  auto p = [&](size_t j) { return frame.x_position(xs[j]); };
  const std::optional<double> c_near = pole_through(p(k[0]), g(k[0]), p(k[1]), g(k[1]), p(k[2]), g(k[2]));
  const std::optional<double> c_next = pole_through(p(k[1]), g(k[1]), p(k[2]), g(k[2]), p(k[3]), g(k[3]));
  if (!c_near || !c_next || !on_the_end(*c_near) || !on_the_end(*c_next)) return std::nullopt;
  const double place = beyond ? frame.middle(xs[k[0]], xs[*beyond]) : xs[k[0]];
  if (!far_beyond_the_rest(xs, at, frame, place, k[0], g, false, ys)) return std::nullopt;
  Pole pole;
  pole.left = side > 0 ? k[0] : beyond.value_or(k[0]);
  pole.right = side > 0 ? beyond.value_or(k[0]) : k[0];
  pole.edge = true;
  return pole;
}

std::vector<Pole> poles(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                        const CurveFrame& frame) {
  const size_t n = std::min(xs.size(), ys.size());
  std::vector<size_t> at;  // the samples with a finite value
  for (size_t k = 0; k < n; ++k)
    if (ys[k] && std::isfinite(*ys[k])) at.push_back(k);
  std::vector<Pole> out;
  // j indexes the left side's sample next to the place, j + 1 the right side's.
  for (size_t j = 1; j + 2 < at.size(); ++j) {
    const size_t a = at[j], b = at[j + 1];
    if (!(frame.x_pixels(xs[a], xs[b]) < kNarrowestStep)) continue;
    // Each side outwards from the place: the nearest sample first; two on each side, a third
    // where there is one.
    const std::array<size_t, 3> left{a, at[j - 1], j >= 2 ? at[j - 2] : a};
    const std::array<size_t, 3> right{b, at[j + 2], j + 3 < at.size() ? at[j + 3] : b};
    for (bool logarithm : {false, true}) {
      auto g = [&](size_t k) { return logarithm ? std::log(*ys[k]) : *ys[k]; };
      if (logarithm && !(*ys[left[0]] > 0 && *ys[left[1]] > 0 && *ys[left[2]] > 0 && *ys[right[0]] > 0 &&
                         *ys[right[1]] > 0 && *ys[right[2]] > 0))
        continue;
      const double across = g(b) - g(a);
      // Whether a side runs off inside the place: its three samples nearest the place put c there
      // (within the place's width of it).
      const double pa = frame.x_position(xs[a]), pb = frame.x_position(xs[b]), width = pb - pa;
      auto runs_off = [&](const std::array<size_t, 3>& side) {
        if (side[2] == side[0]) return false;
        auto p = [&](size_t k) { return frame.x_position(xs[k]); };
        const std::optional<double> c =
            pole_through(p(side[0]), g(side[0]), p(side[1]), g(side[1]), p(side[2]), g(side[2]));
        return c && *c >= pa - width && *c <= pb + width;
      };
      // And whether its value there lies far beyond what the curve away from the place takes (a
      // square root's foot, steep too, stays among them).
      auto far_out = [&](size_t end) {
        return far_beyond_the_rest(xs, at, frame, frame.middle(xs[a], xs[b]), end, g, logarithm, ys);
      };
      const double towards_left = g(a) - g(left[1]), towards_right = g(right[1]) - g(b);
      const bool against = across * towards_left < 0 && across * towards_right < 0;
      if (!std::isfinite(across) || !against) continue;
      if ((runs_off(left) && far_out(a)) || (runs_off(right) && far_out(b))) {
        out.push_back({a, b, false});
        break;
      }
    }
  }
  // On an axis of whole numbers each value is a point of its own, held within the value axis.
  if (!frame.x_whole)
    for (int side : {-1, 1})
      if (std::optional<Pole> p = edge_pole(xs, ys, frame, at, side)) out.push_back(*p);
  return out;
}

std::vector<OpenInterval> open_intervals(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                                         const CurveFrame& frame, const std::vector<bool>& changed) {
  Samples s = samples_of(xs, ys, frame, changed);
  if (s.n < 2) return {};
  open_bends(s);
  open_corners(s);
  open_turns(s);
  open_poles(s, ys);
  open_changes(s);
  open_jump_ends(s);
  open_ends(s);
  // A pole located within a pixel is drawn as a gap: no sample inside makes that truer. Beside
  // it, where the curve runs off towards it (within kPoleReach), an interval narrower than a pixel
  // is drawn as a line: the curve climbs on across it, so the line stands off the curve by less
  // than the interval's width along the swept axis, within the pixel the curve is drawn in.
  for (const Pole& p : poles(xs, ys, frame)) {
    for (size_t i = p.left; i < p.right; ++i) s.reach[i] = -1.0;
    const double place = frame.middle(xs[p.left], xs[p.right]);
    for (size_t i = 0; i + 1 < s.n; ++i)
      if ((i + 1 <= p.left || i >= p.right) && s.all_drawn(i, i + 1) && s.px[i + 1] - s.px[i] < kNarrowestStep &&
          frame.x_pixels(xs[i], place) < kPoleReach && frame.x_pixels(xs[i + 1], place) < kPoleReach)
        s.reach[i] = -1.0;
  }
  // Five samples or more, every one drawn and on the chord of its neighbours to a millionth of a
  // pixel, no formula changing between them: the answer is a line in the plot (exactly
  // proportional or linear in the swept value). Its intervals are still halved while solves
  // remain, but a line is drawn across each, wide ones too: no curve that smooth is left as dots.
  if (s.n >= 5 && s.all_drawn(0, s.n - 1) && std::none_of(s.changed.begin(), s.changed.end(), [](bool c) { return c; })) {
    bool straight = true;
    for (size_t j = 1; j + 1 < s.n && straight; ++j) straight = s.off_chord(j) <= kExactlyStraight;
    if (straight) s.line_kept.assign(s.n - 1, true);
  }
  std::vector<OpenInterval> out;
  for (size_t i = 0; i + 1 < s.n; ++i)
    if (s.reach[i] >= 0) push_probe(out, i, xs[i], xs[i + 1], s.reach[i], s.narrowest[i], frame);
  for (OpenInterval& o : out) {
    o.line_kept = s.line_kept[o.i];
    o.jump = s.jumps(o.i);
  }
  std::stable_sort(out.begin(), out.end(), [](const OpenInterval& a, const OpenInterval& b) { return a.reach > b.reach; });
  return out;
}

std::vector<bool> undrawn_intervals(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                                    const CurveFrame& frame, const std::vector<bool>& changed) {
  const size_t n = std::min(xs.size(), ys.size());
  // Open with no line, and whether that is a jump.
  std::vector<bool> open(n > 1 ? n - 1 : 0, false), jump(open.size(), false), undrawn(open.size(), false);
  for (const OpenInterval& o : open_intervals(xs, ys, frame, changed))
    if (o.i < open.size() && !o.line_kept) {
      open[o.i] = true;
      jump[o.i] = o.jump;
    }
  const Samples s = samples_of(xs, ys, frame, changed);
  // Whether open interval i leaves interval k beside it unsettled.
  auto unsettles = [&](size_t i, size_t k) { return open[i] && !(jump[i] && s.runs_on_beside(k, i)); };
  // A line whose bend, growing steadily one way across the samples about it, bounds it within a
  // pixel is read from those samples, its open neighbours' among them: it stays drawn beside them.
  for (size_t i = 0; i < open.size(); ++i)
    undrawn[i] = open[i] || (!(s.growing_bend_off(i) < kDrawnBend) &&
                             ((i > 0 && unsettles(i - 1, i)) || (i + 1 < open.size() && unsettles(i + 1, i))));
  for (const Pole& p : poles(xs, ys, frame))
    for (size_t i = p.left; i < p.right; ++i) undrawn[i] = true;
  return undrawn;
}

std::vector<DrawnStep> drawn_steps(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                                   const CurveFrame& frame, const std::vector<bool>& changed) {
  const Samples s = samples_of(xs, ys, frame, changed);
  std::vector<DrawnStep> steps;
  if (frame.x_whole) return steps;
  const std::vector<Pole> at_poles = poles(xs, ys, frame);
  for (size_t i = 0; i + 1 < s.n; ++i) {
    if (!s.all_drawn(i, i + 1) || s.px[i + 1] - s.px[i] >= kNarrowestStep) continue;
    if (std::any_of(at_poles.begin(), at_poles.end(), [&](const Pole& p) { return p.left == i; })) continue;
    if (!s.step_known(i)) continue;
    // Where the jump lies inside the interval is not known, and a side continued across it may
    // reach values the curve never takes (a service level below its target, where the count steps
    // just as it would fall below): the riser joins the two answers, and the jump is located
    // until each side climbs less than a pixel across the interval.
    DrawnStep step{i, frame.middle(xs[i], xs[i + 1]), {*ys[i]}};
    step.riser.push_back(*ys[i + 1]);
    steps.push_back(std::move(step));
  }
  return steps;
}

bool teeth_show(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys, const CurveFrame& frame,
                const std::vector<double>& teeth) {
  std::vector<bool> changed;
  for (double t : teeth) changed.push_back(t != 0);
  // A step drawn where the count steps (drawn_points draws drawn_steps' own).
  for (const DrawnStep& step : drawn_steps(xs, ys, frame))
    if (step.i < changed.size() && changed[step.i]) return true;
  // A tooth's drop sampled inside it: from sample a to sample b, less than a pixel apart, where the
  // count steps once a pixel or more on both sides, the value moves two pixels or more beyond what
  // the sides climb over that width against the way the curve climbs on both sides, or many times
  // that against one side (the other falling gently into it) away from a pole. A curve that only
  // reports a count runs on smoothly there (samples that alias the teeth elsewhere may lie on a
  // smooth line).
  const size_t n = std::min(xs.size(), ys.size());
  auto at = [&](size_t k) {
    return ys[k] && frame.drawable(*ys[k]) ? std::optional{frame.y_position(*ys[k])} : std::nullopt;
  };
  auto dense = [&](size_t k) {
    return k < teeth.size() && teeth[k] != 0 && std::fabs(teeth[k]) >= frame.x_pixels(xs[k], xs[k + 1]);
  };
  std::optional<std::vector<Pole>> pole_places;
  auto near_a_pole = [&](size_t a, size_t b) {
    if (!pole_places) pole_places = poles(xs, ys, frame);
    return std::any_of(pole_places->begin(), pole_places->end(),
                       [&](const Pole& p) { return p.right + 1 >= a && p.left <= b + 1; });
  };
  for (size_t a = 1; a + 1 < n; ++a) {
    if (!dense(a - 1)) continue;
    // Samples that alias the teeth lie on a smooth line where each falls at the same place of its
    // tooth, and slip a piece of a tooth where that place moves: from sample a to sample b, no
    // wider than the intervals beside them and the count stepping once a pixel or more all the
    // way, the value moves either way many times what the sides climb. A curve that only reports
    // a count climbs there much as beside it. (As wide: to the rounding of the swept values.)
    constexpr double kAsWide = 1.0 + 1e-9;
    for (size_t b = a + 1; b + 1 < n && dense(b - 1); ++b) {
      const double span = frame.x_pixels(xs[a], xs[b]);
      const double wl = frame.x_pixels(xs[a - 1], xs[a]), wr = frame.x_pixels(xs[b], xs[b + 1]);
      if (span > kAsWide * wl) break;
      const std::optional<double> l = at(a - 1), ya = at(a), yb = at(b), r = at(b + 1);
      if (!dense(b) || span > kAsWide * wr || !l || !ya || !yb || !r || !(wl > 0) || !(wr > 0)) continue;
      const double slope = std::max(std::fabs(*ya - *l) / wl, std::fabs(*r - *yb) / wr);
      if (std::fabs(*yb - *ya) >= 2.0 + kLikeSlopes * slope * span && !near_a_pole(a, b)) return true;
    }
    for (size_t b = a + 1; b + 1 < n && frame.x_pixels(xs[a], xs[b]) < 1.0; ++b) {
      if (!dense(b)) continue;
      const std::optional<double> l = at(a - 1), ya = at(a), yb = at(b), r = at(b + 1);
      if (!l || !ya || !yb || !r) continue;
      const double drop = *yb - *ya;
      const double wl = frame.x_pixels(xs[a - 1], xs[a]), wr = frame.x_pixels(xs[b], xs[b + 1]);
      if (!(wl > 0) || !(wr > 0)) continue;
      const double sl = (*ya - *l) / wl, sr = (*r - *yb) / wr;
      const double climb = std::max(std::fabs(sl), std::fabs(sr)) * frame.x_pixels(xs[a], xs[b]);
      if (sl * drop < 0 && sr * drop < 0 && std::fabs(drop) >= 2.0 + climb) return true;
      if ((sl * drop < 0 || sr * drop < 0) && std::fabs(drop) >= 2.0 + kLikeSlopes * climb && !near_a_pole(a, b))
        return true;
    }
  }
  size_t turns = 0;
  for (size_t k = 1; k + 1 < xs.size() && k < changed.size(); ++k) {
    if (!ys[k - 1] || !ys[k] || !ys[k + 1] || !(changed[k - 1] || changed[k])) continue;
    if (!frame.drawable(*ys[k - 1]) || !frame.drawable(*ys[k]) || !frame.drawable(*ys[k + 1])) continue;
    const double a = frame.y_position(*ys[k - 1]), b = frame.y_position(*ys[k]), c = frame.y_position(*ys[k + 1]);
    turns += (b - a) * (b - c) > 0 && std::fabs(b - a) > 1 && std::fabs(b - c) > 1;
  }
  return turns >= 2;
}

namespace {

// What the teeth of a band reach at one place: the foot and top of the jump nearest it.
struct EdgeAt {
  double x = 0.0, lo = 0.0, hi = 0.0;
};

// The foot and top of a band of teeth (samples first to last, in pixels), read at jumps located
// until their sides settle: at the band's ends, and between two places read wherever a third read
// halfway does not lie on the line joining them (kEdgeHalvings deep). Each place still to be read
// names the interval to halve next (unsettled); once none is left, `edges` holds the places, left
// to right, or nothing where they are not straight within kEdgeHalvings.
struct BandEdges {
  std::vector<EdgeAt> edges;
  std::vector<size_t> unsettled;
};

BandEdges band_edges(const std::vector<double>& px, const std::vector<double>& py, const std::vector<double>& teeth,
                     size_t first, size_t last) {
  auto changes = [&](size_t i) { return i < teeth.size() ? teeth[i] : 0.0; };
  BandEdges out;
  // The jump read for the place t: of the band's intervals holding a change, the one whose middle
  // lies nearest t (halving it keeps to the half nearest t that holds one).
  auto read = [&](double t) -> std::optional<EdgeAt> {
    size_t k = last;
    double best = INFINITY;
    for (size_t i = first; i < last; ++i)
      if (changes(i) != 0 && std::fabs((px[i] + px[i + 1]) / 2 - t) < best) best = std::fabs((px[i] + px[i + 1]) / 2 - t), k = i;
    if (k == last) return EdgeAt{t, NAN, NAN};
    const double gap = px[k + 1] - px[k];
    // A jump's sides: the intervals beside it on one formula, within the band or, at its ends,
    // the curve beside the band (a band begins and ends on a change, whose outer side lies beyond it).
    const bool left = k > 0 && changes(k - 1) == 0 && !std::isnan(py[k - 1]),
               right = k + 2 < px.size() && changes(k + 1) == 0 && !std::isnan(py[k + 2]);
    const double lw = left ? px[k] - px[k - 1] : 0.0, rw = right ? px[k + 2] - px[k + 1] : 0.0;
    const double lm = left ? py[k] - py[k - 1] : NAN, rm = right ? py[k + 2] - py[k + 1] : NAN;
    const bool settled = changes(k) == 1 && left && right && gap <= lw && gap <= rw &&
                         std::fabs(lm) <= kEdgeSettled && std::fabs(rm) <= kEdgeSettled;
    if (!settled && !(gap < kEdgeNarrowest)) {
      out.unsettled.push_back(k);
      return std::nullopt;
    }
    // Each side continued across the whole jump, as it moved over its last step.
    const double l_end = left ? py[k] + lm * gap / lw : py[k], r_start = right ? py[k + 1] - rm * gap / rw : py[k + 1];
    return EdgeAt{(px[k] + px[k + 1]) / 2, std::min({py[k], l_end, py[k + 1], r_start}),
                  std::max({py[k], l_end, py[k + 1], r_start})};
  };
  std::vector<EdgeAt> found;
  bool crooked = false;
  std::function<bool(const EdgeAt&, const EdgeAt&, double, double, int)> between = [&](const EdgeAt& a, const EdgeAt& b,
                                                                                       double ta, double tb, int depth) {
    if (tb - ta < kEdgeStretch || !(b.x - a.x >= kEdgeStretch / 2)) return true;
    if (depth >= kEdgeHalvings) {
      crooked = true;
      return false;
    }
    const std::optional<EdgeAt> m = read((ta + tb) / 2);
    if (!m) return false;
    found.push_back(*m);
    const double f = (m->x - a.x) / (b.x - a.x);
    if (std::fabs(a.lo + (b.lo - a.lo) * f - m->lo) <= kEdgeStraight &&
        std::fabs(a.hi + (b.hi - a.hi) * f - m->hi) <= kEdgeStraight)
      return true;
    const bool l = between(a, *m, ta, (ta + tb) / 2, depth + 1), r = between(*m, b, (ta + tb) / 2, tb, depth + 1);
    return l && r;
  };
  const std::optional<EdgeAt> a = read(px[first]), b = read(px[last]);
  if (!a || !b) return out;
  found.push_back(*a);
  found.push_back(*b);
  const bool straight = between(*a, *b, px[first], px[last], 0);
  if (crooked) return {};
  if (!straight) return out;
  std::sort(found.begin(), found.end(), [](const EdgeAt& u, const EdgeAt& v) { return u.x < v.x; });
  for (const EdgeAt& e : found)
    if (!std::isnan(e.lo) && (out.edges.empty() || e.x > out.edges.back().x)) out.edges.push_back(e);
  return out;
}

// The foot and top the band's edges put at column x: along the line between the places read on
// either side (beyond the outermost, the line through the two nearest).
std::pair<double, double> edge_at(const std::vector<EdgeAt>& edges, double x) {
  if (edges.size() == 1) return {edges[0].lo, edges[0].hi};
  size_t j = 1;
  while (j + 1 < edges.size() && edges[j].x < x) ++j;
  const EdgeAt &a = edges[j - 1], &b = edges[j];
  const double f = (x - a.x) / (b.x - a.x);
  return {a.lo + (b.lo - a.lo) * f, a.hi + (b.hi - a.hi) * f};
}

}  // namespace

std::vector<ToothBand> tooth_bands(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                                   const CurveFrame& frame, const std::vector<double>& teeth) {
  std::vector<ToothBand> bands;
  if (frame.x_whole) return bands;
  const size_t n = xs.size();
  std::vector<double> px(n), py(n);
  for (size_t i = 0; i < n; ++i) {
    px[i] = frame.x_position(xs[i]);
    py[i] = ys[i] && frame.drawable(*ys[i]) ? frame.y_position(*ys[i]) : NAN;
  }
  auto both = [&](size_t i) { return !std::isnan(py[i]) && !std::isnan(py[i + 1]); };
  if (!teeth_show(xs, ys, frame, teeth)) return bands;
  auto changes = [&](size_t i) { return i < teeth.size() ? teeth[i] : 0.0; };
  // An interval the teeth may fill: its pieces of teeth (one more than its changes) narrower than a
  // pixel on average, or itself narrower than a pixel.
  auto fills = [&](size_t i) {
    const double w = px[i + 1] - px[i];
    return both(i) && (w < 1.0 || (changes(i) > 0 && w < changes(i) + 1));
  };
  for (size_t i = 0; i + 1 < n;) {
    if (!fills(i) || changes(i) == 0) {
      ++i;
      continue;
    }
    size_t j = i;  // the last interval of the run
    while (j + 2 < n && fills(j + 1)) ++j;
    while (changes(j) == 0) --j;  // a run ends on a change
    size_t first = i, last = j + 1;
    i = last;
    double moved = 0;
    for (size_t k = first; k < last; ++k) moved += changes(k);
    // A run that reaches on into teeth a pixel wide or more (the intervals about their located
    // jumps are narrower than a pixel) is cut back, the sparser end's piece first (from its end to
    // the change beyond its first), to where it holds a change a pixel.
    auto piece = [&](bool right) {  // the intervals of an end's piece, and its changes
      size_t k = right ? last - 1 : first;
      double c = changes(k);
      size_t count = 1;
      while (right ? k > first && changes(k - 1) == 0 : k + 1 < last && changes(k + 1) == 0) k += right ? -1 : 1, ++count;
      // The piece's width: from the end to the change beyond it.
      const double w = right ? px[last] - px[k] : px[k + 1] - px[first];
      return std::tuple{count, c, w};
    };
    while (last > first + 1 && moved >= kBandTeeth && !(px[last] - px[first] <= moved)) {
      const auto [ln, lc, lw] = piece(false);
      const auto [rn, rc, rw] = piece(true);
      if (rc * lw <= lc * rw) last -= rn, moved -= rc;
      else first += ln, moved -= lc;
      while (last > first && changes(last - 1) == 0) --last;
    }
    if (last <= first) continue;
    if (moved < kBandTeeth || !(px[last] - px[first] <= moved) || px[last] - px[first] < kBandTeeth) continue;
    // One column a pixel: its riser through the values sampled in it. A column without a sample is
    // left undrawn: what the teeth reach there is not known. Where the band holds kBandTeeth teeth
    // a pixel or more, each column holds so many that it spans what its neighbours do: its riser
    // runs through the values sampled beside it too (one sample a column would otherwise draw a
    // row of dots across the band).
    // Where a column holds one such sample alone, the riser reaches for the nearest beside it (as
    // far as three and a half pixels, over which the teeth's foot and top move little). A column
    // of such a band that holds no sample, with one in the column on each side of it, spans what
    // both of them do: its riser runs through theirs.
    const bool fine = moved >= kBandTeeth * (px[last] - px[first]);
    // Whether a sample lies in the column [from, to], its edges included, as a column's own.
    auto sampled_in = [&](double from, double to) {
      const auto k = std::lower_bound(px.begin() + first, px.begin() + last + 1, from);
      return k != px.begin() + last + 1 && *k <= to;
    };
    ToothBand band{first, last, {}, fine, {}};
    // Every band's foot and top are read (band_edges): its teeth are narrower than a pixel, so
    // every column holds a jump and reaches from the foot to the top, which one or two samples in
    // it, aliasing the teeth, fall short of. (A run cut back above to its change a pixel keeps its
    // ends where they are as the curve beyond is closed in on: left whole, a staffing sweep's band
    // was dropped once a jump beside it was located, and its 200-odd teeth each closed in on.)
    const BandEdges edges = band_edges(px, py, teeth, first, last);
    for (double c = std::floor(px[first]) + 0.5; c - 0.5 <= px[last]; c += 1.0) {
      double l = INFINITY, h = -INFINITY;
      for (double reach = 0.5; reach <= (fine ? 3.5 : 0.5) && !(l < h); reach += 1.0) {
        l = INFINITY, h = -INFINITY;
        const size_t from = static_cast<size_t>(std::lower_bound(px.begin() + first, px.begin() + last + 1, c - reach) - px.begin());
        for (size_t k = from; k <= last && px[k] <= c + reach; ++k) l = std::min(l, py[k]), h = std::max(h, py[k]);
        // No sample in the column, nor in a fine band's columns on both sides: left undrawn.
        if (reach == 0.5 && !(l <= h) && !(fine && sampled_in(c - 1.5, c - 0.5) && sampled_in(c + 0.5, c + 1.5))) break;
      }
      const double at = frame.x_value(std::clamp(c, px[first], px[last]));
      // Where the teeth are narrower than a pixel every column holds a jump, the top of one tooth
      // and the foot of the next: its riser runs from the band's foot to its top once they are read
      // (the samples in it alias the teeth and fall short of both).
      if (l <= h && !edges.edges.empty() && edges.unsettled.empty()) {
        const auto [el, eh] = edge_at(edges.edges, std::clamp(c, px[first], px[last]));
        l = std::min(l, el), h = std::max(h, eh);
      }
      band.columns.push_back(l <= h ? ToothBand::Column{at, frame.y_value(l), frame.y_value(h), true}
                                    : ToothBand::Column{at, 0.0, 0.0, false});
    }
    band.unsettled = edges.unsettled;
    bands.push_back(std::move(band));
  }
  return bands;
}

std::vector<OpenInterval> sampled_next(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                                       const CurveFrame& frame, const std::vector<double>& teeth) {
  std::vector<bool> changed;
  for (double t : teeth) changed.push_back(t != 0);
  std::vector<bool> in_band(xs.size(), false);
  const std::vector<ToothBand> bands = tooth_bands(xs, ys, frame, teeth);
  for (const ToothBand& b : bands)
    for (size_t i = b.first; i < b.last; ++i) in_band[i] = b.fine || frame.x_pixels(xs[i], xs[i + 1]) <= kBandSpacing;
  std::vector<OpenInterval> open;
  for (const OpenInterval& o : open_intervals(xs, ys, frame, changed))
    if (!in_band[o.i]) open.push_back(o);
  // A column of a band that holds no sample is sampled at its middle: what the teeth reach there
  // is not known until then (the band is left undrawn there), and may lie anywhere between their
  // foot and their top, a pixel off or more.
  // In a fine band a column between two sampled ones is drawn through theirs: of a run of columns
  // left undrawn (whose neighbours beyond it hold samples) every second one is sampled.
  for (const ToothBand& b : bands)
    for (size_t k = 0, run = 0; k < b.columns.size(); ++k) {
      const ToothBand::Column& c = b.columns[k];
      run = c.drawn ? 0 : run + 1;
      if (c.drawn) continue;
      const bool inner = k > run - 1 && k + 1 < b.columns.size();
      if (b.fine && inner && run % 2 == 1) continue;
      const size_t i = static_cast<size_t>(std::upper_bound(xs.begin(), xs.end(), c.x) - xs.begin());
      if (i == 0 || i >= xs.size() || !(c.x > xs[i - 1])) continue;
      open.push_back({c.x, kBlankColumn, i - 1});
    }
  // The jumps that read a band's foot and top, halved until their sides settle, once nothing else
  // is left to sample: a band's ends move while the curve beside it is closed in on.
  if (open.empty())
  for (const ToothBand& b : bands)
    for (size_t k : b.unsettled)
      if (const double m = frame.middle(xs[k], xs[k + 1]); m > xs[k] && m < xs[k + 1]) open.push_back({m, kBlankColumn, k});
  std::stable_sort(open.begin(), open.end(), [](const OpenInterval& a, const OpenInterval& b) { return a.reach > b.reach; });
  // What lies within a pixel's width (a jump's tooth end closed in on to a hundredth of a pixel)
  // waits for the intervals a pixel wide or more: the curve is drawn across the whole range first,
  // every tooth between its jumps, and only then is each jump's riser drawn to its tooth's end.
  // Of those a pixel wide or more, the lines not yet drawn go first: a line drawn already, which
  // the refinement would make truer still, waits for them.
  const auto narrow = std::stable_partition(open.begin(), open.end(), [&](const OpenInterval& o) {
    return frame.x_pixels(xs[o.i], xs[o.i + 1]) >= kNarrowestStep;
  });
  std::stable_partition(open.begin(), narrow, [](const OpenInterval& o) { return !o.line_kept; });
  return open;
}

std::vector<bool> drawn_gaps(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                             const CurveFrame& frame, const std::vector<double>& teeth) {
  std::vector<bool> changed;
  for (double t : teeth) changed.push_back(t != 0);
  std::vector<bool> gap = undrawn_intervals(xs, ys, frame, changed);
  // Where the teeth show, the curve may jump at every change of formula: across one a pixel wide
  // or more no line is known to be true.
  if (teeth_show(xs, ys, frame, teeth))
    for (size_t i = 0; i < gap.size() && i < changed.size(); ++i)
      if (changed[i] && !(frame.x_pixels(xs[i], xs[i + 1]) < 1.0)) gap[i] = true;
  for (const ToothBand& b : tooth_bands(xs, ys, frame, teeth))
    for (size_t i = b.first; i < b.last; ++i) gap[i] = false;
  return gap;
}

std::vector<UnlocatedJump> unlocated_jumps(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                                           const CurveFrame& frame, const std::vector<double>& teeth) {
  std::vector<UnlocatedJump> jumps;
  if (frame.x_whole) return jumps;
  std::vector<bool> changed;
  for (double t : teeth) changed.push_back(t != 0);
  std::vector<bool> open(xs.size() > 1 ? xs.size() - 1 : 0, false);
  for (const OpenInterval& o : open_intervals(xs, ys, frame, changed))
    if (o.i < open.size() && !o.line_kept) open[o.i] = true;
  // A band of teeth draws its own columns.
  std::vector<bool> in_band(open.size(), false);
  for (const ToothBand& b : tooth_bands(xs, ys, frame, teeth))
    for (size_t i = b.first; i < b.last && i < in_band.size(); ++i) in_band[i] = true;
  auto drawn = [&](size_t k) { return ys[k] && frame.drawable(*ys[k]); };
  for (size_t i = 0; i < open.size(); ++i) {
    if (!(i < changed.size() && changed[i] && open[i] && !in_band[i] && drawn(i) && drawn(i + 1))) continue;
    const double x = frame.middle(xs[i], xs[i + 1]);
    auto near = [&](size_t k) { return drawn(k) && frame.x_pixels(xs[k], x) <= 0.5; };
    if (!near(i) || !near(i + 1)) continue;
    // The samples about the change within its column, on one formula on either side.
    size_t first = i, last = i + 1;
    while (first > 0 && !changed[first - 1] && !in_band[first - 1] && near(first - 1)) --first;
    while (last + 1 < xs.size() && !changed[last] && !in_band[last] && near(last + 1)) ++last;
    double lo = INFINITY, hi = -INFINITY;
    for (size_t k = first; k <= last; ++k) lo = std::min(lo, *ys[k]), hi = std::max(hi, *ys[k]);
    jumps.push_back({first, last, x, lo, hi});
  }
  return jumps;
}

std::vector<PlotPoint> drawn_points(const std::vector<double>& xs, const std::vector<std::optional<double>>& ys,
                                    const CurveFrame& frame, const std::vector<bool>& gap,
                                    const std::vector<double>& teeth, const std::vector<bool>& off,
                                    const std::vector<UnlocatedJump>& unlocated) {
  const std::vector<DrawnStep> steps = drawn_steps(xs, ys, frame);
  const std::vector<ToothBand> bands = tooth_bands(xs, ys, frame, teeth);
  std::vector<PlotPoint> points;
  size_t next_step = 0, next_band = 0;
  for (size_t i = 0; i < xs.size(); ++i) {
    const std::optional<double>& v = ys[i];
    points.push_back({v.has_value(), xs[i], v.value_or(0.0), false, i < off.size() && off[i]});
    if (next_band < bands.size() && bands[next_band].first == i) {
      // The band's columns, each a riser of its own (the pen lifted between them: where in a column
      // the curve crosses to the next is not known), the end samples joined level to their columns.
      const ToothBand& b = bands[next_band++];
      points.push_back({true, b.columns.front().x, *ys[b.first], true});
      for (size_t k = 0; k < b.columns.size(); ++k) {
        const ToothBand::Column& c = b.columns[k];
        if (!c.drawn) continue;
        if (k > 0) points.push_back({false, c.x, 0.0});
        points.push_back({true, c.x, c.lo, true});
        points.push_back({true, c.x, c.hi, true});
      }
      points.push_back({true, b.columns.back().x, *ys[b.last], true});
      while (next_step < steps.size() && steps[next_step].i < b.last) ++next_step;
      i = b.last - 1;
      continue;
    }
    if (i < gap.size() && gap[i]) {
      // The pen lifted: nothing drawn between these two samples, but for the riser of a jump
      // located within its column, itself between lifts.
      points.push_back({false, frame.middle(xs[i], xs[i + 1]), 0.0});
      for (const UnlocatedJump& j : unlocated)
        if (j.first <= i && i < j.last && (i + 1 == j.last || xs[i + 1] > j.x) && xs[i] <= j.x) {
          points.push_back({true, j.x, j.lo, true});
          points.push_back({true, j.x, j.hi, true});
          points.push_back({false, j.x, 0.0});
        }
    } else if (next_step < steps.size() && steps[next_step].i == i) {
      for (double y : steps[next_step].riser) points.push_back({true, steps[next_step].x, y, true});
    }
    if (next_step < steps.size() && steps[next_step].i == i) ++next_step;
  }
  return points;
}

}  // namespace qz::fig
