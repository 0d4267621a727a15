#pragma once
// Laid-out pieces of a formula. A MathBox is a flat list of drawing items placed relative to one
// baseline: x grows to the right from the box's left edge, y grows downwards from the baseline, so
// a point above the baseline has a negative y. Every length is a multiple of the current font size.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vornik {

// 32-bit colour stored as the bytes red, green, blue, alpha (ImGui's IM_COL32 packing).
using Rgba = uint32_t;

// One unwrapped single-line run of text as the font system laid it out. Shared between the box
// that holds it and whoever draws it.
struct TextRun {
  std::string text;
  const void* font = nullptr;  // the font system's own font (an ImFont for the interface)
  float pixel_size = 0;        // the size handed to the font system when drawing
  Rgba colour = 0;
  float width = 0;             // width of the laid-out rectangle
  float line_height = 0;       // height of one line of the run
  std::optional<float> baseline;  // first glyph's baseline below the run's top; none without glyphs
};
using TextRunRef = std::shared_ptr<const TextRun>;

// The font system as the layout sees it: lays out one run of text in a font family at a size.
// The family is "prose" (the interface's proportional family) or a named family ("math",
// "math-it", "math-bf", "bold", "monospace").
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextRunRef layout_text(std::string_view text, std::string_view family, float size,
                                 Rgba colour) const = 0;
};

struct Point {
  float x = 0, y = 0;
};

struct TextItem {
  TextRunRef run;
  Point pos;  // the run's top-left corner
};
struct RectItem {
  Point min, max;
};
struct PolylineItem {
  std::vector<Point> points;
  float stroke = 0;
};
struct DotItem {
  Point centre;
  float radius = 0;
};
struct RingItem {
  Point centre;
  float radius = 0;
  float stroke = 0;
};
using MathItem = std::variant<TextItem, RectItem, PolylineItem, DotItem, RingItem>;

struct MathBox {
  std::vector<MathItem> items;  // in painting order
  float width = 0;
  float height = 0;  // above the baseline
  float depth = 0;   // below the baseline
  bool single_letter = false;  // the box of an italic one-character identifier

  static MathBox space(float w) {
    MathBox b;
    b.width = w;
    return b;
  }
};

struct MathStyle {
  float size = 0;
  float base_size = 0;  // the size the whole formula started with; never changed below the root
  bool display = false;

  // max(0.71 size, 0.5 base size): no script level goes below half the formula's size.
  float script_size() const;
  MathStyle script_style() const { return {script_size(), base_size, false}; }
  // Height of the math axis above the baseline, on which fractions and big symbols are centred.
  float axis() const { return 0.3f * size; }
};

struct MathContext {
  const TextMeasurer& fonts;
  Rgba colour = 0;        // every text run but prose
  Rgba prose_colour = 0;  // the running text of "t" nodes
};

// The larger/smaller of two lengths, ignoring a NaN operand.
float max_len(float a, float b);
float min_len(float a, float b);

// One run of text measured into a box: width and baseline from the font system, height and depth
// from the characters alone (tall letters and digits, descenders), so that every row of a formula
// sits on the same nominal lines whatever the font.
MathBox text_box(const TextMeasurer& fonts, std::string_view text, std::string_view family, float size,
                 Rgba colour);

// Puts the child's items into the parent shifted by (dx, dy) and raises the parent's height and
// depth to cover the child. The parent's width and single-letter flag stay as they were.
void place_box(MathBox& parent, MathBox child, float dx, float dy);
// Places the child at the pen (the parent's width) on the baseline and advances the pen past it.
void append_box(MathBox& parent, MathBox child);
void append_space(MathBox& parent, float w);

}  // namespace vornik
