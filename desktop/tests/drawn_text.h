#pragma once
// What a window of the interface drew in the last frame, read back from its draw list as text:
// the probe through which the tests see what the user sees. A text clipped away (scrolled out of
// the window's view) draws no glyphs and so is absent.
#include <imgui.h>
#include <imgui_internal.h>

#include <map>
#include <string>
#include <string_view>

#include "py/codepoints.h"

namespace vornik::probe {

// The glyphs the window `name` drew in the last frame, in drawing order and without the white
// space (a space draws nothing); "|" wherever something other than a glyph was drawn between them.
inline std::string drawn_text(const char* name) {
  const ImGuiWindow* window = ImGui::FindWindowByName(name);
  if (!window || !window->WasActive) return {};
  std::map<std::pair<float, float>, const ImFontGlyph*> glyphs;
  for (const ImFont* font : ImGui::GetIO().Fonts->Fonts)
    for (const ImFontGlyph& g : font->Glyphs) glyphs.emplace(std::pair(g.U0, g.V0), &g);
  const ImVector<ImDrawVert>& v = window->DrawList->VtxBuffer;
  std::string text;
  for (int i = 0; i < v.Size;) {
    const auto it = glyphs.find(std::pair(v[i].uv.x, v[i].uv.y));
    if (it != glyphs.end() && i + 3 < v.Size && v[i + 2].uv.x == it->second->U1 && v[i + 2].uv.y == it->second->V1) {
      qz::utf8_append(text, it->second->Codepoint);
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
