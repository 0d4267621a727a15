/*
 * Looks up the fonts of six families once, at construction, and measures each run of text with
 * them into a TextRun. The font pointers belong to the atlas, so a measurer must not outlive the
 * fonts it was built from.
 */
#include "math/imgui_measurer.h"

#include <imgui.h>

#include <cfloat>

#include "math/fonts.h"

namespace vornik {

namespace {
// Entry i names the font in fonts_[i]. "proportional" has to stay first, because font_of falls
// back to fonts_[0] for unknown or uninstalled families.
constexpr std::string_view kFontFamilies[] = {"proportional", "monospace", "bold", "math", "math-it", "math-bf"};
}

ImGuiTextMeasurer::ImGuiTextMeasurer(const ImFontAtlas& atlas) {
  for (size_t i = 0; i < fonts_.size(); ++i) fonts_[i] = find_font_family(atlas, kFontFamilies[i]);
}

const ImFont* ImGuiTextMeasurer::font_of(std::string_view family) const {
  if (family == "prose") family = "proportional";
  for (size_t i = 0; i < fonts_.size(); ++i)
    if (family == kFontFamilies[i] && fonts_[i]) return fonts_[i];
  return fonts_[0];
}

TextRunRef ImGuiTextMeasurer::layout_text(std::string_view text, std::string_view family, float size,
                                          Rgba colour) const {
  auto run = std::make_shared<TextRun>();
  run->text = std::string(text);
  run->colour = colour;
  const ImFont* font = font_of(family);
  if (!font || font->FontSize <= 0) return run;  // no fonts: an empty run
  const float px = font_pixel_size(*font, size);
  run->font = font;
  run->pixel_size = px;
  run->line_height = px;
  // FLT_MAX and a wrap width of 0 keep the run on one line; the end pointer is passed because a
  // string_view need not be null-terminated.
  run->width = font->CalcTextSizeA(px, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
  // ImGui draws a line with its baseline the font's ascent below the top.
  if (!text.empty()) run->baseline = font->Ascent * px / font->FontSize;
  return run;
}

}  // namespace vornik
