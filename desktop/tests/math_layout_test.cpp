// Layout numbers with a fake measurer: each character 0.5 × size wide, baseline 0.8 × size.
#include <gtest/gtest.h>

#include <limits>

#include "fake_measurer.h"
#include "math/layout.h"

namespace math_layout_test {

using namespace vornik;
using vornik::testing::FakeMeasurer;
using vornik::testing::items_of;
using vornik::testing::J;

namespace {

// Expected positions are written with at most four decimals and the layout adds up float products,
// so lengths are compared within a thousandth of a pixel. Sums that pass through more roundings
// use 2e-3 instead.
constexpr float kEps = 1e-3f;
// Two different colours, so that a run drawn in the wrong one of the pair shows up in a
// comparison.
constexpr Rgba kInk = 0xff112233u, kProse = 0xff445566u;

// Builds one formula per call from a JSON tree and reads back the positions of its items. In the
// expected numbers x grows to the right and y grows downwards from the baseline at 0, so what lies
// above the baseline has negative y, while height and depth are both counted as positive lengths.
class MathLayout : public ::testing::Test {
 protected:
  // base is the size of the whole formula and size that of the part being laid out. Left at 0,
  // base becomes size, so the tree counts as a formula of its own; a test passes a larger base to
  // get the spacing of a script, as with size 14.91 and base 21.
  MathBox lay(std::string_view tree, float size = 21.0f, bool display = true, float base = 0) {
    return layout_math(ctx, J(tree), MathStyle{size, base > 0 ? base : size, display});
  }
  // Left edges of the text items in the order the layout emitted them, without sorting. A change
  // in the order of emission therefore fails the tests as a shift would.
  std::vector<float> text_x(const MathBox& b) {
    std::vector<float> xs;
    for (const TextItem& t : items_of<TextItem>(b)) xs.push_back(t.pos.x);
    return xs;
  }
  FakeMeasurer fonts;
  // Must stay below fonts: members are constructed in declaration order and this initializer uses
  // fonts.
  MathContext ctx{fonts, kInk, kProse};
};

void expect_points(const std::vector<float>& got, const std::vector<float>& want) {
  // The loop indexes both vectors, so unequal sizes have to stop here. A failed ASSERT leaves this
  // helper only; the calling test goes on with its next line.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], kEps) << "item " << i;
}

}  // namespace

TEST_F(MathLayout, TextBoxHeightsComeFromTheCharacters) {
  // h and d are fractions of the font size. Two heights (0.54 and 0.74) and two depths (0.02 and
  // 0.22) cover the whole table, and a run takes the larger of each over its characters: "gb" has
  // the height of b and the depth of g, 7.4 and 2.2 at size 10.
  struct Row { const char* text; float h, d; };
  const Row rows[] = {{"", 0.54f, 0.02f}, {"x", 0.54f, 0.02f}, {"y", 0.54f, 0.22f}, {"b", 0.74f, 0.02f},
                      {"Q", 0.74f, 0.02f}, {"7", 0.74f, 0.02f}, {"gb", 0.74f, 0.22f}, {"β", 0.74f, 0.22f},
                      {"Φ", 0.74f, 0.02f}, {"(", 0.74f, 0.22f}, {"∑", 0.74f, 0.02f}, {"∫", 0.74f, 0.22f},
                      // Greek small letters with ascenders are tall; the others are not.
                      {"λ", 0.74f, 0.02f}, {"δ", 0.74f, 0.02f}, {"θ", 0.74f, 0.02f}, {"ζ", 0.74f, 0.22f},
                      {"ξ", 0.74f, 0.22f}, {"μ", 0.54f, 0.22f}, {"α", 0.54f, 0.02f}};
  for (const Row& r : rows) {
    const MathBox b = text_box(fonts, r.text, "math", 10.0f, kInk);
    EXPECT_NEAR(b.height, r.h * 10, kEps) << r.text;
    EXPECT_NEAR(b.depth, r.d * 10, kEps) << r.text;
    ASSERT_EQ(b.items.size(), 1u) << r.text;
  }
  // The empty run has no glyph: its baseline is taken at 0.93 × size.
  const MathBox empty = text_box(fonts, "", "math", 10.0f, kInk);
  // The empty run still yields one text item, which is why its position can be read below although
  // it has no width.
  EXPECT_EQ(empty.width, 0.0f);
  EXPECT_NEAR(items_of<TextItem>(empty)[0].pos.y, -9.3f, kEps);
  // An item's y is the top of its run, the baseline less 0.8 × size in the fake measurer: 0 − 8 at
  // size 10. Later tests add or subtract this 0.8 × size to go between the top and the baseline.
  EXPECT_NEAR(items_of<TextItem>(text_box(fonts, "x", "math", 10.0f, kInk))[0].pos.y, -8.0f, kEps);
}

TEST_F(MathLayout, PlaceBoxCoversTheChildButKeepsTheWidth) {
  MathBox parent = MathBox::space(10);
  MathBox child = MathBox::space(7);
  child.height = 5, child.depth = 2;
  child.items.push_back(DotItem{{1, 1}, 3});
  // An offset of −10 lifts the child by 10. Its top lands at 5 + 10 = 15, its bottom at 2 − 10 =
  // −8, which leaves the parent's depth at 0, and its dot moves from y = 1 to −9.
  place_box(parent, child, 0, -10);
  EXPECT_EQ(parent.height, 15.0f);
  EXPECT_EQ(parent.depth, 0.0f);
  EXPECT_EQ(parent.width, 10.0f);
  EXPECT_EQ(items_of<DotItem>(parent)[0].centre.y, -9.0f);
  // A NaN length is ignored by the maxima.
  MathBox nan_child;
  nan_child.height = std::numeric_limits<float>::quiet_NaN();
  place_box(parent, nan_child, 0, 0);
  EXPECT_EQ(parent.height, 15.0f);
}

TEST_F(MathLayout, RowSpacing) {
  // Characters are 10.5 wide at size 21, so what exceeds multiples of 10.5 is spacing: 0.22 × 21 =
  // 4.62 on each side of "+", 0.28 × 21 = 5.88 around a relation, 0.2 × 21 = 4.2 beside a function
  // name and 0.17 × 21 = 3.57 after a comma. For a + b the operator starts at 10.5 + 4.62 = 15.12
  // and b at 15.12 + 10.5 + 4.62 = 30.24. A minus at the start, after a relation or after a comma
  // is a sign and gets no space of its own, and a function name directly before "(" loses its gap.
  struct Row { const char* tree; std::vector<float> x; float width; };
  const Row rows[] = {
      {R"J(["g", [["i","a"], ["o","+"], ["i","b"]]])J", {0, 15.12f, 30.24f}, 40.74f},
      {R"J(["g", [["o","−"], ["i","x"]]])J", {0, 10.5f}, 21},
      {R"J(["g", [["i","x"], ["o","="], ["o","−"], ["i","y"]]])J", {0, 16.38f, 32.76f, 43.26f}, 53.76f},
      {R"J(["g", [["o","="], ["n","0"]]])J", {5.88f, 22.26f}, 32.76f},
      {R"J(["g", [["o","-"], ["n","0"]]])J", {5.88f, 22.26f}, 32.76f},  // the ASCII hyphen is a relation
      {R"J(["g", [["r","ln"], ["i","x"]]])J", {0, 25.2f}, 35.7f},
      {R"J(["g", [["r","ln"], ["r","("], ["i","x"], ["r",")"]]])J", {0, 21, 31.5f, 42}, 52.5f},
      {R"J(["g", [["r",")"], ["r","exp"]]])J", {0, 14.7f}, 46.2f},
      {R"J(["g", [["n","2"], ["r","ln"], ["i","x"]]])J", {0, 14.7f, 39.9f}, 50.4f},
      {R"J(["g", [["i","a"], ["p",","], ["i","b"]]])J", {0, 10.5f, 24.57f}, 35.07f},
      {R"J(["g", [["p",","], ["o","−"], ["i","b"]]])J", {0, 14.07f, 24.57f}, 35.07f},
      {R"J(["g", [null, ["i","x"], 5]])J", {0}, 10.5f},
  };
  for (const Row& r : rows) {
    const MathBox b = lay(r.tree);
    SCOPED_TRACE(r.tree);
    expect_points(text_x(b), r.x);
    EXPECT_NEAR(b.width, r.width, kEps);
  }
}

TEST_F(MathLayout, OperatorsInsideScriptsSitCloser) {
  // A row at the script size of a 21 formula, not display: 0.22 × 0.6 × 14.91 around "+".
  const MathBox b = lay(R"J(["g", [["i","a"], ["o","+"], ["i","b"]]])J", 14.91f, false, 21.0f);
  // About 1.97 on each side, against 4.62 at full size. The size alone would give 3.28; the factor
  // 0.6 applies because the row is smaller than the formula it belongs to.
  const float gap = 0.22f * 0.6f * 14.91f;
  expect_points(text_x(b), {0, 7.455f + gap, 14.91f + 2 * gap});
  // At the formula's own size a text-style row is roomy.
  expect_points(text_x(lay(R"J(["g", [["i","a"], ["o","+"], ["i","b"]]])J", 21.0f, false)), {0, 15.12f, 30.24f});
}

TEST_F(MathLayout, LeavesAndNonNodes) {
  // An unknown tag, an empty array, a non-string tag and bare JSON values each give an empty box
  // instead of an error, so a malformed node takes no room in its row.
  for (const char* tree : {R"J(["z", "x"])J", R"J(["gg", []])J", "[]", R"J([3, "x"])J", R"J("x")J", "null", "5"}) {
    const MathBox b = lay(tree);
    EXPECT_TRUE(b.items.empty() && b.width == 0 && b.height == 0 && b.depth == 0) << tree;
  }
  // single_letter marks a box whose slanted letter needs a correction for scripts and accents. It
  // counts characters, not bytes, as β shows, and wrapping the letter in a group clears it.
  EXPECT_TRUE(lay(R"J(["i", "x"])J").single_letter);
  EXPECT_TRUE(lay(R"J(["i", "β"])J").single_letter);
  EXPECT_FALSE(lay(R"J(["i", "xy"])J").single_letter);
  EXPECT_FALSE(lay(R"J(["g", [["i","x"]]])J").single_letter);

  const MathBox prose = lay(R"J(["t", " when given"])J");
  // family_of_last holds the family of the latest measurement, so each of these checks has to
  // follow its own lay call directly.
  EXPECT_EQ(fonts.family_of_last, "prose");
  const TextRun& run = *items_of<TextItem>(prose)[0].run;
  // Prose is set a little smaller than the mathematics around it: 0.94 × 21 = 19.74.
  EXPECT_NEAR(run.pixel_size, 19.74f, kEps);
  EXPECT_EQ(run.colour, kProse);
  lay(R"J(["i", "x"])J");
  EXPECT_EQ(fonts.family_of_last, "math-it");
  lay(R"J(["k", "x"])J");
  EXPECT_EQ(fonts.family_of_last, "math-bf");
  lay(R"J(["o", "x"])J");
  EXPECT_EQ(fonts.family_of_last, "math");

  // The number is a multiple of the font size, so 1.0 gives 21 and 0.17 gives 3.57. A string is
  // not read as a number and gives no space.
  const MathBox space = lay(R"J(["s", 1.0])J");
  EXPECT_EQ(space.width, 21.0f);
  EXPECT_TRUE(space.items.empty());
  EXPECT_EQ(lay(R"J(["s", "1"])J").width, 0.0f);
  EXPECT_NEAR(lay(R"J(["s", 0.17])J").width, 3.57f, kEps);
}

TEST_F(MathLayout, FractionBarFlag) {
  // The integer 0 alone removes the bar. A missing flag, 0.5 and even the floating-point 0.0 keep
  // it, so the check depends on the JSON number's type as well as its value.
  struct Row { const char* tree; size_t bars; };
  const Row rows[] = {{R"J(["f", ["i","a"], ["i","b"], 0])J", 0}, {R"J(["f", ["i","a"], ["i","b"], 1])J", 1},
                      {R"J(["f", ["i","a"], ["i","b"]])J", 1},    {R"J(["f", ["i","a"], ["i","b"], 0.5])J", 1},
                      {R"J(["f", ["i","a"], ["i","b"], 0.0])J", 1}};
  for (const Row& r : rows) EXPECT_EQ(items_of<RectItem>(lay(r.tree)).size(), r.bars) << r.tree;
  // Without the bar the parts keep their places.
  const MathBox with = lay(R"J(["f", ["i","a"], ["i","b"]])J"), without = lay(R"J(["f", ["i","a"], ["i","b"], 0])J");
  // Compared exactly, since both trees must go through the same arithmetic: the space for the bar
  // is kept when the bar is not drawn.
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(items_of<TextItem>(with)[i].pos.x, items_of<TextItem>(without)[i].pos.x);
    EXPECT_EQ(items_of<TextItem>(with)[i].pos.y, items_of<TextItem>(without)[i].pos.y);
  }
  EXPECT_EQ(with.height, without.height);
  EXPECT_EQ(with.depth, without.depth);
}

TEST_F(MathLayout, FractionInDisplayAndTextStyle) {
  const MathBox f = lay(R"J(["f", ["i","x"], ["i","y"]])J");
  const auto bar = items_of<RectItem>(f);
  ASSERT_EQ(bar.size(), 1u);
  // The parts are padded by 0.12 × 21 = 2.52 on each side, which makes the box 10.5 + 5.04 = 15.54
  // wide, and the bar is inset by half of that padding.
  EXPECT_NEAR(bar[0].min.x, 1.26f, kEps);
  EXPECT_NEAR(bar[0].max.x, 15.54f - 1.26f, kEps);
  // The bar is centred on the axis, 0.3 × 21 = 6.3 above the baseline, and is 0.055 × 21 = 1.155
  // thick, hence 0.5775 to either side.
  EXPECT_NEAR(bar[0].min.y, -6.3f - 0.5775f, kEps);
  EXPECT_NEAR(bar[0].max.y, -6.3f + 0.5775f, kEps);
  const auto parts = items_of<TextItem>(f);
  EXPECT_NEAR(parts[0].pos.x, 2.52f, kEps);
  EXPECT_NEAR(parts[0].pos.y, -(6.3f + 0.5775f + 3.36f + 0.42f) - 16.8f, kEps);  // x sits 3.36 above the bar
  EXPECT_NEAR(parts[1].pos.y, 0.5775f - 6.3f + 3.36f + 11.34f - 16.8f, kEps);    // y's top 3.36 below it
  EXPECT_EQ(parts[0].run->pixel_size, 21.0f);
  // Height is the numerator's baseline at 10.6575 plus its 11.34; depth is the denominator's
  // baseline at 8.9775 plus the 4.62 by which y descends.
  EXPECT_NEAR(f.height, 21.9975f, kEps);
  EXPECT_NEAR(f.depth, 13.5975f, kEps);
  EXPECT_FALSE(f.single_letter);

  // In text style the parts shrink to 0.71 × 15.5 = 11.005 and the clearance falls to 0.1 × size.
  // The bar would be 0.8525 thick, so its minimum of one pixel applies.
  const MathBox t = lay(R"J(["f", ["i","x"], ["i","y"]])J", 15.5f, false);
  const auto tparts = items_of<TextItem>(t);
  EXPECT_NEAR(tparts[0].run->pixel_size, 11.005f, kEps);
  const float tb = 1.0f;  // max(0.055 × 15.5, 1.0)
  EXPECT_NEAR(tparts[0].pos.y, -(4.65f + tb / 2 + 1.55f + 0.02f * 11.005f) - 0.8f * 11.005f, kEps);
}

TEST_F(MathLayout, ScriptSizesNeverFallBelowHalfTheFormula) {
  // A fraction in a superscript of a 21 formula: parts at max(0.71 × 14.91, 10.5); one level deeper 10.5.
  const MathBox one = lay(R"J(["^", ["i","e"], ["f", ["i","x"], ["i","y"]]])J");
  EXPECT_NEAR(items_of<TextItem>(one)[1].run->pixel_size, 10.5861f, kEps);
  const MathBox two = lay(R"J(["^", ["i","e"], ["^", ["i","e"], ["f", ["i","x"], ["i","y"]]]])J");
  const auto runs = items_of<TextItem>(two);
  // Each level multiplies by 0.71 until the floor of half the formula's size: 21, then 14.91, then
  // 10.5861. The fraction inside would bring its parts to 7.52 and is held at 10.5.
  EXPECT_NEAR(runs[1].run->pixel_size, 14.91f, kEps);
  EXPECT_NEAR(runs[2].run->pixel_size, 10.5f, kEps);
  EXPECT_NEAR(runs[3].run->pixel_size, 10.5f, kEps);
}

TEST_F(MathLayout, Roots) {
  const MathBox r = lay(R"J(["q", ["i","x"]])J");
  const auto sign = items_of<PolylineItem>(r);
  ASSERT_EQ(sign.size(), 1u);
  // The first four points draw the hook of the sign, which is 0.62 × 21 = 13.02 wide, and the last
  // one ends the line over the radicand. The line runs 1.05 past the radicand on both sides: 13.02
  // + 1.05 + 10.5 + 1.05 = 25.62.
  const std::vector<Point> want{{0, -4.41f}, {2.3436f, -5.88f}, {6.2496f, 1.26f}, {13.02f, -14.7f}, {25.62f, -14.7f}};
  ASSERT_EQ(sign[0].points.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(sign[0].points[i].x, want[i].x, kEps);
    EXPECT_NEAR(sign[0].points[i].y, want[i].y, kEps);
  }
  EXPECT_NEAR(sign[0].stroke, 1.26f, kEps);
  EXPECT_NEAR(items_of<TextItem>(r)[0].pos.x, 13.02f + 1.05f, kEps);
  EXPECT_NEAR(r.height, 15.96f, kEps);
  EXPECT_NEAR(r.depth, 1.26f, kEps);
  EXPECT_NEAR(r.width, 26.88f, kEps);

  // An index wider than 0.35 × the sign pushes sign and radicand right by the excess.
  const MathBox ri = lay(R"J(["q", ["i","x"], ["n","123"]])J");
  // The index is 15.88 wide and 4.56 of it fits over the sign, so everything else moves right by
  // about 11.32. The index run comes first in the items, which makes the radicand number 1 here.
  const float X = 3 * 0.5f * 10.5861f - 0.35f * 13.02f;
  EXPECT_NEAR(items_of<PolylineItem>(ri)[0].points[0].x, X, kEps);
  EXPECT_NEAR(items_of<TextItem>(ri)[1].pos.x, X + 13.02f + 1.05f, kEps);
  EXPECT_NEAR(items_of<TextItem>(ri)[0].run->pixel_size, 10.5861f, kEps);
  EXPECT_NEAR(ri.width, X + 26.88f, kEps);
}

TEST_F(MathLayout, ScriptsAndPrimes) {
  const MathBox sq = lay(R"J(["^", ["i","x"], ["n","2"]])J");
  // A single slanted letter pushes its superscript 0.06 × 21 = 1.26 away. The same letter inside a
  // group is no longer a single letter and gets the plain 0.02 × 21 = 0.42.
  EXPECT_NEAR(items_of<TextItem>(sq)[1].pos.x, 10.5f + 1.26f, kEps);
  EXPECT_NEAR(items_of<TextItem>(sq)[1].pos.y, -8.82f - 0.8f * 14.91f, kEps);
  EXPECT_NEAR(sq.width, 10.5f + 1.26f + 7.455f + 0.84f, kEps);
  EXPECT_FALSE(sq.single_letter);
  EXPECT_NEAR(items_of<TextItem>(lay(R"J(["^", ["g",[["i","x"]]], ["n","2"]])J"))[1].pos.x, 10.5f + 0.42f, kEps);

  // A prime is a stroke from the ascender line down to 0.42 of the size, a third of the size tall
  // (the font's own prime glyph is a fifth of an em and reads as a dot), close after the letter.
  const MathBox prime = lay(R"J(["^", ["i","f"], ["r","′"]])J");
  ASSERT_EQ(items_of<TextItem>(prime).size(), 1u);
  const auto marks = items_of<PolylineItem>(prime);
  ASSERT_EQ(marks.size(), 1u);
  ASSERT_EQ(marks[0].points.size(), 2u);
  // The stroke is stored from bottom to top; the checks below depend on that order.
  const Point bottom = marks[0].points[0], top = marks[0].points[1];
  EXPECT_NEAR(top.y, -0.76f * 21, kEps);
  EXPECT_NEAR(bottom.y - top.y, 0.34f * 21, kEps);
  EXPECT_NEAR(bottom.x, 10.5f + 3.57f, kEps);
  EXPECT_NEAR(top.x - bottom.x, 2.1f, kEps);  // leaning right
  EXPECT_GE(marks[0].stroke, 1.0f);
  EXPECT_NEAR(prime.height, -top.y + marks[0].stroke / 2, kEps);
  // Room one prime takes from the foot of its stroke: the lean, half the stroke's thickness and
  // the 0.04 × 21 = 0.84 that follows a script.
  const float one_prime = 2.1f + marks[0].stroke / 2 + 0.84f;
  EXPECT_NEAR(prime.width, 10.5f + 3.57f + one_prime, kEps);

  // Two primes side by side, then the rest of the superscript after them.
  const MathBox pp = lay(R"J(["^", ["i","f"], ["g",[["r","″"],["n","2"]]]])J");
  const auto q = items_of<TextItem>(pp);
  ASSERT_EQ(q.size(), 2u);
  const auto pair = items_of<PolylineItem>(pp);
  // The one character ″ becomes two strokes, 0.16 × 21 = 3.36 apart, and leaves no text item; the
  // two runs counted above are f and 2.
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_NEAR(pair[1].points[0].x - pair[0].points[0].x, 3.36f, kEps);
  const float after_primes = 14.07f + 3.36f + one_prime;
  EXPECT_NEAR(q[1].pos.x, after_primes + 0.42f, kEps);  // after the widened base, no italic kick
  EXPECT_NEAR(pp.width, after_primes + 0.42f + 7.455f + 0.84f, kEps);

  // Scripts on a big operator are its limits.
  const MathBox sum = lay(R"J(["_", ["L","∑",null,null], ["i","i"]])J");
  const MathBox limits = lay(R"J(["L","∑",["i","i"],null])J");
  EXPECT_EQ(sum.width, limits.width);
  EXPECT_EQ(sum.height, limits.height);
  EXPECT_EQ(sum.depth, limits.depth);
}

TEST_F(MathLayout, SubscriptMovesDownToKeepClearOfTheSuperscript) {
  const char* sub = R"J(["f", ["n","1"], ["n","2"]])J";
  // The style that "^_" gives its scripts at size 21: 0.71 × 21 = 14.91, still tied to the base of
  // 21, and not display. With any other style the boxes measured here would differ from those
  // placed in b.
  const MathStyle script{14.91f, 21.0f, false};
  const MathBox Sb = layout_math(ctx, J(sub), script), Sp = layout_math(ctx, J(R"J(["n","2"])J"), script);
  const MathBox b = lay(std::string(R"J(["^_", ["i","x"], )J") + sub + R"J(, ["n","2"]])J");
  const float u = 8.82f;
  // The superscript's lower edge is u − Sp.depth above the baseline and the subscript's upper edge
  // Sb.height − v above it. Asking for 2.52 between them gives a v of about 8.5. The next check
  // makes sure this is beyond 0.25 × 21 = 5.25, so that the gap decides the position.
  const float v = Sb.height - (u - Sp.depth) + 0.12f * 21;  // the gap is exactly 0.12 × s
  EXPECT_GT(v, 0.25f * 21);
  EXPECT_NEAR(b.depth, v + Sb.depth, kEps);
  // Items come in the order base, superscript, subscript, so index 1 is the superscript although
  // the fraction is the first script in the tree.
  const auto runs = items_of<TextItem>(b);
  EXPECT_NEAR(runs[1].pos.y, -u - 0.8f * 14.91f, kEps);  // the superscript stays
}

TEST_F(MathLayout, FencesStayGlyphsAroundOneLine) {
  // "Qg" reaches as high and as low as a parenthesis glyph, 0.74 and 0.22 of the size, and is thus
  // the tallest single line that must not make the fences grow.
  const MathBox b = lay(R"J(["d", "(", ")", ["i","Qg"]])J");
  EXPECT_TRUE(items_of<PolylineItem>(b).empty());
  expect_points(text_x(b), {0, 10.5f + 0.84f, 10.5f + 0.84f + 21 + 0.84f});
  // An empty fence draws nothing but keeps 0.05 × 21 = 1.05 of width, followed by the usual 0.84
  // before the body.
  const MathBox open_empty = lay(R"J(["d", "", ")", ["i","x"]])J");
  expect_points(text_x(open_empty), {1.05f + 0.84f, 1.05f + 0.84f + 10.5f + 0.84f});
}

TEST_F(MathLayout, FencesGrowAroundTallBodies) {
  const MathBox b = lay(R"J(["d", "(", ")", ["f", ["i","x"], ["i","y"]]])J");
  const auto strokes = items_of<PolylineItem>(b);
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_EQ(strokes[0].points.size(), 17u);
  EXPECT_NEAR(strokes[0].stroke, 1.575f, kEps);
  // Grown fences reach 0.08 × 21 = 1.68 beyond the body at both ends. They are 0.45 × 21 = 9.45
  // wide with 2.1 between fence and body.
  EXPECT_NEAR(strokes[0].points.front().y, -(21.9975f + 1.68f), kEps);
  EXPECT_NEAR(strokes[0].points.back().y, 13.5975f + 1.68f, kEps);
  // The closing parenthesis mirrors the opening one, so its ends lie at 0.3 of its width where the
  // opening one has them at 0.7.
  EXPECT_NEAR(strokes[1].points.front().x, 9.45f + 2.1f + 15.54f + 2.1f + 0.3f * 9.45f, kEps);
  EXPECT_NEAR(b.width, 9.45f + 2.1f + 15.54f + 2.1f + 9.45f, kEps);
  EXPECT_NEAR(b.height, 21.9975f + 1.68f, kEps);

  // Fences without a drawn shape stay glyphs of the current size, even around a tall body.
  const MathBox slash = lay(R"J(["d", "/", "/", ["f", ["i","x"], ["i","y"]]])J");
  EXPECT_TRUE(items_of<PolylineItem>(slash).empty());
  EXPECT_EQ(items_of<TextItem>(slash)[0].run->pixel_size, 21.0f);

  const MathBox ceil = lay(R"J(["d", "⌈", "⌉", ["f", ["i","x"], ["i","y"]]])J");
  const auto c = items_of<PolylineItem>(ceil);
  ASSERT_EQ(c.size(), 2u);
  const float w = 9.45f, y0 = -(21.9975f + 1.68f), y1 = 13.5975f + 1.68f;
  // One stroke from the tip of the top hook to the corner and down to the foot. A ceiling has no
  // hook at the bottom, hence three points.
  const std::vector<Point> left{{0.8f * w, y0}, {0.35f * w, y0}, {0.35f * w, y1}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(c[0].points[i].x, left[i].x, kEps);
    EXPECT_NEAR(c[0].points[i].y, left[i].y, kEps);
  }
}

TEST_F(MathLayout, DelimiterOutlines) {
  // Arguments are top, bottom, width and whether to mirror. Of the 17 points, 0 and 16 are the
  // ends at 0.7 × 9 = 6.3 and 8 is the middle of the bulge at 0.25 × 9 = 2.25; mirrored, the
  // middle is at 9 − 2.25 = 6.75.
  const auto paren = paren_outline(-10, 10, 9, false);
  EXPECT_NEAR(paren[0].x, 6.3f, kEps);
  EXPECT_NEAR(paren[0].y, -10, kEps);
  EXPECT_NEAR(paren[8].x, 2.25f, kEps);
  EXPECT_NEAR(paren[8].y, 0, kEps);
  EXPECT_NEAR(paren[16].x, 6.3f, kEps);
  EXPECT_NEAR(paren[16].y, 10, kEps);
  EXPECT_NEAR(paren_outline(-10, 10, 9, true)[8].x, 2.7f + 4.05f, kEps);

  // mid and end are fractions of the brace's width, 0.45 × 20 = 9. Point 24 of 49 is the tip
  // halfway down, at 0.72 for "{" and at 8.28 for "}"; points 0 and 48 are the ends.
  for (auto [text, mid, end] : {std::tuple{"{", 0.08f, 0.82f}, {"}", 0.92f, 0.18f}}) {
    const MathBox brace = grown_delimiter(fonts, kInk, text, 10, 10, 20);
    const auto pts = items_of<PolylineItem>(brace)[0].points;
    ASSERT_EQ(pts.size(), 49u);
    EXPECT_NEAR(pts[24].x, mid * 9, kEps) << text;
    EXPECT_NEAR(pts[24].y, 0, kEps);
    EXPECT_NEAR(pts[0].x, end * 9, kEps) << text;
    EXPECT_NEAR(pts[0].y, -10, kEps);
    EXPECT_NEAR(pts[48].y, 10, kEps);
    EXPECT_EQ(brace.width, 9.0f);
  }
  // A double bar is two separate strokes. A fence of two characters has no drawn shape and falls
  // back to a text run.
  EXPECT_EQ(items_of<PolylineItem>(grown_delimiter(fonts, kInk, "‖", 10, 10, 20)).size(), 2u);
  EXPECT_EQ(items_of<TextItem>(grown_delimiter(fonts, kInk, "((", 10, 10, 20)).size(), 1u);
}

TEST_F(MathLayout, BigOperatorInDisplayStyle) {
  const MathBox b = lay(R"J(["L","∑",["g",[["i","i"],["o","="],["n","1"]]],["i","n"]])J");
  const auto runs = items_of<TextItem>(b);
  ASSERT_EQ(runs.size(), 5u);
  // Ow is the operator's width at 1.45 × 21 = 30.45. The lower limit has three characters and a
  // reduced relation gap on each side of "=", about 27.38 in all, so it sets the column's width W
  // and the operator and upper limit are centred in it.
  const float Ow = 15.225f, lo_w = 3 * 7.455f + 4 * 0.28f * 0.6f * 14.91f / 2, W = std::max(Ow, lo_w);
  EXPECT_NEAR(runs[0].run->pixel_size, 30.45f, kEps);
  EXPECT_NEAR(runs[0].pos.x, (W - Ow) / 2, kEps);
  EXPECT_NEAR(runs[0].pos.y, 1.617f - 24.36f, 2e-3f);  // shifted down by about 1.62
  // The upper limit is 2.52 clear above the operator's nominal top, the lower 2.52 below its bottom.
  EXPECT_NEAR(runs[1].pos.y + 0.8f * 14.91f, -(21.8295f + 2.52f + 0.02f * 14.91f), 2e-3f);
  EXPECT_NEAR(runs[1].pos.x, (W - 7.455f) / 2, kEps);
  // The operator is emitted first, then the upper limit, then the lower one, whatever their order
  // in the tree. The 0.74 is the height of the digit 1, the tallest character of the lower row.
  EXPECT_NEAR(runs[2].pos.y + 0.8f * 14.91f, 9.2295f + 2.52f + 0.74f * 14.91f, 2e-3f);
  EXPECT_NEAR(b.width, W + 2.1f, kEps);

  const MathBox alone = lay(R"J(["L","∑",null,null])J");
  EXPECT_NEAR(alone.width, Ow + 2.1f, kEps);
  // The operator's nominal box is centred on the axis: 6.3 + 15.5295 = 21.8295 above the baseline
  // and 15.5295 − 6.3 = 9.2295 below it.
  EXPECT_NEAR(alone.height, 21.8295f, 2e-3f);
  EXPECT_NEAR(alone.depth, 9.2295f, 2e-3f);
}

TEST_F(MathLayout, BigOperatorInTextStyleAndIntegrals) {
  const MathBox t = lay(R"J(["L","∑",["i","i"],["i","n"]])J", 15.5f, false);
  const auto runs = items_of<TextItem>(t);
  EXPECT_NEAR(runs[0].run->pixel_size, 17.05f, kEps);
  const float Ow = 8.525f;
  // In text style the operator is 1.1 × size and its limits stand to its right like scripts. The
  // upper one is moved a further 0.04 × 15.5 = 0.62.
  EXPECT_NEAR(runs[1].pos.x, Ow + 0.62f, kEps);  // upper
  EXPECT_NEAR(runs[2].pos.x, Ow, kEps);          // lower
  EXPECT_NEAR(lay(R"J(["L","∑",null,null])J", 15.5f, false).width, Ow + 0.12f * 15.5f, kEps);

  const MathBox integral = lay(R"J(["L","∫",["i","a"],["i","b"]])J");
  const auto ir = items_of<TextItem>(integral);
  EXPECT_NEAR(ir[0].run->pixel_size, 36.75f, kEps);
  EXPECT_NEAR(ir[1].pos.x, 18.375f, kEps);
  // An integral keeps its limits at the side in display style too. The lower one is pulled back by
  // 0.18 × 21 = 3.78, under the slant of the sign.
  EXPECT_NEAR(ir[2].pos.x, 18.375f - 3.78f, kEps);

  // An operator word takes its limits below whatever the style, at its own size.
  for (bool display : {true, false}) {
    const MathBox m = lay(R"J(["L","min",["i","x"],null])J", 15.5f, display);
    const auto mr = items_of<TextItem>(m);
    EXPECT_EQ(mr[0].run->pixel_size, 15.5f);
    // The word is three characters, 23.25 wide, with the limit centred below it. The limit's
    // baseline is the word's depth of 0.31, the gap of 0.12 × 15.5 = 1.86 and the limit's own
    // height below the word's baseline.
    EXPECT_NEAR(mr[1].pos.x, (23.25f - 0.5f * 11.005f) / 2, kEps);
    EXPECT_NEAR(mr[1].pos.y + 0.8f * 11.005f, 0.31f + 1.86f + 0.54f * 11.005f, kEps);
  }
}

TEST_F(MathLayout, Accents) {
  const MathBox bar = lay(R"J(["a","bar",["i","x"]])J");
  const auto r = items_of<RectItem>(bar);
  ASSERT_EQ(r.size(), 1u);
  // The bar is 0.9 of the letter's width, 9.45 here. Its centre is the middle of the letter, 5.25,
  // moved right by 0.08 × 21 = 1.68 for the slant; the group below is not a single letter and
  // stays centred at 5.25.
  EXPECT_NEAR(r[0].min.x, 6.93f - 4.725f, kEps);
  EXPECT_NEAR(r[0].max.x, 6.93f + 4.725f, kEps);
  EXPECT_NEAR(r[0].max.y, -13.44f, kEps);
  EXPECT_NEAR(r[0].min.y, -14.49f, kEps);
  const auto centred = items_of<RectItem>(lay(R"J(["a","bar",["g",[["i","x"]]]])J"));
  EXPECT_NEAR((centred[0].min.x + centred[0].max.x) / 2, 5.25f, kEps);
  // The bar's length has limits at both ends: an empty body still gets 0.36 × 21 = 7.56, and ten
  // letters, which would ask for 94.5, get 4 × 21 = 84.
  const auto narrow = items_of<RectItem>(lay(R"J(["a","bar",["n",""]])J"));
  EXPECT_NEAR(narrow[0].max.x - narrow[0].min.x, 0.36f * 21, kEps);
  const auto wide = items_of<RectItem>(lay(R"J(["a","bar",["i","xxxxxxxxxx"]])J"));
  EXPECT_NEAR(wide[0].max.x - wide[0].min.x, 4 * 21.0f, kEps);

  struct Row { const char* name; size_t lines, dots, rings, rects, points; };
  // Names are matched exactly, capitals included, and an unmatched name draws the tilde's 13-point
  // curve, as the rows "" and "Hat" show. points is 0 where no polyline exists, which keeps the
  // check below from reading lines[0] of an empty vector.
  const Row rows[] = {{"hat", 1, 0, 0, 0, 3}, {"bar", 0, 0, 0, 1, 0}, {"vec", 2, 0, 0, 0, 2},
                      {"dot", 0, 1, 0, 0, 0}, {"ddot", 0, 2, 0, 0, 0}, {"ring", 0, 0, 1, 0, 0},
                      {"", 1, 0, 0, 0, 13},   {"tilde", 1, 0, 0, 0, 13}, {"Hat", 1, 0, 0, 0, 13}};
  for (const Row& row : rows) {
    const MathBox a = lay(std::string(R"J(["a",")J") + row.name + R"J(",["i","x"]])J");
    const auto lines = items_of<PolylineItem>(a);
    EXPECT_EQ(lines.size(), row.lines) << row.name;
    EXPECT_EQ(items_of<DotItem>(a).size(), row.dots) << row.name;
    EXPECT_EQ(items_of<RingItem>(a).size(), row.rings) << row.name;
    EXPECT_EQ(items_of<RectItem>(a).size(), row.rects) << row.name;
    if (row.points) {
      EXPECT_EQ(lines[0].points.size(), row.points) << row.name;
    }
    // Every accent in the table adds the same 0.32 × 21 = 6.72 above the body and nothing to its
    // width, so changing the accent does not shift the line.
    EXPECT_NEAR(a.height - 11.34f, 0.32f * 21, kEps) << row.name;
    EXPECT_NEAR(a.width, 10.5f, kEps);
    EXPECT_FALSE(a.single_letter);
  }
  // A missing accent name draws the tilde too.
  EXPECT_EQ(items_of<PolylineItem>(lay(R"J(["a",5,["i","x"]])J"))[0].points.size(), 13u);
}

TEST_F(MathLayout, MatrixWithParentheses) {
  const MathBox m = lay(R"J(["m", [[["n","1"],["n","0"]],[["n","0"],["n","1"]]], "(", ")", "c"])J");
  const auto fences = items_of<PolylineItem>(m);
  ASSERT_EQ(fences.size(), 2u);
  EXPECT_NEAR(fences[0].points.front().y, -(28.98f + 1.26f), kEps);
  EXPECT_NEAR(fences[0].points.back().y, 16.38f + 1.26f, kEps);
  const auto cells = items_of<TextItem>(m);
  ASSERT_EQ(cells.size(), 4u);
  // 3.78 separates the fence from the cells, and centred columns are 0.8 × 21 = 16.8 apart.
  const float c0 = 9.45f + 3.78f, c1 = c0 + 10.5f + 16.8f;
  expect_points(text_x(m), {c0, c1, c0, c1});
  // A row takes at least 15.54 above and 4.2 below its baseline, although these digits descend
  // 0.42. Two such rows and the 5.88 between them make 45.36, centred on the axis: from 28.98
  // above the baseline to 16.38 below it.
  EXPECT_NEAR(cells[0].pos.y + 16.8f, -13.44f, kEps);
  EXPECT_NEAR(cells[2].pos.y + 16.8f, 12.18f, kEps);  // rows 0.28 × s apart
  EXPECT_NEAR(m.width, 9.45f + 3.78f + 37.8f + 3.78f + 9.45f, kEps);
  EXPECT_NEAR(m.height, 30.24f, kEps);
  EXPECT_NEAR(m.depth, 17.64f, kEps);
}

TEST_F(MathLayout, MatrixAlignments) {
  const char* rows = R"J([[["n","1"],["n","22"]],[["n","333"],["n","4"]]])J";
  const MathBox l = lay(std::string(R"J(["m", )J") + rows + R"J(, "", "", "l"])J");
  // The first column is as wide as "333", 31.5. With this alignment the columns are 21 apart, not
  // 16.8, so the second starts at 52.5.
  expect_points(text_x(l), {0, 52.5f, 0, 52.5f});
  EXPECT_NEAR(l.width, 73.5f, kEps);

  const MathBox rl = lay(std::string(R"J(["m", )J") + rows + R"J(, "{", "", "rl"])J");
  const float start = 9.45f + 3.78f;
  // "r" puts the 1 at 31.5 − 10.5 = 21 within its column and "l" leaves the second column flush
  // left. Each letter of the alignment string serves one column.
  expect_points(text_x(rl), {start + 21, start + 52.5f, start, start + 52.5f});
  // With one fence present, the 3.78 of padding is added on the empty side too; without any fence,
  // as above, there is none.
  EXPECT_NEAR(rl.width, start + 73.5f + 3.78f, kEps);
  ASSERT_EQ(items_of<PolylineItem>(rl).size(), 1u);
  EXPECT_EQ(items_of<PolylineItem>(rl)[0].points.size(), 49u);

  const MathBox shortrow = lay(R"J(["m", [[["n","1"],["n","2"]],[["n","333"]]], "", "", "c"])J");
  // The short second row leaves its missing cell blank and emits nothing for it. The column widths
  // still come from the longest cells, so 1 is centred over "333" at (31.5 − 10.5) / 2 = 10.5.
  expect_points(text_x(shortrow), {10.5f, 31.5f + 16.8f, 0});
  EXPECT_NEAR(shortrow.width, 31.5f + 16.8f + 10.5f, kEps);

  const MathBox none = lay(R"J(["m", 5, "", "", "c"])J");
  EXPECT_EQ(none.width, 0.0f);
  // Rows that are not an array give an empty body. Centred on the axis it still lifts the height
  // to 6.3, while its bottom is above the baseline and leaves the depth at 0.
  EXPECT_NEAR(none.height, 6.3f, kEps);
  EXPECT_EQ(none.depth, 0.0f);
}

}  // namespace math_layout_test
