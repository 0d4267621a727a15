// Equality, order, identity and membership of runtime values.
//
// Numbers of different kinds compare by value but not all by the same means: two bools or ints
// exactly as 64-bit integers; a big int or a Fraction exactly through rationals
// (py_compare_exact); the other mixes of ints and floats as doubles (so 2**53 + 1 == 2.0**53).
#include "py/compare.h"

#include <cmath>

#include "lib/contains_equal.h"
#include "pympf/mpf.h"
#include "py/arith.h"
#include "py/arith_detail.h"
#include "py/arith_stages.h"
#include "py/convert.h"
#include "py/iter.h"
#include "py/work_limit.h"

namespace qz {

using namespace arith;

namespace {

bool is_exact_kind(const PyValue& v) { return v.is(Kind::BigInt) || v.is(Kind::Fraction); }
bool is_bool_int_float(const PyValue& v) { return is_small_int(v) || v.is(Kind::Float); }

PyError nan_error() { return PyError::unsupported("nan"); }
PyError no_order_error() { return PyError::type("'<' not supported"); }


bool items_eq(const std::vector<PyValue>& x, const std::vector<PyValue>& y) {
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i)
    if (!py_eq(x[i], y[i])) return false;
  return true;
}

bool sets_eq(const SetBox& a, const SetBox& b) {
  if (a.items.size() != b.items.size()) return false;
  for (const PyValue& x : a.items) {
    bool found = false;
    for (const PyValue& y : b.items)
      if (py_eq(x, y)) { found = true; break; }
    if (!found) return false;
  }
  return true;
}

// Equal sizes, and every pair of a matched by some pair of b (key and value equal); insertion
// order plays no part.
bool dicts_eq(const DictBox& a, const DictBox& b) {
  if (a.pairs.size() != b.pairs.size()) return false;
  for (const PyPair& p : a.pairs) {
    bool found = false;
    for (const PyPair& q : b.pairs)
      if (py_eq(p.first, q.first) && py_eq(p.second, q.second)) { found = true; break; }
    if (!found) return false;
  }
  return true;
}

bool expr_value_eq(const PyValue& a, const PyValue& b) {
  auto x = py_number_to_expr(a);
  if (!x) return false;
  auto y = py_number_to_expr(b);
  if (!y) return false;
  return arith_stage_hooks.expr_eq != nullptr && arith_stage_hooks.expr_eq(*x, *y);
}

std::weak_ordering order_of(double x, double y) {
  if (x < y) return std::weak_ordering::less;
  if (x > y) return std::weak_ordering::greater;
  return std::weak_ordering::equivalent;
}

std::weak_ordering to_weak(std::partial_ordering o) {
  if (o == std::partial_ordering::less) return std::weak_ordering::less;
  if (o == std::partial_ordering::greater) return std::weak_ordering::greater;
  return std::weak_ordering::equivalent;
}

// Lexicographic order of two item snapshots, by py_compare at the first unequal pair.
PyResultOf<std::weak_ordering> compare_items(const std::vector<PyValue>& x,
                                             const std::vector<PyValue>& y) {
  size_t n = std::min(x.size(), y.size());
  for (size_t i = 0; i < n; ++i)
    if (!py_eq(x[i], y[i])) return py_compare(x[i], y[i]);
  return x.size() <=> y.size();
}

// a < b and a <= b on two doubles: false when either is a NaN.
PyResultOf<bool> less_doubles(const PyValue& a, const PyValue& b, bool or_equal) {
  double x = TRY(to_double(a));
  double y = TRY(to_double(b));
  return or_equal ? x <= y : x < y;
}

// Nesting depth of the container comparisons under way on this thread. A container that holds
// itself would make them recurse for ever; past the depth Python itself allows (1000 levels) the
// comparison stops: containers that deep are never equal, and their order is an error.
constexpr int kMaxContainerDepth = 1000;
thread_local int t_container_depth = 0;

class ContainerDepth {
 public:
  ContainerDepth() { ++t_container_depth; }
  ~ContainerDepth() { --t_container_depth; }
  ContainerDepth(const ContainerDepth&) = delete;
  ContainerDepth& operator=(const ContainerDepth&) = delete;
  bool too_deep() const { return t_container_depth > kMaxContainerDepth; }
};

// The refusal of < or <= past the work limit, out of line (the cold path).
[[gnu::noinline, gnu::cold]] PyResultOf<bool> past_work_limit() { return work_limit_error(); }

}  // namespace

bool py_eq(const PyValue& a, const PyValue& b) {
  // Two inline numbers: no rule before 12 applies to them.
  if (is_small_int(a) && is_small_int(b)) return small_int(a) == small_int(b);
  double x, y;
  if (inline_double(a, x) && inline_double(b, y)) return x == y;
  // 1-4: None, str and the containers compared by content.
  if (a.is_none()) return b.is_none();
  if (a.is(Kind::Str) && b.is(Kind::Str)) return a.str() == b.str();
  if (a.is(Kind::List) && b.is(Kind::List)) {
    ContainerDepth depth;
    if (depth.too_deep()) return false;
    ReadBorrow ra(a.list().borrow), rb(b.list().borrow);
    return items_eq(a.list().items, b.list().items);
  }
  if (a.is(Kind::Tuple) && b.is(Kind::Tuple)) {
    ContainerDepth depth;
    if (depth.too_deep()) return false;
    return items_eq(a.tuple().items, b.tuple().items);
  }
  if (a.is(Kind::Set) && b.is(Kind::Set)) {
    ContainerDepth depth;
    if (depth.too_deep()) return false;
    ReadBorrow ra(a.set().borrow), rb(b.set().borrow);
    return sets_eq(a.set(), b.set());
  }
  // 5-8: the multiprecision and symbolic kinds.
  if (a.is(Kind::Poly) && b.is(Kind::Poly))
    return arith_stage_hooks.poly_eq != nullptr && arith_stage_hooks.poly_eq(a, b);
  if (a.is(Kind::Mpf) || b.is(Kind::Mpf)) return mpf_compare(a, b) == std::partial_ordering::equivalent;
  if (a.is(Kind::Poly) || b.is(Kind::Poly)) return false;
  if (a.is(Kind::Expr) || b.is(Kind::Expr)) return expr_value_eq(a, b);
  // 9
  if (a.is(Kind::Dict) && b.is(Kind::Dict)) {
    ContainerDepth depth;
    if (depth.too_deep()) return false;
    ReadBorrow ra(a.dict().borrow), rb(b.dict().borrow);
    return dicts_eq(a.dict(), b.dict());
  }
  // 10: complex, when both convert; otherwise the rules below.
  if (a.is(Kind::Complex) || b.is(Kind::Complex)) {
    auto x = to_complex(a);
    auto y = to_complex(b);
    if (x && y) return x->re == y->re && x->im == y->im;
  }
  // 11: exactly through rationals.
  if (is_exact_kind(a) || is_exact_kind(b)) {
    auto r = py_compare_exact(a, b);
    return r.is_ok() && r.value() == std::partial_ordering::equivalent;
  }
  // 12 was the fast path above; 13: kinds that are never equal.
  return false;
}

PyResultOf<std::weak_ordering> py_compare(const PyValue& a, const PyValue& b) {
  if (is_small_int(a) && is_small_int(b)) return small_int(a) <=> small_int(b);
  if (a.is(Kind::Mpf) || b.is(Kind::Mpf)) {
    std::partial_ordering o = mpf_compare(a, b);
    if (o == std::partial_ordering::unordered)
      return PyError::unsupported("nan or not a number");
    return to_weak(o);
  }
  bool symbolic = a.is(Kind::Expr) || b.is(Kind::Expr);
  if (!symbolic && (is_exact_kind(a) || is_exact_kind(b))) {
    std::partial_ordering o = TRY(py_compare_exact(a, b));
    if (o == std::partial_ordering::unordered) return nan_error();
    return to_weak(o);
  }
  if (!symbolic && !(is_bool_int_float(a) && is_bool_int_float(b))) {
    if (a.is(Kind::Str) && b.is(Kind::Str)) {
      int c = a.str().compare(b.str());  // byte-wise, as unsigned bytes
      return c <=> 0;
    }
    if ((a.is(Kind::List) && b.is(Kind::List)) || (a.is(Kind::Tuple) && b.is(Kind::Tuple))) {
      ContainerDepth depth;
      if (depth.too_deep()) return PyError::other("maximum recursion depth exceeded in comparison");
      std::vector<PyValue> x = TRY(py_iter(a));
      std::vector<PyValue> y = TRY(py_iter(b));
      return compare_items(x, y);
    }
    return no_order_error();
  }
  // An Expr on either side, or two numbers of which one is a float: as doubles.
  double x = TRY(to_double(a));
  double y = TRY(to_double(b));
  if (std::isnan(x) || std::isnan(y)) return nan_error();
  return order_of(x, y);
}

PyResultOf<bool> py_lt(const PyValue& a, const PyValue& b) {
  if (!count_work()) [[unlikely]] return past_work_limit();
  // Fast path: two inline numbers (bool, int, float), the common case of loops and sorting.
  if (is_small_int(a) && is_small_int(b)) return small_int(a) < small_int(b);
  double x, y;
  if (inline_double(a, x) && inline_double(b, y)) return x < y;
  if (a.is(Kind::Set)) {
    if (!b.is(Kind::Set)) return py_unsupported_operand("<");
    return set_is_subset(a, b) && !set_is_subset(b, a);
  }
  if (b.is(Kind::Set)) return py_unsupported_operand("<");
  if (a.is(Kind::Mpf) || b.is(Kind::Mpf)) return mpf_compare(a, b) == std::partial_ordering::less;
  // What remains of bool, int, big int and float has a big int on one side (or a float
  // opposite a big int), which py_compare takes exactly.
  std::weak_ordering o = TRY(py_compare(a, b));
  return o == std::weak_ordering::less;
}

PyResultOf<bool> py_le(const PyValue& a, const PyValue& b) {
  if (!count_work()) [[unlikely]] return past_work_limit();
  if (is_small_int(a) && is_small_int(b)) return small_int(a) <= small_int(b);
  double x, y;
  if (inline_double(a, x) && inline_double(b, y)) return x <= y;
  if (a.is(Kind::Set)) {
    if (!b.is(Kind::Set)) return py_unsupported_operand("<=");
    return set_is_subset(a, b);
  }
  if (b.is(Kind::Set)) return py_unsupported_operand("<=");
  // Unlike <, an mpf compares through doubles here, except opposite a big int.
  bool a_num = is_floatable(a), b_num = is_floatable(b);
  if (a_num && b_num && !a.is(Kind::BigInt) && !b.is(Kind::BigInt))
    return less_doubles(a, b, /*or_equal=*/true);
  std::weak_ordering o = TRY(py_compare(a, b));
  return o != std::weak_ordering::greater;
}

bool py_is(const PyValue& a, const PyValue& b) {
  switch (a.kind()) {
    case Kind::None: return b.is_none();
    case Kind::Bool: return b.is(Kind::Bool) && a.as_bool() == b.as_bool();
    // Python caches the small ints -5..256; every other int is a fresh object.
    case Kind::Int: return b.is(Kind::Int) && a.as_int() == b.as_int() && a.as_int() >= -5 &&
                           a.as_int() <= 256;
    case Kind::Str:
    case Kind::List:
    case Kind::Tuple:
    case Kind::Dict:
    case Kind::Set: return b.is(a.kind()) && a.box() == b.box();
    default: return false;
  }
}

PyResultOf<bool> py_in(const PyValue& container, const PyValue& item) {
  if (container.is(Kind::Str)) {
    if (!item.is(Kind::Str)) return PyError::type("a str is required");
    return container.str().find(item.str()) != std::string::npos;
  }
  if (container.is(Kind::Dict)) {
    DictBox& d = container.dict();
    ReadBorrow r(d.borrow);
    return py_dict_find(d, item) != SIZE_MAX;
  }
  std::vector<PyValue> items = TRY(py_iter(container));
  return contains_equal(items, item);
}

bool set_is_subset(const PyValue& a, const PyValue& b) {
  SetBox& x = a.set();
  SetBox& y = b.set();
  ReadBorrow rx(x.borrow), ry(y.borrow);
  for (const PyValue& v : x.items) {
    bool found = false;
    for (const PyValue& w : y.items)
      if (py_eq(v, w)) { found = true; break; }
    if (!found) return false;
  }
  return true;
}

}  // namespace qz
