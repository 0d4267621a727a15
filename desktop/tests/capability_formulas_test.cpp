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
  EXPECT_EQ(doc.null_conditions, 67u);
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
