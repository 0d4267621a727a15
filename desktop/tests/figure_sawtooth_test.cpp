// Sawtooths drawn as they are. The servers an Erlang C staffing needs step down as each server
// serves faster and up as calls come faster; between two steps the service level achieved climbs
// (or falls) smoothly, and it never falls below the target. Over generated arrival and service
// rates (10 to 1,000 teeth across a sweep) each sweep of either rate is held, tooth by tooth,
// against the answer: every jump of the count located by bisection, each tooth's values known at
// its ends. What is drawn in a pixel column lies within the values the answer takes there; a line
// inside a tooth lies within a pixel of the answer along its length; what is left undrawn the
// caption says.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "drawn_figure.h"
#include "engine/solve.h"
#include "figure_sweeps.h"

namespace vornik {
namespace figure_sawtooth_test {
namespace {

constexpr double kLeft = 96, kRight = 504, kTop = 44, kBottom = 278;
// A pixel, and what the path's one-decimal coordinates may round.
constexpr double kPixel = 1.1;

// A staffing request: the rates, the target time and the target level as written.
std::string staffing_request(double arrival, double service, double time, double level) {
  auto text = [](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return std::string(buf);
  };
  return R"({"key":"ie_erlang_c_staffing","inputs":{"arrival_rate":")" + text(arrival) + R"(","service_rate":")" +
         text(service) + R"(","target_time":")" + text(time) + R"(","target_level":")" + text(level) + R"("}})";
}

// One tooth: from where the count last stepped to where it steps next, the service level at
// either end (the value just after the step before, just before the step after).
struct Tooth {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// The service level and the servers the answer gives with the swept rate set to x (nothing for
// any outcome but SOLVED), each x solved once. The request goes to the engine's solve as the
// solve entry reads it, without the entry's JSON text of the answer: the bisection below solves
// thousands of requests a sweep, and the answer's text, written and read back, cost more than the
// solve. Its numbers are the ones that text writes.
class Staffing {
 public:
  Staffing(std::string request, std::string swept) : request_(std::move(request)), swept_(std::move(swept)) {}

  std::optional<std::pair<double, long>> at(double x) const {
    auto [it, fresh] = kept_.try_emplace(std::bit_cast<uint64_t>(x));
    if (fresh) it->second = solved(x);
    return it->second;
  }

 private:
  std::optional<std::pair<double, long>> solved(double x) const {
    std::optional<std::string> r = with_swept_value(request_, swept_, x);
    if (!r) return std::nullopt;
    auto parsed = qz::json::parse(*r);
    if (parsed.is_err() || !parsed.value().is_object()) return std::nullopt;
    const qz::json::Value& request = parsed.value();
    auto text = [&](std::string_view name) -> std::optional<std::string> {
      const qz::json::Value* m = request.find(name);
      if (m && m->is_string()) return m->text();
      return std::nullopt;
    };
    const qz::Answer answer = qz::solve(ie::ie_model(), text("key").value_or(""),
                                        qz::request_inputs(request, std::numeric_limits<size_t>::max()), text("target"));
    if (answer.outcome != qz::outcome::kSolved) return std::nullopt;
    auto number = [&](std::string_view symbol) -> std::optional<double> {
      for (const qz::ValueRow& row : answer.values) {
        if (row.name != symbol) continue;
        if (!row.value.is_number()) return std::nullopt;
        std::optional<double> d = row.value.as_double();
        if (d && std::isfinite(*d)) return d;
        return std::nullopt;
      }
      return std::nullopt;
    };
    std::optional<double> level = number("service_level"), servers = number("servers");
    if (!level || !servers) return std::nullopt;
    return std::pair{*level, std::lround(*servers)};
  }

  std::string request_, swept_;
  mutable std::unordered_map<uint64_t, std::optional<std::pair<double, long>>> kept_;
};

// The teeth from a to b, every step of the count located to a millionth of the range. The count
// is monotone in either rate: between two places with counts n and m there are |n - m| steps.
std::vector<Tooth> teeth_of(const Staffing& s, double a, double b) {
  std::vector<std::pair<double, double>> sides;  // each step's two sides
  const double tol = (b - a) * 1e-6;
  std::function<void(double, std::pair<double, long>, double, std::pair<double, long>)> split =
      [&](double l, std::pair<double, long> fl, double r, std::pair<double, long> fr) {
        if (fl.second == fr.second) return;
        if (r - l <= tol) {
          sides.push_back({l, r});
          return;
        }
        const double m = l + (r - l) / 2;
        const std::optional<std::pair<double, long>> fm = s.at(m);
        if (!fm) return;
        split(l, fl, m, *fm);
        split(m, *fm, r, fr);
      };
  std::optional<std::pair<double, long>> fa = s.at(a), fb = s.at(b);
  if (!fa || !fb) return {};
  // Start from every column's edge, so that no pair of steps cancels unseen.
  std::vector<double> edges;
  for (int k = 0; k <= 408; ++k) edges.push_back(a + (b - a) * k / 408.0);
  std::vector<std::pair<double, long>> at_edges;
  for (double e : edges) {
    std::optional<std::pair<double, long>> f = s.at(e);
    if (!f) return {};
    at_edges.push_back(*f);
  }
  for (size_t k = 0; k + 1 < edges.size(); ++k) split(edges[k], at_edges[k], edges[k + 1], at_edges[k + 1]);
  std::vector<Tooth> teeth;
  double from = a;
  double from_y = fa->first;
  for (auto [l, r] : sides) {
    teeth.push_back({from, l, from_y, s.at(l)->first});
    from = r;
    from_y = s.at(r)->first;
  }
  teeth.push_back({from, b, from_y, fb->first});
  return teeth;
}

// The faults of one sweep figure of a rate, held against its teeth.
std::vector<std::string> sawtooth_faults(const Staffing& s, const std::string& svg, const std::string& caption,
                                         double level, size_t* teeth_seen) {
  std::vector<std::string> faults;
  const qz::testing::DrawnFigure f = qz::testing::read_drawn_figure(svg);
  std::optional<std::pair<double, double>> range;
  {
    std::smatch m;
    static const std::regex runs(R"( runs from (-?[0-9.]+(?:e[-+][0-9]+)?) to (-?[0-9.]+(?:e[-+][0-9]+)?))");
    if (std::regex_search(caption, m, runs)) range = std::pair{std::stod(m[1]), std::stod(m[2])};
  }
  if (!range || f.curve_runs.empty() || f.x.labelled().size() < 2 || f.y.labelled().size() < 2) {
    faults.push_back("no curve to hold against the answer");
    return faults;
  }
  // The caption's range less a pixel each side for its rounded numbers.
  const double a = *f.x.value_at(*f.x.pixel_of(range->first) + 1), b = *f.x.value_at(*f.x.pixel_of(range->second) - 1);
  const std::vector<Tooth> teeth = teeth_of(s, std::min(a, b), std::max(a, b));
  *teeth_seen = teeth.size();
  if (teeth.size() < 2) {
    faults.push_back("fewer than two teeth between " + number_text(a) + " and " + number_text(b));
    return faults;
  }
  // The axes' scales read once: every drawn point is held against every tooth.
  const qz::testing::DrawnScale xs = *f.x.scale(), ys = *f.y.scale();
  auto px_of = [&](double x) { return *xs.pixel_of(x); };
  auto py_of = [&](double y) { return std::clamp(*ys.pixel_of(y), kTop, kBottom); };
  std::vector<std::pair<double, double>> tooth_pixels;  // each tooth's ends, in pixels
  for (const Tooth& t : teeth) tooth_pixels.push_back({px_of(t.x0), px_of(t.x1)});
  // The pixels (top, bottom) of what the answer takes from pixel p0 to p1: the ends of each tooth's
  // piece there, its values climbing or falling between them.
  auto taken = [&](double p0, double p1) -> std::optional<std::pair<double, double>> {
    std::optional<std::pair<double, double>> e;
    for (size_t k = 0; k < teeth.size(); ++k) {
      const Tooth& t = teeth[k];
      // Plain variables rather than structured bindings: the lambda below captures them.
      const double t0 = tooth_pixels[k].first, t1 = tooth_pixels[k].second;
      const double l = std::max(std::min(t0, t1), p0), r = std::min(std::max(t0, t1), p1);
      if (l > r) continue;
      // The value at the piece's ends: solved, the tooth's own ends where the piece reaches them.
      auto value = [&](double p) {
        if (std::fabs(p - t0) < 1e-9) return t.y0;
        if (std::fabs(p - t1) < 1e-9) return t.y1;
        return s.at(xs.value_at(p))->first;
      };
      for (double p : {l, r}) {
        const double y = py_of(value(p));
        e = e ? std::pair{std::min(e->first, y), std::max(e->second, y)} : std::pair{y, y};
      }
    }
    return e;
  };
  size_t beyond = 0, off_inside = 0, checked = 0;
  std::string first_beyond, first_off;
  const auto& runs = f.curve_runs[0];
  // 1. Everything drawn, at each vertex and between vertices at quarter pixels, lies within what
  // the answer takes in its column: no zigzag through values the curve never takes.
  for (const auto& run : runs)
    for (size_t i = 0; i < run.size(); ++i) {
      std::vector<std::pair<double, double>> points{run[i]};
      if (i + 1 < run.size()) {
        const auto [ax, ay] = run[i];
        const auto [bx, by] = run[i + 1];
        for (double t = 0.25; t < 1; t += 0.25) points.push_back({ax + t * (bx - ax), ay + t * (by - ay)});
      }
      for (auto [px, py] : points) {
        if (px < kLeft + 1 || px > kRight - 1) continue;
        // The column and the rounding of the path's coordinates.
        std::optional<std::pair<double, double>> e = taken(px - 0.55, px + 0.55);
        if (!e) continue;
        ++checked;
        const double y = std::clamp(py, kTop, kBottom);
        if (y < e->first - kPixel || y > e->second + kPixel) {
          if (beyond++ == 0)
            first_beyond = "at pixel " + number_text(px) + " drawn at " + number_text(y) + " where the answer takes " +
                           number_text(e->first) + " to " + number_text(e->second);
        }
      }
    }
  // 2. Inside each tooth wider than three pixels, the curve where drawn lies within a pixel of the
  // answer at every column, and along its segments.
  const std::vector<std::pair<double, double>> gaps = qz::testing::pen_gaps(runs);
  for (const auto& [t0, t1] : tooth_pixels) {
    const double p0 = std::min(t0, t1) + 1, p1 = std::max(t0, t1) - 1;
    for (double px = std::ceil(p0); px <= p1 - 1; ++px) {
      if (qz::testing::meets_gap(gaps, px - 0.5, px + 0.5)) continue;
      std::optional<std::pair<double, double>> drawn = qz::testing::drawn_extent(runs, px - 0.5, px + 0.5);
      if (!drawn) continue;
      const double y = py_of(s.at(xs.value_at(px))->first);
      if (y < drawn->first - kPixel || y > drawn->second + kPixel) {
        if (off_inside++ == 0)
          first_off = "at pixel " + number_text(px) + " the answer at " + number_text(y) + ", drawn " +
                      number_text(drawn->first) + " to " + number_text(drawn->second);
      }
    }
  }
  if (beyond > 0)
    faults.push_back(std::to_string(beyond) + " of " + std::to_string(checked) +
                     " drawn points beyond what the answer takes in their column, the first " + first_beyond);
  if (off_inside > 0)
    faults.push_back(std::to_string(off_inside) + " columns inside a tooth more than a pixel off the answer, the first " +
                     first_off);
  // 3. No point below the target, beyond what the path's one-decimal coordinates round: a riser
  // stops at the level it rises from, never under it.
  const double target_px = *f.y.pixel_of(level);
  const double rounding = 0.05 + f.y.reading_slack(target_px);
  for (const auto& run : runs)
    for (auto [px, py] : run)
      if (py > target_px + rounding && py < kBottom) {
        faults.push_back("a point drawn below the target level " + number_text(level) + " at pixel " + number_text(px));
        goto below_done;
      }
below_done:
  // 4. What is left undrawn, the caption says.
  if (!gaps.empty() && caption.find(" it is left undrawn.") == std::string::npos)
    faults.push_back("the pen is lifted " + std::to_string(gaps.size()) + " times, and the caption does not say so");
  return faults;
}

// A figure that sweeps either rate and shows the service level it achieves.
struct RateSweep {
  std::string swept, svg, caption;
};

// The rate sweeps among the figures of a staffing request drawn with this budget (none, and a
// failure, where the figures are not a list).
std::vector<RateSweep> rate_sweeps(const std::string& request, uint64_t budget) {
  qz::json::Value with = qz::json::parse(request).value();
  with.set("budget", qz::json::Value::number_text(std::to_string(budget)));
  auto list = qz::json::parse(figures_without_hurry(qz::json::write(with)));
  if (list.is_err() || !list.value().is_array()) {
    ADD_FAILURE() << "no list of figures for " << request;
    return {};
  }
  std::vector<RateSweep> sweeps;
  for (const qz::json::Value& fig : list.value().items()) {
    const std::string caption = fig.find("caption")->text();
    std::optional<SweepCaption> c = sweep_caption(caption);
    if (!c || (c->swept != "service_rate" && c->swept != "arrival_rate") || c->series != "service_level") continue;
    sweeps.push_back({c->swept, fig.find("svg")->text(), caption});
  }
  return sweeps;
}

TEST(FigureSawtooth, EveryStaffingSawtoothIsDrawnAsItIs) {
  const uint64_t seed = test_seed("QZ_FIGURE_SAWTOOTH_SEED", 611684291);
  std::mt19937_64 draw(seed);
  // Drawn by hand from the sequence: the standard library's distributions differ between its makers.
  auto unit = [&draw] { return static_cast<double>(draw() >> 11) * 0x1.0p-53; };
  size_t sweeps = 0, failed = 0, fewest = SIZE_MAX, most = 0, of_arrival = 0, requests = 0;
  // Requests until sixteen sweeps of a rate are drawn: a set that sweeps the target instead meets
  // no precondition of this test, and the next request takes its place. The bound only keeps a
  // sequence that never sweeps a rate from running for ever.
  for (int k = 0; k < 400 && sweeps < 16; ++k, ++requests) {
    // Teeth across a sweep of the service rate from a quarter to 1.75 times it: about 3.4 times
    // the servers busy; of the arrival rate, about 1.5 times. Drawn log-uniformly over 10 to 1,000.
    const double teeth = std::exp(std::log(10.0) + unit() * (std::log(1000.0) - std::log(10.0)));
    const double load = teeth / 3.43;
    const double service = std::exp(std::log(0.5) + unit() * std::log(200.0));
    const double arrival = load * service;
    const double time = (0.05 + 0.5 * unit()) / service, level = 0.6 + 0.35 * unit();
    const uint64_t budget = k % 3 == 0 ? 400 : 20 + draw() % 381;
    const std::string request = staffing_request(arrival, service, time, level);
    for (const RateSweep& sweep : rate_sweeps(request, budget)) {
      ++sweeps;
      of_arrival += sweep.swept == "arrival_rate";
      size_t seen = 0;
      const std::vector<std::string> faults =
          sawtooth_faults(Staffing{request, sweep.swept}, sweep.svg, sweep.caption, level, &seen);
      fewest = std::min(fewest, seen), most = std::max(most, seen);
      failed += !faults.empty();
      for (const std::string& fault : faults)
        ADD_FAILURE() << request << " at budget " << budget << ", " << sweep.swept << " (" << seen
                      << " teeth): " << fault;
    }
  }
  std::printf("%zu of %zu staffing sawtooths (%zu of the arrival rate; %zu to %zu teeth) drawn false, from %zu requests\n",
              failed, sweeps, of_arrival, fewest, most, requests);
  EXPECT_GE(sweeps, 16u);
}

// Sweeps whose risers, drawn to where each tooth continued across its jump would reach, fell up
// to a pixel below the target level.
TEST(FigureSawtooth, NoRiserFallsBelowTheTarget) {
  struct Case {
    double arrival, service, time, level;
  };
  size_t sweeps = 0;
  for (const Case& c : std::vector<Case>{{22.906, 6.08339, 0.0666789, 0.60791},
                                         {11.0513, 2.39201, 0.0752215, 0.679047},
                                         {68.9709, 19.1603, 0.0248908, 0.628437}}) {
    const std::string request = staffing_request(c.arrival, c.service, c.time, c.level);
    for (const RateSweep& sweep : rate_sweeps(request, 400)) {
      ++sweeps;
      size_t seen = 0;
      for (const std::string& fault :
           sawtooth_faults(Staffing{request, sweep.swept}, sweep.svg, sweep.caption, c.level, &seen))
        ADD_FAILURE() << request << ", " << sweep.swept << " (" << seen << " teeth): " << fault;
    }
  }
  EXPECT_GE(sweeps, 3u);
}

}  // namespace
}  // namespace figure_sawtooth_test
}  // namespace vornik
