/*
 * Breaks text into lines greedily: wrap_lines cuts it into measured words, line_starts picks the
 * word that opens each line, and wrap_lines then slices the text between those words. The lines
 * returned are views into `text`, so its storage must outlive them.
 */
#include "ui/wrap.h"

namespace vornik::ui {

std::vector<size_t> line_starts(std::span<const WrapWord> words, float width) {
  return line_starts(words, width, width);
}

std::vector<size_t> line_starts(std::span<const WrapWord> words, float first_width, float width) {
  std::vector<size_t> starts;
  float x = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    const WrapWord& w = words[i];
    // A word wider than the limit still gets a line of its own. With width 10, gaps of 1 and three
    // words of width 4, x goes 4, 9, then 14 would overflow, so the third word opens a line.
    if (starts.empty() || w.new_line || x + w.gap + w.width > (starts.size() == 1 ? first_width : width)) {
      starts.push_back(i);
      x = w.width;
    } else {
      x += w.gap + w.width;
    }
  }
  return starts;
}

std::vector<std::string_view> wrap_lines(std::string_view text, float width,
                                         const std::function<float(std::string_view)>& measure) {
  // Most texts fit on their one line.
  if (text.find('\n') == std::string_view::npos && measure(text) <= width) return {text};
  // The words: runs between spaces and line breaks; an empty line is an empty word.
  struct Span {
    size_t begin, end;
  };
  std::vector<Span> spans;
  std::vector<WrapWord> words;
  size_t i = 0, previous_end = 0;
  bool new_line = false;
  while (true) {
    const size_t begin = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\n') ++i;
    // Further spaces in a run add no word; they widen the next word's gap, which is measured from
    // previous_end.
    if (i > begin || new_line || spans.empty()) {
      const bool first_of_line = spans.empty() || new_line;
      spans.push_back({begin, i});
      words.push_back({measure(text.substr(begin, i - begin)),
                       first_of_line ? 0.0f : measure(text.substr(previous_end, begin - previous_end)), new_line});
      previous_end = i;
      new_line = false;
    }
    if (i >= text.size()) break;
    if (text[i] == '\n') new_line = true;
    ++i;
  }
  std::vector<std::string_view> lines;
  const std::vector<size_t> starts = line_starts(words, width);
  for (size_t l = 0; l < starts.size(); ++l) {
    // The first word always opens a line, so starts[l + 1] is at least 1 and the subtraction
    // cannot wrap.
    const size_t last = (l + 1 < starts.size() ? starts[l + 1] : spans.size()) - 1;
    lines.push_back(text.substr(spans[starts[l]].begin, spans[last].end - spans[starts[l]].begin));
  }
  return lines;
}

}  // namespace vornik::ui
