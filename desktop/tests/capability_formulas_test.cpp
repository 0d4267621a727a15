// Every formula tree of the embedded capability document passes the check and lays out with the
// interface's fonts, and every character it draws has a glyph in its font family.
#include <imgui.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "embed/embedded.h"
#include "math/capability_formulas.h"
#include "math/draw_formula.h"
#include "math/formula_node.h"
#include "math/fonts.h"
#include "math/imgui_measurer.h"
#include "math/unicode_text.h"
#include "real_fonts.h"

namespace capability_formulas_test {

using namespace vornik;

namespace {

// Measures through the interface's fonts and notes every (family, text) asked for.
class RecordingMeasurer final : public TextMeasurer {
 public:
  explicit RecordingMeasurer(const ImFontAtlas& atlas) : inner_(atlas) {}
  TextRunRef layout_text(std::string_view text, std::string_view family, float size, Rgba colour) const override {
    seen.emplace(std::string(family), std::string(text));
    return inner_.layout_text(text, family, size, colour);
  }
  mutable std::set<std::pair<std::string, std::string>> seen;

 private:
  ImGuiTextMeasurer inner_;
};

const CapabilityFormulas& document() {
  static const CapabilityFormulas formulas = [] {
    const auto text = qz::embedded("model/capabilities.json");
    if (!text) throw std::runtime_error("the capability document is not embedded");
    auto r = read_capability_formulas(*text);
    if (r.is_err()) throw std::runtime_error("capability document: " + r.error());
    return std::move(r).value();
  }();
  return formulas;
}

}  // namespace

TEST(CapabilityFormulas, DocumentHoldsTheExpectedTrees) {
  const CapabilityFormulas& doc = document();
  size_t math = 0, conds = 0;
  for (const CapabilityFormula& f : doc.formulas) (f.condition < 0 ? math : conds)++;
  EXPECT_EQ(math, 94u);
  EXPECT_EQ(conds, 126u);
  EXPECT_EQ(doc.null_conditions, 68u);
}

TEST(CapabilityFormulas, EveryTreePassesTheCheckAndLaysOut) {
  const ImFontAtlas& atlas = vornik::testing::built_atlas();
  RecordingMeasurer fonts(atlas);
  for (const CapabilityFormula& f : document().formulas) {
    SCOPED_TRACE(f.key + (f.condition < 0 ? " math" : " cond_math " + std::to_string(f.condition)));
    auto check = check_formula_node(*f.tree);
    ASSERT_TRUE(check.is_ok()) << check.error();
    auto probe = typeset_check(fonts, *f.tree, f.condition < 0 ? kFormulaSize : kConditionSize);
    ASSERT_TRUE(probe.is_ok()) << probe.error();
    EXPECT_GT(probe.value().height, 0.0f);
    // The drawn lines at a narrow width are finite as well.
    for (const MathBox& line : formula_lines(fonts, 0xffffffffu, *f.tree, 300)) {
      EXPECT_TRUE(std::isfinite(line.width) && line.width > 0) << line.width;
    }
  }
  // Every character drawn has a glyph in the font of its family (no fallback box).
  for (const auto& [family, text] : fonts.seen) {
    const ImFont* font = find_font_family(atlas, family == "prose" ? "proportional" : family);
    ASSERT_NE(font, nullptr) << family;
    Utf8Chars it(text);
    for (char32_t c; it.next(c);)
      EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
          << "U+" << std::hex << static_cast<uint32_t>(c) << " in " << family << " (" << text << ")";
  }
}

namespace {

// The extent of the glyphs' ink of a laid-out box above (negative) and below its baseline.
struct Ink {
  float top = 0, bottom = 0;
  std::string top_text, bottom_text;
};
Ink ink_of(const MathBox& box) {
  Ink ink;
  for (const MathItem& item : box.items) {
    const TextItem* t = std::get_if<TextItem>(&item);
    if (!t || !t->run->font) continue;
    const auto* font = static_cast<const ImFont*>(t->run->font);
    const float scale = t->run->pixel_size / font->FontSize;
    Utf8Chars it(t->run->text);
    for (char32_t c; it.next(c);) {
      const ImFontGlyph* g = font->FindGlyph(static_cast<ImWchar>(c));
      if (!g || !g->Visible) continue;
      const float top = t->pos.y + g->Y0 * scale, bottom = t->pos.y + g->Y1 * scale;
      if (top < ink.top) ink.top = top, ink.top_text = t->run->text;
      if (bottom > ink.bottom) ink.bottom = bottom, ink.bottom_text = t->run->text;
    }
  }
  return ink;
}

}  // namespace

TEST(CapabilityFormulas, InkStaysWithinTheLineBox) {
  // A box's height and depth follow the characters, not the font: digits and capitals rise 0.03 em
  // above its 0.74, relation signs 0.08 em above its 0.54, and the tail of Q and the foot of ∑
  // reach 0.17 em below; all of that stays inside the margin the painter keeps around a box
  // (0.19 em). A letter that rises to the ascender while counted short (λ, 0.23 em over) is cut.
  const ImGuiTextMeasurer fonts(vornik::testing::built_atlas());
  for (const CapabilityFormula& f : document().formulas) {
    SCOPED_TRACE(f.key + (f.condition < 0 ? " math" : " cond_math " + std::to_string(f.condition)));
    const bool condition = f.condition >= 0;
    const float size = condition ? kConditionSize : kFormulaSize;
    const MathBox box = condition ? condition_box(fonts, 0xffffffffu, *f.tree, 1e6f)
                                  : formula_lines(fonts, 0xffffffffu, *f.tree, 1e6f).at(0);
    const Ink ink = ink_of(box);
    EXPECT_LE(-ink.top, box.height + 0.1f * size) << "above the box: " << ink.top_text;
    EXPECT_LE(ink.bottom, box.depth + 0.18f * size) << "below the box: " << ink.bottom_text;
  }
}

}  // namespace capability_formulas_test
