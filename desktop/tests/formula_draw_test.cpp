// Line breaking, shrinking, the text-run fallback and the self-test's probe, without a window.
#include <gtest/gtest.h>

#include "fake_measurer.h"
#include "math/draw_formula.h"
#include "math/layout.h"

using namespace vornik;
using vornik::testing::FakeMeasurer;
using vornik::testing::items_of;
using vornik::testing::J;

namespace {

constexpr float kEps = 1e-3f;
constexpr Rgba kInk = 0xff1d1b26u;

// The formula tree of ie_eoq: two halves split by a space of 1.0.
const char* kEoq =
    R"J(["g", [["^", ["i", "Q"], ["r", "∗"]], ["o", "="], ["q", ["f", ["g", [["n", "2"], ["i", "D"], ["i", "S"]]], ["i", "H"]]], ["p", ","], ["s", 1.0], ["i", "TC"], ["o", "="], ["f", ["g", [["i", "D"], ["i", "S"]]], ["i", "Q"]], ["o", "+"], ["f", ["g", [["i", "H"], ["i", "Q"]]], ["n", "2"]], ["o", "="], ["q", ["g", [["n", "2"], ["i", "D"], ["i", "S"], ["i", "H"]]]]]])J";

class FormulaDraw : public ::testing::Test {
 protected:
  float width_of(std::string_view tree, float size = 21.0f) {
    return layout_formula(fonts, kInk, J(tree), size, true).width;
  }
  std::vector<float> widths(const std::vector<MathBox>& lines) {
    std::vector<float> w;
    for (const MathBox& b : lines) w.push_back(b.width);
    return w;
  }
  FakeMeasurer fonts;
};

}  // namespace

TEST_F(FormulaDraw, AFormulaThatFitsIsOneLine) {
  const float w = width_of(kEoq);
  const auto lines = formula_lines(fonts, kInk, J(kEoq), w);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].width, w);
}

TEST_F(FormulaDraw, ATooWideFormulaBreaksAtItsWideSpace) {
  const std::string eoq = kEoq;
  const std::string space = R"J(, ["s", 1.0], )J";
  const size_t cut = eoq.find(space);
  const std::string first = eoq.substr(0, cut) + "]]";
  const std::string second = R"J(["g", [)J" + eoq.substr(cut + space.size());
  const float w1 = width_of(first), w2 = width_of(second), whole = width_of(kEoq);
  ASSERT_NEAR(whole, w1 + 21 + w2, kEps);

  // Wide enough for each half: two lines, the space dropped.
  const float avail = std::max(w1, w2) + 1;
  ASSERT_LT(avail, whole);
  auto lines = formula_lines(fonts, kInk, J(kEoq), avail);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].width, w1, kEps);
  EXPECT_NEAR(lines[1].width, w2, kEps);

  // A half wider than the region is shrunk on its own line to fit...
  const float narrow = 0.8f * std::max(w1, w2);
  lines = formula_lines(fonts, kInk, J(kEoq), narrow);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(std::max(lines[0].width, lines[1].width), narrow, 1e-2f);
  // ...but never below 0.7 of the formula size.
  lines = formula_lines(fonts, kInk, J(kEoq), 80);
  ASSERT_GT(w2, 80 / 0.7f);
  EXPECT_NEAR(lines[0].width, std::max(80.0f, 0.7f * w1), 1e-2f);
  EXPECT_NEAR(lines[1].width, 0.7f * w2, 1e-2f);
  EXPECT_NEAR(items_of<TextItem>(lines[1])[0].run->pixel_size, 14.7f, kEps);
}

TEST_F(FormulaDraw, PiecesShareALineWhenTheyFit) {
  // Three pieces of 105 each: two fit 105 + 21 + 105 = 231 wide, the third goes on its own line.
  const char* tree = R"J(["g", [["i","aaaaaaaaaa"], ["s",1.0], ["i","bbbbbbbbbb"], ["s",2.5], ["i","cccccccccc"]]])J";
  const auto lines = formula_lines(fonts, kInk, J(tree), 240);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].width, 231, kEps);
  EXPECT_NEAR(lines[1].width, 105, kEps);
}

TEST_F(FormulaDraw, BreakSpacesAtTheStartAndInPairs) {
  // A break space at the start stays in the first piece; of two in a row the second starts the next.
  const char* tree = R"J(["g", [["s",1.0], ["i","aaaaaaaa"], ["s",0.99], ["s",1.0], ["i","bbbbbbbb"]]])J";
  const auto lines = formula_lines(fonts, kInk, J(tree), 80);
  ASSERT_EQ(lines.size(), 2u);
  // Each piece is 21 + 84 wide, shrunk to the 80 of the region.
  EXPECT_NEAR(lines[0].width, 80, 1e-2f);
  EXPECT_NEAR(lines[1].width, 80, 1e-2f);
  EXPECT_NEAR(items_of<TextItem>(lines[1])[0].pos.x, 21 * 80 / 105.0f, 1e-2f);
  // A space below 0.99 em does not break.
  const auto one = formula_lines(fonts, kInk, J(R"J(["g", [["i","aaaaaaaaaa"], ["s",0.98], ["i","bbbbbbbbbb"]]])J"), 80);
  EXPECT_EQ(one.size(), 1u);
}

TEST_F(FormulaDraw, UnbreakableFormulasShrinkOnOneLine) {
  const char* row = R"J(["g", [["i","aaaaaaaaaa"], ["o","="], ["i","bbbbbbbbbb"]]])J";
  const float w = width_of(row);
  auto lines = formula_lines(fonts, kInk, J(row), 0.8f * w);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].width, 0.8f * w, 1e-2f);
  // A root that is not a row is a one-item row; a region narrower than 80 counts as 80.
  const char* frac = R"J(["f", ["i","aaaaaaaaaa"], ["i","b"]])J";
  lines = formula_lines(fonts, kInk, J(frac), 10);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].width, 80, 1e-2f);
}

TEST_F(FormulaDraw, ConditionsShrinkToThreeQuarters) {
  const char* tree = R"J(["g", [["i","D"], ["o",">"], ["n","0"]]])J";
  const float w = layout_formula(fonts, kInk, J(tree), 15.5f, false).width;
  EXPECT_NEAR(condition_box(fonts, kInk, J(tree), 500).width, w, kEps);
  const char* wide = R"J(["g", [["i","aaaaaaaaaaaaaaaaaaaaaaaa"], ["o",">"], ["n","0"]]])J";
  const float ww = layout_formula(fonts, kInk, J(wide), 15.5f, false).width;
  EXPECT_NEAR(condition_box(fonts, kInk, J(wide), 0.9f * ww).width, 0.9f * ww, 1e-2f);
  const MathBox floor = condition_box(fonts, kInk, J(wide), 80);
  EXPECT_NEAR(items_of<TextItem>(floor)[0].run->pixel_size, 11.625f, kEps);
}

TEST_F(FormulaDraw, TextRunsAlignScriptsToTheLine) {
  const std::vector<EqRun> runs{{"Q", 0}, {"BE", 2}, {" = F", 0}, {"2", 1}, {"x", 7}};
  const MathBox b = layout_eq_runs(fonts, runs, kInk, 1000);
  const auto t = items_of<TextItem>(b);
  ASSERT_EQ(t.size(), 7u);  // " = F" is read as the pieces " " "= " "F"
  EXPECT_EQ(t[0].run->pixel_size, 20.0f);
  EXPECT_EQ(t[0].pos.y, 0.0f);
  EXPECT_NEAR(t[1].run->pixel_size, 13.2f, kEps);
  EXPECT_NEAR(t[1].pos.x, 10, kEps);
  EXPECT_NEAR(t[1].pos.y, 20 - 13.2f, kEps);  // subscript on the bottom of the line
  EXPECT_NEAR(t[5].run->pixel_size, 13.2f, kEps);
  EXPECT_NEAR(t[5].pos.y, 0, kEps);            // superscript on its top
  EXPECT_EQ(t[6].run->pixel_size, 20.0f);      // an unknown style is plain
  EXPECT_NEAR(b.height, 20, kEps);
}

TEST_F(FormulaDraw, TextRunsWrapAtSpaces) {
  const std::vector<EqRun> runs{{"aaaa bbbb cccc", 0}};
  const MathBox b = layout_eq_runs(fonts, runs, kInk, 100);
  const auto t = items_of<TextItem>(b);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_NEAR(t[1].pos.x, 50, kEps);
  EXPECT_NEAR(t[2].pos.x, 0, kEps);
  EXPECT_NEAR(t[2].pos.y, 20, kEps);
  EXPECT_NEAR(b.height, 40, kEps);
  EXPECT_EQ(layout_eq_runs(fonts, {}, kInk, 100).height, 0.0f);
}

TEST_F(FormulaDraw, TypesetProbe) {
  auto ok = typeset_check(fonts, J(kEoq), 21.0f);
  ASSERT_TRUE(ok.is_ok());
  EXPECT_EQ(ok.value().width, width_of(kEoq));
  auto empty = typeset_check(fonts, J(R"J(["g", []])J"), 21.0f);
  ASSERT_TRUE(empty.is_err());
  EXPECT_EQ(empty.error(), "empty or not finite: 0 x 0+0");
  auto rejected = typeset_check(fonts, J(R"J(["g"])J"), 21.0f);
  ASSERT_TRUE(rejected.is_err());
  EXPECT_EQ(rejected.error(), "g: row");
  auto nonfinite = typeset_check(fonts, J(R"J(["g", [["s", -1.0]]])J"), 21.0f);
  ASSERT_TRUE(nonfinite.is_err());
  EXPECT_EQ(nonfinite.error(), "empty or not finite: -21 x 0+0");
}
