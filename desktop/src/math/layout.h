#pragma once
// The typesetter: a checked formula tree in, a MathBox out. layout_math dispatches on the node's
// tag; the compound layouts lay their parts out by calling it again with changed styles.
#include <array>
#include <string_view>

#include "math/formula_node.h"
#include "math/math_box.h"

namespace vornik {

// Total: a value that is no node, or an unknown tag, gives the empty box.
MathBox layout_math(const MathContext& ctx, const qz::json::Value& node, const MathStyle& style);
// The items of a "g" node side by side, with operator and function-word spacing.
MathBox layout_row(const MathContext& ctx, const std::vector<qz::json::Value>& items, const MathStyle& style);

// Fences around an already laid-out body; a body taller than a line gets grown fences.
MathBox layout_fenced(const TextMeasurer& fonts, Rgba colour, std::string_view open, std::string_view close,
                      MathBox body, float s);
// A delimiter drawn as strokes reaching `top` above and `bottom` below the baseline; a text that
// has no drawn shape is its plain glyph.
MathBox grown_delimiter(const TextMeasurer& fonts, Rgba colour, std::string_view text, float top, float bottom,
                        float s);
std::array<Point, 17> paren_outline(float y0, float y1, float w, bool closing);

// lower/upper: null pointer or JSON null for an absent limit.
MathBox layout_big_operator(const MathContext& ctx, std::string_view op, const qz::json::Value* lower,
                            const qz::json::Value* upper, const MathStyle& style);
MathBox layout_accent(const MathContext& ctx, std::string_view name, const qz::json::Value& body,
                      const MathStyle& style);
MathBox layout_matrix(const MathContext& ctx, const qz::json::Value& rows, std::string_view open,
                      std::string_view close, std::string_view align, float s, float b);

MathBox layout_fraction(const MathContext& ctx, const qz::json::Value& num, const qz::json::Value& den, bool bar,
                        const MathStyle& style);
MathBox layout_root(const MathContext& ctx, const qz::json::Value& radicand, const qz::json::Value* index,
                    const MathStyle& style);
MathBox layout_scripts(const MathContext& ctx, const qz::json::Value& base, const qz::json::Value* sub,
                       const qz::json::Value* sup, const MathStyle& style);
// The row node ["g", items].
qz::json::Value group_node(std::vector<qz::json::Value> items);

}  // namespace vornik
