#pragma once
// A figure's axes and curves read back from its SVG text, as a reader of the picture sees them:
// the labelled ticks of each axis (value and pixel), whether its title says it is a log scale,
// and the points of each curve in pixels. Tests use it to hold a drawing against the numbers it
// stands for.
#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace qz::testing {

struct DrawnTick {
  double pixel = 0.0;
  std::string label;  // empty for a grid line without one
};

// The map from values to pixels an axis's first and last labelled ticks set: linear, or in log10
// on a log axis.
struct DrawnScale {
  double a = 0.0, b = 0.0;    // the values of the first and last labelled ticks
  double pa = 0.0, pb = 0.0;  // and their pixels
  bool log = false;

  std::optional<double> pixel_of(double v) const {
    if (log) {
      if (!(v > 0) || !(a > 0) || !(b > 0)) return std::nullopt;
      return pa + (std::log10(v) - std::log10(a)) / (std::log10(b) - std::log10(a)) * (pb - pa);
    }
    return pa + (v - a) / (b - a) * (pb - pa);
  }
  double value_at(double p) const {
    double t = (p - pa) / (pb - pa);
    if (log) return std::pow(10.0, std::log10(a) + t * (std::log10(b) - std::log10(a)));
    return a + t * (b - a);
  }
};

struct DrawnAxis {
  std::vector<DrawnTick> ticks;
  std::string title;
  bool log_title = false;  // the title ends with " (log scale)"

  std::vector<const DrawnTick*> labelled() const {
    std::vector<const DrawnTick*> out;
    for (const DrawnTick& t : ticks)
      if (!t.label.empty()) out.push_back(&t);
    return out;
  }
  // The scale the first and last labelled ticks set; nothing with fewer than two labels. A check
  // that reads many values through the axis takes it once.
  std::optional<DrawnScale> scale() const {
    const auto [first, last] = labelled_ends();
    if (!last) return std::nullopt;
    return DrawnScale{std::stod(first->label), std::stod(last->label), first->pixel, last->pixel, log_title};
  }
  // The pixel of a value by the first and last labelled ticks (linear, or in log10 on a log
  // axis); nothing with fewer than two labels or labels that are not numbers.
  std::optional<double> pixel_of(double v) const {
    std::optional<DrawnScale> s = scale();
    if (!s) return std::nullopt;
    return s->pixel_of(v);
  }
  // How far a pixel read through the labelled ticks (pixel_of, value_at) may stand from where the
  // figure put it: each tick is written to a tenth of a pixel, 0.05 off at most, and a reading
  // between (or beyond) the first and last labelled ticks carries their errors in proportion.
  double reading_slack(double p) const {
    const auto [first, last] = labelled_ends();
    if (!last || last->pixel == first->pixel) return 0.0;
    const double pa = first->pixel, pb = last->pixel;
    return 0.05 * (std::fabs(p - pa) + std::fabs(p - pb)) / std::fabs(pb - pa);
  }
  // The value at a pixel, the inverse of pixel_of.
  std::optional<double> value_at(double p) const {
    std::optional<DrawnScale> s = scale();
    if (!s) return std::nullopt;
    return s->value_at(p);
  }

 private:
  // The first and the last labelled tick; the last is null with fewer than two.
  std::pair<const DrawnTick*, const DrawnTick*> labelled_ends() const {
    const DrawnTick *first = nullptr, *last = nullptr;
    for (const DrawnTick& t : ticks)
      if (!t.label.empty()) (first ? last : first) = &t;
    return {first, last};
  }
};

struct DrawnFigure {
  DrawnAxis x, y;
  std::vector<std::vector<std::pair<double, double>>> curves;  // each path's points, in pixels
  // Each path's runs drawn without lifting the pen (a move starts the next).
  std::vector<std::vector<std::vector<std::pair<double, double>>>> curve_runs;
};

// The vertical extent of the drawn curve over the pixels from x0 to x1; nothing when no run of the
// curve crosses them.
inline std::optional<std::pair<double, double>> drawn_extent(const std::vector<std::vector<std::pair<double, double>>>& runs,
                                                      double x0, double x1) {
  std::optional<std::pair<double, double>> e;
  auto take = [&](double y) { e = e ? std::pair{std::min(e->first, y), std::max(e->second, y)} : std::pair{y, y}; };
  for (const auto& run : runs) {
    if (run.size() == 1 && run[0].first >= x0 && run[0].first <= x1) take(run[0].second);
    for (size_t i = 0; i + 1 < run.size(); ++i) {
      // Plain variables rather than structured bindings: the lambda below captures them.
      double ax = run[i].first, ay = run[i].second;
      double bx = run[i + 1].first, by = run[i + 1].second;
      if (bx < ax) std::swap(ax, bx), std::swap(ay, by);
      double l = std::max(ax, x0), r = std::min(bx, x1);
      if (l > r) continue;
      auto at = [&](double px) { return bx == ax ? ay : ay + (by - ay) * (px - ax) / (bx - ax); };
      if (bx == ax) {
        take(ay);
        take(by);
      } else {
        take(at(l));
        take(at(r));
      }
    }
  }
  return e;
}

// Whether the segment from (ax, ay) to (bx, by) passes through the box from (x0, y0) to (x1, y1)
// (Liang-Barsky).
inline bool segment_crosses_box(double ax, double ay, double bx, double by, double x0, double y0, double x1, double y1) {
  double t0 = 0, t1 = 1;
  const double dx = bx - ax, dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy}, q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

// Where the pen is lifted between two runs of a curve: from the x one run ends at to the x the next
// begins at, left to right. A curve is left undrawn there.
inline std::vector<std::pair<double, double>> pen_gaps(const std::vector<std::vector<std::pair<double, double>>>& runs) {
  std::vector<std::pair<double, double>> ends;  // each run's x extent
  for (const auto& run : runs) {
    if (run.empty()) continue;
    double lo = run[0].first, hi = run[0].first;
    for (auto [x, y] : run) lo = std::min(lo, x), hi = std::max(hi, x);
    ends.emplace_back(lo, hi);
  }
  std::sort(ends.begin(), ends.end());
  std::vector<std::pair<double, double>> gaps;
  double reach = -INFINITY;
  for (size_t i = 0; i < ends.size(); ++i) {
    // A run that begins where the last one ended, to the path's tenth of a pixel, still follows a
    // lifted pen: what lies between them (a jump's riser narrower than the rounding) is undrawn.
    if (i > 0 && ends[i].first >= reach) gaps.emplace_back(reach, ends[i].first);
    reach = std::max(reach, ends[i].second);
  }
  return gaps;
}

// Whether the pixels from x0 to x1 meet a place the pen is lifted over.
inline bool meets_gap(const std::vector<std::pair<double, double>>& gaps, double x0, double x1) {
  return std::any_of(gaps.begin(), gaps.end(), [&](const auto& g) { return g.first < x1 && g.second > x0; });
}

// How a curve's segments between its vertices stand from the answer along their length: at points
// between the pixel columns (a quarter, a half and three quarters of a short segment; every column's
// middle along a long one), the line drawn must lie within a pixel (and the 0.1 its one-decimal path
// may round) of the answer there, or of the answer as near as the rounding moves the line along the
// x axis (its vertices' tenth of a pixel, and the ticks' the axis is read from), unless the answer
// jumps within half a pixel of the point and the line lies between what it jumps from and to.
// Risers (vertical segments) are a step's, and pass.
struct SegmentMisses {
  size_t points = 0, off = 0;
  std::string worst;
};

inline SegmentMisses segment_misses(const DrawnFigure& drawn, const std::function<std::optional<double>(double)>& f,
                                    double lo, double hi) {
  constexpr double kTop = 44, kBottom = 278, kMiss = 1.1, kVertexRounding = 0.05;
  SegmentMisses m;
  if (drawn.curve_runs.empty()) return m;
  double worst = 0;
  auto text = [](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return std::string(buf);
  };
  const std::optional<DrawnScale> x_scale = drawn.x.scale(), y_scale = drawn.y.scale();
  if (!x_scale || !y_scale) return m;
  auto pixel_answer = [&](double px) -> std::optional<double> {
    const double x = x_scale->value_at(px);
    if (x < lo || x > hi) return std::nullopt;
    const std::optional<double> y = f(x);
    return y ? y_scale->pixel_of(*y) : std::nullopt;
  };
  // Where the answer jumps by more than a pixel between l and r (halved forty times towards the
  // larger change, it still changes by more than a pixel): every value it takes from l to r, the
  // two sides of the jump among them, lies between the two numbers returned. Nothing where it does
  // not jump; everything where the answer ends inside, which leaves nothing to hold the line to.
  auto jump_span = [&](double l, double r) -> std::optional<std::pair<double, double>> {
    std::optional<double> fl = pixel_answer(l), fr = pixel_answer(r);
    if (!fl || !fr) return std::pair{-INFINITY, INFINITY};
    double lo = std::min(*fl, *fr), hi = std::max(*fl, *fr);
    for (int k = 0; k < 40; ++k) {
      const double mid = l + (r - l) / 2;
      const std::optional<double> fm = pixel_answer(mid);
      if (!fm) return std::pair{-INFINITY, INFINITY};
      lo = std::min(lo, *fm), hi = std::max(hi, *fm);
      if (std::fabs(*fm - *fl) > std::fabs(*fr - *fm)) r = mid, fr = fm;
      else l = mid, fl = fm;
    }
    if (std::fabs(*fl - *fr) <= 1.0) return std::nullopt;
    return std::pair{lo, hi};
  };
  for (const auto& run : drawn.curve_runs[0])
    for (size_t i = 0; i + 1 < run.size(); ++i) {
      double ax = run[i].first, ay = run[i].second, bx = run[i + 1].first, by = run[i + 1].second;
      if (bx < ax) std::swap(ax, bx), std::swap(ay, by);
      const double w = bx - ax;
      if (!(w > 0.05)) continue;  // a riser, or a step's tread within rounding
      std::vector<double> at;
      if (w <= 4) {
        for (double t : {0.25, 0.5, 0.75}) at.push_back(ax + t * w);
      } else {
        for (double px = std::floor(ax) + 0.5; px < bx; ++px)
          if (px > ax) at.push_back(px);
      }
      for (double px : at) {
        const std::optional<double> answer = pixel_answer(px);
        if (!answer) continue;
        ++m.points;
        const double line = std::clamp(ay + (by - ay) * (px - ax) / w, kTop, kBottom);
        const double y = std::clamp(*answer, kTop, kBottom);
        double miss = std::fabs(line - y);
        if (miss <= kMiss) continue;
        // The path's vertices stand where their one-decimal coordinates put them, each within
        // 0.05 px of where it was meant, and so does every point of the line between them; the
        // axis this check reads x through is as far off as its ticks' rounding makes it. On a
        // steep stretch the answer that near the point counts.
        {
          const double rounding = kVertexRounding + drawn.x.reading_slack(px);
          const std::optional<double> l = pixel_answer(px - rounding), r = pixel_answer(px + rounding);
          if (l && r) {
            const double a = std::clamp(std::min({*l, *r, *answer}), kTop, kBottom);
            const double b = std::clamp(std::max({*l, *r, *answer}), kTop, kBottom);
            miss = line < a ? a - line : line > b ? line - b : 0.0;
            if (miss <= kMiss) continue;
          }
        }
        if (const std::optional<std::pair<double, double>> span = jump_span(px - 0.5, px + 0.5)) {
          // A jump within half a pixel: the line may stand anywhere the answer takes there, a
          // step's tread and riser drawn within its column.
          const double a = std::clamp(span->first, kTop, kBottom), b = std::clamp(span->second, kTop, kBottom);
          miss = line < a ? a - line : line > b ? line - b : 0.0;
          if (miss <= kMiss) continue;
        }
        ++m.off;
        if (miss > worst)
          worst = miss, m.worst = "x = " + text(*drawn.x.value_at(px)) + " (pixel " + text(px) + "): the answer at y " +
                                  text(y) + " px, the line between vertices at " + text(line);
      }
    }
  return m;
}

inline std::string svg_unescape(std::string s) {
  for (auto [from, to] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) s.replace(at, from.size(), to);
  return s;
}

// Each match of `pattern` in `text` from left to right, as std::sregex_iterator gives them, for a
// pattern that can match only where `next(from)` finds a start at or after `from`: the regex is tried
// only there, not at every character of a document of tens of kilobytes.
template <typename Next, typename F>
void each_match_at_starts(const std::string& text, Next next, const std::regex& pattern, F&& f) {
  for (size_t at = next(0); at != std::string::npos;) {
    std::smatch m;
    if (std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), m, pattern,
                          std::regex_constants::match_continuous)) {
      f(m);
      at = next(at + static_cast<size_t>(std::max<std::ptrdiff_t>(m.length(0), 1)));
    } else {
      at = next(at + 1);
    }
  }
}

// For a pattern whose every match starts with `start`.
template <typename F>
void each_match_starting(const std::string& text, const std::string& start, const std::regex& pattern, F&& f) {
  each_match_at_starts(text, [&](size_t from) { return text.find(start, from); }, pattern, f);
}

// For a pattern whose every match starts with one of the characters `firsts` (a path's "M" and "L"
// steps).
template <typename F>
void each_match_starting_with_one_of(const std::string& text, const char* firsts, const std::regex& pattern, F&& f) {
  each_match_at_starts(text, [&](size_t from) { return text.find_first_of(firsts, from); }, pattern, f);
}

inline DrawnFigure read_drawn_figure(const std::string& svg) {
  DrawnFigure f;
  static const std::regex grid(
      R"re(<line class="qzp-g" x1="([-0-9.]+)" y1="([-0-9.]+)" x2="([-0-9.]+)" y2="([-0-9.]+)"/>(<text class="qzp-t"[^>]*>([^<]*)</text>)?)re");
  each_match_starting(svg, "<line class=\"qzp-g\" ", grid, [&](const std::smatch& m) {
    bool vertical = m[1] == m[3];
    DrawnTick t{std::stod(vertical ? m[1].str() : m[2].str()), svg_unescape(m[6].str())};
    (vertical ? f.x : f.y).ticks.push_back(t);
  });
  static const std::regex x_title(R"re(<text class="qzp-l" x="300.0" y="326" text-anchor="middle">([^<]*)</text>)re");
  static const std::regex y_title(R"re(<text class="qzp-l" transform="translate\(16,161.0\) rotate\(-90\)" text-anchor="middle">([^<]*)</text>)re");
  bool x_found = false, y_found = false;
  each_match_starting(svg, "<text class=\"qzp-l\" x=\"300.0\" ", x_title, [&](const std::smatch& m) {
    if (!x_found) f.x.title = svg_unescape(m[1]), x_found = true;
  });
  each_match_starting(svg, "<text class=\"qzp-l\" transform=", y_title, [&](const std::smatch& m) {
    if (!y_found) f.y.title = svg_unescape(m[1]), y_found = true;
  });
  f.x.log_title = f.x.title.ends_with(" (log scale)");
  f.y.log_title = f.y.title.ends_with(" (log scale)");
  static const std::regex path(R"re(<path class="qzp-c[0-9]*" d="([^"]*)"/>)re");
  static const std::regex point(R"re([ML]([-0-9.]+),([-0-9.]+))re");
  each_match_starting(svg, "<path class=\"qzp-c", path, [&](const std::smatch& m) {
    std::string d = m[1];
    std::vector<std::pair<double, double>> pts;
    std::vector<std::vector<std::pair<double, double>>> runs;
    for (auto p = std::sregex_iterator(d.begin(), d.end(), point); p != std::sregex_iterator(); ++p) {
      pts.emplace_back(std::stod((*p)[1]), std::stod((*p)[2]));
      if ((*p)[0].str()[0] == 'M' || runs.empty()) runs.emplace_back();
      runs.back().push_back(pts.back());
    }
    f.curves.push_back(std::move(pts));
    f.curve_runs.push_back(std::move(runs));
  });
  return f;
}

// How many pixel columns of a line plot (its plot area 96..504 by 44..278) the drawn curve misses
// the answer f at by more than a pixel (and the 0.1 its one-decimal path may round), and the worst
// of them: every column whose value lies inside [lo, hi] and has an answer. A column the pen is
// lifted in is undrawn (counted apart), not off.
struct ColumnMisses {
  size_t columns = 0, off = 0, undrawn = 0;
  std::string worst;
};

inline ColumnMisses column_misses(const std::string& svg, const std::function<std::optional<double>(double)>& f,
                                  double lo, double hi) {
  constexpr double kLeft = 96, kRight = 504, kTop = 44, kBottom = 278;
  const DrawnFigure drawn = read_drawn_figure(svg);
  ColumnMisses m;
  if (drawn.curve_runs.empty()) return m;
  const std::vector<std::pair<double, double>> gaps = pen_gaps(drawn.curve_runs[0]);
  double worst = 0;
  auto text = [](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return std::string(buf);
  };
  for (double px = kLeft + 1; px < kRight; ++px) {
    const std::optional<double> x = drawn.x.value_at(px);
    if (!x || *x < lo || *x > hi) continue;
    const std::optional<double> answer = f(*x);
    const std::optional<double> py = answer ? drawn.y.pixel_of(*answer) : std::nullopt;
    if (!py) continue;
    ++m.columns;
    const std::optional<std::pair<double, double>> e = drawn_extent(drawn.curve_runs[0], px - 0.5, px + 0.5);
    if (meets_gap(gaps, px - 0.5, px + 0.5)) {
      ++m.undrawn;
      continue;
    }
    const double y = std::clamp(*py, kTop, kBottom);
    const double miss = !e ? INFINITY : y < e->first ? e->first - y : y > e->second ? y - e->second : 0.0;
    if (miss > 1.1) {
      ++m.off;
      if (miss > worst)
        worst = miss, m.worst = "x = " + text(*x) + ": the answer at y " + text(y) + " px, drawn " +
                                (e ? "from " + text(e->first) + " to " + text(e->second) : "nowhere");
    }
  }
  return m;
}

}  // namespace qz::testing
