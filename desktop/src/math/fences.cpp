// Fences around a body, and delimiters drawn as strokes to a body's full height.
#include <cmath>
#include <numbers>

#include "math/layout.h"

namespace vornik {

// Measures the body before moving it into the row, then sets fence, gap, body, gap, fence from
// left to right. At s = 20 a body over 23 in total height gets stroked fences; a lower one gets
// the fence as ordinary text.
MathBox layout_fenced(const TextMeasurer& fonts, Rgba colour, std::string_view open, std::string_view close,
                      MathBox body, float s) {
  const bool tall = body.height + body.depth > 1.15f * s;
  // These minimums keep a fence at least as tall as a line of text, even when the body reaches far
  // to only one side of the baseline.
  const float top = max_len(body.height, 0.74f * s);
  const float bottom = max_len(body.depth, 0.22f * s);
  auto fence = [&](std::string_view text) {
    // An empty fence text leaves a sliver of space, so a body can be fenced on one side only.
    if (text.empty()) return MathBox::space(0.05f * s);
    if (tall) return grown_delimiter(fonts, colour, text, top + 0.08f * s, bottom + 0.08f * s, s);
    return text_box(fonts, text, "math", s, colour);
  };
  MathBox open_box = fence(open);
  MathBox close_box = fence(close);
  const float gap = tall ? 0.10f * s : 0.04f * s;

  MathBox group;
  append_box(group, std::move(open_box));
  append_space(group, gap);
  append_box(group, std::move(body));
  append_space(group, gap);
  append_box(group, std::move(close_box));
  return group;
}

// Samples half a sine wave from y0 to y1: an opening parenthesis starts at 0.7w, bows left to
// 0.25w at mid-height and returns; a closing one is its mirror image, 0.3w to 0.75w.
std::array<Point, 17> paren_outline(float y0, float y1, float w, bool closing) {
  std::array<Point, 17> points;
  for (int k = 0; k <= 16; ++k) {
    const float t = static_cast<float>(k) / 16.0f;
    const float h = 0.45f * w * std::sin(std::numbers::pi_v<float> * t);
    points[static_cast<size_t>(k)] = {closing ? 0.3f * w + h : 0.7f * w - h, y0 + t * (y1 - y0)};
  }
  return points;
}

namespace {

// Eases from 0 to 1 with a flat slope at both ends, so the brace's bends join its straight parts
// without a corner. The input must lie in 0 to 1, as nothing clamps it here.
float smoothstep(float v) { return v * v * (3.0f - 2.0f * v); }

// The brace's profile: p (in widths) at 49 heights from the top end to the bottom end; straight at
// 0.45 between a bend out to 0.82 at the ends and a point in to 0.08 at the middle.
std::vector<Point> brace_outline(float top, float bottom, float w, bool closing) {
  const float H = top + bottom;
  // Middle of the brace with y downwards from the baseline: top 30 and bottom 10 span -30 to 10,
  // so the middle is -10.
  const float ym = (bottom - top) / 2.0f;
  std::vector<Point> points;
  points.reserve(49);
  for (int k = 0; k <= 48; ++k) {
    const float y = (static_cast<float>(k) / 48.0f) * H - top;
    // Distance from the middle, 0 there and 1 at either end; the cap keeps rounding from pushing
    // it past 1.
    const float u = min_len(std::fabs(y - ym) / (H / 2.0f), 1.0f);
    float p = 0.45f;
    if (u > 0.82f) p = 0.45f + 0.37f * smoothstep((u - 0.82f) / 0.18f);
    else if (u < 0.18f) p = 0.45f - 0.37f * smoothstep((0.18f - u) / 0.18f);
    points.push_back({(closing ? 1.0f - p : p) * w, y});
  }
  return points;
}

}  // namespace

// Strokes the delimiter from top above the baseline to bottom below it, in a box 0.45s wide
// whatever its height. A text with no stroked shape falls back to its glyph at size s, which does
// not grow to the asked height.
MathBox grown_delimiter(const TextMeasurer& fonts, Rgba colour, std::string_view text, float top, float bottom,
                        float s) {
  const float w = 0.45f * s;
  // The stroke thickness follows the size but stops at 1.3, so small formulas keep visible fences:
  // s = 20 gives 1.5, s = 10 gives 1.3.
  const float t = max_len(0.075f * s, 1.3f);
  // Item coordinates have y growing downwards from the baseline, so the upper end is negative,
  // while the box's height and depth below are both given as positive lengths.
  const float y0 = -top, y1 = bottom, ym = (bottom - top) / 2.0f;
  auto line = [&](std::initializer_list<Point> pts) { return PolylineItem{std::vector<Point>(pts), t}; };

  std::vector<MathItem> shapes;
  if (text == "(" || text == ")") {
    const auto pts = paren_outline(y0, y1, w, text == ")");
    shapes.push_back(PolylineItem{std::vector<Point>(pts.begin(), pts.end()), t});
  } else if (text == "[") {
    shapes.push_back(line({{0.8f * w, y0}, {0.35f * w, y0}, {0.35f * w, y1}, {0.8f * w, y1}}));
  } else if (text == "]") {
    shapes.push_back(line({{0.2f * w, y0}, {0.65f * w, y0}, {0.65f * w, y1}, {0.2f * w, y1}}));
  } else if (text == "⌈") {
    shapes.push_back(line({{0.8f * w, y0}, {0.35f * w, y0}, {0.35f * w, y1}}));
  } else if (text == "⌊") {
    shapes.push_back(line({{0.35f * w, y0}, {0.35f * w, y1}, {0.8f * w, y1}}));
  } else if (text == "⌉") {
    shapes.push_back(line({{0.2f * w, y0}, {0.65f * w, y0}, {0.65f * w, y1}}));
  } else if (text == "⌋") {
    shapes.push_back(line({{0.65f * w, y0}, {0.65f * w, y1}, {0.2f * w, y1}}));
  } else if (text == "|") {
    shapes.push_back(line({{0.5f * w, y0}, {0.5f * w, y1}}));
  } else if (text == "‖") {
    shapes.push_back(line({{0.35f * w, y0}, {0.35f * w, y1}}));
    shapes.push_back(line({{0.65f * w, y0}, {0.65f * w, y1}}));
  } else if (text == "⟨") {
    shapes.push_back(line({{0.8f * w, y0}, {0.25f * w, ym}, {0.8f * w, y1}}));
  } else if (text == "⟩") {
    shapes.push_back(line({{0.2f * w, y0}, {0.75f * w, ym}, {0.2f * w, y1}}));
  } else if (text == "{" || text == "}") {
    shapes.push_back(PolylineItem{brace_outline(top, bottom, w, text == "}"), t});
  } else {
    return text_box(fonts, text, "math", s, colour);
  }
  MathBox box;
  box.items = std::move(shapes);
  box.width = w;
  box.height = top;
  box.depth = bottom;
  return box;
}

}  // namespace vornik
