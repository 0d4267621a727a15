// The headline over a figure ends within the plot's right edge (x 504), as drawn: it neither runs
// to the canvas's edge nor past the frame under it. Every figure of the worked examples, of
// realistic requests and of the worked examples at the ends of the doubles, and generated answers
// (long and short names, numbers of every size, texts, short lists, units).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "common/sanitizers.h"
#include "drawn_figure.h"
#include "figure_glyphs.h"
#include "figure_sweeps.h"
#include "figures/context.h"
#include "figures/svg_text.h"
#include "json/json.h"
#include "lcg.h"
#include "lib/model.h"
#include "tally.h"
#include "test_seed.h"

namespace vornik {
namespace {

constexpr double kPlotRight = 504;

struct DrawnNote {
  std::string text;
  double right = 0;  // the ink's right edge
};

// The note line over the plot ("qzp-mt" at y 20) as drawn: 15 px monospace, weight 600.
std::optional<DrawnNote> drawn_note(const std::string& svg) {
  static const std::regex note(R"re(<text class="qzp-mt" x="([-0-9.]+)" y="20">([^<]*)</text>)re");
  std::smatch m;
  if (!std::regex_search(svg, m, note)) return std::nullopt;
  // SVG shows a run of spaces as one.
  std::string text;
  for (char c : qz::testing::svg_unescape(m[2]))
    if (c != ' ' || text.empty() || text.back() != ' ') text += c;
  const cairo_text_extents_t e = testing::figure_text_extents(text, true, true, 15);
  return DrawnNote{text, std::stod(m[1]) + e.x_bearing + e.width};
}

std::string past_the_plot(const DrawnNote& n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, " ends at x %.1f", n.right);
  return "\"" + n.text + "\"" + buf;
}

TEST(FigureHeadline, EveryHeadlineOfTheWorkedExamplesEndsWithinThePlot) {
  size_t headlines = 0, past = 0;
  for_each_titled_figure([&](const Request& r, const qz::json::Value& f) {
    const std::optional<DrawnNote> n = drawn_note(f.find("svg")->text());
    if (!n) return;
    ++headlines;
    if (n->right <= kPlotRight) return;
    ++past;
    ADD_FAILURE() << r.key << " / " << f.find("slug")->text() << " (" << r.variant << "): " << past_the_plot(*n);
  });
  std::printf("%zu headlines, %zu past the plot's right edge\n", headlines, past);
  EXPECT_GT(headlines, qz::kBuiltWithSanitizers ? 80u : 400u);
}

TEST(FigureHeadline, GeneratedHeadlinesEndWithinThePlot) {
  qz::testing::Lcg rng{qz::testing::test_seed("QZ_FIGURE_HEADLINE_SEED", 56)};
  auto pick = [&](size_t n) { return static_cast<size_t>(rng.next() * static_cast<double>(n)); };
  auto name = [&] {
    std::string s(1 + pick(pick(2) ? 12 : 40), 'a');
    for (char& c : s) c = "abcdefghijklmnopqrstuvwxyz_"[pick(27)];
    s[0] = "abcdefghijklmnopqrstuvwxyz"[pick(26)];
    return s;
  };
  auto number = [&] {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*g", static_cast<int>(1 + pick(17)),
                  (pick(4) ? 1.0 : -1.0) * (0.5 + rng.next()) * std::pow(10.0, static_cast<double>(pick(40)) - 20));
    return std::string(buf);
  };
  const std::vector<std::string> units = {"", "1", "units", "USD/yr", "h"};
  qz::testing::Tally tally(20);
  for (int i = 0; i < 500; ++i) {
    qz::fig::Outputs outs;
    for (size_t k = 1 + pick(4); k > 0; --k) {
      std::string value;
      switch (pick(5)) {
        case 0: value = "\"" + name() + "\""; break;
        case 1: {
          value = "[";
          for (size_t j = 1 + pick(4); j > 0; --j) value += number() + (j > 1 ? ", " : "");
          value += "]";
          break;
        }
        default: value = number();
      }
      outs.push_back({name(), units[pick(units.size())], "", qz::json::parse(value).value()});
    }
    std::string svg;
    qz::fig::note_line(svg, qz::fig::figure_headline(outs[0].symbol, outs, {}));
    const std::optional<DrawnNote> n = drawn_note(svg);
    if (!n) continue;
    tally(n->right <= kPlotRight, past_the_plot(*n));
  }
  tally.report("generated headlines");
}

}  // namespace
}  // namespace vornik
