#pragma once
// Drawing a capability's formula and its conditions into the interface, and the self-test's probe.
// The formula is typeset from its tree when the tree passes the check, broken into lines at its
// wide spaces and shrunk when it is too wide; otherwise its styled text runs are shown.
#include <span>
#include <string>
#include <vector>

#include "common/result.h"
#include "json/json.h"
#include "math/eq_run.h"
#include "math/math_box.h"

struct ImFontAtlas;

namespace vornik {

inline constexpr float kFormulaSize = 21.0f;
inline constexpr float kConditionSize = 15.5f;

// layout_math of a tree at a size (size and base size equal), both colours the same.
MathBox layout_formula(const TextMeasurer& fonts, Rgba colour, const qz::json::Value& tree, float size,
                       bool display);
// The same through the interface's fonts, in display style. The atlas must be built.
MathBox layout_with_fonts(const ImFontAtlas& fonts, Rgba colour, const qz::json::Value& tree, float size);

// The lines of a checked formula tree fitted to `avail` (at least 80): one line when it fits,
// otherwise pieces cut at the root row's wide spaces, packed into lines, each line shrunk to fit
// down to 0.7 of the formula size.
std::vector<MathBox> formula_lines(const TextMeasurer& fonts, Rgba colour, const qz::json::Value& tree,
                                   float avail);
// A checked condition tree at the condition size, shrunk to fit `avail` (at least 80) down to 0.75.
MathBox condition_box(const TextMeasurer& fonts, Rgba colour, const qz::json::Value& tree, float avail);

// The text runs of a formula laid out left to right, wrapped at spaces to `wrap_width`: plain runs
// at 20, superscripts at 13.2 on the top of the line, subscripts at 13.2 on its bottom. The items
// are placed from the block's top-left corner (y downwards from the top); height is the block's.
MathBox layout_eq_runs(const TextMeasurer& fonts, std::span<const EqRun> runs, Rgba colour, float wrap_width);

// Draws the formula block's contents: the tree when present and accepted, else the runs.
void draw_formula(const qz::json::Value* math, std::span<const EqRun> eq, Rgba formula_colour);
// One condition: a bullet, then its accepted tree typeset, or its text (a condition that is not a
// JSON string shows as its JSON text).
void draw_condition(Rgba formula_colour, Rgba bullet_colour, const qz::json::Value* tree,
                    const qz::json::Value& condition);

struct BoxSize {
  float width = 0, height = 0, depth = 0;
};
// The self-test's probe: checks the tree and lays it out in display style without drawing it.
qz::Result<BoxSize, std::string> typeset_check(const TextMeasurer& fonts, const qz::json::Value& tree, float size);

}  // namespace vornik
