#pragma once
// Where text breaks into lines: only at spaces and line breaks, so that a number, a symbol or a
// word always stands whole on one line. A word wider than a whole line has a line of its own, and
// whoever draws that line shrinks it to fit (fit_scale) or, when even the smallest scale is too
// wide, lets it scroll sideways.
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace vornik::ui {

// A word to be set on a line: its width, the width of the spaces before it (none at the start of
// a line), and whether a line break comes before it.
struct WrapWord {
  float width = 0;
  float gap = 0;
  bool new_line = false;
};

// The index of each line's first word. A word starts a line when a line break comes before it or
// when, after the words before it on its line, it would end beyond `width`; a line holds at least
// one word.
std::vector<size_t> line_starts(std::span<const WrapWord> words, float width);
// The same with a first line `first_width` wide (beside something else) and the others `width`.
std::vector<size_t> line_starts(std::span<const WrapWord> words, float first_width, float width);

// `text` as lines no wider than `width` where its words allow, broken only at spaces and line
// breaks (the spaces at a break belong to no line); `measure` gives a text's width. An empty text
// is one empty line.
std::vector<std::string_view> wrap_lines(std::string_view text, float width,
                                         const std::function<float(std::string_view)>& measure);

// The smallest scale a too wide line is drawn at; a line wider than its column even then scrolls
// sideways, whole.
inline constexpr float kSmallestTextScale = 0.7f;

// The scale at which a line `line_width` wide fits into `width` (1 when it fits as it is), but no
// smaller than kSmallestTextScale.
inline float fit_scale(float line_width, float width) {
  if (line_width <= width || line_width <= 0 || width <= 0) return 1.0f;
  return width / line_width > kSmallestTextScale ? width / line_width : kSmallestTextScale;
}

}  // namespace vornik::ui
