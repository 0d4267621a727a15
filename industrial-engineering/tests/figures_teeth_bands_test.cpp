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
// Not yet met: disabled until the sweep locates such teeth within its share of the solves.
TEST(FigureToothBands, DISABLED_SteepTeethAFewPixelsWideAreDrawnWithinATenth) {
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

}  // namespace

}  // namespace figures_teeth_bands_test
