#pragma once
// The program's look: the toolkit style of each theme, the text styles and the spacing.
#include <optional>
#include <string>

struct ImGuiStyle;

namespace vornik {

// Point sizes of the text styles, the same in both themes.
struct TextStyles {
  static constexpr float heading = 22, body = 14.5f, button = 14, small = 12, monospace = 14;
};

// The theme chosen at start: "dark" or "light" exactly, else the system's preference.
bool choose_theme(const std::optional<std::string>& option, bool system_dark);
// The desktop's light or dark preference where the session offers one (the settings portal),
// else dark, the toolkit's own fallback. GIO is loaded for it on the first call, so that a start
// with a named theme never loads it.
bool system_prefers_dark();

// Fills the toolkit's style with the chosen theme's visuals, text styles and spacing.
void apply_theme(bool dark);
// The text styles and spacing of both themes.
void apply_text_styles(ImGuiStyle& style);

// Outlines and text colours of widgets by state, which Dear ImGui keeps one of: the widget layer
// draws them over its buttons and text fields.
struct WidgetStates {
  unsigned hovered_outline, active_outline, hovered_text, active_text, focused_outline;
};
const WidgetStates& widget_states();

// The selection fill: the accent with every channel, alpha included, scaled and rounded half up
// (premultiplied RGBA), as the straight-alpha colour Dear ImGui blends with.
struct Premultiplied {
  unsigned r, g, b, a;
};
Premultiplied scaled_accent(bool dark, float factor);
unsigned straight_colour(Premultiplied p);

}  // namespace vornik
