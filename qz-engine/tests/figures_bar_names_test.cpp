// The names under a bar chart's bars stand apart: a gap of a character or more between any two
// written side by side, so that two names never read as one run. ("max_i..." and "produ..." once
// stood 0.8 px apart.)
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "figures/plots.h"
#include "figures/text_boxes.h"
#include "lcg.h"
#include "lib/unicode.h"
#include "tally.h"

namespace qz::fig {
namespace {

TEST(FigureBarNames, EveryTwoNamesSideBySideStandAGapApart) {
  static const std::vector<std::string> words = {"max", "inventory", "production", "cycle", "time", "runs",
                                                 "per", "year", "total", "cost", "q", "setup", "rate"};
  testing::Lcg rng{20261214};
  testing::Tally tally(5);
  static const std::regex name(R"re(<text class="qzp-t" x="([-0-9.]+)" y="298" text-anchor="middle">([^<]*)</text>)re");
  const double advance = mono_advance(14.0);
  for (int k = 0; k < 400; ++k) {
    const size_t count = 1 + static_cast<size_t>(rng.next() * 16);
    std::vector<std::string> categories;
    BarSeries series{"v", {}};
    for (size_t i = 0; i < count; ++i) {
      std::string text;
      const size_t parts = 1 + static_cast<size_t>(rng.next() * 4);
      for (size_t p = 0; p < parts; ++p)
        text += (p ? "_" : "") + words[static_cast<size_t>(rng.next() * static_cast<double>(words.size()))];
      categories.push_back(text + std::to_string(i));
      series.values.push_back(1.0 + rng.next() * 100);
    }
    const std::string body = bar_chart(categories, {series}, {}, "", "Value", "");
    double prev_right = -1e9;
    std::string prev;
    for (std::sregex_iterator it(body.begin(), body.end(), name), end; it != end; ++it) {
      const double x = std::stod((*it)[1]), half = advance * static_cast<double>(utf8_length((*it)[2].str())) / 2;
      char what[300];
      std::snprintf(what, sizeof what, "%zu bars: \"%s\" ends at %.1f, \"%s\" begins at %.1f", count, prev.c_str(),
                    prev_right, (*it)[2].str().c_str(), x - half);
      if (!prev.empty()) tally(x - half - prev_right >= advance, what);
      prev_right = x + half;
      prev = (*it)[2];
    }
  }
  tally.report("names side by side under generated bar charts");
}

}  // namespace
}  // namespace qz::fig
