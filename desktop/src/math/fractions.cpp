// The vertical constructions: fractions, radicals, and sub- and superscripts with primes.
#include "math/layout.h"

namespace vornik {

using qz::json::Value;

Value group_node(std::vector<Value> items) {
  return Value::array({Value::string("g"), Value::array(std::move(items))});
}

MathBox layout_fraction(const MathContext& ctx, const Value& num, const Value& den, bool bar,
                        const MathStyle& style) {
  const float s = style.size;
  const MathStyle part{style.display ? s : style.script_size(), style.base_size, false};
  MathBox N = layout_math(ctx, num, part);
  MathBox D = layout_math(ctx, den, part);

  const float a = style.axis();
  const float t = max_len(0.055f * s, 1.0f);                 // bar thickness
  const float g = style.display ? 0.16f * s : 0.10f * s;   // gap between the bar and each part
  const float p = 0.12f * s;                                // side margin
  const float W = max_len(N.width, D.width) + 2.0f * p;

  MathBox box;
  box.width = W;
  const float nx = (W - N.width) / 2.0f, ny = -(a + t / 2.0f + g + N.depth);
  const float dx = (W - D.width) / 2.0f, dy = t / 2.0f - a + g + D.height;
  place_box(box, std::move(N), nx, ny);
  place_box(box, std::move(D), dx, dy);
  if (bar) box.items.push_back(RectItem{{p / 2.0f, -a - t / 2.0f}, {W - p / 2.0f, -a + t / 2.0f}});
  return box;
}

MathBox layout_root(const MathContext& ctx, const Value& radicand, const Value* index, const MathStyle& style) {
  const float s = style.size, b = style.base_size;
  MathBox R = layout_math(ctx, radicand, style);
  const float w = 0.62f * s;               // the radical sign's width
  const float h = R.height + 0.16f * s;
  const float d = R.depth + 0.04f * s;
  const float r = max_len(0.06f * s, 1.0f);  // stroke

  MathBox box;
  float X = 0;
  if (index) {
    // Two script levels down from the radicand.
    const MathStyle index_style{max_len(0.71f * max_len(0.71f * s, 0.5f * b), 0.5f * b), b, false};
    MathBox I = layout_math(ctx, *index, index_style);
    X = max_len(0.0f, I.width - 0.35f * w);
    const float iy = -(0.1f * s + 0.15f * h + I.depth);
    place_box(box, std::move(I), 0, iy);
  }
  const float rw = R.width;
  // A short rising tick, the long stroke down to the bottom, up to the top, and the bar.
  box.items.push_back(PolylineItem{
      {{X, -0.3f * h}, {X + 0.18f * w, -0.4f * h}, {X + 0.48f * w, d}, {X + w, -h}, {X + w + rw + 0.1f * s, -h}}, r});
  place_box(box, std::move(R), X + w + 0.05f * s, 0);
  box.height = max_len(box.height, h + r);
  box.depth = max_len(box.depth, d);
  box.width = X + w + rw + 0.16f * s;
  box.single_letter = false;
  return box;
}

namespace {

bool is_tag(const Value& v, std::string_view tag) { return is_node(v) && v.items()[0].text() == tag; }

// The number of primes an "r" node holds (one, two or three), or 0 when it holds other text.
int prime_count(const Value& v) {
  if (!is_tag(v, "r") || v.items().size() < 2 || !v.items()[1].is_string()) return 0;
  const std::string& t = v.items()[1].text();
  return t == "′" ? 1 : t == "″" ? 2 : t == "‴" ? 3 : 0;
}
bool is_prime(const Value& v) { return prime_count(v) > 0; }

// Primes drawn as strokes leaning right, from the ascender line down to 0.42 of the size: the
// font's prime glyph, made for running text, is a fifth of an em tall and reads as a dot beside a
// letter.
MathBox prime_marks(int n, float s) {
  const float top = -0.76f * s, bottom = -0.42f * s;
  const float lean = 0.10f * s, pitch = 0.16f * s;
  const float stroke = max_len(0.07f * s, 1.0f);
  MathBox box;
  for (int i = 0; i < n; ++i) {
    const float x = i * pitch;
    box.items.push_back(PolylineItem{{{x, bottom}, {x + lean, top}}, stroke});
  }
  box.width = (n - 1) * pitch + lean + stroke / 2.0f + 0.04f * s;
  box.height = -top + stroke / 2.0f;
  return box;
}

}  // namespace

MathBox layout_scripts(const MathContext& ctx, const Value& base, const Value* sub, const Value* sup,
                       const MathStyle& style) {
  const float s = style.size;
  // Scripts on a big operator are its limits.
  if (is_tag(base, "L")) {
    const std::vector<Value>& a = base.items();
    const std::string_view op = a.size() > 1 && a[1].is_string() ? std::string_view(a[1].text()) : "";
    return layout_big_operator(ctx, op, sub, sup, style);
  }

  MathBox B = layout_math(ctx, base, style);
  bool single = B.single_letter;

  // Primes sit close to the base, above the superscript's place; what follows them is the superscript.
  std::optional<Value> rest;  // what is left of a superscript that began with primes
  if (sup) {
    const Value* prime = nullptr;
    if (is_prime(*sup)) {
      prime = sup;
    } else if (is_tag(*sup, "g") && sup->items().size() > 1 && sup->items()[1].is_array() &&
               !sup->items()[1].items().empty() && is_prime(sup->items()[1].items()[0])) {
      prime = &sup->items()[1].items()[0];
      const std::vector<Value>& row = sup->items()[1].items();
      if (row.size() > 1) rest = group_node(std::vector<Value>(row.begin() + 1, row.end()));
    }
    if (prime) {
      MathBox P = prime_marks(prime_count(*prime), s);
      const float x = B.width + (single ? 0.17f * s : 0.04f * s);
      const float pw = P.width;
      place_box(B, std::move(P), x, 0);
      B.width = x + pw;
      single = false;
      B.single_letter = false;
      sup = rest ? &*rest : nullptr;
      if (!sup && !sub) return B;
    }
  }

  const MathStyle script = style.script_style();
  std::optional<MathBox> Sb, Sp;
  if (sub) Sb = layout_math(ctx, *sub, script);
  if (sup) Sp = layout_math(ctx, *sup, script);

  float u = 0, v = 0;
  if (Sp) u = max_len(max_len(0.42f * s, B.height - 0.3f * s), Sp->depth + 0.25f * s);
  if (Sb) v = max_len(max_len(0.18f * s, B.depth + 0.06f * s), Sb->height - 0.55f * s);
  if (Sp && Sb) {
    v = max_len(v, 0.25f * s);
    // Keep the superscript's bottom and the subscript's top apart; only the subscript moves.
    const float gap = (u - Sp->depth) - (Sb->height - v);
    if (gap < 0.12f * s) v += 0.12f * s - gap;
  }

  const float k = single ? 0.06f * s : 0.02f * s;  // italic kick of the superscript
  const float bw = B.width;
  float right = 0;
  if (Sp) {
    right = max_len(right, k + Sp->width);
    place_box(B, std::move(*Sp), bw + k, -u);
  }
  if (Sb) {
    right = max_len(right, 0.02f * s + Sb->width);
    place_box(B, std::move(*Sb), bw + 0.02f * s, v);
  }
  B.width = bw + right + 0.04f * s;
  B.single_letter = false;
  return B;
}

}  // namespace vornik
