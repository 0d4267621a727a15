// The sweep plot: the answer against one input moved around the user's value, every other input
// as entered, with the user's point marked and category bands where a category output changes.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "figures/builders.h"
#include "figures/axis_range.h"
#include "figures/context.h"
#include "figures/labels.h"
#include "figures/none_value.h"
#include "figures/plots.h"
#include "figures/svg_text.h"
#include "figures/turns.h"
#include "lib/unicode.h"
#include "num/float_text.h"
#include "py/convert.h"

namespace qz::fig {

namespace {

struct Sample {
  double x = 0.0;
  std::vector<std::optional<double>> values;
  std::optional<std::string> label;
  // A series' value was the number its meaning declares to mean none: answered, but not drawn.
  bool none = false;
  // The answer's whole-number outputs as written: where they change, so may the formula.
  std::vector<std::string> counts;
  bool good() const {
    return none || label.has_value() ||
           std::any_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); });
  }
};

// Open intervals sampled at once: the furthest off each round, so that a curve with many teeth
// spends what it may on the worst of them first.
constexpr size_t kIntervalsPerRound = 8;

std::optional<std::string> output_label_of(const Outputs& outputs, const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  for (const AnswerOutput& o : outputs)
    if (o.symbol == *name) return json_scalar_label(o.value);
  return std::nullopt;
}

std::string unit_of_output(const Outputs& outputs, const std::string& symbol) {
  for (const AnswerOutput& o : outputs)
    if (o.symbol == symbol) return o.unit;
  return "";
}

// A symbol within max characters: an entry's index ("[2,1]") stays whole after its cut name.
std::string short_name(const std::string& name, size_t max) {
  if (utf8_length(name) <= max) return name;
  size_t open = name.rfind('[');
  if (name.ends_with("]") && open != std::string::npos && open > 0 && utf8_length(name.substr(open)) + 4 <= max)
    return truncate_text(name.substr(0, open), max - utf8_length(name.substr(open))) + name.substr(open);
  return truncate_middle(name, max);
}

// The marker's text within the plot's 40 characters: "{output} = {value} at {input} = {value}",
// or, when that is too long, the output's part alone ("at" the input is what the x axis and the
// caption say), its name shortened if need be: a number is never cut. The value takes the digits
// of the whole figure (figure_digits), so a marker on a curve that runs from 1253.47 to 1253.53
// reads 1253.484, not 1253 or 1253.5 beside ticks that read 1253.45 and 1253.5.
std::string marker_text(const std::string& series, double y, const std::string& swept, const std::string& base,
                        int digits) {
  constexpr size_t kMarkerChars = 40;
  std::string value = " = " + format_sig_digits(y, digits);
  std::string full = series + value + " at " + swept + " = " + base;
  if (utf8_length(full) <= kMarkerChars) return full;
  return short_name(series, std::max<size_t>(kMarkerChars - value.size(), 5)) + value;
}

// The digits of every number the figure writes: the headline's, the caption's range and marked
// point, and the marker's beside the ticks of the y axis, so that any two read their true difference.
int figure_digits(const FigureContext& ctx, double x_lo, double x_hi, std::optional<std::pair<double, double>> marker,
                  const std::vector<PlotSeries>& plotted, bool dots) {
  std::vector<double> numbers;
  figure_headline(ctx.primary, ctx.outputs, ctx.series, 4, &numbers);
  numbers.insert(numbers.end(), {x_lo, x_hi});
  if (marker) {
    numbers.insert(numbers.end(), {marker->first, marker->second});
    for (double tick : line_plot_y_ticks(plotted, marker, dots)) numbers.push_back(tick);
  }
  return distinguishing_digits(numbers);
}

}  // namespace

struct SweepSamples {
  std::vector<Sample> samples;
};

namespace {

class Sweep {
 public:
  Sweep(FigureBudget& b, const FigureContext& ctx, const SweepCandidate& c, SweepShare share)
      : b_(b), ctx_(ctx), c_(c), share_(share) {
    for (const SeriesRef& r : c_.series) {
      std::optional<double> none;
      for (const AnswerOutput& o : ctx_.outputs)
        if (o.symbol == r.symbol) { none = none_value(o.meaning); break; }
      none_values_.push_back(none);
    }
  }

  Sample from_outputs(double x, const Outputs& outputs) const {
    Sample s;
    s.x = x;
    for (size_t k = 0; k < c_.series.size(); ++k) {
      std::optional<double> v = output_number(outputs, c_.series[k]);
      if (v && none_values_[k] && *v == *none_values_[k]) {
        v.reset();
        s.none = true;
      }
      s.values.push_back(v);
    }
    s.label = output_label_of(outputs, c_.label_output);
    for (const AnswerOutput& o : outputs)
      if (o.value.is_number() && o.value.text().find_first_of(".eE") == std::string::npos)
        s.counts.push_back(o.symbol + "=" + o.value.text());
    return s;
  }
  Sample own() const { return from_outputs(c_.base, ctx_.outputs); }

  // One solve at x: a sample, a no-answer sample, or x noted as too long.
  void solve_at(double x) {
    std::optional<Answer> a = solve_within_budget(b_, inputs_with_value(ctx_.user_inputs, c_, x));
    if (a) {
      Outputs rows = answer_output_rows(*b_.model, b_.key, std::move(*a));
      samples_.push_back(from_outputs(x, rows));
      give_back_lists(std::move(rows));
    } else if (b_.exceeded) {
      too_long_.push_back(x);
    } else {
      Sample s;
      s.x = x;
      s.values.assign(c_.series.size(), std::nullopt);
      samples_.push_back(std::move(s));
    }
  }

  void visit(const std::vector<double>& xs) {
    for (size_t i : bisection_order(xs.size())) {
      double x = xs[i];
      if (std::any_of(samples_.begin(), samples_.end(), [&](const Sample& s) { return s.x == x; })) continue;
      if (std::find(too_long_.begin(), too_long_.end(), x) != too_long_.end()) continue;
      if (near_base(x, c_.base)) {
        samples_.push_back(own());
        continue;
      }
      if (!b_.may_start()) continue;
      solve_at(x);
    }
  }

  void walk_integer_steps(size_t n) {
    samples_.push_back(own());
    size_t solved = 0;
    for (int k = 1; k <= 400; ++k) {
      for (double x : {c_.base - k, c_.base + k}) {
        if ((c_.lower && x < *c_.lower) || (c_.upper && x > *c_.upper)) continue;
        size_t good = std::count_if(samples_.begin(), samples_.end(), [](const Sample& s) { return s.good(); });
        if (good >= 16 || solved >= 4 * std::max<size_t>(24, n) || !b_.may_start()) return;
        solve_at(x);
        ++solved;
      }
    }
  }

  void sort_samples() {
    sort_by_key(samples_, [](const Sample& s) { return s.x; });
  }

  std::optional<FigureParts> run(size_t n, SweepKept* kept);

 private:
  // The good samples' range of the swept value, and the plotted range that also holds the user's.
  struct Range {
    double x_lo = NAN, x_hi = NAN, lo = NAN, hi = NAN;
  };
  void take_samples(size_t n);
  size_t good_count() const;
  void refine();
  void refine_curve();
  std::vector<OpenInterval> unsolved_wholes() const;
  void probe_poles();
  std::vector<Pole> located_poles(const CurveFrame& frame) const;
  void settle_poles();
  std::optional<double> answerless_past(size_t end, int side, const CurveFrame& frame);
  enum class PlaceIs { kPole, kRefused, kUnsettled };
  PlaceIs runs_off_towards(size_t k, size_t end, int side, double place, const CurveFrame& frame);
  CurveFrame swept_frame() const;
  std::vector<bool> running_off() const;
  std::string pole_note(const CurveFrame& frame, int digits) const;
  std::vector<bool> undrawn(size_t k) const;
  std::string undrawn_note() const;
  std::string unlocated_note() const;
  std::string none_note(const Range& r) const;
  std::vector<std::string> distinct_labels() const;
  bool flat() const;
  Range range();
  std::vector<PlotSeries> curves() const;
  std::vector<double> swept_values() const;
  std::vector<std::vector<std::optional<double>>> series_values() const;
  CurveFrame curve_frame_now() const;
  std::vector<double> teeth() const;
  std::string y_title(const std::vector<PlotSeries>& plotted) const;
  std::string caption(const std::string& subject_bare, const Range& r, bool marked, double y0,
                      const std::vector<std::string>& distinct, bool shading, int digits) const;
  int base_digits(int digits) const;

  FigureBudget& b_;
  const FigureContext& ctx_;
  const SweepCandidate& c_;
  const SweepShare share_;
  std::vector<Sample> samples_;
  std::vector<double> too_long_;
  // The curve's refinement stopped with places still open because its solves ran out.
  bool ran_out_ = false;
  // The poles the solves bear out (settle_poles): at `place`, a swept value solved, the inputs
  // admit no answer, and the curve runs off towards it; left and right are the swept values of
  // the samples beside it (at an end, the end's and the one beyond it, or the end's alone).
  struct NamedPole {
    double place = 0.0, left = 0.0, right = 0.0;
  };
  std::vector<NamedPole> named_;
  // Beside an end of the curve, swept values solved without an answer towards which the curve
  // does not run off: there the inputs are refused, and no pole is named.
  std::vector<double> refused_;
  // Until the poles are settled, the values near every pole located are set aside from the value
  // axis, so that the refinement reads the curve at the scale of the rest.
  bool poles_settled_ = false;
  std::vector<std::optional<double>> none_values_;  // per series
  // The swept value nearest the user's where the inputs have no answer (a sample, a place
  // refused), and the answered one nearest it on the user's side (the user's own at nearest),
  // taken before the plotted range drops those beyond it.
  std::optional<double> refused_near_;
  double answered_near_ = NAN;
};

// 1.-4. The samples, in order of the swept value.
void Sweep::take_samples(size_t n) {
  if (c_.integer_steps) {
    walk_integer_steps(n);
  } else {
    visit(sweep_values(c_, std::max<size_t>(n, 3)));
  }
  sort_samples();
}

size_t Sweep::good_count() const {
  return static_cast<size_t>(std::count_if(samples_.begin(), samples_.end(), [](const Sample& s) { return s.good(); }));
}

// 5. Where the answer exists only in part of the range, more samples there.
void Sweep::refine() {
  if (c_.step_kind != 0 || c_.sample_values || c_.integer) return;
  size_t good = good_count();
  uint64_t r = solves_left(b_);
  if (!(good >= 1 && 2 * good < samples_.size() && r >= 8)) return;
  size_t first = 0, last = 0;
  for (size_t i = 0; i < samples_.size(); ++i)
    if (samples_[i].good()) { first = i; break; }
  for (size_t i = samples_.size(); i-- > 0;)
    if (samples_[i].good()) { last = i; break; }
  double lo = samples_[first == 0 ? 0 : first - 1].x;
  double hi = samples_[last + 1 < samples_.size() ? last + 1 : last].x;
  uint64_t m = std::max<uint64_t>(std::min<uint64_t>(r, 8), r / 2);
  uint64_t d = std::min<uint64_t>(m, 25);
  if (m < 2) return;
  std::vector<double> xs;
  for (uint64_t k = 1; k < d; ++k) xs.push_back(lo + (hi - lo) * static_cast<double>(k) / static_cast<double>(d));
  visit(xs);
  sort_samples();
}

// More samples where the drawn curve may stand a pixel or more off the true one (a bend, a jump,
// a steep end, where the answer begins or ends), until every interval is drawn true or too narrow
// to halve, within the sweep's share of the solves left (half, when figures follow that solve). A
// sweep over a range has places between its samples (whole numbers, for a whole input), also one
// sampled at the steps the answer reacted to; a list of fixed values, or a walk over consecutive
// whole numbers, has none.
void Sweep::refine_curve() {
  if (c_.sample_values || c_.integer_steps) return;
  const uint64_t left = drawing_solves_left(b_);
  // The share and what is spent of it in parts of a solve: the solves that close in on the curve
  // are weighed by their work, so that a cheap answer's curve is drawn with as many more of them.
  const uint64_t cap = (share_ == SweepShare::kAll ? left : left / 2) * kSolveParts;
  uint64_t spent = 0;
  struct Weighed {
    FigureBudget& b;
    explicit Weighed(FigureBudget& budget) : b(budget) { b.weighed = true; }
    ~Weighed() { b.weighed = false; }
  } weighed(b_);
  uint64_t per_probe = kSolveParts;
  while (true) {
    const std::vector<double> xs = swept_values();
    const std::vector<std::vector<std::optional<double>>> series = series_values();
    const CurveFrame frame = curve_frame_now();
    const std::vector<double> moved = teeth();
    std::vector<OpenInterval> open;
    for (const auto& ys : series)
      for (const OpenInterval& o : sampled_next(xs, ys, frame, moved)) open.push_back(o);
    // With solves counted by their work, where the teeth show, a change a pixel wide or more is
    // closed in on even where the values on both sides run on smoothly: no line is drawn across it
    // (drawn_gaps), and the solves are there to draw it.
    if (!b_.named && !c_.integer)
      for (const auto& ys : series) {
        if (!teeth_show(xs, ys, frame, moved)) continue;
        std::vector<bool> banded(xs.size(), false);
        for (const ToothBand& band : tooth_bands(xs, ys, frame, moved))
          for (size_t i = band.first; i < band.last; ++i) banded[i] = true;
        for (size_t i = 0; i + 1 < xs.size() && i < moved.size(); ++i) {
          const double w = frame.x_pixels(xs[i], xs[i + 1]), m = frame.middle(xs[i], xs[i + 1]);
          if (moved[i] == 0 || banded[i] || !ys[i] || !ys[i + 1] || w < 1.0 || !(m > xs[i] && m < xs[i + 1])) continue;
          if (std::none_of(open.begin(), open.end(), [&](const OpenInterval& o) { return o.i == i; }))
            open.push_back({m, w, i});
        }
      }
    std::stable_sort(open.begin(), open.end(), [](const OpenInterval& a, const OpenInterval& b) { return a.reach > b.reach; });
    // What lies within a pixel's width (a steep end closed in on to a hundredth of a pixel) waits
    // for the intervals a pixel wide or more: a curve is drawn across the whole range first.
    // Of those a pixel wide or more, the lines not yet drawn go first (sampled_next).
    const auto narrow = std::stable_partition(open.begin(), open.end(), [&](const OpenInterval& o) {
      return frame.x_pixels(xs[o.i], xs[o.i + 1]) >= 1.0;
    });
    std::stable_partition(open.begin(), narrow, [](const OpenInterval& o) { return !o.line_kept; });
    // A whole input is drawn only at the whole values solved: once the curve's own places are
    // closed in on, what is left goes to the whole values between those solved, so that a range
    // the budget covers is drawn at every whole value.
    if (c_.integer)
      for (const OpenInterval& o : unsolved_wholes()) open.push_back(o);
    // The sweep's share spent, or the set's budget, with places still open: the caption says that
    // what is left undrawn is left for want of solves.
    if (spent >= cap || !b_.may_start()) {
      ran_out_ = !open.empty();
      return;
    }
    std::vector<double> probes;
    for (const OpenInterval& o : open)
      if (probes.size() < kIntervalsPerRound && spent + probes.size() * per_probe < cap &&
          std::find(probes.begin(), probes.end(), o.probe) == probes.end())
        probes.push_back(o.probe);
    size_t before = samples_.size();
    const uint64_t counted = parts_counted(b_), solves_before = b_.limited_solves;
    visit(probes);
    sort_samples();
    // Nothing new (the budget refused, or every probe took too long): no later round can do more.
    // A sample taken without a solve (the user's own value) counts as one, so that rounds end.
    if (samples_.size() == before) {
      ran_out_ = !open.empty() && !b_.may_start();
      return;
    }
    // A sample taken without a solve counts as a probe does.
    const uint64_t solved = b_.limited_solves - solves_before, added = samples_.size() - before;
    const uint64_t counted_now = parts_counted(b_) - counted;
    spent += counted_now + (added > solved ? added - solved : 0) * per_probe;
    // What the next round's probes will count, as this round's solves did (a whole solve each
    // until told).
    if (solved > 0) per_probe = std::clamp<uint64_t>((counted_now + solved - 1) / solved, 1, kSolveParts);
  }
}

// The roundest number strictly between a and b (a < b): the one written with the fewest
// significant digits, 0 where the range holds it; where no such is found, the middle.
double roundest_between(double a, double b) {
  if (a < 0 && b > 0) return 0.0;
  const double big = std::max(std::fabs(a), std::fabs(b));
  if (!std::isfinite(big) || !(b > a)) return a + (b - a) / 2;
  for (int k = static_cast<int>(std::floor(std::log10(big))); k > -330; --k) {
    const double step = std::pow(10.0, k);
    // The next multiple of the step above a; the quotient's rounding may leave a itself (10.04 /
    // 0.01 is 1003.9999999999999), so the one after it is tried too.
    for (double next : {1.0, 2.0}) {
      const double x = (std::floor(a / step) + next) * step;
      // The number as its text reads it, without the last bits that step's powers of ten leave.
      const std::string text = format_sig_digits(x, 15);
      double read = x;
      std::from_chars(text.data(), text.data() + text.size(), read);
      if (read > a && read < b) return read;
      if (read > a) break;
    }
  }
  return a + (b - a) / 2;
}

// The poles of every series, located within a pixel of the swept axis.
std::vector<Pole> Sweep::located_poles(const CurveFrame& frame) const {
  std::vector<Pole> out;
  const std::vector<double> xs = swept_values();
  for (const auto& ys : series_values())
    for (const Pole& p : poles(xs, ys, frame)) out.push_back(p);
  return out;
}

// A pole often lies where two inputs meet (a unit number equal to another, a rate equal to a
// capacity), at a number the user typed, and there the inputs admit no answer: between the two
// samples beside a pole, its roundest number is solved once, so that a place without an answer
// is a sample of its own, which the caption names.
void Sweep::probe_poles() {
  if (c_.sample_values || c_.integer_steps || c_.integer) return;
  std::vector<double> probes;
  for (const Pole& p : located_poles(swept_frame())) {
    bool answerless = false;
    for (size_t k = p.left + 1; k < p.right; ++k) answerless |= !samples_[k].good();
    // At an end, the place runs from the last value to the sample beyond it without one (none
    // where the pole lies past the sweep's end): its roundest number is solved all the same.
    if (p.edge ? p.left < p.right : !answerless)
      probes.push_back(roundest_between(samples_[p.left].x, samples_[p.right].x));
  }
  visit(probes);
  sort_samples();
}

// Whether the poles located are poles: a solve at the place (the sample inside it without an
// answer; at an end, the one beyond it, or a value solved just past the end) has no answer, and
// the curve runs off towards it (runs_off_towards). A steep end beside values the inputs refuse
// (a time below 0) is no pole: it is named as refused. A pole whose place answers, or that the
// budget leaves unsettled, is not named, and no value near it is cut.
void Sweep::settle_poles() {
  const CurveFrame frame = swept_frame();
  const std::vector<double> xs = swept_values();
  const std::vector<std::vector<std::optional<double>>> series = series_values();
  for (size_t k = 0; k < series.size(); ++k) {
    std::vector<size_t> at;  // the samples with a value of this series
    for (size_t i = 0; i < samples_.size(); ++i)
      if (series[k][i]) at.push_back(i);
    for (const Pole& p : poles(xs, series[k], frame)) {
      std::optional<double> place;
      for (size_t i = p.left + 1; i < p.right; ++i)
        if (!samples_[i].good()) place = samples_[i].x;
      // The answered samples beside the place, each with the way outwards from the place.
      std::vector<std::pair<size_t, int>> sides;
      if (p.edge) {
        const bool last = !at.empty() && (p.left == at.back() || p.right == at.back());
        const size_t end = last ? at.back() : at.front();
        const int side = last ? 1 : -1;
        for (size_t i : {p.left, p.right})
          if (!samples_[i].good()) place = samples_[i].x;
        if (!place && p.left == p.right) place = answerless_past(end, side, frame);
        sides.push_back({end, side});
      } else {
        sides = {{p.left, 1}, {p.right, -1}};
      }
      if (!place) continue;
      // The place as the roundest number between it and the answer beside it that has no answer
      // either (a price equal to its cost, 10.05, rather than the sample at 10.050223214285714).
      const double end_x = samples_[sides[0].first].x;
      const double round = roundest_between(std::min(end_x, *place), std::max(end_x, *place));
      if (round != *place && round != end_x && b_.may_start() &&
          !solve_within_budget(b_, inputs_with_value(ctx_.user_inputs, c_, round)) && !b_.exceeded)
        place = round;
      // A pole when the curve runs off towards it from either side; refused only when every side
      // was settled (the budget may stop the solves that would tell).
      bool pole = false, settled = true;
      for (const auto& [end, side] : sides) {
        const PlaceIs is = runs_off_towards(k, end, side, *place, frame);
        pole = pole || is == PlaceIs::kPole;
        settled = settled && is != PlaceIs::kUnsettled;
      }
      if (pole) named_.push_back({*place, samples_[p.left].x, samples_[p.right].x});
      else if (p.edge && settled && std::find(refused_.begin(), refused_.end(), *place) == refused_.end())
        refused_.push_back(*place);
    }
  }
  poles_settled_ = true;
}

// Beyond the curve's end (side +1 past its last value, -1 before its first), a pixel from it:
// the roundest swept value in the last fiftieth of that pixel, when a solve there has no answer.
std::optional<double> Sweep::answerless_past(size_t end, int side, const CurveFrame& frame) {
  const double p = frame.x_position(samples_[end].x);
  const double near = frame.x_value(p + side * 0.98), whole = frame.x_value(p + side * 1.0);
  const double x = roundest_between(std::min(near, whole), std::max(near, whole));
  if (!std::isfinite(x) || !b_.may_start()) return std::nullopt;
  if (solve_within_budget(b_, inputs_with_value(ctx_.user_inputs, c_, x)) || b_.exceeded) return std::nullopt;
  return x;
}

// Whether a curve through (x0, y0), (x1, y1), (x2, y2), in that order towards a place, runs off
// towards it: from x1 to x2 it climbs on the way it came, kSteeper times as steeply as from x0 to
// x1 or more. A value growing away from 0 must do so in its values and, of one sign, in their
// logarithms too (an exponential that steepens in its values is a straight line on a logarithmic
// axis); a value falling to 0 in its logarithms. A hyperbola's slope grows as the square of the
// nearness, its logarithm's as the nearness; a smooth curve's, over so short a way, by little.
bool steepens_towards(double x0, double y0, double x1, double y1, double x2, double y2) {
  constexpr double kSteeper = 2.5;
  auto steeper = [&](double g0, double g1, double g2) {
    const double before = (g1 - g0) / std::fabs(x1 - x0), after = (g2 - g1) / std::fabs(x2 - x1);
    return std::isfinite(before) && std::isfinite(after) && before * after > 0 &&
           std::fabs(after) >= kSteeper * std::fabs(before);
  };
  const bool one_sign = y0 * y1 > 0 && y1 * y2 > 0;
  const bool in_logs = one_sign && steeper(std::log(std::fabs(y0)), std::log(std::fabs(y1)), std::log(std::fabs(y2)));
  if (std::fabs(y2) > std::fabs(y1)) return steeper(y0, y1, y2) && (!one_sign || in_logs);
  return in_logs;
}

// Whether series k runs off from the answered sample `end` towards `place` (side +1 the place
// lies above it), where the inputs admit no answer: halving from the end towards the place finds
// an answer where the curve steepens on from the end as it comes (steepens_towards, from the
// answered sample a fortieth of the plot's width inwards). Where every half has no answer down to
// a ten-millionth of a pixel, the end stands at the place: the curve runs off there when it
// steepens so up to the end itself (a value that the solver still answers at a pole's place, as
// rounding leaves it); else the end's answer stands at a bound where the inputs are refused.
Sweep::PlaceIs Sweep::runs_off_towards(size_t k, size_t end, int side, double place, const CurveFrame& frame) {
  // The end stands at the place when the halving closes in to a ten-millionth of a pixel without
  // an answer (some 23 solves from a pixel's width; a pole beside the end is found sooner).
  constexpr double kAtThePlace = 1e-7;
  constexpr int kHalvings = 40;
  const double x_end = samples_[end].x, y_end = *samples_[end].values[k];
  // The answered samples inwards of the end: the nearest, and the one a fortieth of the plot's
  // width from the end (or the innermost there is).
  std::optional<size_t> nearest, inner;
  for (size_t step = 1; step <= samples_.size(); ++step) {
    if (side > 0 ? step > end : end + step >= samples_.size()) break;
    const size_t i = side > 0 ? end - step : end + step;
    if (!samples_[i].values[k]) continue;
    if (!nearest) nearest = i;
    inner = i;
    if (frame.x_pixels(samples_[i].x, x_end) >= kPoleReach) break;
  }
  if (!inner) return PlaceIs::kUnsettled;
  const double x_in = samples_[*inner].x, y_in = *samples_[*inner].values[k];
  double near = x_end, far = place;
  for (int h = 0; h < kHalvings; ++h) {
    const double m = near + (far - near) / 2;
    if (!(m != near && m != far) || frame.x_pixels(near, far) < kAtThePlace) break;
    if (!b_.may_start()) return PlaceIs::kUnsettled;
    const std::optional<Answer> a = solve_within_budget(b_, inputs_with_value(ctx_.user_inputs, c_, m));
    if (!a && b_.exceeded) return PlaceIs::kUnsettled;
    const std::optional<double> y = a ? from_outputs(m, answer_output_rows(*b_.model, b_.key, *a)).values[k] : std::nullopt;
    if (!y) {
      far = m;
      continue;
    }
    return steepens_towards(x_in, y_in, x_end, y_end, m, *y) ? PlaceIs::kPole : PlaceIs::kRefused;
  }
  // The end at the place: from the sample a fortieth of the width inwards of its neighbour, to
  // the neighbour, to the end.
  std::optional<size_t> beyond;
  for (size_t step = 1; step <= samples_.size(); ++step) {
    if (side > 0 ? step > *nearest : *nearest + step >= samples_.size()) break;
    const size_t i = side > 0 ? *nearest - step : *nearest + step;
    if (!samples_[i].values[k]) continue;
    beyond = i;
    if (frame.x_pixels(samples_[i].x, samples_[*nearest].x) >= kPoleReach) break;
  }
  if (!beyond) return PlaceIs::kUnsettled;
  return steepens_towards(samples_[*beyond].x, *samples_[*beyond].values[k], samples_[*nearest].x,
                          *samples_[*nearest].values[k], x_end, y_end)
             ? PlaceIs::kPole
             : PlaceIs::kRefused;
}

// The swept axis of the plot (its value axis left as any).
CurveFrame Sweep::swept_frame() const {
  CurveFrame frame = curve_frame(swept_values(), {}, c_.decades, c_.integer, kLineLogRatio);
  double lo = c_.base, hi = c_.base;
  for (const Sample& s : samples_)
    if (s.good()) lo = std::min(lo, s.x), hi = std::max(hi, s.x);
  if (hi > lo) frame.x_lo = lo, frame.x_hi = hi;
  frame.x_log = frame.x_log && frame.x_lo > 0;
  return frame;
}

// The samples near a pole, whose values run off towards it (to 0 or past any bound): those within
// the sweep's first spacing (a fortieth of the plot's width) of one. The value axis is set by the
// values away from the poles, so that a curve that runs off is drawn at the scale of the rest;
// none is set aside where that would leave no value at all.
std::vector<bool> Sweep::running_off() const {
  std::vector<bool> off(samples_.size(), false);
  const CurveFrame frame = swept_frame();
  std::vector<double> places;
  if (poles_settled_) {
    for (const NamedPole& p : named_) places.push_back(frame.middle(p.left, p.right));
  } else {
    for (const Pole& p : located_poles(frame)) places.push_back(frame.middle(samples_[p.left].x, samples_[p.right].x));
  }
  if (places.empty()) return off;
  for (size_t k = 0; k < samples_.size(); ++k)
    for (double place : places) off[k] = off[k] || frame.x_pixels(samples_[k].x, place) < kPoleReach;
  bool any_left = false;
  for (size_t k = 0; k < samples_.size(); ++k)
    if (!off[k]) any_left = any_left || std::any_of(samples_[k].values.begin(), samples_[k].values.end(),
                                                    [](const auto& v) { return v.has_value(); });
  if (!any_left) off.assign(samples_.size(), false);
  return off;
}

// The swept value x written with the figure's digits, or with as many more as it takes to read
// back as x itself: a place named for what a solve there gave is the place solved.
std::string exact_number(double x, int digits) {
  for (int d = digits; d < 17; ++d) {
    const std::string text = format_sig_digits(x, d);
    double read = NAN;
    std::from_chars(text.data(), text.data() + text.size(), read);
    if (read == x) return text;
  }
  return format_sig_digits(x, 17);
}

// Where a pole lies, where the inputs are refused beside the curve's end, and the values the
// value axis cuts near a pole.
std::string Sweep::pole_note(const CurveFrame& frame, int digits) const {
  const std::string swept = candidate_label(c_);
  std::string note;
  std::vector<std::string> refused;
  for (double x : refused_)
    if (const std::string place = exact_number(x, digits); std::find(refused.begin(), refused.end(), place) == refused.end())
      refused.push_back(place);
  if (!refused.empty())
    note += " At " + swept + " = " + join(refused, ", ") + " the inputs are refused.";
  if (named_.empty()) return note;
  std::vector<std::string> places;
  bool sides = false;
  for (const NamedPole& p : named_) {
    const std::string place = exact_number(p.place, digits);
    sides = sides || (p.left < p.place && p.place < p.right);
    if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
  }
  note += places.size() == 1 ? " The curve runs off to a pole at " + swept + " = " + places[0] + ", where"
                             : " The curve runs off to poles at " + swept + " = " + join(places, ", ") + ", where each";
  note += " the inputs admit no answer";
  // A pole at the sweep's end has one side only.
  note += sides ? "; no line joins its sides." : ".";
  auto number = [digits](double x) { return format_sig_digits(x, digits); };
  bool below = false, above = false;
  const std::vector<bool> off = running_off();
  for (size_t k = 0; k < samples_.size(); ++k)
    if (off[k])
      for (const auto& v : samples_[k].values)
        if (v) {
          below = below || *v < frame.y_lo;
          above = above || *v > frame.y_hi;
        }
  if (below && above)
    note += " Values below " + number(frame.y_lo) + " and above " + number(frame.y_hi) + " near it are cut.";
  else if (below)
    note += " Values below " + number(frame.y_lo) + " near it are cut.";
  else if (above)
    note += " Values above " + number(frame.y_hi) + " near it are cut.";
  return note;
}

// Between neighbouring whole values solved, the whole values not solved: the middle one of each
// gap beside an answer, the widest gaps first.
std::vector<OpenInterval> Sweep::unsolved_wholes() const {
  std::vector<OpenInterval> out;
  for (size_t i = 0; i + 1 < samples_.size(); ++i) {
    const double a = samples_[i].x, b = samples_[i + 1].x;
    if (!(b - a >= 2) || !(samples_[i].good() || samples_[i + 1].good())) continue;
    const double m = std::round(a + (b - a) / 2);
    // Below any reach of the curve's own open places: those go first.
    if (m > a && m < b) out.push_back({m, -(b - a), i});
  }
  std::stable_sort(out.begin(), out.end(), [](const OpenInterval& a, const OpenInterval& b) { return a.reach > b.reach; });
  return out;
}

// The intervals series k is not drawn across: for a whole input, from one solved whole value to
// the next where whole values between them were not solved; else where the curve could still
// stand off the line between two samples, or a step's riser off the tooth it ends (an interval
// the refinement would have sampled next, had the budget allowed), or beside such an interval. A
// line is drawn only where what lies between its ends is known: teeth finer than the solves
// resolve are left as their points.
std::vector<bool> Sweep::undrawn(size_t k) const {
  if (c_.integer) {
    std::vector<bool> gap(samples_.size() > 1 ? samples_.size() - 1 : 0, false);
    for (size_t i = 0; i + 1 < samples_.size(); ++i) gap[i] = samples_[i + 1].x - samples_[i].x > 1;
    return gap;
  }
  return drawn_gaps(swept_values(), series_values()[k], curve_frame_now(), teeth());
}

// Where the solves ran out beside jumps located within their column: how many, and where (the
// first series' that has any), each drawn to the values solved in its column.
std::string Sweep::unlocated_note() const {
  if (!ran_out_ || c_.integer) return "";
  const std::vector<std::vector<std::optional<double>>> series = series_values();
  for (size_t k = 0; k < series.size(); ++k) {
    const std::vector<UnlocatedJump> jumps = unlocated_jumps(swept_values(), series[k], curve_frame_now(), teeth());
    if (jumps.empty()) continue;
    // Each place in the fewest digits that put it within a quarter of a pixel.
    const CurveFrame frame = curve_frame_now();
    std::string at;
    for (const UnlocatedJump& j : jumps) {
      std::string text;
      for (int d = 3; d <= 17; ++d) {
        text = format_sig_digits(j.x, d);
        double read = NAN;
        std::from_chars(text.data(), text.data() + text.size(), read);
        if (frame.x_pixels(read, j.x) < 0.25) break;
      }
      at += (at.empty() ? "" : ", ") + text;
    }
    const bool one = jumps.size() == 1;
    return " The top or foot beside " + std::to_string(jumps.size()) + (one ? " jump" : " jumps") + " (where " +
           candidate_label(c_) + " is " + at + ") was not closed in on before the solves ran out: " +
           (one ? "it is" : "each is") + " drawn as a riser through the values solved in its column.";
  }
  return "";
}

// What the caption says of intervals left undrawn between two values with an answer.
std::string Sweep::undrawn_note() const {
  size_t stretches = 0;
  double wholes = 0;  // a whole input may span more values than a count holds
  const std::vector<std::vector<std::optional<double>>> series = series_values();
  // A pole is no place left unsettled: the pole's own note says it.
  std::vector<bool> at_pole(samples_.size(), false);
  for (const Pole& p : located_poles(swept_frame()))
    for (size_t i = p.left; i < p.right; ++i) at_pole[i] = true;
  for (size_t k = 0; k < c_.series.size(); ++k) {
    const std::vector<bool> gap = undrawn(k);
    // Also where the curve ends between a value and none, the end not yet closed in on.
    for (size_t i = 0; i < gap.size(); ++i)
      if (gap[i] && !at_pole[i] && (series[k][i] || series[k][i + 1])) {
        ++stretches;
        if (c_.integer) wholes += samples_[i + 1].x - samples_[i].x - 1;
      }
    // And each run of a band's columns that hold no sample (drawn_points leaves them blank).
    if (!c_.integer)
      for (const ToothBand& b : tooth_bands(swept_values(), series[k], curve_frame_now(), teeth()))
        for (size_t j = 0; j < b.columns.size(); ++j)
          stretches += !b.columns[j].drawn && (j == 0 || b.columns[j - 1].drawn);
    if (stretches > 0) break;
  }
  if (stretches == 0) return "";
  if (c_.integer) {
    char count[32];
    const std::to_chars_result end = wholes < 0x1p53
                                         ? std::to_chars(count, count + sizeof count, static_cast<uint64_t>(wholes))
                                         : std::to_chars(count, count + sizeof count, wholes, std::chars_format::general, 3);
    return " Drawn only at the whole values solved; " + std::string(count, end.ptr) + " between them " +
           (wholes == 1 ? "is" : "are") + " not.";
  }
  return " Where the solves did not settle the curve between two of them (" + std::to_string(stretches) +
         (stretches == 1 ? " place" : " places") + "), it is left undrawn." +
         (ran_out_ ? " This figure's share of the solves ran out first." : "");
}

std::vector<double> Sweep::swept_values() const {
  std::vector<double> xs;
  for (const Sample& s : samples_) xs.push_back(s.x);
  return xs;
}

std::vector<std::vector<std::optional<double>>> Sweep::series_values() const {
  std::vector<std::vector<std::optional<double>>> series(c_.series.size());
  for (const Sample& s : samples_)
    for (size_t k = 0; k < series.size(); ++k) series[k].push_back(s.values[k]);
  return series;
}

// Between each two neighbouring answers, how many times the formula changes: how far the
// whole-number outputs move (the most any one does; once where one changes but cannot be read).
std::vector<double> Sweep::teeth() const {
  std::vector<double> teeth;
  auto number = [](const std::string& count) -> std::optional<double> {
    const size_t eq = count.rfind('=');
    double v = 0;
    const char* end = count.data() + count.size();
    if (eq == std::string::npos || std::from_chars(count.data() + eq + 1, end, v).ptr != end) return std::nullopt;
    return v;
  };
  for (size_t i = 0; i + 1 < samples_.size(); ++i) {
    const Sample &a = samples_[i], &b = samples_[i + 1];
    double moved = 0;
    if (a.good() && b.good() && a.counts != b.counts) {
      moved = 1;
      if (a.counts.size() == b.counts.size())
        for (size_t j = 0; j < a.counts.size(); ++j) {
          const std::optional<double> u = number(a.counts[j]), w = number(b.counts[j]);
          if (u && w) moved = std::max(moved, std::fabs(*w - *u));
        }
    }
    teeth.push_back(moved);
  }
  return teeth;
}

// The plot the samples taken so far would be drawn in, the marked point (the user's value) held
// in its value axis as the line plot will hold it.
CurveFrame Sweep::curve_frame_now() const {
  std::optional<std::pair<double, double>> marker;
  if (!c_.series.empty())
    if (std::optional<double> y = own().values[0]) marker = std::pair{c_.base, *y};
  // Values running off towards a pole have no say in the value axis.
  std::vector<std::vector<std::optional<double>>> held = series_values();
  const std::vector<bool> off = running_off();
  for (auto& ys : held)
    for (size_t i = 0; i < ys.size(); ++i)
      if (off[i]) ys[i].reset();
  CurveFrame frame = curve_frame(swept_values(), held, c_.decades, c_.integer, kLineLogRatio, marker);
  // The plot runs over the samples with an answer and the user's value (range()), not over those
  // beyond them without one.
  const CurveFrame swept = swept_frame();
  frame.x_lo = swept.x_lo;
  frame.x_hi = swept.x_hi;
  frame.x_log = swept.x_log;
  return frame;
}

// 7. The category labels of the good samples, in order of first appearance.
std::vector<std::string> Sweep::distinct_labels() const {
  std::vector<std::string> distinct;
  for (const Sample& s : samples_)
    if (s.good() && s.label && std::find(distinct.begin(), distinct.end(), *s.label) == distinct.end())
      distinct.push_back(*s.label);
  return distinct;
}

// 8. Every value of the good samples the same, to 12 digits (or no value at all).
bool Sweep::flat() const {
  double mn = NAN, mx = NAN;
  for (const Sample& s : samples_) {
    if (!s.good()) continue;
    for (const auto& v : s.values) {
      if (!v) continue;
      if (std::isnan(mn) || *v < mn) mn = *v;
      if (std::isnan(mx) || *v > mx) mx = *v;
    }
  }
  return std::isnan(mn) || mx - mn <= std::max(std::fabs(mx), std::fabs(mn)) * 1e-12;
}

// 9. The range of the good samples; the plotted range also holds the user's value, and samples
// beyond it are dropped.
Sweep::Range Sweep::range() {
  Range r;
  for (const Sample& s : samples_) {
    if (!s.good()) continue;
    if (std::isnan(r.x_lo) || s.x < r.x_lo) r.x_lo = s.x;
    if (std::isnan(r.x_hi) || s.x > r.x_hi) r.x_hi = s.x;
  }
  r.lo = r.x_lo;
  r.hi = r.x_hi;
  if (!std::isnan(c_.base)) {
    r.lo = std::min(r.x_lo, c_.base);
    r.hi = std::max(r.x_hi, c_.base);
  }
  std::erase_if(samples_, [&](const Sample& s) { return s.x < r.lo || s.x > r.hi; });
  return r;
}

// 10. One curve per series with at least two values; a jump narrower than a pixel drawn as a step.
std::vector<PlotSeries> Sweep::curves() const {
  std::vector<PlotSeries> plotted;
  const std::vector<double> xs = swept_values();
  const std::vector<std::vector<std::optional<double>>> series = series_values();
  const CurveFrame frame = curve_frame_now();
  const std::vector<bool> off = running_off();
  for (size_t k = 0; k < c_.series.size(); ++k) {
    PlotSeries ps{series_label(c_.series[k]), {}};
    ps.points = drawn_points(xs, series[k], frame, undrawn(k), teeth(), off,
                             ran_out_ && !c_.integer ? unlocated_jumps(xs, series[k], frame, teeth()) : std::vector<UnlocatedJump>{});
    const size_t present = static_cast<size_t>(std::count_if(series[k].begin(), series[k].end(),
                                                             [](const std::optional<double>& v) { return v.has_value(); }));
    if (present >= 2) plotted.push_back(std::move(ps));
  }
  return plotted;
}

// 12. The y title: the output's axis label (its symbol when that is long), or "Value" for several.
std::string Sweep::y_title(const std::vector<PlotSeries>& plotted) const {
  if (plotted.empty()) return "";
  if (c_.series.size() == 1 || plotted.size() == 1) {
    std::string title = output_axis_label(ctx_.outputs, c_.series[0]);
    if (utf8_length(title) < 35) return title;
    return series_label(c_.series[0]) + bracketed_unit(unit_of_output(ctx_.outputs, c_.series[0].symbol));
  }
  if (c_.series[0].is_whole()) {
    for (const AnswerOutput& o : ctx_.outputs)
      if (o.symbol == c_.series[0].symbol) return "Value" + bracketed_unit(o.unit);
  }
  return "Value";
}

// What the samples whose value means none say, in place of a curve there: the stretch of the
// swept value they cover when they lie together, else how many there are.
std::string Sweep::none_note(const Range& r) const {
  std::vector<size_t> at;
  for (size_t i = 0; i < samples_.size(); ++i)
    if (samples_[i].none && samples_[i].x >= r.lo && samples_[i].x <= r.hi) at.push_back(i);
  if (at.empty()) return "";
  std::string what;
  for (size_t k = 0; k < c_.series.size(); ++k)
    if (none_values_[k]) {
      what = series_label(c_.series[k]) + " = " + sig4(*none_values_[k]);
      break;
    }
  std::string swept = candidate_label(c_);
  bool together = at.back() - at.front() + 1 == at.size();
  std::string where = !together ? "at " + std::to_string(at.size()) + " values of " + swept
                      : at.size() == 1 ? "at " + swept + " = " + sig4(samples_[at[0]].x)
                                       : "for " + swept + " from " + sig4(samples_[at.front()].x) + " to " +
                                             sig4(samples_[at.back()].x);
  std::string cap = " No signal (" + what + ") " + where + ": left out of the curve.";
  if (own().none) cap += " Your " + swept + " = " + sig4(c_.base) + " gives no signal.";
  return cap;
}

// The digits of the user's value: the figure's, or as many more as keep the number printed off
// the side where the inputs have no answer, no nearer to it than a value solved with an answer
// ("0.5000001" beside a refused 0.5, not "0.5").
int Sweep::base_digits(int digits) const {
  if (!refused_near_) return digits;
  const bool above = c_.base > *refused_near_;
  for (int d = digits; d < 17; ++d) {
    const std::string text = format_sig_digits(c_.base, d);
    double read = NAN;
    std::from_chars(text.data(), text.data() + text.size(), read);
    if (read == c_.base || (above ? read >= answered_near_ : read <= answered_near_)) return d;
  }
  return 17;
}

// 16. The caption: what runs where, what is left out, the marked point and the shading.
std::string Sweep::caption(const std::string& subject_bare, const Range& r, bool marked, double y0,
                           const std::vector<std::string>& distinct, bool shading, int digits) const {
  std::string swept = candidate_label(c_);
  std::string unit_suffix = (!c_.display_unit.empty() && c_.display_unit != "1") ? " " + c_.display_unit : "";
  auto number = [digits](double x) { return format_sig_digits(x, digits); };
  std::string cap = capitalize_name(subject_bare) + " as " + swept + " runs from " + number(r.x_lo) + " to " +
                    number(r.x_hi) + unit_suffix + ", every other input as you entered it (" +
                    std::to_string(good_count()) + " solutions).";
  size_t no_answer = std::count_if(samples_.begin(), samples_.end(), [](const Sample& s) { return !s.good(); });
  if (no_answer > 0)
    cap += " Values in this range where the inputs admit no answer (" + std::to_string(no_answer) + " of " +
           std::to_string(samples_.size()) + ") are left out.";
  size_t k = std::count_if(too_long_.begin(), too_long_.end(), [&](double x) { return x >= r.lo && x <= r.hi; });
  if (k > 0)
    cap += " " + std::to_string(k) + " value" + (k == 1 ? "" : "s") + " that would take too long to compute here " +
           (k == 1 ? "is" : "are") + " left out.";
  cap += none_note(r);
  cap += pole_note(curve_frame_now(), digits);
  cap += undrawn_note();
  cap += unlocated_note();
  if (marked)
    cap += " Marked: your " + swept + " = " + format_sig_digits(c_.base, base_digits(digits)) + unit_suffix + " gives " + series_label(c_.series[0]) +
           " = " + number(y0) + ".";
  if (shading) {
    std::vector<std::string> first4(distinct.begin(), distinct.begin() + std::min<size_t>(4, distinct.size()));
    cap += " Shaded by " + lower_initial_word(output_display_name(ctx_.outputs, *c_.label_output)) + ": " +
           join(first4, ", ") + ".";
  }
  return cap;
}

std::optional<FigureParts> Sweep::run(size_t n, SweepKept* kept) {
  if (c_.series.empty() && !c_.label_output) return std::nullopt;
  take_samples(n);
  // Drawn again: what was solved before is a sample without a solve.
  if (kept && kept->samples) {
    for (const Sample& s : kept->samples->samples)
      if (std::none_of(samples_.begin(), samples_.end(), [&](const Sample& t) { return t.x == s.x; }))
        samples_.push_back(s);
    sort_samples();
  }
  refine();
  refine_curve();
  probe_poles();
  settle_poles();
  if (kept) *kept = SweepKept{std::make_shared<const SweepSamples>(SweepSamples{samples_}), ran_out_};
  // 6. Enough samples.
  if (good_count() < ((c_.integer || c_.step_kind == 1) ? 2u : 3u)) return std::nullopt;
  std::vector<std::string> distinct = distinct_labels();
  bool shading = distinct.size() >= 2 && distinct.size() <= 4;
  bool is_flat = flat();
  if (is_flat && !shading) return std::nullopt;
  auto consider = [&](double x) {
    if (std::isfinite(x) && x != c_.base && (!refused_near_ || std::fabs(x - c_.base) < std::fabs(*refused_near_ - c_.base)))
      refused_near_ = x;
  };
  for (const Sample& s : samples_)
    if (!s.good()) consider(s.x);
  for (double x : refused_) consider(x);
  if (refused_near_) {
    answered_near_ = c_.base;
    for (const Sample& s : samples_)
      if (s.good() && std::fabs(s.x - *refused_near_) < std::fabs(answered_near_ - *refused_near_) &&
          (s.x - *refused_near_) * (c_.base - *refused_near_) > 0)
        answered_near_ = s.x;
  }
  Range r = range();
  std::vector<PlotSeries> plotted = is_flat ? std::vector<PlotSeries>{} : curves();
  // 11. Bands.
  std::vector<BandSample> bands;
  if (shading)
    for (const Sample& s : samples_) bands.push_back({s.x, s.label});
  // 13. Marker.
  // A value that means none is not a point to mark.
  std::optional<double> own_y = c_.series.empty() ? std::nullopt : own().values[0];
  bool marked = own_y.has_value() && !is_flat;
  double y0 = own_y.value_or(0.0);
  std::string swept = candidate_label(c_);
  const bool dots = c_.integer || c_.step_kind == 1;
  const int digits =
      figure_digits(ctx_, r.x_lo, r.x_hi, marked ? std::optional{std::pair{c_.base, y0}} : std::nullopt, plotted, dots);
  std::string marker_label =
      marked ? marker_text(series_label(c_.series[0]), y0, swept, format_sig_digits(c_.base, base_digits(digits)), digits)
             : "your " + swept + " = " + format_sig_digits(c_.base, base_digits(4));
  std::optional<std::pair<double, double>> marker;
  if (marked) marker = std::pair{c_.base, y0};
  // 14. Body.
  FigureParts parts;
  line_plot(parts.body, plotted, bands, r.lo, r.hi, candidate_axis_label(c_), y_title(plotted), marker, marker_label,
            figure_headline(ctx_.primary, ctx_.outputs, ctx_.series, digits), dots, c_.decades);
  // 15. Title.
  std::string subject_bare;
  if (!c_.series.empty() && !is_flat) subject_bare = output_subject(ctx_.outputs, c_.series[0]);
  else if (c_.label_output)
    subject_bare = strip_trailing_parenthetical(output_display_name(ctx_.outputs, *c_.label_output));
  parts.title = capitalize_name(cut_at_word_end(subject_bare, 60)) + " as " +
                lower_initial_word(cut_between_words(c_.label, 50)) + " varies";
  parts.caption = caption(subject_bare, r, marked, y0, distinct, shading, digits);
  return parts;
}

}  // namespace

std::optional<FigureParts> sweep_plot(FigureBudget& budget, const FigureContext& ctx, const SweepCandidate& c,
                                      size_t n, SweepShare share, SweepKept* kept) {
  return Sweep(budget, ctx, c, share).run(n, kept);
}

}  // namespace qz::fig
