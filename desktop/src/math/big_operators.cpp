// Big operators with their limits, and accents over a body.
#include <cmath>
#include <numbers>

#include "math/layout.h"
#include "math/unicode_text.h"

namespace vornik {

using qz::json::Value;

namespace {

// Integral signs get their own scale and extent, and keep their limits at the side even in display
// style.
bool is_integral(std::string_view op) { return op == "∫" || op == "∬" || op == "∭" || op == "∮" || op == "∯"; }

// The operator symbol enlarged and shifted so that its nominal extent is centred on the math axis;
// the box's height and depth are that nominal extent, not the glyph's measured one.
MathBox operator_symbol(const MathContext& ctx, std::string_view op, bool integral, const MathStyle& style) {
  const float s = style.size;
  const float f = style.display ? (integral ? 1.75f : 1.45f) : (integral ? 1.25f : 1.10f);
  MathBox glyph = text_box(ctx.fonts, op, "math", f * s, ctx.colour);
  const float H = (integral ? 0.93f : 0.77f) * f * s;
  const float D = (integral ? 0.26f : 0.25f) * f * s;
  // How far the symbol moves down so that its middle lies on the axis. With H = 11, D = 4 and an
  // axis of 2.5, c is 1: the height becomes 10 and the depth 5, whose middle is 2.5 above the
  // baseline.
  const float c = (H - D) / 2.0f - style.axis();
  MathBox box;
  const float w = glyph.width;
  place_box(box, std::move(glyph), 0, c);
  box.width = w;
  box.height = H - c;
  box.depth = D + c;
  return box;
}

}  // namespace

MathBox layout_big_operator(const MathContext& ctx, std::string_view op, const Value* lower, const Value* upper,
                            const MathStyle& style) {
  const float s = style.size;
  const MathStyle script = style.script_style();
  // A null pointer and a JSON null both mean that the limit is absent.
  const bool has_lo = lower && !lower->is_null(), has_up = upper && !upper->is_null();
  MathBox lo = has_lo ? layout_math(ctx, *lower, script) : MathBox{};
  MathBox up = has_up ? layout_math(ctx, *upper, script) : MathBox{};

  // An operator of several characters, such as "lim", is set as text at normal size on the
  // baseline, and takes its limits above and below in either style.
  const bool word = scalar_count(op) > 1;
  const bool integral = is_integral(op);
  MathBox o = word ? text_box(ctx.fonts, op, "math", s, ctx.colour) : operator_symbol(ctx, op, integral, style);
  // The measures are read before the box is moved into its parent, here and for both limits below.
  const float ow = o.width, oh = o.height, od = o.depth;

  MathBox box;
  if (word || (!integral && style.display)) {
    // Limits centred above and below.
    const float W = max_len(ow, max_len(lo.width, up.width));
    box.width = W;
    place_box(box, std::move(o), (W - ow) / 2.0f, 0);
    if (has_up) {
      const float uw = up.width, ud = up.depth;
      // Y grows downwards. The limit's depth is added so that its bottom edge, not its baseline,
      // clears the operator by 0.12 s: with s = 10, oh = 10 and ud = 2 the baseline is at -13.2
      // and the bottom at -11.2.
      place_box(box, std::move(up), (W - uw) / 2.0f, -(oh + 0.12f * s + ud));
    }
    if (has_lo) {
      const float lw = lo.width, lh = lo.height;
      place_box(box, std::move(lo), (W - lw) / 2.0f, od + 0.12f * s + lh);
    }
    // The space after the operator is added last, so that the limits are centred without it.
    box.width = W + 0.1f * s;
  } else {
    // Limits at the side, as on an integral sign.
    float right = 0;
    place_box(box, std::move(o), 0, 0);
    if (has_up) {
      right = max_len(right, up.width);
      const float x = ow + (integral ? 0.0f : 0.04f * s);
      const float dy = -(oh - 0.35f * s + min_len(up.depth, 0.1f * s));
      place_box(box, std::move(up), x, dy);
    }
    if (has_lo) {
      right = max_len(right, lo.width);
      // An integral's lower limit is drawn back by 0.18 s towards the sign, while its upper limit
      // starts at the sign's full width.
      const float x = ow - (integral ? 0.18f * s : 0.0f);
      const float dy = od - 0.1f * s + 0.5f * lo.height;
      place_box(box, std::move(lo), x, dy);
    }
    // Both limits share one column, so only the wider one counts.
    box.width = ow + right + 0.12f * s;
  }
  box.single_letter = false;
  return box;
}

// Lays out the body first and appends the accent to the same box, so the body keeps its place and
// width and only the height grows. A name that matches no branch is drawn as a tilde.
MathBox layout_accent(const MathContext& ctx, std::string_view name, const Value& body, const MathStyle& style) {
  const float s = style.size;
  MathBox box = layout_math(ctx, body, style);
  // Over an italic letter the accent leans right.
  const float k = box.single_letter ? 0.08f * s : 0.0f;
  const float cx = box.width / 2.0f + k;
  // Half the accent's width, held between 0.18 s and 2 s. At s = 10 a body 6 wide gives 2.7, one 2
  // wide is raised to 1.8 and one 60 wide is cut to 20.
  const float hw = min_len(max_len(0.45f * box.width, 0.18f * s), 2.0f * s);
  const float yb = box.height + 0.1f * s;
  // The stroke is at least one unit thick, so it does not fade at small sizes.
  const float t = max_len(0.05f * s, 1.0f);

  if (name == "hat") {
    box.items.push_back(PolylineItem{{{cx - hw, -yb}, {cx, -yb - 0.16f * s}, {cx + hw, -yb}}, t});
  } else if (name == "bar") {
    box.items.push_back(RectItem{{cx - hw, -yb - t}, {cx + hw, -yb}});
  } else if (name == "vec") {
    const float y = -yb - 0.08f * s;
    box.items.push_back(PolylineItem{{{cx - hw, y}, {cx + hw, y}}, t});
    box.items.push_back(PolylineItem{{{cx + hw - 0.12f * s, -yb - 0.16f * s}, {cx + hw, y}, {cx + hw - 0.12f * s, -yb}}, t});
  } else if (name == "dot") {
    box.items.push_back(DotItem{{cx, -yb - 0.06f * s}, 0.055f * s});
  } else if (name == "ddot") {
    box.items.push_back(DotItem{{cx - 0.12f * s, -yb - 0.06f * s}, 0.055f * s});
    box.items.push_back(DotItem{{cx + 0.12f * s, -yb - 0.06f * s}, 0.055f * s});
  } else if (name == "ring") {
    box.items.push_back(RingItem{{cx, -yb - 0.09f * s}, 0.08f * s, 0.8f * t});
  } else {
    // A tilde: one period of a sine wave over the accent's width.
    std::vector<Point> wave;
    wave.reserve(13);
    // Thirteen points give twelve steps, so both ends lie at the wave's middle height. The crest
    // is at step 3, 0.14 s above yb, and the trough at step 9, 0.02 s above it.
    for (int k12 = 0; k12 <= 12; ++k12) {
      const float f = static_cast<float>(k12);
      wave.push_back({cx - hw + 2.0f * hw * f / 12.0f,
                      -yb - 0.08f * s - 0.06f * s * std::sin(2.0f * std::numbers::pi_v<float> * f / 12.0f)});
    }
    box.items.push_back(PolylineItem{std::move(wave), t});
  }
  // The same 0.22 s is reserved for each accent, so the box's height does not depend on which one
  // is drawn.
  box.height = max_len(box.height, yb + 0.22f * s);
  // Cleared so that a second accent over this box is centred without the lean of a bare letter.
  box.single_letter = false;
  return box;
}

}  // namespace vornik
