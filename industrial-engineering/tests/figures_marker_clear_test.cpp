// A marker's text keeps clear of the curves: no drawn segment crosses the box its halo takes. The
// worked examples, the requests moved next to a bound, and a request whose marker text once stood
// across its curve (a fraction nonconforming with limits 32.072 and 34.811 on a mean of 33.53).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "drawn_figure.h"
#include "figure_requests.h"

namespace figures_marker_clear_test {

namespace {

using ie::testing::figures_of;
using ie::testing::found_requests;
using ie::testing::generated_requests;

// The marker texts of a request's figures that a curve crosses.
std::vector<std::string> crossed_marker_texts(const std::string& request) {
  static const std::regex marker_text(R"re(<text class="qzp-mt" x="([-0-9.]+)" y="([-0-9.]+)" text-anchor="(\w+)">([^<]*)</text>)re");
  static const std::regex curve(R"re(<path class="qzp-c\d?" d="([^"]*)")re");
  static const std::regex point(R"(([ML])([-0-9.]+),([-0-9.]+))");
  // 15 px monospace: 15 * 1233 / 2048 px a character, 11 px above the baseline and 4 below; the
  // halo, a stroke 3 px wide, and a glyph's ink reach 2.5 px further, less the 0.05 px the
  // coordinates' one decimal may round either way.
  constexpr double kChar = 15.0 * 1233.0 / 2048.0, kHalo = 2.4;
  std::vector<std::string> out;
  for (const qz::json::Value& figure : figures_of(request).items()) {
    const std::string& svg = figure.find("svg")->text();
    // The first marker text, the regex tried only where one opens.
    std::smatch m;
    bool found = false;
    qz::testing::each_match_starting(svg, "<text class=\"qzp-mt\" ", marker_text, [&](const std::smatch& hit) {
      if (!found) m = hit, found = true;
    });
    if (!found) continue;
    const double x = std::stod(m[1]), y = std::stod(m[2]);
    const std::string text = m[4];
    const double chars = static_cast<double>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    const double w = kChar * chars;
    const double x0 = m[3] == "start" ? x : m[3] == "middle" ? x - w / 2 : x - w;
    const std::array<double, 4> box{x0 - kHalo, y - 11 - kHalo, x0 + w + kHalo, y + 4 + kHalo};
    size_t crossed = 0;
    qz::testing::each_match_starting(svg, "<path class=\"qzp-c", curve, [&](const std::smatch& c) {
      const std::string d = c[1];
      bool has_prev = false;
      double px = 0, py = 0;
      qz::testing::each_match_starting_with_one_of(d, "ML", point, [&](const std::smatch& p) {
        const double qx = std::stod(p[2]), qy = std::stod(p[3]);
        if (p[1] == "L" && has_prev && qz::testing::segment_crosses_box(px, py, qx, qy, box[0], box[1], box[2], box[3]))
          ++crossed;
        px = qx, py = qy, has_prev = true;
      });
    });
    if (crossed > 0)
      out.push_back(figure.find("slug")->text() + ": \"" + text + "\" crossed by " + std::to_string(crossed) +
                    " segments of a curve");
  }
  return out;
}

TEST(FigureMarkerClear, NoCurveCrossesAMarkersText) {
  std::vector<std::string> requests = {
      R"({"key":"ie_fraction_nonconforming","inputs":{"mean":33.53,"sd":0.3959,"lsl":32.072,"usl":34.811}})"};
  for (const std::string& r : found_requests()) requests.push_back(r);
  for (const std::string& r : generated_requests()) requests.push_back(r);
  size_t failed = 0;
  for (const std::string& r : requests) {
    const std::vector<std::string> faults = crossed_marker_texts(r);
    failed += !faults.empty();
    for (const std::string& f : faults) ADD_FAILURE() << r << "\n  " << f;
  }
  std::printf("%zu of %zu requests with a marker text crossed by a curve\n", failed, requests.size());
}

}  // namespace

}  // namespace figures_marker_clear_test
