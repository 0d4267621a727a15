// Axis titles as a person reads them: each one within the length of its axis, measured with the
// glyphs the renderer draws, and a shortened one cut once, after whole words of its start, with only
// what says what its numbers are after the cut (an entry, a unit, the log scale). Every figure of
// every worked example, of realistic requests and of the worked examples with their first number
// at each end of the doubles.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "drawn_figure.h"
#include "figure_glyphs.h"
#include "figure_sweeps.h"
#include "json/json.h"
#include "lib/model.h"

namespace vornik {
namespace {

// The plot area runs from x 96 to 504 and from y 44 to 278; the titles are set in 15 px bold.
constexpr double kXAxisLength = 504 - 96, kYAxisLength = 278 - 44;
constexpr double kTitlePx = 15;

struct AxisTitle {
  bool vertical = false;
  std::string text;
};

// The two axis titles draw_axes writes: the x title under the plot, the rotated y title left of it.
std::vector<AxisTitle> axis_titles(const std::string& svg) {
  std::vector<AxisTitle> out;
  static const std::regex x(R"re(<text class="qzp-l" x="300.0" y="326" text-anchor="middle">([^<]*)</text>)re");
  static const std::regex y(
      R"re(<text class="qzp-l" transform="translate\(16,161.0\) rotate\(-90\)" text-anchor="middle">([^<]*)</text>)re");
  std::smatch m;
  if (std::regex_search(svg, m, x)) out.push_back({false, qz::testing::svg_unescape(m[1])});
  if (std::regex_search(svg, m, y)) out.push_back({true, qz::testing::svg_unescape(m[1])});
  return out;
}

// The ink's length along the line of the text.
double ink_length(const std::string& text) {
  return testing::figure_text_extents(text, false, true, kTitlePx).width;
}

// What a shortened title may keep after its cut: the entry, the unit (one level of brackets inside
// it) and the log-scale note, each whole.
bool only_kept_end(const std::string& after) {
  static const std::regex kept(R"(^(, entry \d+)?( \((?:[^()]|\([^()]*\))*\))?( \(log scale\))?$)");
  return std::regex_match(after, kept);
}

// Each fault of one axis title, one line each.
std::vector<std::string> title_faults(const AxisTitle& t) {
  std::vector<std::string> faults;
  const double length = ink_length(t.text), room = t.vertical ? kYAxisLength : kXAxisLength;
  char buf[96];
  if (length > room) {
    std::snprintf(buf, sizeof buf, " is %.0f px long on an axis of %.0f px", length, room);
    faults.push_back(std::string(t.vertical ? "y" : "x") + " title \"" + t.text + "\"" + buf);
  }
  const size_t cut = t.text.find("...");
  if (cut == std::string::npos) return faults;
  if (!only_kept_end(t.text.substr(cut + 3)))
    faults.push_back("cut mid-way: \"" + t.text + "\" keeps \"" + t.text.substr(cut + 3) + "\" after its cut");
  if (cut > 0 && !std::isalnum(static_cast<unsigned char>(t.text[cut - 1])) && t.text[cut - 1] != ')')
    faults.push_back("cut after a mark: \"" + t.text + "\"");
  return faults;
}

TEST(AxisTitles, EveryTitleFitsItsAxisAndIsCutOnlyAtItsEnd) {
  size_t titles = 0, cut = 0, failing = 0;
  std::map<std::string, size_t> by_rule;
  for (const Request& r : titled_requests()) {
    qz::solve_json(ie::ie_model(), r.text);
    auto list = qz::json::parse(qz::figures_json(ie::ie_model(), r.text));
    ASSERT_TRUE(!list.is_err() && list.value().is_array()) << r.key << " (" << r.variant << ")";
    for (const qz::json::Value& f : list.value().items())
      for (const AxisTitle& t : axis_titles(f.find("svg")->text())) {
        ++titles;
        cut += t.text.find("...") != std::string::npos;
        const std::vector<std::string> faults = title_faults(t);
        failing += !faults.empty();
        for (const std::string& fault : faults) {
          ++by_rule[fault.substr(0, fault.find_first_of(":\""))];
          ADD_FAILURE() << r.key << " / " << f.find("slug")->text() << " (" << r.variant << "): " << fault;
        }
      }
  }
  std::printf("%zu axis titles, %zu of them cut, %zu with faults\n", titles, cut, failing);
  for (auto [rule, n] : by_rule) std::printf("  %s: %zu\n", rule.c_str(), n);
  EXPECT_GT(titles, 500u);
}

}  // namespace
}  // namespace vornik
