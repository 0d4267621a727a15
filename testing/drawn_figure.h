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
  // The pixel of a value by the first and last labelled ticks (linear, or in log10 on a log
  // axis); nothing with fewer than two labels or labels that are not numbers.
  std::optional<double> pixel_of(double v) const {
    std::vector<const DrawnTick*> l = labelled();
    if (l.size() < 2) return std::nullopt;
    double a = std::stod(l.front()->label), b = std::stod(l.back()->label);
    double pa = l.front()->pixel, pb = l.back()->pixel;
    if (log_title) {
      if (!(v > 0) || !(a > 0) || !(b > 0)) return std::nullopt;
      return pa + (std::log10(v) - std::log10(a)) / (std::log10(b) - std::log10(a)) * (pb - pa);
    }
    return pa + (v - a) / (b - a) * (pb - pa);
  }
  // The value at a pixel, the inverse of pixel_of.
  std::optional<double> value_at(double p) const {
    std::vector<const DrawnTick*> l = labelled();
    if (l.size() < 2) return std::nullopt;
    double a = std::stod(l.front()->label), b = std::stod(l.back()->label);
    double t = (p - l.front()->pixel) / (l.back()->pixel - l.front()->pixel);
    if (log_title) return std::pow(10.0, std::log10(a) + t * (std::log10(b) - std::log10(a)));
    return a + t * (b - a);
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

inline std::string svg_unescape(std::string s) {
  for (auto [from, to] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) s.replace(at, from.size(), to);
  return s;
}

inline DrawnFigure read_drawn_figure(const std::string& svg) {
  DrawnFigure f;
  static const std::regex grid(
      R"re(<line class="qzp-g" x1="([-0-9.]+)" y1="([-0-9.]+)" x2="([-0-9.]+)" y2="([-0-9.]+)"/>(<text class="qzp-t"[^>]*>([^<]*)</text>)?)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), grid); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    bool vertical = m[1] == m[3];
    DrawnTick t{std::stod(vertical ? m[1].str() : m[2].str()), svg_unescape(m[6].str())};
    (vertical ? f.x : f.y).ticks.push_back(t);
  }
  static const std::regex x_title(R"re(<text class="qzp-l" x="300.0" y="326" text-anchor="middle">([^<]*)</text>)re");
  static const std::regex y_title(R"re(<text class="qzp-l" transform="translate\(16,161.0\) rotate\(-90\)" text-anchor="middle">([^<]*)</text>)re");
  std::smatch m;
  if (std::regex_search(svg, m, x_title)) f.x.title = svg_unescape(m[1]);
  if (std::regex_search(svg, m, y_title)) f.y.title = svg_unescape(m[1]);
  f.x.log_title = f.x.title.ends_with(" (log scale)");
  f.y.log_title = f.y.title.ends_with(" (log scale)");
  static const std::regex path(R"re(<path class="qzp-c[0-9]*" d="([^"]*)"/>)re");
  static const std::regex point(R"re([ML]([-0-9.]+),([-0-9.]+))re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator(); ++it) {
    std::string d = (*it)[1];
    std::vector<std::pair<double, double>> pts;
    std::vector<std::vector<std::pair<double, double>>> runs;
    for (auto p = std::sregex_iterator(d.begin(), d.end(), point); p != std::sregex_iterator(); ++p) {
      pts.emplace_back(std::stod((*p)[1]), std::stod((*p)[2]));
      if ((*p)[0].str()[0] == 'M' || runs.empty()) runs.emplace_back();
      runs.back().push_back(pts.back());
    }
    f.curves.push_back(std::move(pts));
    f.curve_runs.push_back(std::move(runs));
  }
  return f;
}

// How many pixel columns of a line plot (its plot area 96..504 by 44..278) the drawn curve misses
// the answer f at by more than a pixel (and the 0.1 its one-decimal path may round), and the worst
// of them: every column whose value lies inside [lo, hi] and has an answer.
struct ColumnMisses {
  size_t columns = 0, off = 0;
  std::string worst;
};

inline ColumnMisses column_misses(const std::string& svg, const std::function<std::optional<double>(double)>& f,
                                  double lo, double hi) {
  constexpr double kLeft = 96, kRight = 504, kTop = 44, kBottom = 278;
  const DrawnFigure drawn = read_drawn_figure(svg);
  ColumnMisses m;
  if (drawn.curve_runs.empty()) return m;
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
