// The figures of every capability's worked example: 1 to 4 figures, each a document librsvg
// parses and renders, the same on every run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure_test_util.h"
#include "figures/document.h"
#include "figures/entries.h"
#include "json/json.h"
#include "lib/model.h"
#include "procedures/common/dispatch.h"

namespace {

using ie::testing::PyLiteralToJson;

struct Example {
  std::string key;
  std::string request;
};

// The structured example of every capability that has a procedure; each must solve.
std::vector<Example> solved_examples() {
  std::vector<Example> out;
  for (const qz::ProcedureRecord& rec : ie::ie_model().procedures) {
    if (!ie::find_native_procedure(rec.key)) continue;
    std::optional<std::string> request = PyLiteralToJson(rec.structured_example).request();
    EXPECT_TRUE(request.has_value()) << rec.key << ": " << rec.structured_example;
    if (!request) continue;
    std::string answer = qz::solve_json(ie::ie_model(), *request);
    EXPECT_TRUE(answer.starts_with("{\"outcome\":\"SOLVED\"")) << rec.key << ": " << answer.substr(0, 200);
    out.push_back({rec.key, *request});
  }
  return out;
}

TEST(FiguresOfExamples, EveryWorkedExampleDrawsOneToFourRenderableFigures) {
  std::vector<Example> examples = solved_examples();
  // Every family with procedures takes part; the check grows as the others land.
  EXPECT_EQ(examples.size(), ie::native_procedures().size());
  ASSERT_GE(examples.size(), 18u);
  qz::fig::FigureEnv env = qz::fig::FigureEnv::standard();
  for (const Example& ex : examples) {
    SCOPED_TRACE(ex.key);
    qz::solve_json(ie::ie_model(), ex.request);
    std::string text = qz::figures_json(ie::ie_model(), ex.request, env);
    auto parsed = qz::json::parse(text);
    ASSERT_TRUE(parsed.is_ok()) << text.substr(0, 200);
    const auto& figures = parsed.value().items();
    EXPECT_GE(figures.size(), 1u);
    EXPECT_LE(figures.size(), 4u);
    for (size_t i = 0; i < figures.size(); ++i) {
      const qz::json::Value& f = figures[i];
      ASSERT_EQ(f.members().size(), 4u);
      EXPECT_EQ(f.members()[0].key, "slug");
      EXPECT_EQ(f.members()[0].value.text(), qz::fig::key_slug(ex.key) + "-live-" + std::to_string(i + 1));
      const std::string& svg = f.find("svg")->text();
      EXPECT_EQ(ie::testing::render_error(svg), "") << f.find("title")->text();
      EXPECT_FALSE(f.find("title")->text().empty());
    }
    // Identical on every run, whether or not the thread's last answer is reused.
    qz::solve_json(ie::ie_model(), "{}");
    EXPECT_EQ(qz::figures_json(ie::ie_model(), ex.request, env), text);
  }
}

// A marker's number takes the digits that tell it from the curve's ends: limits a few hundredths
// apart on a mean in the thousands mark 1253.48 beside ticks 1253.47 to 1253.53, not 1253.
TEST(FiguresOfExamples, AMarkerReadsApartFromTheCurveItSitsOn) {
  const std::string request =
      R"({"key": "ie_xbar_r_limits", "inputs": {"grand_mean": 1253.456789, "mean_range": 0.0375, "subgroup_size": 4}})";
  qz::solve_json(ie::ie_model(), request);
  auto parsed = qz::json::parse(qz::figures_json(ie::ie_model(), request, qz::fig::FigureEnv::standard()));
  ASSERT_TRUE(parsed.is_ok());
  ASSERT_FALSE(parsed.value().items().empty());
  const std::string& svg = parsed.value().items()[0].find("svg")->text();
  EXPECT_NE(svg.find("xbar_ucl = 1253.48"), std::string::npos) << svg.substr(0, 400);
  EXPECT_EQ(svg.find("xbar_ucl = 1253<"), std::string::npos);
  EXPECT_EQ(svg.find("xbar_ucl = 1253 "), std::string::npos);
}

}  // namespace
