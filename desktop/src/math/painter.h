#pragma once
// Painting a laid-out formula into the interface's draw list.
#include <vector>

#include "math/math_box.h"

struct ImDrawList;

namespace vornik {

// Paints the items at the pen (origin x, baseline y), later items over earlier ones: text in its
// own colour, shapes in `colour`. Clipping is the draw list's current clip rectangle.
void paint_math_box(ImDrawList& painter, float x, float baseline_y, const std::vector<MathItem>& items, Rgba colour);

}  // namespace vornik
