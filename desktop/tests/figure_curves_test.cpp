// Curves that read true at every pixel column. Each sweep of the worked examples, of realistic
// requests and of requests built to break a curve (corners into plateaus, steep range ends, steps
// and sawtooths, narrow tolerances, whole counts, a "none" that begins inside the range) is held
// against the answer itself, solved once at every pixel column of the range the caption names (at
// every whole value of a whole input). The drawn polyline must pass within a pixel of the answer
// at each column, be drawn wherever there is an answer and nowhere there is none. Besides: whole
// ticks on an integer axis, the marker where the axis reads the user's value, no point at a value
// that means none, the highest peak and the lowest trough reached, and a caption that claims
// values without an answer only where there are some. The capabilities are checked in shards that
// CTest runs side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/sanitizers.h"
#include "drawn_figure.h"
#include "figure_sweeps.h"
#include "num/float_text.h"

namespace vornik {
namespace figure_curves_test {
namespace {

// The plot area of a line plot, in pixels.
constexpr double kLeft = 96, kRight = 504, kTop = 44, kBottom = 278;
// A pixel, and what the path's and the ticks' one-decimal coordinates may round.
constexpr double kPixel = 1.1;

std::string list_of(size_t n, const std::function<std::string(size_t)>& item) {
  std::string text;
  for (size_t k = 0; k < n; ++k) text += (k ? ", " : "") + item(k);
  return text;
}

std::string fixed(double v, int decimals) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// Requests that break a curve drawn from fixed steps: a corner into a plateau, a steep end at a
// pole, a narrow tolerance whose index turns negative, a sawtooth of whole counts, a signal that
// stops inside the range, and counts that take whole values only.
std::vector<Request> curve_requests() {
  using Inputs = std::vector<std::pair<std::string, std::string>>;
  const std::string measurements = list_of(100, [](size_t k) {
    return fixed(3.0 + 0.012 * std::sin(k * 2.399) + 0.003 * std::cos(k * 0.7), 4);
  });
  const std::string observations = list_of(30, [](size_t k) {
    return fixed(20.3 + 1.1 * std::sin(k * 1.7) + 0.4 * std::cos(k * 0.37), 2);
  });
  const std::string counts = list_of(60, [](size_t k) { return std::to_string((k * 7) % 9 + 6); });
  const std::vector<std::pair<std::string, Inputs>> edits = {
      {"ie_process_capability", {{"usl", "74.05"}, {"lsl", "73.95"}, {"mean", "74.001"}, {"sd", "0.01"}}},
      {"ie_process_capability", {{"usl", "25.05"}, {"lsl", "24.95"}, {"mean", "25.012"}, {"sd", "0.012"}}},
      {"ie_process_capability", {{"usl", "0.515"}, {"lsl", "0.485"}, {"mean", "0.5035"}, {"sd", "0.0021"}}},
      {"ie_process_performance", {{"data", measurements}, {"usl", "3.04"}, {"lsl", "2.96"}}},
      {"ie_mm1_queue", {{"arrival_rate", "99.9"}, {"service_rate", "100"}}},
      {"ie_break_even", {{"fixed_cost", "1.5e6"}, {"price", "10.05"}, {"variable_cost", "10"}}},
      {"ie_fraction_nonconforming", {{"mean", "200.3"}, {"sd", "1.8"}, {"lsl", "195"}, {"usl", "205"}}},
      {"ie_epq", {{"demand", "9900"}, {"production_rate", "10000"}}},
      {"ie_redundancy_needed", {{"target_reliability", "0.9999"}, {"component_reliability", "0.75"}}},
      {"ie_tabular_cusum", {{"data", observations}, {"target", "20"}, {"k", "0.25"}, {"h", "4"}}},
      {"ie_p_chart_from_samples", {{"defectives", counts}, {"sample_size", "500"}}},
      {"ie_k_out_of_n_reliability", {{"component_reliability", "0.995"}, {"k", "2"}, {"n", "4"}}},
      // A straight line whose rounded count steps between every two samples; a signal that steps
      // from -4 through 0 to +4 at the user's value.
      {"ie_kanban_count", {{"demand_rate", "532"}, {"lead_time", "5.69"}, {"container_size", "5"}}},
      {"ie_tracking_signal", {{"actual", "100, 100, 100, 100"}, {"forecast", "100, 100, 100, 100"}}},
      {"ie_k_out_of_n_reliability", {{"component_reliability", "0.951"}, {"k", "10"}, {"n", "12"}}},
      // No answer where the first unit meets the second: the rate runs to 0 below it and beyond
      // any bound above it.
      {"ie_learning_rate_from_two_units", {{"unit1", "100"}, {"time1", "50"}, {"unit2", "101"}, {"time2", "49.99"}}},
  };
  std::vector<Request> out;
  for (const auto& [key, inputs] : edits)
    if (std::optional<Request> r = edited_example(key, "built to break a curve", inputs)) out.push_back(std::move(*r));
  return out;
}

// Every request of the checks, by capability.
const std::map<std::string, std::vector<Request>>& requests_by_key() {
  static const std::map<std::string, std::vector<Request>> by_key = [] {
    std::map<std::string, std::vector<Request>> out;
    for (const std::vector<Request>& some : {worked_example_requests(), realistic_requests(), curve_requests()})
      for (const Request& r : some) out[r.key].push_back(r);
    return out;
  }();
  return by_key;
}

// The capabilities in shards, each a test of its own that CTest runs beside the others: one
// process a shard rather than one a capability, whose start would cost as much as its checks.
constexpr size_t kShards = 8;

std::vector<std::string> shard_keys(size_t shard) {
  std::vector<std::string> keys;
  size_t k = 0;
  for (const auto& [key, requests] : requests_by_key())
    if (k++ % kShards == shard) keys.push_back(key);
  return keys;
}

// The answer along the swept range: at every pixel column of a continuous range, at every whole
// value of a whole one. A value that means none is no value to draw.
struct Dense {
  std::vector<double> xs;
  std::vector<std::optional<double>> ys;
  std::vector<bool> none;  // answered with the value that means none
  bool whole = false;
};

Dense dense_answer(const std::string& request, const SweepCaption& c, const qz::testing::DrawnAxis& x, double lo,
                   double hi, bool whole_input, std::optional<double> none) {
  Dense d;
  // A swept value this test cannot write into the request (a cell of a matrix written otherwise)
  // leaves nothing to compare.
  if (!with_swept_value(request, c.swept, lo)) return d;
  SweptAnswers& answers = swept_answers(request, c.swept, c.series);
  auto solve_at = [&](double v) {
    std::optional<double> y = answers(v);
    bool is_none = y && none && *y == *none;
    d.xs.push_back(v);
    d.ys.push_back(is_none ? std::nullopt : y);
    d.none.push_back(is_none);
  };
  auto wholes = [&] {
    d = Dense{};
    d.whole = true;
    for (double v = std::ceil(lo); v <= hi && d.xs.size() < 4000; ++v) solve_at(v);
  };
  if (whole_input) {
    wholes();
    return d;
  }
  if (const std::optional<qz::testing::DrawnScale> scale = x.scale())
    for (double px = kLeft; px <= kRight; ++px)
      if (const double v = scale->value_at(px); v >= lo && v <= hi) solve_at(v);
  // An input that takes whole values only (counts in a list): no column between them answers.
  bool fractional = false, fraction_answers = false;
  for (size_t i = 0; i < d.xs.size(); ++i)
    if (d.xs[i] != std::floor(d.xs[i])) {
      fractional = true;
      fraction_answers |= d.ys[i].has_value() || d.none[i];
    }
  if (fractional && !fraction_answers && hi - lo < 4000) {
    Dense fractions = d;
    wholes();
    if (std::none_of(d.ys.begin(), d.ys.end(), [](const auto& y) { return y.has_value(); })) d = fractions;
  }
  return d;
}

// The curve of the swept output against the dense answer, column by column. A column the pen is
// lifted in is left undrawn: true only where the caption says the curve is left undrawn there.
std::vector<std::string> column_faults(const qz::testing::DrawnFigure& f, const Dense& d, const std::string& swept,
                                       bool undrawn_said = false) {
  std::vector<std::string> faults;
  const auto& runs = f.curve_runs[0];
  const std::vector<std::pair<double, double>> gaps = qz::testing::pen_gaps(runs);
  size_t off = 0, missing = 0, stray = 0, columns = 0;
  std::string worst, first_missing, first_stray;
  double worst_px = 0;
  auto clamp = [](double y) { return std::clamp(y, kTop, kBottom); };
  const std::optional<qz::testing::DrawnScale> x_scale = f.x.scale(), y_scale = f.y.scale();
  if (!x_scale) return faults;
  for (size_t i = 0; i < d.xs.size(); ++i) {
    std::optional<double> px = x_scale->pixel_of(d.xs[i]);
    if (!px) continue;
    std::optional<std::pair<double, double>> drawn = qz::testing::drawn_extent(runs, *px - 0.5, *px + 0.5);
    auto at = [&] { return swept + " = " + number_text(d.xs[i]); };
    if (!d.ys[i]) {
      // Drawn where there is no answer, the columns beside it without one too (a boundary lies
      // within a pixel).
      bool inside = (i == 0 || !d.ys[i - 1]) && (i + 1 == d.xs.size() || !d.ys[i + 1]);
      if (drawn && inside && !d.whole && stray++ == 0) first_stray = at();
      continue;
    }
    std::optional<double> py = y_scale ? y_scale->pixel_of(*d.ys[i]) : std::nullopt;
    if (!py) continue;  // not on a log axis
    ++columns;
    // Left undrawn where the caption says so: between two runs, or beyond the first or the last
    // (an end not yet closed in on).
    if (undrawn_said && (!drawn || qz::testing::meets_gap(gaps, *px - 0.5, *px + 0.5))) continue;
    if (!drawn) {
      if (missing++ == 0) first_missing = at() + " (the answer is " + number_text(*d.ys[i]) + ")";
      continue;
    }
    double y = clamp(*py), lo = clamp(drawn->first), hi = clamp(drawn->second);
    double miss = y < lo ? lo - y : y > hi ? y - hi : 0.0;
    if (miss > kPixel) {
      ++off;
      if (miss > worst_px) {
        worst_px = miss;
        worst = at() + ": the answer " + number_text(*d.ys[i]) + " drawn " + number_text(miss) + " px away";
      }
    }
  }
  if (off > 0)
    faults.push_back(std::to_string(off) + " of " + std::to_string(columns) +
                     " columns more than a pixel off the answer, the worst at " + worst);
  if (missing > 0)
    faults.push_back(std::to_string(missing) + " of " + std::to_string(columns) +
                     " columns with an answer and nothing drawn, the first at " + first_missing);
  if (stray > 0)
    faults.push_back(std::to_string(stray) + " columns drawn where the inputs admit no answer, the first at " +
                     first_stray);
  return faults;
}

// The highest peak and the lowest trough of the dense answer inside the range (not at its ends),
// closed in on by ternary search: the drawn curve near each must reach it.
struct TrueTurn {
  double x = 0, y = 0;
  bool peak = false;
};

std::vector<TrueTurn> true_turns(const std::string& request, const SweepCaption& c, const Dense& d,
                                 std::optional<double> none, const qz::testing::DrawnAxis& y_axis) {
  SweptAnswers& answers = swept_answers(request, c.swept, c.series);
  auto value = [&](double x) -> std::optional<double> {
    std::optional<double> v = answers(x);
    if (v && none && *v == *none) return std::nullopt;
    return v;
  };
  const std::vector<double>& xs = d.xs;
  const std::vector<std::optional<double>>& ys = d.ys;
  std::optional<TrueTurn> top, bottom;
  std::optional<std::pair<size_t, size_t>> top_run, bottom_run;
  for (size_t a = 1, b = 1; a + 1 < xs.size(); a = b + 1) {
    b = a;
    if (!ys[a - 1] || !ys[a]) continue;
    while (b + 1 < xs.size() && ys[b + 1] && *ys[b + 1] == *ys[a]) ++b;
    if (b + 1 >= xs.size() || !ys[b + 1]) continue;
    double y = *ys[a];
    if (y > *ys[a - 1] && y > *ys[b + 1] && (!top || y > top->y)) top = TrueTurn{xs[(a + b) / 2], y, true}, top_run = {a, b};
    if (y < *ys[a - 1] && y < *ys[b + 1] && (!bottom || y < bottom->y))
      bottom = TrueTurn{xs[(a + b) / 2], y, false}, bottom_run = {a, b};
  }
  // Whether the answer jumps between two places: the interval halved forty times towards the
  // larger step still steps by more than a pixel.
  auto jumps = [&](double l, double r) {
    std::optional<double> fl = value(l), fr = value(r);
    for (int k = 0; k < 40 && fl && fr; ++k) {
      double m = l + (r - l) / 2;
      std::optional<double> fm = value(m);
      if (!fm) return false;
      if (std::fabs(*fm - *fl) > std::fabs(*fr - *fm)) r = m, fr = fm;
      else l = m, fl = fm;
    }
    std::optional<double> pl = fl ? y_axis.pixel_of(*fl) : std::nullopt, pr = fr ? y_axis.pixel_of(*fr) : std::nullopt;
    return pl && pr && std::fabs(*pl - *pr) > 1.0;
  };
  std::vector<TrueTurn> turns;
  for (auto [turn, run] : {std::pair{top, top_run}, std::pair{bottom, bottom_run}}) {
    if (!turn) continue;
    // A turn beside a jump (a sawtooth whose count steps) has a bound it never takes: no value
    // to reach. Whole inputs have no places between their values.
    if (!d.whole && (jumps(xs[run->first - 1], xs[run->first]) || jumps(xs[run->second], xs[run->second + 1])))
      continue;
    TrueTurn t = *turn;
    if (run->first == run->second && !d.whole) {
      // Ternary search on the bracket, the best value seen kept.
      double l = xs[run->first - 1], r = xs[run->first + 1];
      for (int k = 0; k < 60; ++k) {
        double m1 = l + (r - l) / 3, m2 = r - (r - l) / 3;
        std::optional<double> f1 = value(m1), f2 = value(m2);
        if (!f1 || !f2) break;
        for (auto [x, f] : {std::pair{m1, *f1}, std::pair{m2, *f2}})
          if (t.peak ? f > t.y : f < t.y) t = {x, f, t.peak};
        if (t.peak ? *f1 < *f2 : *f1 > *f2) l = m1;
        else r = m2;
      }
    }
    turns.push_back(t);
  }
  return turns;
}

// Of the columns where the answer is smooth (answered at the column and both beside it, moving
// less than 3 px from one to the next and bending less than a pixel), how many lie where the pen
// is lifted, in a continuous sweep: one whose answer nowhere jumps from a column to the next (more
// than 3 px, and four times what it moves to either side). A curve is left undrawn only where its
// own value jumps or has no answer: a rounded output of the same answer that steps there is no
// reason. (A sawtooth of many teeth may spend the budget on its jumps before its treads.)
struct SmoothUndrawn {
  size_t smooth = 0, undrawn = 0;
  double first = NAN;  // the swept value of the first smooth column left undrawn
};

SmoothUndrawn smooth_columns_undrawn(const qz::testing::DrawnFigure& f, const Dense& d) {
  SmoothUndrawn s;
  if (d.whole || f.curve_runs.empty()) return s;
  const std::vector<std::pair<double, double>> gaps = qz::testing::pen_gaps(f.curve_runs[0]);
  const std::optional<qz::testing::DrawnScale> x_scale = f.x.scale(), y_scale = f.y.scale();
  if (!x_scale || !y_scale) return s;
  std::vector<std::optional<double>> py;
  for (const std::optional<double>& y : d.ys) py.push_back(y ? y_scale->pixel_of(*y) : std::nullopt);
  auto moves = [&](size_t i) {  // from column i to i + 1; 0 where either has no value
    return i + 1 < py.size() && py[i] && py[i + 1] ? std::fabs(*py[i + 1] - *py[i]) : 0.0;
  };
  for (size_t i = 0; i + 1 < py.size(); ++i)
    if (moves(i) > 3 && moves(i) > 4 * (i > 0 ? moves(i - 1) : 0.0) && moves(i) > 4 * moves(i + 1)) return s;
  for (size_t i = 1; i + 1 < d.xs.size(); ++i) {
    if (!d.ys[i - 1] || !d.ys[i] || !d.ys[i + 1]) continue;
    const std::optional<double> &a = py[i - 1], &b = py[i], &c = py[i + 1];
    std::optional<double> px = x_scale->pixel_of(d.xs[i]);
    if (!a || !b || !c || !px) continue;
    if (std::fabs(*b - *a) >= 3 || std::fabs(*c - *b) >= 3 || std::fabs(*a - 2 * *b + *c) >= 1) continue;
    ++s.smooth;
    if (qz::testing::meets_gap(gaps, *px - 0.5, *px + 0.5) && s.undrawn++ == 0) s.first = d.xs[i];
  }
  return s;
}

// The range the caption names: "runs from {lo} to {hi}".
std::optional<std::pair<double, double>> caption_range(const std::string& caption) {
  static const std::regex runs(R"( runs from (-?[0-9.]+(?:e[-+][0-9]+)?) to (-?[0-9.]+(?:e[-+][0-9]+)?))");
  std::smatch m;
  if (!std::regex_search(caption, m, runs)) return std::nullopt;
  return std::pair{std::stod(m[1]), std::stod(m[2])};
}

// With the whole budget (`whole_budget`), a sweep leaves at most a tenth of the columns where its
// answer is smooth undrawn.
std::vector<std::string> sweep_faults(const Request& r, const std::string& svg, const std::string& caption_text,
                                      bool whole_budget = false) {
  std::vector<std::string> faults;
  std::optional<SweepCaption> c = sweep_caption(caption_text);
  if (!c || c->swept.starts_with("the number in ")) return faults;
  qz::testing::DrawnFigure f = qz::testing::read_drawn_figure(svg);
  // Whole ticks on the axis of an integer input, and of an output written as an integer.
  auto fractional = [](const qz::testing::DrawnAxis& axis) {
    for (const qz::testing::DrawnTick* t : axis.labelled())
      if (t->label.find_first_of(".e") != std::string::npos) return t->label;
    return std::string();
  };
  const bool whole_input = integer_input(r.key, c->swept);
  if (whole_input && !fractional(f.x).empty())
    faults.push_back("fractional tick \"" + fractional(f.x) + "\" on the axis of integer input " + c->swept);
  if (!c->series.empty() && integer_output(r.text, c->series) && !fractional(f.y).empty())
    faults.push_back("fractional tick \"" + fractional(f.y) + "\" on the axis of integer output " + c->series);
  // The marker stands where the user's value lies on the x axis as its title and labels read.
  static const std::regex marker(R"re(<circle class="qzp-m" cx="([-0-9.]+)" cy="[-0-9.]+" r="6"/>)re");
  static const std::regex yours(R"( your (\S+) = (-?[0-9.]+(?:e[-+][0-9]+)?)[ .])");
  // The first marker of the figure, the regex tried only where a marker's circle starts.
  std::optional<std::string> marker_x;
  qz::testing::each_match_starting(svg, "<circle class=\"qzp-m\" ", marker, [&](const std::smatch& m) {
    if (!marker_x) marker_x = m[1].str();
  });
  std::smatch ym;
  if (marker_x && std::regex_search(caption_text, ym, yours) && ym[1] == c->swept) {
    std::optional<double> want = f.x.pixel_of(std::stod(ym[2]));
    // The caption's four digits place it within a fraction of a pixel.
    if (want && std::fabs(*want - std::stod(*marker_x)) > 1.0)
      faults.push_back("marker of " + c->swept + " = " + ym[2].str() + " at x " + *marker_x + " where the axis (\"" +
                       f.x.title + "\") reads it at " + number_text(*want));
  }
  std::optional<double> none = declared_none(r.key, c->series);
  if (c->series.empty() || f.curves.empty() || f.x.labelled().size() < 2 || f.y.labelled().size() < 2) return faults;
  std::optional<double> lo = f.x.value_at(kLeft), hi = f.x.value_at(kRight);
  std::optional<std::pair<double, double>> named = caption_range(caption_text);
  if (!lo || !hi || !named) return faults;
  // The range the caption names, less a pixel each side for its rounded numbers.
  std::optional<double> from = f.x.pixel_of(named->first), to = f.x.pixel_of(named->second);
  if (!from || !to) return faults;
  double first = std::max(*lo, *f.x.value_at(*from + 1)), last = std::min(*hi, *f.x.value_at(*to - 1));
  Dense d = dense_answer(r.text, *c, f.x, whole_input ? named->first : first, whole_input ? named->second : last,
                         whole_input, none);
  const bool undrawn_said = caption_text.find(" it is left undrawn.") != std::string::npos ||
                            caption_text.find(" Drawn only at the whole values solved;") != std::string::npos;
  for (const std::string& t : column_faults(f, d, c->swept, undrawn_said)) faults.push_back(t);
  if (whole_budget) {
    const SmoothUndrawn u = smooth_columns_undrawn(f, d);
    if (u.smooth > 0 && 10 * u.undrawn > u.smooth)
      faults.push_back(std::to_string(u.undrawn) + " of " + std::to_string(u.smooth) +
                       " columns where the answer is smooth left undrawn, the first at " + c->swept + " = " +
                       number_text(u.first));
  }
  // Between its vertices, along its length: each line within a pixel of the answer. A whole input
  // has no values between its whole ones.
  if (!whole_input) {
    SweptAnswers& answers = swept_answers(r.text, c->swept, c->series);
    auto answer = [&](double x) -> std::optional<double> {
      std::optional<double> y = answers(x);
      if (y && none && *y == *none) return std::nullopt;
      return y;
    };
    qz::testing::SegmentMisses seg = qz::testing::segment_misses(f, answer, first, last);
    if (seg.off > 0)
      faults.push_back(std::to_string(seg.off) + " of " + std::to_string(seg.points) +
                       " points between vertices more than a pixel off the answer, the worst at " + seg.worst);
  }
  const std::vector<std::pair<double, double>> gaps = qz::testing::pen_gaps(f.curve_runs[0]);
  // A pole named where the inputs admit no answer has none there; it may lie just past the range,
  // at the end the curve runs off towards.
  static const std::regex pole_claim(
      R"(runs off to a pole at [^=]+ = (-?[0-9.]+(e[-+][0-9]+)?), where the inputs admit no answer)");
  if (std::smatch pm; std::regex_search(caption_text, pm, pole_claim))
    if (std::optional<std::string> req = with_swept_value(r.text, c->swept, std::stod(pm[1]));
        req && answered(*req, c->series))
      faults.push_back("the caption names a pole without an answer at " + pm[1].str() + ", where there is one");
  // Values left out for want of an answer, or poles without one, are claimed only where there are
  // some in the range.
  if (caption_text.find("where the inputs admit no answer (") != std::string::npos ||
      caption_text.find("where each the inputs admit no answer") != std::string::npos ||
      caption_text.find("(no answer at ") != std::string::npos) {
    bool unanswered = false;
    for (size_t i = 0; i < d.xs.size(); ++i) unanswered |= !d.ys[i] && !d.none[i];
    // A single value without an answer (a tie at a round number) lies between the columns: where
    // the pen is lifted, the roundest numbers inside are tried too.
    for (const auto& [a, b] : gaps) {
      std::optional<double> xa = f.x.value_at(a), xb = f.x.value_at(b);
      if (unanswered || !xa || !xb || !(*xb > *xa)) continue;
      std::vector<double> round;
      for (double step = std::pow(10.0, std::ceil(std::log10(*xb - *xa))); round.size() < 8 && step > (*xb - *xa) * 1e-4;
           step /= 10)
        for (double part : {1.0, 0.5, 0.25, 0.2})
          for (double x = std::ceil(*xa / (step * part)) * step * part; x < *xb && round.size() < 8; x += step * part)
            if (x > *xa && std::find(round.begin(), round.end(), x) == round.end()) round.push_back(x);
      for (double x : round) {
        std::optional<std::string> req = with_swept_value(r.text, c->swept, std::stod(qz::format_sig_digits(x, 12)));
        unanswered |= req && !answered(*req, c->series);
      }
    }
    if (!unanswered && !d.xs.empty())
      faults.push_back("the caption leaves values out for want of an answer, and every " +
                       std::string(d.whole ? "whole value" : "column") + " of its range answers");
  }
  std::vector<TrueTurn> turns = true_turns(r.text, *c, d, none, f.y);
  if (none) {
    // Any sample of the range that means none: the caption says so.
    bool said = caption_text.find("No signal") != std::string::npos;
    if (!said && std::find(d.none.begin(), d.none.end(), true) != d.none.end())
      faults.push_back("a value meaning none in range, and no \"No signal\" in the caption");
    // No point drawn at the none value, unless a real value lies there too.
    std::optional<double> none_px = f.y.pixel_of(*none);
    bool real_there = false;
    if (none_px)
      for (const TrueTurn& t : turns) real_there |= std::fabs(*f.y.pixel_of(t.y) - *none_px) < 1.0;
    if (none_px && !real_there)
      for (auto [px, py] : f.curves[0])
        if (std::fabs(py - *none_px) < 0.5) {
          faults.push_back("a point drawn at the value that means none");
          break;
        }
  }
  for (const TrueTurn& t : turns) {
    std::optional<double> tx = f.x.pixel_of(t.x), ty = f.y.pixel_of(t.y);
    if (!tx || !ty) continue;
    // A turn where the curve is said to be left undrawn need not be reached.
    if (undrawn_said && qz::testing::meets_gap(gaps, *tx - 8.0, *tx + 8.0)) continue;
    // The drawn points near the turn, the farthest out of them.
    std::optional<double> reached;
    for (auto [px, py] : f.curves[0])
      if (std::fabs(px - *tx) <= 8.0 && (!reached || (t.peak ? py < *reached : py > *reached))) reached = py;
    // 1 pixel, and the 0.05 the path's one-decimal coordinates may round.
    if (!reached || std::fabs(*reached - *ty) > 1.05)
      faults.push_back(std::string(t.peak ? "peak" : "trough") + " of " + c->series + " at " + c->swept + " = " +
                       number_text(t.x) + " is " + number_text(t.y) + ", drawn " +
                       (reached ? number_text(std::fabs(*reached - *ty)) + " px away" : "nowhere near"));
  }
  return faults;
}

class FigureCurves : public ::testing::TestWithParam<size_t> {};

// The sweeps among the figures of `request` (r's text, or r's with a budget), each held against
// r's answers; every fault a failure, named by the figure and by `variant`. A request whose
// figures are not a list is a failure too.
struct SweepTally {
  size_t sweeps = 0, failed = 0;
};

// The faults of a sweep are a function of the request, the figure's text and caption and whether
// the budget was whole: a figure drawn again byte for byte (a budget its sweep did not use up, or
// used up the same way) reads as it read before. Kept for the process.
const std::vector<std::string>& faults_of_figure(const Request& r, const std::string& svg, const std::string& caption,
                                                 bool whole_budget) {
  static std::unordered_map<std::string, std::vector<std::string>> held;
  std::string key = r.key;
  for (const std::string* part : {&r.text, &caption, &svg}) {
    key += '\0' + std::to_string(part->size()) + ':';
    key += *part;
  }
  key += whole_budget ? "\0whole" : "\0part";
  if (auto it = held.find(key); it != held.end()) return it->second;
  // Bounded: a reference handed out before is read before the next call.
  if (held.size() >= 20000) held.clear();
  std::vector<std::string> faults = sweep_faults(r, svg, caption, whole_budget);
  return held.emplace(std::move(key), std::move(faults)).first->second;
}

SweepTally hold_sweeps(const Request& r, const std::string& request, const std::string& variant,
                       bool whole_budget = false) {
  SweepTally tally;
  auto list = qz::json::parse(figures_sharing_solves(request));
  if (list.is_err() || !list.value().is_array()) {
    ADD_FAILURE() << r.key << " (" << r.variant << "): the figures are not a list";
    return tally;
  }
  for (const qz::json::Value& fig : list.value().items()) {
    const std::string caption = fig.find("caption")->text();
    if (!sweep_caption(caption)) continue;
    ++tally.sweeps;
    const std::vector<std::string>& faults = faults_of_figure(r, fig.find("svg")->text(), caption, whole_budget);
    tally.failed += !faults.empty();
    if (!faults.empty()) std::printf("false figure of %s\n", request.c_str());  // to draw it again
    for (const std::string& fault : faults)
      ADD_FAILURE() << r.key << " / " << fig.find("slug")->text() << " (" << variant << "): " << fault;
  }
  return tally;
}

TEST_P(FigureCurves, EveryColumnOfEverySweepReadsTrue) {
  size_t sweeps = 0, failed = 0;
  for (const std::string& key : shard_keys(GetParam()))
    for (const Request& r : requests_by_key().at(key)) {
      const SweepTally t = hold_sweeps(r, r.text, r.variant, true);
      sweeps += t.sweeps, failed += t.failed;
    }
  std::printf("%zu sweeps held against their answers, %zu false\n", sweeps, failed);
  EXPECT_GT(sweeps, 10u);
}

INSTANTIATE_TEST_SUITE_P(Shard, FigureCurves, ::testing::Range<size_t>(0, kShards));

// At every budget a figure is true, or leaves out what its solves did not settle and says so;
// never false. The budget bounds the solves of the whole set: a small one leaves a sweep a few
// samples, or none.
class FigureCurvesAtBudgets : public ::testing::TestWithParam<size_t> {};

TEST_P(FigureCurvesAtBudgets, EverySweepIsTrueOrLeftOut) {
  size_t sweeps = 0, failed = 0;
  for (uint64_t budget : budgets_of_this_run())
    for (const std::string& key : shard_keys(GetParam()))
      for (const Request& r : requests_by_key().at(key)) {
        const SweepTally t =
            hold_sweeps(r, with_budget(r.text, budget), r.variant + ", budget " + std::to_string(budget));
        sweeps += t.sweeps, failed += t.failed;
      }
  std::printf("%zu of %zu sweeps false\n", failed, sweeps);
  EXPECT_GT(sweeps, 10u);
}

INSTANTIATE_TEST_SUITE_P(Shard, FigureCurvesAtBudgets, ::testing::Range<size_t>(0, kShards));

// The same at every budget from 14 to 400, the same every run: the requests built to break a
// curve and every worked example, each request with all its budgets in one shard (its dense
// answers solved once). A budget cuts the refinement at a different place each time: no place
// may leave a line drawn off the answer.
constexpr size_t kEveryBudgetShards = 16;
// The sanitizer tree runs the procedures some ten times slower: there every 23rd budget is walked
// (still the same every run), in the release tree every one.
constexpr uint64_t kEveryBudgetStep = qz::kBuiltWithSanitizers ? 23 : 1;

class FigureCurvesAtEveryBudget : public ::testing::TestWithParam<size_t> {};

TEST_P(FigureCurvesAtEveryBudget, EverySweepIsTrueOrLeftOut) {
  std::vector<Request> requests = curve_requests();
  for (Request& r : worked_example_requests()) requests.push_back(std::move(r));
  size_t sweeps = 0, failed = 0, pairs = 0;
  for (size_t k = GetParam(); k < requests.size(); k += kEveryBudgetShards) {
    const Request& r = requests[k];
    for (uint64_t budget = 14; budget <= 400; budget += kEveryBudgetStep) {
      const SweepTally t =
          hold_sweeps(r, with_budget(r.text, budget), r.variant + ", budget " + std::to_string(budget));
      sweeps += t.sweeps, failed += t.failed, pairs += t.failed > 0;
    }
  }
  std::printf("%zu of %zu sweeps false, in %zu (request, budget) pairs\n", failed, sweeps, pairs);
  EXPECT_GT(sweeps, 10u);
}

INSTANTIATE_TEST_SUITE_P(Shard, FigureCurvesAtEveryBudget, ::testing::Range<size_t>(0, kEveryBudgetShards));

// The solves shared between budgets change no byte of the figures: every request built to break a
// curve and every eighth worked example, at neighbouring budgets and far apart, drawn with the
// engine's solver and with the shared one.
TEST(FigureSharedSolves, DrawTheEnginesBytes) {
  std::vector<Request> requests = curve_requests();
  const std::vector<Request> worked = worked_example_requests();
  for (size_t k = 0; k < worked.size(); k += 8) requests.push_back(worked[k]);
  const uint64_t given = shared_solves_given();
  size_t compared = 0;
  for (const Request& r : requests)
    for (uint64_t budget : {14, 15, 61, 400}) {
      const std::string request = with_budget(r.text, budget);
      EXPECT_EQ(figures_sharing_solves(request), figures_without_hurry(request))
          << r.key << " (" << r.variant << "), budget " << budget;
      ++compared;
    }
  std::printf("%zu figure sets compared, %llu solves given from those kept\n", compared,
              static_cast<unsigned long long>(shared_solves_given() - given));
  EXPECT_GT(shared_solves_given() - given, 100u);
}

// The column check itself finds a curve drawn off the answer, a stretch left undrawn and a line
// drawn across values without an answer.
TEST(FigureCurvesCheck, FindsEachKindOfFault) {
  qz::testing::DrawnFigure f;
  for (int k = 0; k <= 4; ++k) {
    f.x.ticks.push_back({kLeft + 102.0 * k, std::to_string(k)});
    f.y.ticks.push_back({kBottom - 58.5 * k, std::to_string(k)});
  }
  Dense d;
  for (double x = 0; x <= 4; x += 4.0 / 408) {
    d.xs.push_back(x);
    d.ys.push_back(x < 3 ? std::optional<double>(x) : std::nullopt);
    d.none.push_back(false);
  }
  auto faults_of = [&](std::vector<std::vector<std::pair<double, double>>> runs) {
    f.curve_runs = {runs};
    return column_faults(f, d, "x");
  };
  auto px = [&](double x, double y) { return std::pair{*f.x.pixel_of(x), *f.y.pixel_of(y)}; };
  EXPECT_TRUE(faults_of({{px(0, 0), px(3, 3)}}).empty());
  // A chord across the corner the answer turns at 3 (where it ends), a line on past it, a start
  // left out.
  EXPECT_EQ(faults_of({{px(0, 0), px(2, 2), px(3, 2.5)}}).size(), 1u);
  EXPECT_EQ(faults_of({{px(0, 0), px(4, 4)}}).size(), 1u);
  EXPECT_EQ(faults_of({{px(1, 1), px(3, 3)}}).size(), 1u);
}

}  // namespace
}  // namespace figure_curves_test
}  // namespace vornik
