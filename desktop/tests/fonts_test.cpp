#include <imgui.h>
#include <imgui_internal.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "math/fonts.h"
#include "math/imgui_measurer.h"
#include "real_fonts.h"

using namespace vornik;

namespace {
std::vector<std::string> family(const std::vector<FontFamily>& fams, std::string_view name) {
  for (const FontFamily& f : fams)
    if (f.name == name) return f.fonts;
  return {};
}
using L = std::vector<std::string>;
}  // namespace

TEST(Fonts, FamiliesAndTheirFallbacks) {
  const auto fams = font_families({"ui"}, {"hack"});
  EXPECT_EQ(family(fams, "proportional"), (L{"sans", "ui"}));
  EXPECT_EQ(family(fams, "monospace"), (L{"mono", "hack", "sans"}));
  EXPECT_EQ(family(fams, "bold"), (L{"bold", "sans", "sans", "ui"}));
  EXPECT_EQ(family(fams, "math"), (L{"serif", "sans", "ui"}));
  EXPECT_EQ(family(fams, "math-it"), (L{"serif-it", "serif", "sans", "ui"}));
  EXPECT_EQ(family(fams, "math-bf"), (L{"serif-bf", "serif", "sans", "ui"}));
  for (const char* name : {"sans", "bold", "mono", "serif", "serif-it", "serif-bf"})
    EXPECT_GT(font_file(name).size(), 300000u) << name;
  EXPECT_TRUE(font_file("serif-bi").empty());
}

TEST(Fonts, InstallingTwiceKeepsTheFonts) {
  ImFontAtlas atlas;
  install_fonts(atlas);
  const int configs = atlas.ConfigData.Size;
  ImFont* math = find_font_family(atlas, "math");
  ASSERT_NE(math, nullptr);
  install_fonts(atlas);
  EXPECT_EQ(atlas.ConfigData.Size, configs);
  EXPECT_EQ(find_font_family(atlas, "math"), math);
  EXPECT_EQ(atlas.Fonts.Size, 6);
}

TEST(Fonts, GlyphsFallBackThroughTheFamily) {
  const ImFontAtlas& atlas = vornik::testing::built_atlas();
  const ImFont* it = find_font_family(atlas, "math-it");
  const ImFont* up = find_font_family(atlas, "math");
  const ImFont* sans = find_font_family(atlas, "proportional");
  ASSERT_TRUE(it && up && sans);
  // The italic face has its own f; ℓ, ∮ and ☾ are in neither Serif face and come from Sans, in
  // the upright and the italic family alike. (Every baked character that Serif Italic lacks is
  // missing from Serif Book too, so the middle of the italic chain shows in no baked glyph.)
  // (DejaVu's italic shares the upright advances; the outlines differ.)
  const ImFontGlyph *fi = it->FindGlyphNoFallback('f'), *fu = up->FindGlyphNoFallback('f');
  EXPECT_TRUE(fi->X0 != fu->X0 || fi->X1 != fu->X1 || fi->Y1 != fu->Y1);
  for (ImWchar c : {ImWchar(U'ℓ'), ImWchar(U'∮'), ImWchar(U'☾')})
    for (const ImFont* serif : {up, it}) {
      ASSERT_NE(serif->FindGlyphNoFallback(c), nullptr);
      EXPECT_NEAR(serif->FindGlyphNoFallback(c)->AdvanceX / serif->FontSize,
                  sans->FindGlyphNoFallback(c)->AdvanceX / sans->FontSize, 0.01f);
    }
  // What DejaVu Sans Mono lacks (Ϗ) the monospace family takes from Sans.
  const ImFont* mono = find_font_family(atlas, "monospace");
  ASSERT_NE(mono->FindGlyphNoFallback(U'Ϗ'), nullptr);
  EXPECT_NEAR(mono->FindGlyphNoFallback(U'Ϗ')->AdvanceX, sans->FindGlyphNoFallback(U'Ϗ')->AdvanceX, 1e-3f);
  EXPECT_NE(mono->FindGlyphNoFallback('i')->AdvanceX, sans->FindGlyphNoFallback('i')->AdvanceX);
  // The interface's own marks are there.
  for (char32_t c : U"☀☾·—…↑↓•") {
    if (c) {
      EXPECT_NE(sans->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr) << static_cast<uint32_t>(c);
    }
  }
}

TEST(Fonts, MeasuredRunsAreInEmUnits) {
  const ImGuiTextMeasurer fonts(vornik::testing::built_atlas());
  // The em dash is one em wide and the ascender about 0.93 em (ImGui rounds it up at the baked
  // size): sizes are em sizes, not line heights.
  const TextRunRef m = fonts.layout_text("—", "math", 100.0f, 0xffffffffu);
  EXPECT_NEAR(m->width, 100.0f, 1.0f);
  ASSERT_TRUE(m->baseline.has_value());
  EXPECT_NEAR(*m->baseline, 95.0f, 2.5f);
  EXPECT_FALSE(fonts.layout_text("", "math", 100.0f, 0xffffffffu)->baseline.has_value());
  EXPECT_GT(fonts.layout_text("x", "prose", 20.0f, 0)->width, 0.0f);
}

TEST(Fonts, SlantedTextLeansRightAboveTheBaseline) {
  const ImFontAtlas& atlas = vornik::testing::built_atlas();
  const ImFont* sans = find_font_family(atlas, "proportional");
  ImDrawListSharedData shared;
  shared.Font = const_cast<ImFont*>(sans);
  shared.FontSize = sans->FontSize;
  shared.TexUvWhitePixel = atlas.TexUvWhitePixel;
  shared.ClipRectFullscreen = ImVec4(-1e4f, -1e4f, 1e4f, 1e4f);
  ImDrawList upright(&shared), slanted(&shared);
  for (ImDrawList* dl : {&upright, &slanted}) {
    dl->_ResetForNewFrame();
    dl->PushClipRectFullScreen();
    dl->PushTextureID(atlas.TexID);
  }
  upright.AddText(sans, 20.0f, ImVec2(0, 0), 0xffffffffu, "Il");
  add_slanted_text(slanted, *sans, 20.0f, ImVec2(0, 0), 0xffffffffu, "Il");
  ASSERT_EQ(upright.VtxBuffer.Size, slanted.VtxBuffer.Size);
  ASSERT_GT(upright.VtxBuffer.Size, 0);
  const float baseline = sans->Ascent * 20.0f / sans->FontSize;
  for (int i = 0; i < upright.VtxBuffer.Size; ++i) {
    const ImVec2 a = upright.VtxBuffer[i].pos, b = slanted.VtxBuffer[i].pos;
    EXPECT_EQ(a.y, b.y);
    EXPECT_NEAR(b.x - a.x, (baseline - a.y) * 0.21f, 1e-4f);
  }
}

namespace {
// Every glyph of every font: its codepoint, outline box, texture box and advance.
std::vector<float> glyph_table(const ImFontAtlas& atlas) {
  std::vector<float> t;
  for (const ImFont* font : atlas.Fonts) {
    t.push_back(font->FontSize);
    for (const ImFontGlyph& g : font->Glyphs)
      t.insert(t.end(), {static_cast<float>(g.Codepoint), g.X0, g.Y0, g.X1, g.Y1, g.U0, g.V0, g.U1, g.V1, g.AdvanceX});
  }
  return t;
}
}  // namespace

TEST(Fonts, TheInterfaceFamiliesAloneAndTheRestAddedLaterMakeTheAtlasOfAllAtOnce) {
  ImFontAtlas all;
  install_fonts(all);
  unsigned char* all_pixels = nullptr;
  int all_w = 0, all_h = 0;
  all.GetTexDataAsAlpha8(&all_pixels, &all_w, &all_h);

  ImFontAtlas grown;
  install_interface_fonts(grown);
  for (const char* family : {"monospace", "math", "math-it", "math-bf"})
    EXPECT_EQ(find_font_family(grown, family), nullptr) << family;
  std::vector<const ImFont*> interface;
  for (const char* family : {"proportional", "bold"}) {
    interface.push_back(find_font_family(grown, family));
    ASSERT_NE(interface.back(), nullptr) << family;
  }
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  grown.GetTexDataAsAlpha8(&pixels, &w, &h);
  EXPECT_LT(static_cast<int64_t>(w) * h, static_cast<int64_t>(all_w) * all_h);

  install_fonts(grown);
  grown.GetTexDataAsAlpha8(&pixels, &w, &h);
  // The interface's fonts stay where they were (the toolkit may hold them), and the atlas is the
  // one built at once: the same texture, the same glyphs at the same places.
  size_t i = 0;
  for (const char* family : {"proportional", "bold"}) EXPECT_EQ(find_font_family(grown, family), interface[i++]);
  ASSERT_EQ(grown.Fonts.Size, all.Fonts.Size);
  ASSERT_EQ(w, all_w);
  ASSERT_EQ(h, all_h);
  EXPECT_EQ(std::memcmp(pixels, all_pixels, static_cast<size_t>(w) * h), 0);
  EXPECT_EQ(glyph_table(grown), glyph_table(all));

  // Asking for the interface's families again keeps them all.
  install_interface_fonts(grown);
  EXPECT_EQ(grown.Fonts.Size, all.Fonts.Size);
  EXPECT_NE(find_font_family(grown, "math-bf"), nullptr);
}
