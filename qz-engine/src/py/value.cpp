/*
 * Builds the boxed values, checks borrows, writes errors as debug text and converts or calls
 * values. A constructor makes a box with one reference, which the returned PyValue takes over, so
 * no code here frees a box by hand. Ordinary failures come back as a PyError, while a borrow
 * conflict throws Panic.
 */
#include "py/value.h"

#include <cmath>
#include <cstdio>

namespace qz {

const char* py_kind_name(Kind k) {
  // Indexed by the numeric value of Kind, so the order must follow the enum.
  static const char* const kNames[kKindCount] = {
      "NoneType", "bool", "int", "int", "float", "complex", "Fraction", "str", "list",
      "tuple", "dict", "set", "function", "re.Pattern", "re.Match", "Expr", "Poly", "mpf",
  };
  return kNames[static_cast<int>(k)];
}

std::string py_error_debug(const PyError& e) {
  // Also indexed by enum value: a new ErrKind needs its name at the same position.
  static const char* const kNames[] = {"Value", "ZeroDivision", "Overflow", "Type",
                                       "Key", "Index", "Unsupported", "Other"};
  std::string out = kNames[static_cast<int>(e.kind)];
  // These kinds carry no message, so the bare name is the whole text. An Index error does not show
  // its index.
  if (e.kind == ErrKind::ZeroDivision || e.kind == ErrKind::Overflow || e.kind == ErrKind::Index)
    return out;
  out += '(';
  out += py_debug_quote(e.msg);
  out += ')';
  return out;
}

std::string py_debug_quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (u < 0x20 || u == 0x7f) {
          char buf[12];
          std::snprintf(buf, sizeof buf, "\\u{%x}", u);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

void py_panic(const std::string& what) { throw Panic(what); }

ReadBorrow::ReadBorrow(BorrowCell& c) : c_(c) {
  if (c_.state < 0) py_panic("already mutably borrowed");
  ++c_.state;
}

// Even a read borrow held by the same caller blocks the write, so a search under a read borrow
// must end its scope first, as py_setitem does.
WriteBorrow::WriteBorrow(BorrowCell& c) : c_(c) {
  if (c_.state != 0) py_panic("already borrowed");
  c_.state = -1;
}

uint64_t py_str_hash(std::string_view text) { return std::hash<std::string_view>{}(text); }

// The hash travels in the value, not in the box, and must belong to exactly this text, or key
// searches that compare hashes first would miss equal strings.
PyValue py_str_new(std::string_view text) {
  return PyValue::from_str_box(new StrBox(std::string(text)), py_str_hash(text));
}
PyValue py_list_new(std::vector<PyValue> items) {
  return PyValue::from_box(Kind::List, new ListBox(std::move(items)));
}
PyValue py_float_list_new(std::span<const double> xs) {
  std::vector<PyValue> items;
  items.reserve(xs.size());
  for (double x : xs) items.push_back(PyValue::from_float(x));
  return py_list_new(std::move(items));
}
PyValue py_tuple_new(std::vector<PyValue> items) {
  return PyValue::from_box(Kind::Tuple, new TupleBox(std::move(items)));
}
PyValue py_set_from_distinct(std::vector<PyValue> items) {
  return PyValue::from_box(Kind::Set, new SetBox(std::move(items)));
}
PyValue py_function_new(PyFunction f) {
  return PyValue::from_box(Kind::Function, new FunctionBox(std::move(f)));
}
PyValue py_fraction_new(mpq_class q) {
  return PyValue::from_box(Kind::Fraction, new FractionBox(std::move(q)));
}

// Keeps one form per integer, as BigIntBox requires. With a 64-bit long, 2**63 - 1 stays inline
// and 2**63 gets a box.
PyValue py_int_from_bigint(const mpz_class& z) {
  if (mpz_fits_slong_p(z.get_mpz_t())) return PyValue::from_int(mpz_get_si(z.get_mpz_t()));
  return PyValue::from_box(Kind::BigInt, new BigIntBox(z));
}

PyResult py_int_from_bigint_capped(const mpz_class& z) {
  // The size in base 2 is exact, so an integer of exactly kMaxIntBits bits still passes. The sign
  // plays no part.
  if (mpz_sizeinbase(z.get_mpz_t(), 2) > kMaxIntBits)
    return PyError::unsupported("an integer beyond 64 bits");
  return py_int_from_bigint(z);
}


// Floats are refused, not truncated, even when whole.
PyResultOf<int64_t> py_to_i64(const PyValue& v) {
  switch (v.kind()) {
    case Kind::Bool: return int64_t(v.as_bool() ? 1 : 0);
    case Kind::Int: return v.as_int();
    case Kind::BigInt: return PyError::unsupported("an integer beyond 64 bits");
    default: return PyError::type("an integer is required");
  }
}

PyResult py_call(const PyValue& f, std::span<const PyValue> args) {
  if (!f.is(Kind::Function)) return PyError::type("object is not callable");
  // Hold a reference: the call may drop the last other holder of the function.
  PyValue keep = f;
  return keep.function().fn(args);
}

}  // namespace qz
