#pragma once
// What a window of the interface drew in the last frame, read back from its draw list as text:
// the probe through which the tests see what the user sees. A text clipped away (scrolled out of
// the window's view) draws no glyphs and so is absent.
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <utility>
#include <vector>
#include <string>
#include <string_view>

#include "py/codepoints.h"

namespace vornik::probe {

// The glyph whose top left corner lies at (u, v) in the font atlas, as a drawn glyph's first
// vertex carries it (the first font's where two share a corner), or null. The index is built once
// and kept while the current fonts hold the same glyphs at the same places: every test's context
// bakes the same atlas, and a probe looks glyphs up many times a frame.
inline const ImFontGlyph* glyph_at(float u, float v) {
  struct Entry {
    float u, v;
    ImFontGlyph glyph;
  };
  static std::vector<ImFontGlyph> built_from;  // the fonts' glyphs, font by font, as last indexed
  static std::vector<Entry> index;             // by (u, v), the first font's first
  const auto same = [](const ImFontGlyph& a, const ImFontGlyph& b) {
    return a.Codepoint == b.Codepoint && a.U0 == b.U0 && a.V0 == b.V0 && a.U1 == b.U1 && a.V1 == b.V1 &&
           a.X0 == b.X0 && a.Y0 == b.Y0 && a.X1 == b.X1 && a.Y1 == b.Y1;
  };
  size_t k = 0;
  bool current = true;
  for (const ImFont* font : ImGui::GetIO().Fonts->Fonts)
    for (const ImFontGlyph& g : font->Glyphs) current = current && k < built_from.size() && same(built_from[k++], g);
  if (!current || k != built_from.size()) {
    built_from.clear();
    index.clear();
    for (const ImFont* font : ImGui::GetIO().Fonts->Fonts)
      for (const ImFontGlyph& g : font->Glyphs) {
        built_from.push_back(g);
        index.push_back({g.U0, g.V0, g});
      }
    std::stable_sort(index.begin(), index.end(),
                     [](const Entry& a, const Entry& b) { return std::pair(a.u, a.v) < std::pair(b.u, b.v); });
  }
  const auto it = std::lower_bound(index.begin(), index.end(), std::pair(u, v),
                                   [](const Entry& e, const std::pair<float, float>& at) { return std::pair(e.u, e.v) < at; });
  return it != index.end() && !(std::pair(u, v) < std::pair(it->u, it->v)) ? &it->glyph : nullptr;
}

// The glyphs the window `name` drew in the last frame, in drawing order and without the white
// space (a space draws nothing); "|" wherever something other than a glyph was drawn between them.
inline std::string drawn_text(const char* name) {
  const ImGuiWindow* window = ImGui::FindWindowByName(name);
  if (!window || !window->WasActive) return {};
  const ImVector<ImDrawVert>& v = window->DrawList->VtxBuffer;
  std::string text;
  for (int i = 0; i < v.Size;) {
    const ImFontGlyph* g = glyph_at(v[i].uv.x, v[i].uv.y);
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
