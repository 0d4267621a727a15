#pragma once
// What a window of the interface drew in the last frame, read back from its draw list as text:
// the probe through which the tests see what the user sees. A text clipped away (scrolled out of
// the window's view) draws no glyphs and so is absent.
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "py/codepoints.h"

namespace vornik::probe {

// The glyphs of the current context's fonts by the top-left corner (U0, V0) of their place in the
// font texture, the first font's glyph where two share one: how a read-back tells a glyph's quad
// from the rest of a window's vertices. The fonts hold thousands of glyphs and a test reads back
// every few frames, so the lookup is kept and built again only when the glyphs it was built from
// change (a new context, the fonts built again); checking that they did not is one comparison of
// their memory.
class AtlasGlyphs {
 public:
  // The glyph whose place in the texture starts at (u, v); null for none.
  const ImFontGlyph* at(float u, float v) const {
    const std::pair key(u, v);
    const auto it = std::lower_bound(order_.begin(), order_.end(), key,
                                     [this](uint32_t i, const std::pair<float, float>& k) { return corner(i) < k; });
    if (it == order_.end() || key < corner(*it)) return nullptr;
    return &glyphs_[*it];
  }

  // Brought up to the fonts of `atlas`.
  void refresh(const ImFontAtlas& atlas) {
    if (holds(atlas)) return;
    glyphs_.clear();
    for (const ImFont* font : atlas.Fonts) glyphs_.insert(glyphs_.end(), font->Glyphs.begin(), font->Glyphs.end());
    order_.resize(glyphs_.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // Stable: of the glyphs at one corner, the one met first stays first.
    std::stable_sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) { return corner(a) < corner(b); });
  }

 private:
  std::pair<float, float> corner(uint32_t i) const { return {glyphs_[i].U0, glyphs_[i].V0}; }
  // Whether the kept glyphs are the atlas's, font after font.
  bool holds(const ImFontAtlas& atlas) const {
    size_t at = 0;
    for (const ImFont* font : atlas.Fonts) {
      const size_t n = static_cast<size_t>(font->Glyphs.Size);
      if (at + n > glyphs_.size() || (n > 0 && std::memcmp(font->Glyphs.Data, glyphs_.data() + at, n * sizeof(ImFontGlyph)) != 0))
        return false;
      at += n;
    }
    return at == glyphs_.size();
  }

  std::vector<ImFontGlyph> glyphs_;
  std::vector<uint32_t> order_;  // indices into glyphs_, by corner
};

// The lookup of the current context's glyphs; valid until the next call.
inline const AtlasGlyphs& atlas_glyphs() {
  static AtlasGlyphs kept;
  kept.refresh(*ImGui::GetIO().Fonts);
  return kept;
}

// The glyphs the window `name` drew in the last frame, in drawing order and without the white
// space (a space draws nothing); "|" wherever something other than a glyph was drawn between them.
inline std::string drawn_text(const char* name) {
  const ImGuiWindow* window = ImGui::FindWindowByName(name);
  if (!window || !window->WasActive) return {};
  const AtlasGlyphs& glyphs = atlas_glyphs();
  const ImVector<ImDrawVert>& v = window->DrawList->VtxBuffer;
  std::string text;
  for (int i = 0; i < v.Size;) {
    const ImFontGlyph* g = glyphs.at(v[i].uv.x, v[i].uv.y);
    if (g && i + 3 < v.Size && v[i + 2].uv.x == g->U1 && v[i + 2].uv.y == g->V1) {
      qz::utf8_append(text, g->Codepoint);
      i += 4;
    } else {
      if (!text.empty() && text.back() != '|') text += '|';
      ++i;
    }
  }
  return text;
}

// A text as drawn_text gives it.
inline std::string without_spaces(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '\n' && c != '\t') out += c;
  return out;
}

}  // namespace vornik::probe
