/*
 * Validates a formula tree by recursive descent, so that the layout can rely on its shape.
 * check_formula_node reads the tag, tests the number and types of the arguments, then calls itself
 * on the child nodes and stops at the first fault. An empty status means success and a string is
 * the fault. Surplus arguments of several tags pass unexamined.
 */
#include "math/formula_node.h"

#include <cmath>

namespace vornik {

using qz::json::Value;
using Check = qz::Status<std::string>;

bool is_node(const Value& v) { return v.is_array() && !v.items().empty() && v.items()[0].is_string(); }

namespace {

Check not_a_node(const Value& v) { return "not a node: " + qz::json::write(v); }

Check arity(std::string_view tag, size_t n) {
  return "unknown node " + std::string(tag) + " with " + std::to_string(n) + " arguments";
}

Check text_fault(std::string_view tag) { return std::string(tag) + ": text"; }

// For arguments that must be present but may be empty: JSON null passes here, while
// check_formula_node itself refuses it.
Check check_node_or_null(const Value& v) {
  if (v.is_null()) return {};
  return check_formula_node(v);
}

}  // namespace

Check check_formula_node(const Value& node) {
  if (!is_node(node)) return not_a_node(node);
  const std::vector<Value>& a = node.items();  // a[0] is the tag, a[i] argument i
  const std::string& tag = a[0].text();
  const size_t n = a.size() - 1;

  // The one tag of two characters, taken before the length test below, which turns away every
  // other tag that is not exactly one character, the empty one included.
  if (tag == "^_") {
    if (n != 3) return arity(tag, n);
    for (size_t i = 1; i <= 3; ++i) TRY(check_formula_node(a[i]));
    return {};
  }
  if (tag.size() != 1) return arity(tag, n);

  switch (tag[0]) {
    case 'g':
      // The row must be an array but may be empty: ["g",[]] passes.
      if (n == 0 || !a[1].is_array()) return std::string("g: row");
      for (const Value& item : a[1].items()) TRY(check_formula_node(item));
      return {};
    case 'i': case 'k': case 'n': case 'o': case 'p': case 'r': case 't':
      if (n == 0 || !a[1].is_string()) return text_fault(tag);
      return {};
    case 's': {
      if (n == 0 || !a[1].is_number()) return std::string("s: em");
      const std::optional<double> em = a[1].as_double();
      if (!em || !std::isfinite(*em)) return std::string("s: em");
      return {};
    }
    case '_': case '^':
      if (n != 2) return arity(tag, n);
      TRY(check_formula_node(a[1]));
      return check_formula_node(a[2]);
    // More than two arguments are accepted because a third one is the bar flag; it is not checked,
    // and the layout reads a non-number as "keep the bar".
    case 'f':
      if (n < 2) return arity(tag, n);
      TRY(check_formula_node(a[1]));
      return check_formula_node(a[2]);
    case 'q':
      // The index may be left out, but one that is given must be a node; a null in its place is a
      // fault.
      if (n == 0) return arity(tag, n);
      TRY(check_formula_node(a[1]));
      if (n >= 2) TRY(check_formula_node(a[2]));
      return {};
    // All three arguments are required, so an absent limit is written as null: ["L","∑",null,null]
    // passes.
    case 'L':
      if (n != 3) return arity(tag, n);
      if (!a[1].is_string()) return text_fault(tag);
      TRY(check_node_or_null(a[2]));
      return check_node_or_null(a[3]);
    case 'd':
      if (n != 3) return arity(tag, n);
      if (!a[1].is_string() || !a[2].is_string()) return text_fault(tag);
      return check_formula_node(a[3]);
    case 'a':
      if (n != 2) return arity(tag, n);
      if (!a[1].is_string()) return text_fault(tag);
      return check_formula_node(a[2]);
    case 'm':
      // Rows may differ in length. A fourth argument, the alignment, goes unchecked, since the
      // layout falls back to "c" when it is no string.
      if (n < 3) return arity(tag, n);
      if (!a[1].is_array()) return std::string("m: rows");
      for (const Value& row : a[1].items()) {
        if (!row.is_array()) return std::string("m: row");
        for (const Value& cell : row.items()) TRY(check_formula_node(cell));
      }
      if (!a[2].is_string() || !a[3].is_string()) return text_fault(tag);
      return {};
    default:
      return arity(tag, n);
  }
}

}  // namespace vornik
