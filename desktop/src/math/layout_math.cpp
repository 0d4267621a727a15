// Node dispatch, the leaves, and rows with the spacing between atoms.
#include <cmath>

#include "math/layout.h"
#include "math/unicode_text.h"

namespace vornik {

using qz::json::Value;

namespace {

// Needs static lifetime: arg returns references to it, and layout_math passes its address on to
// layout_scripts.
const Value kNull;

// Argument i of a node (1-based), or JSON null past its end: a layout never reads past the node.
const Value& arg(const Value& node, size_t i) { return i < node.items().size() ? node.items()[i] : kNull; }

// A missing or non-string argument reads as empty text. The view points into the node, so it is
// valid only as long as the node is.
std::string_view text_arg(const Value& node, size_t i) {
  const Value& v = arg(node, i);
  return v.is_string() ? std::string_view(v.text()) : std::string_view();
}

// Turns both a missing argument and an explicit null into a null pointer, the form in which
// layout_root and layout_big_operator expect an absent part.
const Value* optional_arg(const Value& node, size_t i) {
  const Value& v = arg(node, i);
  return v.is_null() ? nullptr : &v;
}

// A fraction keeps its bar unless its third argument is the integer 0 (0.0 keeps it).
bool fraction_bar(const Value& node) {
  const Value& flag = arg(node, 3);
  if (!flag.is_number()) return true;
  const std::optional<int64_t> i = flag.as_i64();
  return !(i && *i == 0);
}

// Anything but a finite number counts as zero width. A negative value is kept and moves the pen
// back to the left.
float em_arg(const Value& node) {
  const Value& v = arg(node, 1);
  const std::optional<double> em = v.is_number() ? v.as_double() : std::nullopt;
  return em && std::isfinite(*em) ? static_cast<float>(*em) : 0.0f;
}

// Binary operators take medial spacing between atoms and none in prefix position.
constexpr std::u32string_view kBinaryOperators = U"+−·×÷±∓∩∪∖∧∨⊕⊗⊙∘∗∙⊔";

// The text must be exactly one character from the list: the first next has to succeed and the
// second to fail, so "+" qualifies while "++" and empty text do not.
bool is_binary_operator(std::string_view t) {
  Utf8Chars it(t);
  char32_t c, extra;
  return it.next(c) && !it.next(extra) && kBinaryOperators.find(c) != std::u32string_view::npos;
}

// An upright word such as "ln" or "COGS": two or more letters.
bool is_function_word(const Value& node) {
  // Only "r" nodes qualify, and one character that is not alphabetic rules the word out: "ln"
  // counts 2 and passes, "x" counts 1 and fails, "f2" fails at the digit.
  if (!is_node(node) || node.items()[0].text() != "r") return false;
  const std::string_view t = text_arg(node, 1);
  Utf8Chars it(t);
  size_t n = 0;
  for (char32_t c; it.next(c); ++n)
    if (!is_alphabetic(c)) return false;
  return n >= 2;
}

// The tags that get space between themselves and a neighbouring function word. "r" is not among
// them, so two adjacent words, or a word and its opening bracket as in "ln(", stay tight.
bool is_atom_tag(std::string_view tag) {
  return tag == "^" || tag == "_" || tag == "a" || tag == "d" || tag == "f" || tag == "g" || tag == "i" ||
         tag == "k" || tag == "n" || tag == "q" || tag == "^_";
}

// What the row placed last: nothing yet, an opening or closing bracket, or a node's tag ("o" after
// an operator).
struct RowClass {
  // The tag is a view into the node's own text, so a RowClass must not outlive the items of the
  // row.
  enum Kind { Nothing, Open, Close, Tag } kind = Nothing;
  std::string_view tag;

  bool is(std::string_view t) const { return kind == Tag && tag == t; }
  // Places where a binary operator acts as a sign: at the start of a row, after an opening
  // bracket, after another operator, and after "p" or "s" nodes.
  bool prefix_position() const { return kind == Nothing || kind == Open || is("o") || is("p") || is("s"); }
  bool atom_or_close() const { return kind == Close || (kind == Tag && is_atom_tag(tag)); }
};

// Expects a value that passed is_node. Brackets are recognised only as "r" nodes; a "d" node,
// which brings its own fences, is classed by its tag and counts as an atom.
RowClass class_of(const Value& node) {
  const std::string& tag = node.items()[0].text();
  if (tag == "r") {
    const std::string_view t = text_arg(node, 1);
    if (t == "(" || t == "[" || t == "{") return {RowClass::Open, {}};
    if (t == ")" || t == "]" || t == "}") return {RowClass::Close, {}};
  }
  return {RowClass::Tag, tag};
}

}  // namespace

MathBox layout_math(const MathContext& ctx, const Value& node, const MathStyle& style) {
  if (!is_node(node)) return {};
  const std::string& tag = node.items()[0].text();
  const float s = style.size;
  if (tag == "^_") return layout_scripts(ctx, arg(node, 1), &arg(node, 2), &arg(node, 3), style);
  if (tag.size() != 1) return {};
  switch (tag[0]) {
    case 'n': case 'o': case 'p': case 'r':
      return text_box(ctx.fonts, text_arg(node, 1), "math", s, ctx.colour);
    case 'i': {
      const std::string_view t = text_arg(node, 1);
      MathBox box = text_box(ctx.fonts, t, "math-it", s, ctx.colour);
      // layout_scripts reads this flag to push primes and superscripts further from a lone slanted
      // letter: the superscript's kick is 0.06 of the size after "x" but 0.02 after "ab".
      box.single_letter = scalar_count(t) == 1;
      return box;
    }
    case 'k':
      return text_box(ctx.fonts, text_arg(node, 1), "math-bf", s, ctx.colour);
    case 't':
      return text_box(ctx.fonts, text_arg(node, 1), "prose", 0.94f * s, ctx.prose_colour);
    case 's':
      return MathBox::space(em_arg(node) * s);
    case 'g': {
      const Value& row = arg(node, 1);
      return row.is_array() ? layout_row(ctx, row.items(), style) : MathBox{};
    }
    case 'f':
      return layout_fraction(ctx, arg(node, 1), arg(node, 2), fraction_bar(node), style);
    case 'q':
      return layout_root(ctx, arg(node, 1), optional_arg(node, 2), style);
    case '^':
      return layout_scripts(ctx, arg(node, 1), nullptr, &arg(node, 2), style);
    case '_':
      return layout_scripts(ctx, arg(node, 1), &arg(node, 2), nullptr, style);
    case 'L':
      return layout_big_operator(ctx, text_arg(node, 1), optional_arg(node, 2), optional_arg(node, 3), style);
    case 'a':
      return layout_accent(ctx, text_arg(node, 1), arg(node, 2), style);
    // The body is laid out first because the fences are chosen by its height and depth.
    case 'd': {
      MathBox body = layout_math(ctx, arg(node, 3), style);
      return layout_fenced(ctx.fonts, ctx.colour, text_arg(node, 1), text_arg(node, 2), std::move(body), s);
    }
    case 'm': {
      const Value& align = arg(node, 4);
      return layout_matrix(ctx, arg(node, 1), text_arg(node, 2), text_arg(node, 3),
                           align.is_string() ? std::string_view(align.text()) : "c", s, style.base_size);
    }
    default:
      return {};
  }
}

// Appends the items from left to right, with `last` remembering what precedes the current one.
// Operators get equal space on both sides, function words get it only next to atoms, and
// everything else is set without a gap. An empty list gives an empty box.
MathBox layout_row(const MathContext& ctx, const std::vector<Value>& items, const MathStyle& style) {
  const float s = style.size;
  // Inside scripts, limits and text-style fractions operators sit closer.
  const bool roomy = s >= 0.99f * style.base_size || style.display;
  MathBox row;
  RowClass last;
  for (size_t i = 0; i < items.size(); ++i) {
    const Value& node = items[i];
    // Skipped values leave `last` alone, so the spacing is decided as if they were not there.
    if (!is_node(node)) continue;
    const std::string& tag = node.items()[0].text();
    if (tag == "o") {
      const std::string_view t = text_arg(node, 1);
      // At size 20, the minus in "a − b" gets 0.22 · 20 = 4.4 on each side, the one in "a = −b"
      // gets none since it follows an operator, and "=" gets 0.28 · 20 = 5.6. In a script each gap
      // shrinks to 0.6 of that.
      const float k = is_binary_operator(t) ? (last.prefix_position() ? 0.0f : 0.22f) : 0.28f;
      float gap = k * s;
      if (!roomy) gap *= 0.6f;
      append_space(row, gap);
      append_box(row, text_box(ctx.fonts, t, "math", s, ctx.colour));
      append_space(row, gap);
      last = {RowClass::Tag, "o"};
      continue;
    }
    const bool word = is_function_word(node);
    // In "2 ln x" the word gets 0.2 of the size here because "n" is an atom, and the same again
    // after it because "i" is one. At the start of a row or after an operator nothing is added.
    if (word && last.atom_or_close()) append_space(row, 0.2f * s);
    append_box(row, layout_math(ctx, node, style));
    if (tag == "p") append_space(row, 0.17f * s);
    if (word && i + 1 < items.size() && is_node(items[i + 1]) && is_atom_tag(items[i + 1].items()[0].text()))
      append_space(row, 0.2f * s);
    // Set only now, since the spacing above depends on the previous item's class.
    last = class_of(node);
  }
  return row;
}

}  // namespace vornik
