#pragma once
// The interface's small widget layer: what Dear ImGui lacks (styled labels at any size, frames
// and cards around content, links, wrapped rows, equal-width columns, a spinner, capped hover
// texts). User and document text is always drawn as plain text, never as a format string, and
// never read as a widget identifier.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/app.h"
#include "app/theme.h"

struct ImFont;

namespace vornik::ui {

struct TextStyle {
  const char* family = "proportional";  // "proportional", "monospace" or "bold"
  float size = TextStyles::body;
  std::optional<Colour> colour;  // none: the style's text colour
  bool italic = false;

  TextStyle() = default;
  TextStyle(const char* family_, float size_, std::optional<Colour> colour_ = std::nullopt, bool italic_ = false)
      : family(family_), size(size_), colour(colour_), italic(italic_) {}
};
inline TextStyle bold(float size, std::optional<Colour> colour = std::nullopt) { return {"bold", size, colour}; }
inline TextStyle small(std::optional<Colour> colour = std::nullopt) { return {"proportional", TextStyles::small, colour}; }
inline TextStyle body(std::optional<Colour> colour = std::nullopt) { return {"proportional", TextStyles::body, colour}; }

ImFont* font_of(const char* family);

// Makes `style` the current font, size and text colour until destroyed.
class ScopedText {
 public:
  explicit ScopedText(const TextStyle& style);
  ~ScopedText();
  ScopedText(const ScopedText&) = delete;
  ScopedText& operator=(const ScopedText&) = delete;

 private:
  float previous_scale_;
  bool coloured_;
};

// Vertical space of `h` points between the items above and below.
void space(float h);

// A label wrapped at the available width.
void label(std::string_view text, const TextStyle& style = {});
// A text in the current font, size and colour, wrapped at the available width as a label is.
void wrapped_here(std::string_view text);
// A label wrapped at the available width as `label` is, in at most `max_lines` lines: the words of
// a longer text that would follow are left out, and " …" after the last word kept says so.
void label_lines(std::string_view text, const TextStyle& style, size_t max_lines);
// The text that label_lines shows of `text` wrapped at `width`, measured by `measure`.
std::string first_lines(std::string_view text, size_t max_lines, float width,
                        const std::function<float(std::string_view)>& measure);
// A label on one line, not wrapped.
void label_line(std::string_view text, const TextStyle& style = {});
// The width of a one-line label.
float text_width(std::string_view text, const TextStyle& style = {});

// The text upper-cased (Unicode upper case) in bold at 11.5 points, in `colour`.
void section_heading(Colour colour, std::string_view text);
std::string upper_case(std::string_view text);

// A clickable text in `colour` (underlined while hovered); true when clicked. `id` tells links
// with equal texts apart.
bool link(std::string_view text, Colour colour, int id, const TextStyle& style = {});
// A full-width selectable line showing `text`; true when clicked. A text wider than the line ends
// in "…" where it is cut and shows whole in a hover text.
bool selectable_line(std::string_view text, bool selected, int id, const TextStyle& style = {});

// `text` when `measure` finds it no wider than `width`; else its longest start of whole words,
// without the white space before the cut, that fits with "…" after it; where not even its first
// word fits, its longest start cut between two characters (empty when not even "…" fits).
std::string fit_with_ellipsis(std::string_view text, float width, const std::function<float(std::string_view)>& measure);

// A hover text for the last item; very long texts are cut and wrapped.
void hover_text(std::string_view text);
inline constexpr size_t kHoverTextLimit = 2000;  // characters shown in a hover text
std::string cap_characters(std::string_view text, size_t max_chars);

// A turning arc as high as `size`; it asks for the next frame while shown.
void spinner(float size, Colour colour);

struct FrameStyle {
  std::optional<Colour> fill;
  std::optional<Colour> outline;  // 1 point
  float margin_left = 0, margin_right = 0, margin_top = 0, margin_bottom = 0;
  float radius = 0;
  std::optional<float> width;  // the frame's outer width; none: all the available width
};
// Content drawn between begin_frame and end_frame is framed; its width is the frame's width less
// the margins.
void begin_frame(const FrameStyle& style);
void end_frame();
// The card of the central panel: outline `border`, fill `surface`, margin 16, radius 10.
inline constexpr float kCardMargin = 16;
void begin_card(const Palette& p);
void end_card();

// Content drawn between begin_width and end_width is held to `width` from the cursor.
void begin_width(float width);
void end_width();

// Lays `n` equal-width columns side by side (spacing between them from the style) and calls
// draw(i) in each; the cursor then continues below the tallest.
void columns(int n, const std::function<void(int)>& draw);
// The width of each of `n` such columns in the available width.
float column_width(int n);
// The number of columns of width `column` that fit into `available`, held between 1 and 3.
int column_count(float available, float column);

// Content drawn between begin_sideways and end_sideways, `content` wide and `height` high, scrolls
// sideways in a strip as wide as `width` when it is wider than that: a value or a word too wide for
// its column shows whole. Each gives whether a strip was begun; end_sideways takes that.
bool begin_sideways(float content, float width, float height);
void end_sideways(bool began);

// Items placed left to right that continue on the next line when the next does not fit.
class WrappedRow {
 public:
  WrappedRow();
  // Call before an item of the given width.
  void next(float width);

 private:
  bool first_ = true;
  float right_;
};

struct ButtonStyle {
  std::optional<Colour> fill;
  std::optional<Colour> text_colour;
  bool bold = false;
  float min_width = 0, min_height = 26;
  bool enabled = true;
  float size = TextStyles::button;
};
bool button(const char* text, const ButtonStyle& style = {});

// Whether the frame's input holds a press of Enter, of the main keys or of the keypad.
bool enter_pressed();

// A single-line text field bound to `value` with a hint shown while it is empty.
bool text_field(const char* id, std::string& value, const char* hint, float width, float margin_x, float margin_y);

}  // namespace vornik::ui
