// The rewrites that make a figure's SVG safe for the rasteriser and the dark theme's greys.
#include <gtest/gtest.h>

#include "app/app.h"
#include "compute/svg_rewrite.h"

namespace vornik {
namespace {

// The value goes in unescaped, so it must hold no double quote. The space before the name matters,
// because an attribute after a newline is not rewritten.
std::string attr(const std::string& name, const std::string& value) {
  return rewrite_svg_attributes("<e " + name + "=\"" + value + "\"/>");
}

TEST(SvgRewrite, GeometryNumbersAreClamped) {
  EXPECT_EQ(attr("x", "250000"), "<e x=\"100000\"/>");
  EXPECT_EQ(attr("cx", "-1e6"), "<e cx=\"-100000\"/>");
  // 1e999 is beyond the range of a double, and it becomes 0 instead of the limit 100000.
  EXPECT_EQ(attr("y", "1e999"), "<e y=\"0\"/>");
  EXPECT_EQ(attr("r", "12.5"), "<e r=\"12.5\"/>");
  EXPECT_EQ(attr("width", "520"), "<e width=\"520\"/>");
  EXPECT_EQ(attr("points", "0,0 200000,5"), "<e points=\"0,0 100000,5\"/>");
  EXPECT_EQ(attr("height", "100000"), "<e height=\"100000\"/>");
  EXPECT_EQ(attr("x", "abc-5e"), "<e x=\"abc-5e\"/>");
}

TEST(SvgRewrite, OtherAttributesAndOtherPlacesAreLeftAlone) {
  // Names match whole and by case: "stroke-width" and "data-x" merely end in a clamped name.
  for (const char* name : {"stroke-width", "data-x", "transform", "X"})
    EXPECT_EQ(attr(name, "250000"), std::string("<e ") + name + "=\"250000\"/>");
  EXPECT_EQ(rewrite_svg_attributes("<e\nx=\"250000\"/>"), "<e\nx=\"250000\"/>");
  EXPECT_EQ(rewrite_svg_attributes("x=\"250000\""), "x=\"250000\"");
  EXPECT_EQ(rewrite_svg_attributes("<e a=\"1\" x=\"250000"), "<e a=\"1\" x=\"250000");
  // The quote opened in the text between tags must not pair with a later one and make plain text
  // look like an attribute.
  EXPECT_EQ(rewrite_svg_attributes("<t>a=\"b</t> x=\"300000\""), "<t>a=\"b</t> x=\"300000\"");
}

TEST(SvgRewrite, StraightPathsAreClippedToTheWindow) {
  struct Case {
    const char* d;
    const char* out;
  };
  // The cases put the window's edges at x = -4000 and 4520 and at y = 4340. In the eighth, the
  // segment along x = 5000 is dropped, so the path re-enters with a new M at 4520,100. Relative
  // commands, curves and incomplete pairs return unchanged.
  const Case cases[] = {
      {"M0,0 L5000,0", "M0,0 L4520,0"},
      {"M0,0 L1000,1000", "M0,0 L1000,1000"},
      {"M-5000,-5000 L-6000,-6000", "M0,0"},
      {"M0,0 5000,0", "M0,0 L4520,0"},
      {"m0,0 l5000,0", "m0,0 l5000,0"},
      {"M0 0 C 1 2 3 4 5000 6", "M0 0 C 1 2 3 4 5000 6"},
      {"M0,0 L5000", "M0,0 L5000"},
      {"M0,0 L5000,0 L5000,100 L0,100", "M0,0 L4520,0 M4520,100 L0,100"},
      {"M-5000,0 L0,0", "M-4000,0 L0,0"},
      {"L5000,0 L0,0", "M4520,0 L0,0"},
      {"M0,0 L0,200000", "M0,0 L0,4340"},
  };
  for (const Case& c : cases) EXPECT_EQ(clip_path_data(c.d), c.out) << c.d;
  // 5000 is far below the clamp of 100000, so 4520 shows that "d" is clipped instead.
  EXPECT_EQ(attr("d", "M0,0 L5000,0"), "<e d=\"M0,0 L4520,0\"/>");
}

TEST(SvgRewrite, CoordinatesHaveTwoDecimalsAtMost) {
  EXPECT_EQ(format_coordinate(3), "3");
  EXPECT_EQ(format_coordinate(2.5), "2.5");
  EXPECT_EQ(format_coordinate(0.456), "0.46");
  EXPECT_EQ(format_coordinate(100000), "100000");
  // Rounding to zero keeps the sign.
  EXPECT_EQ(format_coordinate(-0.001), "-0");
  EXPECT_EQ(format_coordinate(0.0), "0");
}

TEST(SvgRewrite, DarkThemeLightensTheTextColoursAndTheGreyOnly) {
  // Eight-digit colours keep their alpha (55), and upper-case ones do not match.
  EXPECT_EQ(recolour_dark("a #8a8794 b #8a879455 c #6e6b7a d #5c5968 e #8A8794 f #15141b g #0a6141 h #18a874 i #34313d"),
            "a #a19eac b #a19eac55 c #b4b1bf d #b9b6c4 e #8A8794 f #ffffff g #18a874 h #18a874 i #e8e6ef");
  // The texts' halo takes the dark page's colour; the heat map's darkest text, made white, keeps it.
  EXPECT_EQ(recolour_dark(".t{stroke:#ffffff}.h{fill:#15141b}"), ".t{stroke:#1d1c25}.h{fill:#ffffff}");
  // Both pages are the cards the figures stand on.
  EXPECT_EQ(make_palette(true).surface, 0xff251c1du);   // #1d1c25, red in the low byte
  // White reads the same in any byte order, so only the dark case pins it.
  EXPECT_EQ(make_palette(false).surface, 0xffffffffu);  // #ffffff
}

}  // namespace
}  // namespace vornik
