/*
 * Measures text into boxes and merges boxes into larger ones. text_box makes the leaves; place_box
 * moves a child's items into its parent, and append_box does so at the pen, which is the parent's
 * width. Nothing stays nested: items are shifted again at each level, so their coordinates are
 * always relative to the box that holds them.
 */
#include "math/math_box.h"

#include <cmath>

#include "math/unicode_text.h"

namespace vornik {

// With size and base 10, successive levels give 7.1, then about 5.04, then 5, where the floor
// takes over from 3.55.
float MathStyle::script_size() const { return max_len(0.71f * size, 0.5f * base_size); }

float max_len(float a, float b) { return std::fmax(a, b); }
float min_len(float a, float b) { return std::fmin(a, b); }

namespace {

// Characters that reach the cap height (besides upper-case letters and digits), the Greek
// small letters with ascenders among them, and characters that reach below the baseline.
constexpr std::u32string_view kTall = U"bdfhklt()[]{}|/∑∏∫√‖⌊⌋⌈⌉ℓ∂βδζθλξ";
// Brackets, "|", "/" and "∫" are in both lists because they extend both ways.
constexpr std::u32string_view kDescending = U"gjpqyβγζημξρφχψ()[]{}|/,;∫⌊⌋";

bool has_tall_char(std::string_view text) {
  Utf8Chars it(text);
  for (char32_t c; it.next(c);)
    if (is_uppercase(c) || (c >= U'0' && c <= U'9') || kTall.find(c) != std::u32string_view::npos)
      return true;
  return false;
}

void shift(Point& p, float dx, float dy) {
  p.x += dx;
  p.y += dy;
}

void shift(MathItem& item, float dx, float dy) {
  std::visit(
      [&](auto& it) {
        using T = std::decay_t<decltype(it)>;
        // Only positions move; radii and strokes are unaffected. Dots and rings share the last
        // branch, so a new item type without a `centre` needs a branch of its own.
        if constexpr (std::is_same_v<T, TextItem>) shift(it.pos, dx, dy);
        else if constexpr (std::is_same_v<T, RectItem>) shift(it.min, dx, dy), shift(it.max, dx, dy);
        else if constexpr (std::is_same_v<T, PolylineItem>) for (Point& p : it.points) shift(p, dx, dy);
        else shift(it.centre, dx, dy);
      },
      item);
}

}  // namespace

MathBox text_box(const TextMeasurer& fonts, std::string_view text, std::string_view family, float size,
                 Rgba colour) {
  TextRunRef run = fonts.layout_text(text, family, size, colour);
  MathBox box;
  box.width = run->width;
  // A run without glyphs has no baseline, hence the estimate from the size.
  const float b = run->baseline.value_or(0.93f * size);
  // At size 10, "x" is 5.4 high and 0.2 deep, "A" 7.4 high, and "g" 2.2 deep.
  box.height = (has_tall_char(text) ? 0.74f : 0.54f) * size;
  box.depth = (contains_any(text, kDescending) ? 0.22f : 0.02f) * size;
  box.items.push_back(TextItem{std::move(run), {0, -b}});
  return box;
}

// Since y grows downwards, a negative dy raises the child: height 5 and depth 1 placed at dy = -4
// reach 9 above the baseline and -3 below, which leaves a parent depth of 0 unchanged.
void place_box(MathBox& parent, MathBox child, float dx, float dy) {
  parent.items.reserve(parent.items.size() + child.items.size());
  for (MathItem& item : child.items) {
    shift(item, dx, dy);
    parent.items.push_back(std::move(item));
  }
  parent.height = max_len(parent.height, child.height - dy);
  parent.depth = max_len(parent.depth, child.depth + dy);
}

// place_box does not touch the parent's width, so the pen is advanced here; a negative child width
// moves it back.
void append_box(MathBox& parent, MathBox child) {
  const float pen = parent.width;
  const float w = child.width;
  place_box(parent, std::move(child), pen, 0);
  parent.width = pen + w;
}

void append_space(MathBox& parent, float w) { append_box(parent, MathBox::space(w)); }

}  // namespace vornik
