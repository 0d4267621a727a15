/*
 * Turns a light or dark choice into Dear ImGui's global style, plus a set of per-state outline and
 * text colours kept beside it. apply_theme does the work: it sets the default font and its scale,
 * loads the toolkit's stock colours, overrides them from the palette and fixed greys, then sets
 * shapes and spacing. It writes to the current ImGui context, so one must exist before the call.
 * widget_states reads what the last apply_theme stored.
 */
#include "app/theme.h"

#include <imgui.h>

#include <cmath>

#include "app/app.h"
#include "math/fonts.h"

namespace vornik {

namespace {

// Takes 0xRRGGBB, red in the high byte, unlike a packed Colour, whose red is read from the low
// byte in scaled_accent. Each byte is divided by 255, so 0x3c becomes 60 / 255, about 0.235.
ImVec4 col(unsigned hex, float alpha = 1.0f) {
  return ImVec4((hex >> 16 & 0xff) / 255.0f, (hex >> 8 & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha);
}
ImVec4 col32(Colour c) { return ImGui::ColorConvertU32ToFloat4(c); }

// All zero until apply_theme first runs; callers of widget_states hold a reference, so a later
// theme change shows through it.
WidgetStates g_states{};

}  // namespace

const WidgetStates& widget_states() { return g_states; }

bool choose_theme(const std::optional<std::string>& option, bool system_dark) {
  if (option && *option == "dark") return true;
  if (option && *option == "light") return false;
  return system_dark;
}

Premultiplied scaled_accent(bool dark, float factor) {
  const Colour a = make_palette(dark).accent;
  // Adding a half before the floor rounds half up: 100 at 0.45 gives 45, and 255 gives 114.75, so
  // 115.
  auto scale = [&](unsigned c) { return static_cast<unsigned>(std::floor(c * factor + 0.5f)); };
  return {scale(a & 0xff), scale(a >> 8 & 0xff), scale(a >> 16 & 0xff), scale(a >> 24 & 0xff)};
}

unsigned straight_colour(Premultiplied p) {
  // Zero alpha would divide by zero below.
  if (p.a == 0) return 0;
  // Undoes the premultiplication: 45 under alpha 115 gives 99.8, so 100. The cap keeps a channel
  // larger than its alpha from spilling into its neighbour when packed.
  auto un = [&](unsigned c) { return std::min(255u, static_cast<unsigned>(std::floor(c * 255.0 / p.a + 0.5))); };
  return IM_COL32(un(p.r), un(p.g), un(p.b), p.a);
}

void apply_text_styles(ImGuiStyle& style) {
  style.ItemSpacing = ImVec2(8, 7);
  style.FramePadding = ImVec2(10, 5);
  style.ItemInnerSpacing = ImVec2(8, 4);
}

void apply_theme(bool dark) {
  ImGuiStyle& style = ImGui::GetStyle();
  ImGuiIO& io = ImGui::GetIO();
  // The body text style is the windows' own font size; other styles scale from the same faces.
  if (ImFont* body = find_font_family(*io.Fonts, "proportional")) {
    io.FontDefault = body;
    // Before the atlas is built the font's size is its configured one.
    const float size = body->FontSize > 0 ? body->FontSize : body->ConfigData ? body->ConfigData->SizePixels : 0;
    // A face configured at 29 pixels would be scaled by 14.5 / 29 = 0.5. With no known size the
    // scale stays as it was.
    if (size > 0) io.FontGlobalScale = TextStyles::body / size;
  }
  const Palette p = make_palette(dark);
  ImVec4* c = style.Colors;
  // Fills the whole colour table, so it has to come before the overrides; entries not assigned
  // below keep these stock colours.
  if (dark) ImGui::StyleColorsDark(&style); else ImGui::StyleColorsLight(&style);
  c[ImGuiCol_Text] = col32(p.text);
  c[ImGuiCol_TextDisabled] = col32(p.muted);
  c[ImGuiCol_WindowBg] = col32(p.surface);
  c[ImGuiCol_ChildBg] = ImVec4(0, 0, 0, 0);
  c[ImGuiCol_PopupBg] = col32(p.surface);
  c[ImGuiCol_Border] = col32(p.border);
  c[ImGuiCol_BorderShadow] = ImVec4(0, 0, 0, 0);
  c[ImGuiCol_FrameBg] = col32(p.input);
  c[ImGuiCol_FrameBgHovered] = col32(p.input);
  c[ImGuiCol_FrameBgActive] = col32(p.input);
  c[ImGuiCol_Button] = dark ? col(0x3c3c3c) : col(0xe6e6e6);
  c[ImGuiCol_ButtonHovered] = dark ? col(0x464646) : col(0xdcdcdc);
  c[ImGuiCol_ButtonActive] = dark ? col(0x373737) : col(0xa5a5a5);
  // The accent is scaled as premultiplied colour, then converted because the style table holds
  // straight alpha.
  const ImVec4 selection = ImGui::ColorConvertU32ToFloat4(straight_colour(scaled_accent(dark, dark ? 0.45f : 0.25f)));
  c[ImGuiCol_Header] = selection;
  c[ImGuiCol_HeaderHovered] = dark ? col(0x464646) : col(0xdcdcdc);
  c[ImGuiCol_HeaderActive] = dark ? col(0x373737) : col(0xa5a5a5);
  c[ImGuiCol_TextSelectedBg] = selection;
  c[ImGuiCol_Separator] = col32(p.border);
  c[ImGuiCol_SeparatorHovered] = col32(p.accent);
  c[ImGuiCol_SeparatorActive] = col32(p.accent);
  c[ImGuiCol_TitleBg] = col32(p.surface);
  c[ImGuiCol_TitleBgActive] = col32(p.surface);
  c[ImGuiCol_TitleBgCollapsed] = col32(p.surface);
  c[ImGuiCol_ScrollbarBg] = ImVec4(0, 0, 0, 0);
  c[ImGuiCol_TableRowBgAlt] = col32(p.panel);
  c[ImGuiCol_NavHighlight] = col32(p.accent);
  c[ImGuiCol_CheckMark] = col32(p.accent);
  c[ImGuiCol_ResizeGrip] = ImVec4(0, 0, 0, 0);
  auto u32 = [](unsigned hex) { return ImGui::ColorConvertFloat4ToU32(col(hex)); };
  g_states = dark ? WidgetStates{u32(0x969696), u32(0xffffff), u32(0xf0f0f0), u32(0xffffff), p.accent}
                  : WidgetStates{u32(0x696969), u32(0x000000), u32(0x000000), u32(0x000000), p.accent};
  style.WindowRounding = 10;
  style.ChildRounding = 2;
  style.FrameRounding = 6;
  style.PopupRounding = 6;
  style.GrabRounding = 6;
  style.ScrollbarRounding = 6;
  style.TabRounding = 6;
  style.WindowBorderSize = 1;
  style.FrameBorderSize = 1;
  style.PopupBorderSize = 1;
  style.WindowMinSize = ImVec2(32, 32);
  style.WindowTitleAlign = ImVec2(0.0f, 0.5f);
  apply_text_styles(style);
}

}  // namespace vornik
