// Conversions at the runtime's boundary and the numeric views of a value.
#include "py/convert.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "num/float_text.h"
#include "num/nearest_double.h"
#include "num/parse_float.h"
#include "py/ext_hooks.h"

namespace qz {

// ---------------------------------------------------------------------------------------------
// Coerced inputs

PyValue input_to_value_other(const CoercedInput& in) {
  // The switch has no default; a tag outside the listed cases falls through to the None at the
  // end.
  switch (in.tag()) {
    case CoercedInput::Tag::Number: return PyValue::from_float(in.as_number());
    case CoercedInput::Tag::Integer: return PyValue::from_int(in.as_integer());
    case CoercedInput::Tag::Text: return py_str_new(in.as_text());
    case CoercedInput::Tag::Boolean: return PyValue::from_bool(in.as_boolean());
    case CoercedInput::Tag::Vector: return py_float_list_new(in.as_vector());
    // Each row becomes a float list of its own inside an outer list, so rows may differ in length
    // and an empty matrix gives an empty list.
    case CoercedInput::Tag::Matrix: {
      std::vector<PyValue> rows;
      rows.reserve(in.as_matrix().size());
      for (const auto& row : in.as_matrix()) rows.push_back(py_float_list_new(row));
      return py_list_new(std::move(rows));
    }
    case CoercedInput::Tag::Edges: {
      std::vector<PyValue> edges;
      edges.reserve(in.as_edges().size());
      for (const CoercedEdge& e : in.as_edges()) {
        // The tuple's length tells whether the edge has a weight: a to b with weight 2.5 gives
        // ("a", "b", 2.5), without one ("a", "b"). Code that unpacks edges has to expect both
        // lengths.
        std::vector<PyValue> parts{py_str_new(e.u), py_str_new(e.v)};
        if (e.weight) parts.push_back(PyValue::from_float(*e.weight));
        edges.push_back(py_tuple_new(std::move(parts)));
      }
      return py_list_new(std::move(edges));
    }
  }
  return PyValue::none();
}

// ---------------------------------------------------------------------------------------------
// JSON

json::Value float_to_json(double x) {
  // A default-constructed Value is null, which is the state set_float_json needs and what a NaN or
  // an infinity leaves behind.
  json::Value v;
  set_float_json(v, x);
  return v;
}

// Precondition: out is still null. A non-finite x returns without touching it, so an earlier value
// would survive in place of the null.
void set_float_json(json::Value& out, double x) {
  if (!std::isfinite(x)) return;  // stays null
  if (x == 0.0) x = 0.0;          // -0.0 is written as 0.0
  // The writer's shortest round-trip form.
  char buf[json::kDoubleTextRoom];
  const char* end = json::write_double_text(buf, x);
  out.become_number_text().append(buf, static_cast<size_t>(end - buf));  // into the empty text
}

namespace {

// Containers being converted on this thread. A container met again inside its own conversion
// holds itself; it is written as null there, as values without a JSON form are, instead of
// recursing until the stack runs out.
thread_local std::vector<const Box*> t_json_open;

// Marks a container as open for the lifetime of this object. With a = [1, a] the inner a is found
// open and the result is [1, null]. A container that merely occurs twice is closed again in
// between, so with x = [1] the list [x, x] is written in full as [[1], [1]].
class JsonEnter {
 public:
  explicit JsonEnter(const Box* b) {
    for (const Box* o : t_json_open)
      if (o == b) { again_ = true; return; }
    t_json_open.push_back(b);
  }
  // Scopes nest, so the last entry is the one this object pushed. An object that found its
  // container already open pushed nothing, and popping here would remove an entry that an outer
  // conversion still needs.
  ~JsonEnter() { if (!again_) t_json_open.pop_back(); }
  JsonEnter(const JsonEnter&) = delete;
  JsonEnter& operator=(const JsonEnter&) = delete;
  bool again() const { return again_; }

 private:
  bool again_ = false;
};

// The kept arrays of the ListMemory living on this thread, or none.
thread_local std::vector<std::vector<json::Value>>* kept_lists = nullptr;
// Lists shorter than this take memory the allocator keeps at hand anyway.
constexpr size_t kKeptListItems = 1024;
// The most arrays kept: the list outputs of one answer (a CUSUM's two sums, a forecast's values and errors).
constexpr size_t kKeptLists = 8;

// A kept array of at least n items' room, emptied, or a new one.
std::vector<json::Value> kept_slots(size_t n) {
  // Searches from the newest array back and takes the first with enough room, not the tightest
  // fit. Without a ListMemory on the thread, or for a short list, the result is a plain empty
  // vector.
  if (kept_lists && n >= kKeptListItems)
    for (size_t i = kept_lists->size(); i-- > 0;)
      if ((*kept_lists)[i].capacity() >= n) {
        // The array is moved out before its entry is erased, so the erase destroys only an empty
        // shell and the same memory cannot be handed out twice.
        std::vector<json::Value> slots = std::move((*kept_lists)[i]);
        kept_lists->erase(kept_lists->begin() + static_cast<std::ptrdiff_t>(i));
        return slots;
      }
  return {};
}

// Each item is built in its own place in the array: a list output of an answer holds thousands of
// floats (a CUSUM's sums, a forecast's values), each written straight into its slot.
json::Value items_to_json(const std::vector<PyValue>& items) {
  json::Value out = json::Value::array();
  std::vector<json::Value>& slots = out.items();
  slots = kept_slots(items.size());
  // Does nothing for a kept array, which already has the room; a new one gets it here in one
  // allocation, so the loop never moves slots already built.
  slots.reserve(items.size());
  for (const PyValue& v : items) {
    json::Value& slot = slots.emplace_back();
    if (v.is(Kind::Float)) set_float_json(slot, v.as_float());
    else slot = value_to_json(v);
  }
  return out;
}

}  // namespace

// Only the outermost ListMemory on a thread creates the store. A nested one finds it in place,
// shares it and leaves it alone when destroyed, so kept arrays last until the outermost one ends.
ListMemory::ListMemory() : owner_(kept_lists == nullptr) {
  if (owner_) kept_lists = new std::vector<std::vector<json::Value>>();
}

ListMemory::~ListMemory() {
  if (!owner_) return;
  delete kept_lists;
  kept_lists = nullptr;
}

// Takes apart a JSON value that is no longer needed and keeps its large arrays for kept_slots.
// Without a ListMemory on this thread it leaves v untouched.
void keep_list_memory(json::Value&& v) {
  if (!kept_lists) return;
  if (v.is_object()) {
    for (json::Member& m : v.members()) keep_list_memory(std::move(m.value));
    return;
  }
  if (!v.is_array()) return;
  std::vector<json::Value>& items = v.items();
  // Capacity decides, not size, since the memory is what gets reused. A small array is not kept
  // itself but may hold large ones: in a matrix of 3 rows with 2000 floats each, the rows are kept
  // and the outer array is not.
  if (items.capacity() < kKeptListItems) {
    for (json::Value& item : items) keep_list_memory(std::move(item));
    return;
  }
  // The items are searched before the clear below, which would free any large arrays nested in
  // them.
  for (json::Value& item : items) keep_list_memory(std::move(item));
  items.clear();
  // Entries stand in order of arrival, so a ninth array pushes out the oldest.
  if (kept_lists->size() >= kKeptLists) kept_lists->erase(kept_lists->begin());
  kept_lists->push_back(std::move(items));
}

namespace {

// Keys are the str() of the dict's keys; equal texts keep one member, at the first one's
// position, holding the last value.
json::Value dict_to_json(const DictBox& d) {
  std::vector<json::Member> members;
  members.reserve(d.pairs.size());
  // Maps a key's text to its position in members. {1: "a", "1": "b"} has two distinct keys with
  // the same text and gives the single member "1": "b".
  std::unordered_map<std::string, size_t> index;
  for (const PyPair& p : d.pairs) {
    std::string key = py_str(p.first);
    // try_emplace copies key, which leaves it free to be moved into the member, and members.size()
    // is taken before the push, so it is the new member's position.
    auto [it, fresh] = index.try_emplace(key, members.size());
    if (fresh) members.push_back({std::move(key), value_to_json(p.second)});
    else members[it->second].value = value_to_json(p.second);
  }
  return json::Value::object(std::move(members));
}

// An expression without free symbols is written as its double value if it evaluates to one, and
// otherwise as text. Each hook may be unset, so it is tested before it is called.
json::Value expr_to_json(const PyValue& v) {
  const ExtHooks& h = ext_hooks();
  if (h.expr_eval_f64 && h.expr_has_free_symbols && !h.expr_has_free_symbols(v)) {
    if (std::optional<double> x = h.expr_eval_f64(v)) return float_to_json(*x);
  }
  return json::Value::string(h.expr_text ? h.expr_text(v) : py_repr(v));
}

}  // namespace

// Has no error result: whatever cannot be written becomes null at its own place, and the rest of
// the value is still converted.
json::Value value_to_json(const PyValue& v) {
  const ExtHooks& h = ext_hooks();
  switch (v.kind()) {
    case Kind::None: return json::Value::null();
    case Kind::Bool: return json::Value::boolean(v.as_bool());
    case Kind::Int: return json::Value::integer(v.as_int());
    case Kind::BigInt: {
      // Written as decimal digits, because going through a double would round the integer.
      auto text = py_bigint_to_decimal(v.big());
      if (text.is_err()) return json::Value::null();
      return json::Value::number_text(std::move(text).value());
    }
    case Kind::Float: return float_to_json(v.as_float());
    case Kind::Complex: {
      std::vector<json::Member> parts;
      parts.push_back({"re", float_to_json(v.re())});
      parts.push_back({"im", float_to_json(v.im())});
      return json::Value::object(std::move(parts));
    }
    case Kind::Fraction: return float_to_json(mpq_nearest_double(v.fraction()));
    case Kind::Str: return json::Value::string(v.str());
    case Kind::List: {
      JsonEnter enter(v.box());
      if (enter.again()) return json::Value::null();
      // Held for the whole conversion, nested items included, since the items are read in place
      // and not from a snapshot. Sets and dicts do the same; tuples have no borrow to take.
      ReadBorrow b(v.list().borrow);
      return items_to_json(v.list().items);
    }
    case Kind::Tuple: {
      JsonEnter enter(v.box());
      if (enter.again()) return json::Value::null();
      return items_to_json(v.tuple().items);
    }
    case Kind::Set: {
      JsonEnter enter(v.box());
      if (enter.again()) return json::Value::null();
      ReadBorrow b(v.set().borrow);
      return items_to_json(v.set().items);
    }
    case Kind::Dict: {
      JsonEnter enter(v.box());
      if (enter.again()) return json::Value::null();
      ReadBorrow b(v.dict().borrow);
      return dict_to_json(v.dict());
    }
    case Kind::Function:
    case Kind::RePattern:
    case Kind::ReMatch: return json::Value::null();
    case Kind::Expr: return expr_to_json(v);
    case Kind::Poly:
      return json::Value::string(h.poly_expr_text ? h.poly_expr_text(v) : py_repr(v));
    // Without the hook the NaN turns into null in float_to_json.
    case Kind::Mpf: return float_to_json(h.mpf_to_double ? h.mpf_to_double(v) : std::nan(""));
  }
  return json::Value::null();
}

std::vector<json::Value> values_to_json(std::span<const PyValue> vs) {
  std::vector<json::Value> out;
  out.reserve(vs.size());
  for (const PyValue& v : vs) out.push_back(value_to_json(v));
  return out;
}

// ---------------------------------------------------------------------------------------------
// Numeric views

PyResultOf<double> py_float(const PyValue& v) {
  switch (v.kind()) {
    case Kind::Float: return v.as_float();
    case Kind::Int: return static_cast<double>(v.as_int());  // rounds to nearest, ties to even
    case Kind::Bool: return v.as_bool() ? 1.0 : 0.0;
    case Kind::BigInt: {
      // No value here means the integer is outside the range of a double, which is reported as an
      // overflow instead of becoming infinity.
      std::optional<double> d = mpz_nearest_double(v.big());
      if (!d) return PyError::overflow();
      return *d;
    }
    case Kind::Fraction: return mpq_nearest_double(v.fraction());
    case Kind::Expr: {
      const ExtHooks& h = ext_hooks();
      if (h.expr_eval_f64) {
        if (std::optional<double> d = h.expr_eval_f64(v)) return *d;
      }
      return PyError::type("Cannot convert expression to float");
    }
    case Kind::Mpf: {
      const ExtHooks& h = ext_hooks();
      if (h.mpf_to_double) return h.mpf_to_double(v);
      return PyError::type("a number is required");
    }
    default: return PyError::type("a number is required");
  }
}

// Only this entry parses text. py_float refuses a str with a Type error, so numeric code that
// calls it never turns "1" into a number.
PyResult py_float_builtin(const PyValue& v) {
  if (v.is(Kind::Str)) {
    if (std::optional<double> d = parse_float_text(v.str())) return PyValue::from_float(*d);
    return PyError::value("could not convert string to float: " + py_quote_str(v.str()));
  }
  return PyValue::from_float(TRY(py_float(v)));
}

// A float gives nullopt here even when it is finite; py_exact_number and exact_operand handle
// floats themselves before calling this.
std::optional<mpq_class> py_to_rational(const PyValue& v) {
  switch (v.kind()) {
    case Kind::Bool: return mpq_class(v.as_bool() ? 1 : 0);
    case Kind::Int: {
      mpq_class q;
      // A new mpq_class is 0/1, so setting the numerator alone gives n/1, already in lowest terms.
      mpz_set_si(mpq_numref(q.get_mpq_t()), v.as_int());
      return q;
    }
    case Kind::BigInt: return mpq_class(v.big());
    case Kind::Fraction: return v.fraction();
    default: return std::nullopt;
  }
}

namespace {

// One operand of the exact comparison: a rational, an infinity (+1 or -1), or NaN.
struct ExactOperand {
  // Meaningful only when inf is 0 and nan is false; otherwise it keeps its initial 0.
  mpq_class q;
  int inf = 0;
  bool nan = false;
};

PyResultOf<ExactOperand> exact_operand(const PyValue& v) {
  ExactOperand o;
  if (v.is(Kind::Float)) {
    double x = v.as_float();
    if (std::isnan(x)) o.nan = true;
    else if (std::isinf(x)) o.inf = x > 0 ? 1 : -1;
    else o.q = mpq_from_double(x);
    return o;
  }
  std::optional<mpq_class> q = py_to_rational(v);
  if (!q) return PyError::type("unsupported operand for <");
  o.q = std::move(*q);
  return o;
}

}  // namespace

// py_eq and py_compare come here only with a big int or a Fraction on at least one side. An
// infinite b therefore faces a finite rational, and the first test answers without looking at a.
PyResultOf<std::partial_ordering> py_compare_exact(const PyValue& a, const PyValue& b) {
  if (b.is(Kind::Float) && std::isinf(b.as_float())) {
    return b.as_float() > 0 ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  ExactOperand x = TRY(exact_operand(a));
  if (x.inf != 0 && !x.nan) {
    return x.inf > 0 ? std::partial_ordering::greater : std::partial_ordering::less;
  }
  ExactOperand y = TRY(exact_operand(b));
  if (x.nan || y.nan) return std::partial_ordering::unordered;
  // Both sides are finite by now. 2**64 + 1 against 2.0**64 gives greater, where a comparison as
  // doubles would round the integer and find them equal.
  int c = cmp(x.q, y.q);
  return c < 0 ? std::partial_ordering::less
               : c > 0 ? std::partial_ordering::greater : std::partial_ordering::equivalent;
}

std::optional<mpq_class> py_exact_number(const PyValue& v) {
  if (v.is(Kind::Float)) {
    if (!std::isfinite(v.as_float())) return std::nullopt;
    // Takes the exact binary value of the float: 0.1 becomes 3602879701896397/36028797018963968,
    // not 1/10.
    return mpq_from_double(v.as_float());
  }
  return py_to_rational(v);
}

// An Expr passes through as it is. A value with no exact rational, such as a NaN, a complex number
// or a str, gives nullopt, which expr_value_eq treats as unequal.
std::optional<PyValue> py_number_to_expr(const PyValue& v) {
  if (v.is(Kind::Expr)) return v;
  const ExtHooks& h = ext_hooks();
  if (!h.expr_from_rational) return std::nullopt;
  std::optional<mpq_class> q = py_exact_number(v);
  if (!q) return std::nullopt;
  return h.expr_from_rational(*q);
}

}  // namespace qz
