// Sweeps whose teeth are narrower than a pixel, drawn by the capabilities themselves: the band the
// teeth fill is drawn at every pixel column it spans, each column's riser through what was solved
// in it, unless the caption says the figure's share of the solves ran out first. A redundancy
// sweep of the component reliability near 0.001 at a target of 0.999 counts some 5,000 to 10,000
// components across the plot, a dozen teeth a pixel; drawn one sample every two or three pixels it
// was a third columns left blank, a comb and not a band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "figure_requests.h"
#include "json/json.h"

namespace figures_teeth_bands_test {

namespace {

using ie::testing::figures_of;
using ie::testing::undrawn_share;

// Each sweep of a redundancy request's figures (a caption that "runs from"), with its request, its
// caption and the share of its width left undrawn; returns how many sweeps were measured.
template <class Each>
size_t for_each_redundancy_sweep(const std::vector<std::pair<double, double>>& cases, Each each) {
  size_t sweeps = 0;
  for (const auto& [target, component] : cases) {
    char request[200];
    std::snprintf(request, sizeof request,
                  R"({"key":"ie_redundancy_needed","inputs":{"target_reliability":%.17g,"component_reliability":%.17g}})",
                  target, component);
    for (const qz::json::Value& figure : figures_of(request).items()) {
      const std::string caption = figure.find("caption")->text();
      if (caption.find(" runs from ") == std::string::npos) continue;
      const std::optional<double> share = undrawn_share(figure.find("svg")->text());
      if (!share) continue;
      ++sweeps;
      each(request, caption, *share);
    }
  }
  return sweeps;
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


// Each sweep of a value (not walked over whole values) of a request, with its caption and the share
// of its width left undrawn.
template <class Each>
size_t for_each_continuous_sweep(const std::string& request, Each each) {
  size_t sweeps = 0;
  for (const qz::json::Value& figure : figures_of(request).items()) {
    const std::string caption = figure.find("caption")->text();
    if (caption.find(" runs from ") == std::string::npos || caption.find("whole values") != std::string::npos) continue;
    const std::optional<double> share = undrawn_share(figure.find("svg")->text());
    if (!share) continue;
    ++sweeps;
    each(caption, *share);
  }
  return sweeps;
}

// The worked example of a capability with one number input at a time moved towards each of its
// bounds (a thousandth and a thousand times it; a fraction also a thousand times nearer 0 and 1),
// kept where it is solved.
std::vector<std::string> near_bounds_of(const std::string& key) {
  std::vector<std::string> out;
  for (const std::string& request : ie::testing::generated_requests()) {
    if (request.find("\"key\":\"" + key + "\"") == std::string::npos) continue;
    const qz::json::Value written = qz::json::parse(request).value();
    for (const qz::json::Member& m : written.find("inputs")->members()) {
      const std::string& symbol = m.key;
      const qz::json::Value& value = m.value;
      if (!value.is_number()) continue;
      const double x = value.as_double();
      std::vector<double> moved{x * 1e-3, x * 1e3};
      if (x > 0 && x < 1) moved.insert(moved.end(), {x / 1000, 1 - (1 - x) / 1000});
      for (double v : moved) {
        qz::json::Value r = written;
        r.find("inputs")->set(symbol, qz::json::Value::number(v));
        const std::string text = qz::json::write(r);
        if (qz::solve_json(ie::ie_model(), text).starts_with("{\"outcome\":\"SOLVED\"") &&
            std::find(out.begin(), out.end(), text) == out.end())
          out.push_back(text);
      }
    }
    break;
  }
  return out;
}

// Whole counts whose teeth are a few pixels wide, more than halving could close in on with the
// sweep's share of the solves: servers for a service level across a sweep of a rate or a time,
// components for a redundancy target across a sweep of the component reliability. Each step is
// found on the count itself, so every tooth is drawn up to its jumps: at most a tenth of the width
// left undrawn.
TEST(FigureToothBands, TeethOfAWholeCountAreDrawnUpToTheJumpsTheCountFinds) {
  std::vector<std::string> requests{
      R"({"key":"ie_erlang_c_staffing","inputs":{"arrival_rate":1000,"service_rate":12,"target_time":0.0333,"target_level":0.8}})",
      R"({"key":"ie_erlang_c_staffing","inputs":{"arrival_rate":100,"service_rate":12,"target_time":33.300000000000004,"target_level":0.8}})",
      R"({"key":"ie_erlang_c_staffing","inputs":{"arrival_rate":100,"service_rate":12,"target_time":0.9990333,"target_level":0.8}})",
      R"({"key":"ie_erlang_c_staffing","inputs":{"arrival_rate":100,"service_rate":12,"target_time":0.0333,"target_level":0.0008}})",
      R"({"key":"ie_redundancy_needed","inputs":{"target_reliability":0.999999,"component_reliability":0.9}})"};
  for (const char* key : {"ie_erlang_c_staffing", "ie_redundancy_needed"})
    for (const std::string& r : near_bounds_of(key)) requests.push_back(r);
  size_t failed = 0, sweeps = 0;
  for (const std::string& request : requests)
    sweeps += for_each_continuous_sweep(request, [&](const std::string& caption, double share) {
      if (share > 0.10) {
        ++failed;
        ADD_FAILURE() << request << ": " << static_cast<int>(share * 100 + 0.5)
                      << "% of the curve's width left undrawn\n  " << caption;
      }
    });
  std::printf("%zu of %zu sweeps of whole counts left more than a tenth undrawn\n", failed, sweeps);
  EXPECT_GT(sweeps, requests.size());
}

}  // namespace

}  // namespace figures_teeth_bands_test
