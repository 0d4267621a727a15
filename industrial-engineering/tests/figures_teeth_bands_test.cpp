// Sweeps whose teeth are narrower than a pixel, drawn by the capabilities themselves: the band the
// teeth fill is drawn at every pixel column it spans, each column's riser through what was solved
// in it, unless the caption says the figure's share of the solves ran out first. A redundancy
// sweep of the component reliability near 0.001 at a target of 0.999 counts some 5,000 to 10,000
// components across the plot, a dozen teeth a pixel; drawn one sample every two or three pixels it
// was a third columns left blank, a comb and not a band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "figure_requests.h"
#include "json/json.h"

namespace figures_teeth_bands_test {

namespace {

using ie::testing::figures_of;
using ie::testing::undrawn_share;

// Each sweep of the requests' figures (a caption that "runs from"), with its request, its caption
// and the share of its width left undrawn; returns how many sweeps were measured.
template <class Each>
size_t for_each_sweep(const std::vector<std::string>& requests, Each each) {
  size_t sweeps = 0;
  for (const std::string& request : requests)
    for (const qz::json::Value& figure : figures_of(request).items()) {
      const std::string caption = figure.find("caption")->text();
      if (caption.find(" runs from ") == std::string::npos) continue;
      const std::optional<double> share = undrawn_share(figure.find("svg")->text());
      if (!share) continue;
      ++sweeps;
      each(request.c_str(), caption, *share);
    }
  return sweeps;
}

// The same for redundancy requests of each (target, component reliability).
template <class Each>
size_t for_each_redundancy_sweep(const std::vector<std::pair<double, double>>& cases, Each each) {
  std::vector<std::string> requests;
  for (const auto& [target, component] : cases) {
    char request[200];
    std::snprintf(request, sizeof request,
                  R"({"key":"ie_redundancy_needed","inputs":{"target_reliability":%.17g,"component_reliability":%.17g}})",
                  target, component);
    requests.push_back(request);
  }
  return for_each_sweep(requests, each);
}

// Redundancy sweeps whose count of components steps many times a pixel (the target 0.999 at a
// component reliability near 0.001; the target 0.999999 at 0.3, whose sweep of the component
// reliability reaches teeth narrower than a pixel towards its low end), and their neighbours.
TEST(FigureToothBands, EveryColumnOfABandIsDrawnUnlessTheSolvesRanOut) {
  const std::vector<std::pair<double, double>> cases{
      {0.999, 0.0009}, {0.999, 0.0009000000000000001}, {0.999, 0.0008}, {0.999, 0.001},
      {0.999, 0.0012}, {0.999999, 0.3}, {0.999999, 0.25}, {0.9999, 0.01}};
  size_t failed = 0;
  const size_t sweeps = for_each_redundancy_sweep(cases, [&](const char* request, const std::string& caption, double share) {
    if (share > 0.05 && caption.find("ran out first") == std::string::npos) {
      ++failed;
      ADD_FAILURE() << request << ": " << static_cast<int>(share * 100 + 0.5)
                    << "% of the curve's width left undrawn, the caption not saying the solves ran out\n  " << caption;
    }
  });
  std::printf("%zu of %zu redundancy sweeps left undrawn in part without saying why\n", failed, sweeps);
  EXPECT_GT(sweeps, cases.size());
}

// The same sweeps near the bounds of the component reliability (and a target a tenth as near 1):
// teeth four a pixel or more fill every column of the plot, and a column is drawn from the samples
// on both sides of it as well as from its own, so that the band is drawn whole however the sweep's
// share of the solves falls, not two columns in three with the caption saying the solves ran out.
TEST(FigureToothBands, ABandOfTeethSeveralAPixelIsDrawnWhole) {
  const std::vector<std::pair<double, double>> cases{
      {0.999, 0.0009}, {0.999, 0.0009000000000000001}, {0.999, 0.0007}, {0.999, 0.0008},
      {0.999, 0.001},  {0.999, 0.0011},                {0.999, 0.0012}, {0.99, 0.0009}};
  size_t failed = 0;
  const size_t sweeps = for_each_redundancy_sweep(cases, [&](const char* request, const std::string& caption, double share) {
    if (share > 0.05) {
      ++failed;
      ADD_FAILURE() << request << ": " << static_cast<int>(share * 100 + 0.5) << "% of the curve's width left undrawn\n  "
                    << caption;
    }
  });
  std::printf("%zu of %zu redundancy sweeps near the bounds left undrawn in part\n", failed, sweeps);
  EXPECT_EQ(sweeps, 2 * cases.size());
}

// A redundancy set whose only sweep is the component reliability's (every other figure a bar of
// one unit): the sweep's share, halved for figures that turn out to draw without solving, is
// handed back to it, and its teeth a few pixels wide are drawn whole.
TEST(FigureToothBands, ASweepDrawsWithTheSolvesTheFiguresAfterItLeave) {
  const std::vector<std::pair<double, double>> cases{{0.999, 0.9999}, {0.9999, 0.99999}, {0.99, 0.9999}};
  size_t failed = 0;
  const size_t sweeps = for_each_redundancy_sweep(cases, [&](const char* request, const std::string& caption, double share) {
    if (share > 0.10) {
      ++failed;
      ADD_FAILURE() << request << ": " << static_cast<int>(share * 100 + 0.5) << "% of the curve's width left undrawn\n  "
                    << caption;
    }
  });
  std::printf("%zu of %zu lone redundancy sweeps left undrawn in part\n", failed, sweeps);
  EXPECT_GE(sweeps, cases.size());
}

// Staffing sawtooths whose teeth end in a steep fall into each jump (the service level falling
// tens of pixels over a tooth's last pixel or two before a server is added): a line between two
// samples on such a stretch stands pixels off the curve upright but a fraction of a pixel across
// it, and is drawn, so that the sweep's share of the solves goes to the next tooth. Every sweep of
// these requests is drawn within a tenth of its width (a fifth to a third was left undrawn, the
// solves running out on lines already true across the curve).
TEST(FigureToothBands, SteepStaffingTeethAreDrawnWithinATenth) {
  const std::vector<std::string> requests{
      R"({"key":"ie_erlang_c_staffing","inputs":{"arrival_rate":100,"service_rate":12,"target_time":0.0333,"target_level":0.0008}})",
      R"({"key":"ie_erlang_c_staffing","inputs":{"arrival_rate":100,"service_rate":12,"target_time":3.33e-05,"target_level":0.8}})",
  };
  size_t failed = 0;
  const size_t sweeps = for_each_sweep(requests, [&](const char* request, const std::string& caption, double share) {
    if (share > 0.10) {
      ++failed;
      ADD_FAILURE() << request << ": " << static_cast<int>(share * 100 + 0.5) << "% of the curve's width left undrawn\n  "
                    << caption;
    }
  });
  std::printf("%zu of %zu steep sawtooth sweeps left undrawn in part\n", failed, sweeps);
  EXPECT_GE(sweeps, 2 * requests.size());
}

// Staffing and redundancy sweeps whose teeth climb 60 to 160 pixels over the pixel beside each
// jump, 30 to 60 teeth across the plot (the service rate from 3 to 21 at a target time near 1, the
// arrival rate up to 1,750, a target time of 33.3; the component reliability at a target of
// 0.999999 and 0.9): each sweep is drawn within a tenth of its width with the sweep's share of the
// solves.
TEST(FigureToothBands, SteepTeethAFewPixelsWideAreDrawnWithinATenth) {
  const std::vector<std::string> requests{
      R"({"key":"ie_erlang_c_staffing","inputs":{"arrival_rate":1000,"service_rate":12,"target_time":0.0333,"target_level":0.8}})",
      R"({"key":"ie_erlang_c_staffing","inputs":{"arrival_rate":100,"service_rate":12,"target_time":33.300000000000004,"target_level":0.8}})",
      R"({"key":"ie_erlang_c_staffing","inputs":{"arrival_rate":100,"service_rate":12,"target_time":0.9990333,"target_level":0.8}})",
      R"({"key":"ie_redundancy_needed","inputs":{"target_reliability":0.999999,"component_reliability":0.9}})",
  };
  size_t failed = 0;
  const size_t sweeps = for_each_sweep(requests, [&](const char* request, const std::string& caption, double share) {
    if (share > 0.10) {
      ++failed;
      ADD_FAILURE() << request << ": " << static_cast<int>(share * 100 + 0.5) << "% of the curve's width left undrawn\n  "
                    << caption;
    }
  });
  std::printf("%zu of %zu sweeps of steep teeth a few pixels wide left undrawn in part\n", failed, sweeps);
  EXPECT_GE(sweeps, requests.size());
}

// The pixel column of a swept value, read from the x axis's tick labels (a linear axis, or a
// logarithmic one where the ticks' values grow by a common ratio).
std::optional<double> x_pixel_of(const std::string& svg, double x) {
  static const std::regex tick(R"re(<text class="qzp-t" x="([-0-9.]+)" y="298" text-anchor="middle">([-0-9.e+]+)<)re");
  std::vector<std::pair<double, double>> ticks;  // (value, pixel)
  for (std::sregex_iterator t(svg.begin(), svg.end(), tick), end; t != end; ++t)
    ticks.emplace_back(std::stod((*t)[2]), std::stod((*t)[1]));
  if (ticks.size() < 3) return std::nullopt;
  const auto [v0, p0] = ticks[0];
  const auto [v1, p1] = ticks[1];
  const auto [v2, p2] = ticks[2];
  if (std::fabs((v2 - v1) / (v1 - v0) - (p2 - p1) / (p1 - p0)) < 0.01) return p0 + (x - v0) * (p1 - p0) / (v1 - v0);
  if (v0 > 0 && x > 0) return p0 + std::log(x / v0) * (p1 - p0) / std::log(v1 / v0);
  return std::nullopt;
}

// How far up the curve's path reaches in the pixel column about px (its drawn segments clipped
// to [px - 0.5, px + 0.5]): the top and bottom of its ink there, or nothing where it has none.
std::optional<std::pair<double, double>> ink_in_column(const std::string& svg, double px) {
  static const std::regex path(R"re(<path class="qzp-c[^"]*" d="([^"]*)")re");
  static const std::regex step(R"(([ML])\s*(-?[\d.]+),(-?[\d.]+))");
  std::optional<std::pair<double, double>> ink;
  for (std::sregex_iterator p(svg.begin(), svg.end(), path), end; p != end; ++p) {
    const std::string d = (*p)[1];
    std::optional<std::pair<double, double>> at;
    for (std::sregex_iterator s(d.begin(), d.end(), step); s != end; ++s) {
      const std::pair<double, double> q{std::stod((*s)[2]), std::stod((*s)[3])};
      if ((*s)[1] == "L" && at) {
        const double a = std::max(std::min(at->first, q.first), px - 0.5), b = std::min(std::max(at->first, q.first), px + 0.5);
        if (a <= b) {
          auto y = [&](double x) {
            return q.first == at->first ? 0.0 : at->second + (q.second - at->second) * (x - at->first) / (q.first - at->first);
          };
          const double lo = q.first == at->first ? std::min(at->second, q.second) : std::min(y(a), y(b));
          const double hi = q.first == at->first ? std::max(at->second, q.second) : std::max(y(a), y(b));
          ink = ink ? std::pair{std::min(ink->first, lo), std::max(ink->second, hi)} : std::pair{lo, hi};
        }
      }
      at = q;
    }
  }
  return ink;
}

// Staffing and redundancy sweeps whose share of the solves runs out while their teeth's steep
// ends are still being closed in on (a service level that plunges a hundred pixels or more within
// a pixel of each added server), at a budget the request names as 400 solves (with no budget
// named, their cheap solves each counted by its work, they are drawn within a tenth): each jump already located within its pixel column is drawn there,
// from the lowest to the highest value solved in the column, not left as a gap beside the next
// tooth; the caption names each such jump, and at every one named the path climbs a pixel or more
// within that column.
TEST(FigureToothBands, AJumpLocatedWithinItsColumnIsDrawnThereWhenTheSolvesRunOut) {
  const std::vector<std::string> requests{
      R"({"key":"ie_erlang_c_staffing","inputs":{"arrival_rate":1000,"service_rate":12,"target_time":0.0333,"target_level":0.8},"budget":400})",
      R"({"key":"ie_erlang_c_staffing","inputs":{"arrival_rate":100,"service_rate":12,"target_time":33.300000000000004,"target_level":0.8},"budget":400})",
      R"({"key":"ie_erlang_c_staffing","inputs":{"arrival_rate":100,"service_rate":12,"target_time":0.9990333,"target_level":0.8},"budget":400})",
      R"({"key":"ie_redundancy_needed","inputs":{"target_reliability":0.999999,"component_reliability":0.9},"budget":400})",
  };
  static const std::regex named(R"(beside \d+ jumps? \(where \S+ is ([^)]*)\) was not closed in on)");
  size_t failed = 0, ran_out = 0;
  for (const std::string& request : requests)
    for (const qz::json::Value& figure : figures_of(request).items()) {
      const std::string caption = figure.find("caption")->text(), svg = figure.find("svg")->text();
      if (caption.find(" runs from ") == std::string::npos || caption.find("ran out") == std::string::npos) continue;
      ++ran_out;
      std::smatch m;
      if (!std::regex_search(caption, m, named)) {
        ++failed;
        ADD_FAILURE() << request << ": the solves ran out and the caption names no jump drawn to what was solved\n  "
                      << caption;
        continue;
      }
      const std::string list = m[1];
      size_t jumps = 0, blank = 0;
      std::string first_blank;
      for (size_t at = 0; at < list.size();) {
        const size_t comma = std::min(list.find(", ", at), list.size());
        const double x = std::stod(list.substr(at, comma - at));
        at = comma + 2;
        ++jumps;
        const std::optional<double> px = x_pixel_of(svg, x);
        const std::optional<std::pair<double, double>> ink = px ? ink_in_column(svg, *px) : std::nullopt;
        if (!ink || ink->second - ink->first < 1) {
          if (blank++ == 0) first_blank = std::to_string(x);
        }
      }
      if (blank > 0) {
        ++failed;
        ADD_FAILURE() << request << ": " << blank << " of " << jumps
                      << " jumps the caption names not drawn in their column, the first at " << first_blank;
      }
    }
  std::printf("%zu of %zu sweeps whose solves ran out without their located jumps drawn\n", failed, ran_out);
  EXPECT_GE(ran_out, 6u);
}

}  // namespace

}  // namespace figures_teeth_bands_test
