// Rendering figure SVG into pictures: sizes, pixels, fonts, and every figure of the self-test in
// both themes.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <array>
#include <cmath>
#include <set>

#include "compute/answer_view.h"
#include "compute/rendered_figure.h"
#include "compute/svg_render.h"
#include "data/capability_form.h"
#include "data/model_index.h"
#include "figures/entries.h"
#include "lib/model.h"
#include "selftest/selftest_worker.h"

namespace vornik {
namespace svg_render_test {
namespace {

// Wraps the body in an SVG root with the namespace. The second argument is raw attribute text, so
// a test can replace the 520 x 340 size or give only a viewBox.
std::string doc(const std::string& body, const char* size = "width=\"520\" height=\"340\"") {
  return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" ") + size + ">" + body + "</svg>";
}

// The third text starts as proper SVG but never closes its elements; a half-read document must not
// yield a partial picture.
TEST(RenderSvg, EmptyAndUnparsableTextsGiveNoPicture) {
  EXPECT_FALSE(render_svg("", false, 1.0f));
  EXPECT_FALSE(render_svg("this is not xml", false, 1.0f));
  EXPECT_FALSE(render_svg("<svg xmlns=\"http://www.w3.org/2000/svg\"><g>", false, 1.0f));
}

// Scale multiplies the document's size, 520 * 2 = 1040, and the pixels are packed four bytes each
// with no padding between rows.
TEST(RenderSvg, PictureSizeFollowsTheScaleUpTo4096) {
  auto p = render_svg(doc(""), false, 2.0f);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->width, 1040u);
  EXPECT_EQ(p->height, 680u);
  EXPECT_EQ(p->rgba.size(), 1040u * 680u * 4u);
  // 3000 * 2 = 6000 is over the limit and becomes 4096, while the height stays 10 * 2 = 20: each
  // side is limited by itself.
  auto big = render_svg(doc("<rect x=\"0\" y=\"0\" width=\"3000\" height=\"10\" fill=\"#ff0000\"/>",
                            "width=\"3000\" height=\"10\""),
                        false, 2.0f);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->width, 4096u);
  EXPECT_EQ(big->height, 20u);
  // Cut, not shrunk: the rectangle still fills the last column.
  EXPECT_EQ(big->rgba[(4096 - 1) * 4 + 3], 255);
  // A side is at least one pixel, also for negative and NaN input. Converting NaN or 1e30 straight
  // to an unsigned integer is undefined in C++, so the limits have to apply before the conversion.
  EXPECT_EQ(picture_side(-1.0, 1.0f), 1u);
  EXPECT_EQ(picture_side(0.2, 1.0f), 1u);
  EXPECT_EQ(picture_side(1e30, 1.0f), 4096u);
  EXPECT_EQ(picture_side(std::nan(""), 1.0f), 1u);
}

// The last argument is the fallback scale. It counts only where the column's width is zero,
// negative or NaN; otherwise the column decides and the scale of 2 has no effect.
TEST(RenderSvg, AFigureShownInAColumnIsDrawnPixelForPixelAtItsShownWidth) {
  // Columns of a 520 x 340 figure: its width is the column's, at most 1.6 points a unit (832
  // points), times the screen's pixels per point; its height keeps the document's proportions.
  struct Case {
    FigureColumn column;
    uint32_t width, height;
  };
  // The height follows from the width already rounded to pixels: 425.5 becomes 426, and 426 * 340
  // / 520 = 278.5 gives 279, where the unrounded width would give 278.2 and so 278. The limit
  // works the same way: 4096 * 340 / 520 = 2678.2 gives 2678.
  const Case cases[] = {
      {{400, 1}, 400, 262},       // 261.5 rounds up
      {{425.5f, 1}, 426, 279},    // half a pixel rounds up
      {{400, 2}, 800, 523},       // a screen of two pixels a point
      {{1000, 1}, 832, 544},      // wider than 1.6 points a unit
      {{1000, 1.5f}, 1248, 816},  // the same on a screen of 1.5 pixels a point
      {{0.2f, 1}, 1, 1},          // never less than a pixel
      {{1e6f, 1e3f}, 4096, 2678}, // never more than 4096
      {{0, 1}, 1040, 680},        // width not known yet: scale 2
      {{-5, 1}, 1040, 680},
      {{std::nanf(""), 1}, 1040, 680},
  };
  const std::string figure = doc("<rect x=\"0\" y=\"0\" width=\"520\" height=\"340\" fill=\"#ff0000\"/>");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.column.points << " points, " << c.column.pixels_per_point << " a point");
    auto p = render_svg(figure, false, c.column, 2.0f);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width, c.width);
    EXPECT_EQ(p->height, c.height);
    // The document's own size is reported unchanged, whatever the picture's size.
    EXPECT_EQ(p->document_width, 520.0);
    EXPECT_EQ(p->document_height, 340.0);
    // NaN fails this comparison too, so the three kinds of unusable width are left out: their
    // pixel width comes from the scale, not from the column.
    if (c.column.points > 0) {
      EXPECT_EQ(shown_pixel_width(520, c.column), c.width);
    }
    // The document's width fills the picture's to its last column (its height within half a row).
    if (p->height > 1) {
      // Reads the alpha of the top row's last pixel. A picture one pixel high is left out because
      // the figure covers only about 340 / 520 = 0.65 of that row, which leaves the alpha below
      // 255.
      EXPECT_EQ(p->rgba[(static_cast<size_t>(p->width) - 1) * 4 + 3], 255);
    }
  }
}

// Measuring is checked against drawing with the same arguments instead of against fixed numbers,
// so the two must agree on rounding, limits and fallback. A layout made from measured sizes then
// still fits once the figure is drawn.
TEST(RenderSvg, AFigureMeasuredHasItsDrawnPicturesSizesAndNoPixels) {
  struct Case {
    std::string svg;
    FigureColumn column;
    float scale;
  };
  const std::string figure = doc("<rect x=\"0\" y=\"0\" width=\"520\" height=\"340\" fill=\"#ff0000\"/>");
  const Case cases[] = {
      {figure, {400, 1}, 2.0f},
      {figure, {425.5f, 1}, 2.0f},
      {figure, {1000, 1.5f}, 2.0f},
      {figure, {0.2f, 1}, 2.0f},
      {figure, {1e6f, 1e3f}, 2.0f},
      {figure, {0, 1}, 2.0f},
      {figure, {std::nanf(""), 1}, 1.0f},
      {doc("", "width=\"3000\" height=\"10\""), {0, 1}, 2.0f},   // cut at 4096
      {doc("", "viewBox=\"0 0 300 150\""), {0, 1}, 1.0f},       // the viewBox's size
      {doc("", "viewBox=\"0 0 300 150\""), {250, 2}, 2.0f},
      {doc(""), {0, 1}, 1.5f},
  };
  for (const Case& c : cases)
    for (bool dark : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.svg.substr(0, 90) << ", " << c.column.points << " points, "
                                      << c.column.pixels_per_point << " a point, scale " << c.scale
                                      << (dark ? ", dark" : ", light"));
      auto drawn = render_svg(c.svg, dark, c.column, c.scale);
      auto measured = measure_svg(c.svg, dark, c.column, c.scale);
      ASSERT_TRUE(drawn);
      ASSERT_TRUE(measured);
      EXPECT_EQ(measured->width, drawn->width);
      EXPECT_EQ(measured->height, drawn->height);
      EXPECT_EQ(measured->document_width, drawn->document_width);
      EXPECT_EQ(measured->document_height, drawn->document_height);
      // Empty pixels are what tells a measured picture from a drawn one, as the sizes are the
      // same.
      EXPECT_TRUE(measured->rgba.empty());
    }
  // What gives no picture gives no measure either.
  for (const char* none : {"", "this is not xml", "<svg xmlns=\"http://www.w3.org/2000/svg\"><g>"})
    EXPECT_FALSE(measure_svg(none, false, FigureColumn{400, 1}, 2.0f)) << none;
}

// Straight means that colour is not multiplied by alpha. The half-transparent #ff8000 must keep
// red near 255 and green near 128; premultiplied they would be about 128 and 64. The tolerances
// allow for the precision lost in eight-bit premultiplied pixels.
TEST(RenderSvg, PixelsAreStraightRgba) {
  auto p = render_svg(doc("<rect x=\"10\" y=\"10\" width=\"20\" height=\"20\" fill=\"#1d7a3c\"/>"
                          "<rect x=\"40\" y=\"10\" width=\"20\" height=\"20\" fill=\"#ff8000\" fill-opacity=\"0.5\"/>"),
                      false, 1.0f);
  ASSERT_TRUE(p);
  // Finds a pixel by row, y * width + x, times four bytes. Coordinates must lie inside the
  // picture, since nothing checks them.
  auto px = [&](int x, int y) {
    const uint8_t* q = &p->rgba[(static_cast<size_t>(y) * p->width + x) * 4];
    return std::array<int, 4>{q[0], q[1], q[2], q[3]};
  };
  EXPECT_EQ(px(0, 0), (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(px(20, 20), (std::array<int, 4>{0x1d, 0x7a, 0x3c, 255}));
  const auto half = px(50, 20);
  EXPECT_NEAR(half[3], 128, 1);
  EXPECT_NEAR(half[0], 255, 2);
  EXPECT_NEAR(half[1], 128, 2);
  EXPECT_EQ(half[2], 0);
}

TEST(RenderSvg, UnpremultiplyRoundsToNearest) {
  // a = 128, premultiplied red 64: 64 / (128/255) + 0.5 = 128.0 -> 128.
  const uint32_t px = (128u << 24) | (64u << 16) | (1u << 8) | 0u;
  uint8_t out[4];
  unpremultiply_argb32(reinterpret_cast<const uint8_t*>(&px), 4, 1, 1, out);
  // The input is one 32-bit word with alpha in the top byte, then red, green and blue; the output
  // is bytes in the order red, green, blue, alpha. Green 1 gives 1 / (128 / 255) + 0.5 = 2.49, cut
  // to 2.
  EXPECT_EQ(out[0], 128);
  EXPECT_EQ(out[1], 2);
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(out[3], 128);
}

// Lays the 256 * 256 pairs of alpha and value out as one row of 65536 pixels. The three channels
// hold c, 255 - c and c / 2, so a swap of channels shows up as well as a wrong sum.
TEST(RenderSvg, UnpremultiplyFollowsTheFormulaForEveryAlphaAndChannel) {
  std::vector<uint32_t> row;
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t c = 0; c < 256; ++c) row.push_back(a << 24 | c << 16 | (255 - c) << 8 | (c / 2));
  std::vector<uint8_t> out(row.size() * 4);
  unpremultiply_argb32(reinterpret_cast<const uint8_t*>(row.data()), row.size() * 4, static_cast<uint32_t>(row.size()), 1,
                       out.data());
  // The expected value, worked out apart from the tested function. Alpha 0 is taken first, as it
  // would divide by zero. The row also holds colours greater than their alpha, which proper
  // premultiplied pixels never have: alpha 1 with value 2 gives 510 and must stop at 255.
  auto expect = [](uint32_t a, uint32_t c) -> int {
    if (a == 0) return 0;
    if (a == 255) return static_cast<int>(c);
    const double v = std::floor(c / (a / 255.0) + 0.5);
    return static_cast<int>(v > 255.0 ? 255.0 : v);
  };
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t c = 0; c < 256; ++c) {
      // The index repeats the order in which the row was filled, alpha outside and value inside.
      const uint8_t* q = &out[(a * 256 + c) * 4];
      ASSERT_EQ(q[0], expect(a, c)) << a << " " << c;
      ASSERT_EQ(q[1], expect(a, 255 - c)) << a << " " << c;
      ASSERT_EQ(q[2], expect(a, c / 2)) << a << " " << c;
      ASSERT_EQ(q[3], a);
    }
}

// Figures must look the same whatever fonts the computer has, so the configuration may hold the
// embedded faces and no system font.
TEST(RenderSvg, OnlyTheThreeEmbeddedSansFacesAreKnown) {
  // Called once for its effect. The next call must hand back a configuration that is Fontconfig's
  // current one, since code that names no configuration uses that.
  figure_svg_options();
  FcConfig* config = static_cast<FcConfig*>(figure_svg_options().font_config);
  ASSERT_EQ(FcConfigGetCurrent(), config);
  FcFontSet* apps = FcConfigGetFonts(config, FcSetApplication);
  FcFontSet* system = FcConfigGetFonts(config, FcSetSystem);
  // Fontconfig may give no set at all or an empty one; both mean that no system font was loaded.
  EXPECT_TRUE(system == nullptr || system->nfont == 0);
  ASSERT_NE(apps, nullptr);
  std::set<std::string> faces;
  for (int i = 0; i < apps->nfont; ++i) {
    FcChar8 *family, *style, *file;
    // The strings belong to the pattern and must not be freed here; the set below keeps copies of
    // them.
    ASSERT_EQ(FcPatternGetString(apps->fonts[i], FC_FAMILY, 0, &family), FcResultMatch);
    ASSERT_EQ(FcPatternGetString(apps->fonts[i], FC_STYLE, 0, &style), FcResultMatch);
    ASSERT_EQ(FcPatternGetString(apps->fonts[i], FC_FILE, 0, &file), FcResultMatch);
    // The faces are opened through file descriptors of this process, not from an installed font
    // path. Searching backwards from position 0 makes this a test of the prefix.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(file)).rfind("/proc/self/fd/", 0), 0u);
    faces.insert(std::string(reinterpret_cast<char*>(family)) + " " + reinterpret_cast<char*>(style));
  }
  EXPECT_EQ(faces, (std::set<std::string>{"DejaVu Sans Book", "DejaVu Sans Bold", "DejaVu Sans Mono Book"}));

  // Every family the figures name resolves to one of them.
  auto match = [&](const char* family, int weight) {
    // Fontconfig needs both substitutions, the configuration's rules and then the defaults, before
    // it matches a pattern. The style and family found point into the matched pattern, so the
    // result string is built before that pattern is destroyed.
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(p, FC_WEIGHT, weight);
    FcConfigSubstitute(config, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult r;
    FcPattern* m = FcFontMatch(config, p, &r);
    FcChar8 *f, *s;
    FcPatternGetString(m, FC_FAMILY, 0, &f);
    FcPatternGetString(m, FC_STYLE, 0, &s);
    std::string out = std::string(reinterpret_cast<char*>(f)) + " " + reinterpret_cast<char*>(s);
    FcPatternDestroy(m);
    FcPatternDestroy(p);
    return out;
  };
  // A family that is not embedded, serif included, falls back to the plain sans face. Only
  // monospace leads to the Mono face, not ui-monospace. A demibold request gets Bold, as there is
  // no face between.
  EXPECT_EQ(match("system-ui", FC_WEIGHT_REGULAR), "DejaVu Sans Book");
  EXPECT_EQ(match("serif", FC_WEIGHT_REGULAR), "DejaVu Sans Book");
  EXPECT_EQ(match("Times New Roman", FC_WEIGHT_REGULAR), "DejaVu Sans Book");
  EXPECT_EQ(match("ui-monospace", FC_WEIGHT_REGULAR), "DejaVu Sans Book");
  EXPECT_EQ(match("monospace", FC_WEIGHT_REGULAR), "DejaVu Sans Mono Book");
  EXPECT_EQ(match("sans-serif", FC_WEIGHT_DEMIBOLD), "DejaVu Sans Bold");
}

// Counts the pixels with any alpha, starting at byte 3 and stepping by four. The limit of 100 is
// loose: it proves that glyphs were drawn without fixing their exact shape.
TEST(RenderSvg, TextIsDrawnWithTheEmbeddedFaces) {
  auto p = render_svg(doc("<text x=\"10\" y=\"40\" font-family=\"system-ui, sans-serif\" font-size=\"30\">Hg</text>"),
                      false, 1.0f);
  ASSERT_TRUE(p);
  size_t ink = 0;
  for (size_t i = 3; i < p->rgba.size(); i += 4) ink += p->rgba[i] != 0;
  EXPECT_GT(ink, 100u);
}

// True when some pixel is opaque enough and not every such pixel has the same colour.
bool has_drawing(const FigurePicture& p) {
  size_t opaque = 0;
  std::set<uint32_t> colours;
  for (size_t i = 0; i < p.rgba.size(); i += 4) {
    // Faint pixels, such as the soft edges of lines, are not counted as drawing.
    if (p.rgba[i + 3] < 128) continue;
    ++opaque;
    // Two colours settle the answer, so the set stops growing at three, however many shades the
    // picture has.
    if (colours.size() < 3) colours.insert(p.rgba[i] << 16 | p.rgba[i + 1] << 8 | p.rgba[i + 2]);
  }
  // A background filled with one colour has plenty of opaque pixels but fails on the colour count,
  // so it passes for blank.
  return opaque > 500 && colours.size() >= 2;
}

// Takes each key the self-test would walk through the whole chain: form, request, solution, figure
// texts, pictures. Both themes are rendered from the same figure text, so their lists pair up by
// position.
TEST(RenderSvg, EveryFigureOfTheSelfTestRendersInBothThemes) {
  const qz::ModelPack& model = ie::ie_model();
  size_t figures = 0, capabilities = 0;
  for (const std::string& key : selftest_keys(model_index(), "industrial_engineering")) {
    auto form = build_form(key);
    ASSERT_TRUE(form) << key;
    const SolveRequest request = solve_request(*form);
    // An unsolved capability is skipped, not failed, at this point; the count of 94 after the loop
    // is what catches it.
    if (qz::json::parse(qz::solve_json(model, request.text)).value().find("outcome")->text() != "SOLVED") continue;
    ++capabilities;
    const std::string text = qz::figures_json(model, request.text);
    auto light = rendered_figures(text, false, 1.0f);
    auto dark = rendered_figures(text, true, 1.0f);
    ASSERT_EQ(light.size(), dark.size());
    for (size_t i = 0; i < light.size(); ++i) {
      ++figures;
      ASSERT_TRUE(light[i].picture) << key << "#" << light[i].slug;
      ASSERT_TRUE(dark[i].picture) << key << "#" << dark[i].slug;
      EXPECT_EQ(light[i].picture->width, 520u);
      EXPECT_EQ(light[i].picture->height, 340u);
      EXPECT_TRUE(has_drawing(*light[i].picture)) << key << "#" << light[i].slug << " is blank";
      EXPECT_TRUE(has_drawing(*dark[i].picture)) << key << "#" << dark[i].slug << " is blank (dark)";
      // Equal pixels would mean that the theme had no effect on the figure.
      EXPECT_NE(light[i].picture->rgba, dark[i].picture->rgba) << key << "#" << light[i].slug;
    }
  }
  // Every capability solves and draws.
  EXPECT_EQ(capabilities, 94u);
  // A lower bound, so new figures may be added without touching the test, while losing some below
  // 206 fails it.
  EXPECT_GE(figures, 206u);
}

// The same rule as for single documents, now for the list made from a solved capability: measuring
// keeps the number, order and slugs of the figures and leaves out only the pixels.
TEST(RenderedFigures, MeasuredFiguresHaveTheDrawnSizesAndNoPixels) {
  const qz::ModelPack& model = ie::ie_model();
  auto form = build_form("ie_eoq");
  ASSERT_TRUE(form);
  const std::string text = qz::figures_json(model, solve_request(*form).text);
  for (FigureColumn column : {FigureColumn{}, FigureColumn{612, 1}, FigureColumn{300, 2}}) {
    auto drawn = rendered_figures(text, true, column, 2.0f);
    auto measured = rendered_figures(text, true, column, 2.0f, FigurePixels::kMeasured);
    ASSERT_FALSE(drawn.empty());
    ASSERT_EQ(measured.size(), drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
      ASSERT_TRUE(drawn[i].picture && measured[i].picture) << drawn[i].slug;
      EXPECT_EQ(measured[i].slug, drawn[i].slug);
      EXPECT_EQ(measured[i].picture->width, drawn[i].picture->width) << drawn[i].slug;
      EXPECT_EQ(measured[i].picture->height, drawn[i].picture->height) << drawn[i].slug;
      EXPECT_EQ(measured[i].picture->document_width, drawn[i].picture->document_width) << drawn[i].slug;
      EXPECT_TRUE(measured[i].picture->rgba.empty()) << drawn[i].slug;
      EXPECT_FALSE(drawn[i].picture->rgba.empty()) << drawn[i].slug;
    }
    // Drawn again, measured again.
    render_again(measured, false, column, 2.0f, FigurePixels::kMeasured);
    for (size_t i = 0; i < measured.size(); ++i) {
      ASSERT_TRUE(measured[i].picture);
      EXPECT_EQ(measured[i].picture->width, drawn[i].picture->width);
      EXPECT_TRUE(measured[i].picture->rgba.empty());
    }
  }
}

// An element that is not an object, such as the 7, still yields a figure with empty members, so
// positions in the list hold. Broken SVG keeps its text and merely has no picture.
TEST(RenderedFigures, MembersMissingOrNotStringsAreEmpty) {
  auto figs = rendered_figures(R"([{"slug":"a","title":"T","svg":"","caption":"C"},{"slug":"b","svg":"<x"},7] )",
                               false, 1.0f);
  ASSERT_EQ(figs.size(), 3u);
  EXPECT_EQ(figs[0].caption, "C");
  EXPECT_FALSE(figs[0].picture);
  EXPECT_EQ(figs[1].caption, "");
  EXPECT_EQ(figs[1].svg, "<x");
  EXPECT_FALSE(figs[1].picture);
  EXPECT_EQ(figs[2].slug, "");
  EXPECT_TRUE(rendered_figures("[]", false, 1.0f).empty());
  // A value that is not an array gives an empty list, the same as an array with nothing in it.
  EXPECT_TRUE(rendered_figures("{}", false, 1.0f).empty());
}

}  // namespace
}  // namespace svg_render_test
}  // namespace vornik
