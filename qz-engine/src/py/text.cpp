// str() and repr() of every kind, and the quoting of str literals.
#include "py/text.h"

#include <cmath>

#include "py/ext_hooks.h"

namespace qz {
namespace {

// Lets GMP write straight into the tail of the string. The base 10 size can be one too big and
// leaves out the sign and the final NUL, so two more bytes are added and the surplus is cut off by
// measuring from the old end: -7 gets at least 3 bytes and keeps 2.
void append_mpz(std::string& out, const mpz_class& z) {
  size_t at = out.size();
  out.resize(at + mpz_sizeinbase(z.get_mpz_t(), 10) + 2);
  mpz_get_str(out.data() + at, 10, z.get_mpz_t());
  out.resize(at + std::char_traits<char>::length(out.data() + at));
}

// Nested containers come back here through py_repr_to. The caller writes the brackets and, for a
// list or set, holds the read borrow over the whole loop.
void append_items(std::string& out, const std::vector<PyValue>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    py_repr_to(out, items[i]);
  }
}

constexpr char kHex[] = "0123456789abcdef";

// Containers whose text is being written on this thread. A container met again while its own
// text is under way contains itself; like Python, it then prints as "[...]" instead of recursing
// until the stack runs out.
thread_local std::vector<const Box*> t_repr_open;

// Scope guard around the writing of one container. It matches by box address, not by equality, so
// two equal but separate lists nested in each other both print in full. A list holding itself
// gives "[[...]]", while the same list met twice side by side prints in full twice, since the
// first guard has popped its entry by then.
class ReprEnter {
 public:
  explicit ReprEnter(const Box* b) {
    for (const Box* o : t_repr_open)
      if (o == b) { again_ = true; return; }
    t_repr_open.push_back(b);
  }
  // Pops only what this guard pushed. Without the test, the inner guard of a repeated container
  // would remove the entry of the outer one, which is still being written.
  ~ReprEnter() { if (!again_) t_repr_open.pop_back(); }
  ReprEnter(const ReprEnter&) = delete;
  ReprEnter& operator=(const ReprEnter&) = delete;
  bool again() const { return again_; }

 private:
  bool again_ = false;
};

}  // namespace

PyResultOf<std::string> py_bigint_to_decimal(const mpz_class& z) {
  // At most 14,284 bits always fits 4,300 digits (2**14284 < 10**4300); more than 14,288 bits
  // never does; in between the digits are counted.
  const size_t bits = mpz_sizeinbase(z.get_mpz_t(), 2);
  // Counting bits is cheap, so a huge integer is refused before the costly conversion to decimal.
  if (bits > 14288) {
    return PyError::value(
        "Exceeds the limit (4300 digits) for integer string conversion; use "
        "sys.set_int_max_str_digits() to increase the limit");
  }
  std::string s;
  append_mpz(s, z);
  // GMP writes at least one character, "0" for zero, so s[0] exists. The minus sign does not count
  // towards the limit.
  size_t digits = s.size() - (s[0] == '-' ? 1 : 0);
  if (digits > kMaxStrDigits) {
    return PyError::value(
        "Exceeds the limit (4300 digits) for integer string conversion; use "
        "sys.set_int_max_str_digits() to increase the limit");
  }
  return s;
}

std::string complex_part_repr(double x) {
  // A NaN prints without a sign, whatever its sign bit.
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  std::string s = float_repr(x);
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

std::string complex_repr(double re, double im) {
  std::string out;
  // A real part of +0.0 is left out along with the parentheses. Since -0.0 == 0.0, only the sign
  // bit tells them apart: (0.0, 2.0) gives "2j" and (-0.0, 2.0) gives "(-0+2j)".
  if (re == 0.0 && !std::signbit(re)) {
    out = complex_part_repr(im);
    out += 'j';
    return out;
  }
  out = '(';
  out += complex_part_repr(re);
  std::string ims = complex_part_repr(im);
  // A negative part, -0.0 and -inf included, brings its own minus sign; the rest, "inf" and "nan"
  // too, need the plus to separate the two parts.
  if (ims[0] != '-') out += '+';
  out += ims;
  out += "j)";
  return out;
}

void py_quote_str_to(std::string& out, std::string_view text) {
  const bool has_single = text.find('\'') != std::string_view::npos;
  const bool has_double = text.find('"') != std::string_view::npos;
  // A text with both kinds of quote falls back to single quotes, and the switch below then escapes
  // the single ones only.
  const char quote = has_single && !has_double ? '"' : '\'';
  out += quote;
  for (char ch : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative, pass the c < 0x20 test and
    // index kHex out of range.
    unsigned char c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\\': out += "\\\\"; break;
      default:
        if (c == static_cast<unsigned char>(quote)) {
          out += '\\';
          out += ch;
        } else if (c < 0x20 || c == 0x7F) {
          out += "\\x";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += ch;  // bytes of non-ASCII characters pass unchanged
        }
    }
  }
  out += quote;
}

std::string py_quote_str(std::string_view text) {
  std::string out;
  py_quote_str_to(out, text);
  return out;
}

// Appends to the caller's string, so a nested container grows one text as it recurses. Kinds owned
// by other modules are written through hooks, each tested before use, with a fallback when it is
// not set.
void py_repr_to(std::string& out, const PyValue& v) {
  const ExtHooks& hooks = ext_hooks();
  switch (v.kind()) {
    case Kind::None: out += "None"; return;
    case Kind::Bool: out += v.as_bool() ? "True" : "False"; return;
    case Kind::Int: out += std::to_string(v.as_int()); return;
    case Kind::BigInt: {
      auto text = py_bigint_to_decimal(v.big());
      if (text.is_ok()) {
        out += text.value();
      } else {
        // There is no way to return an error from here, so an integer over the digit limit becomes
        // a placeholder with its size: 2**20000 prints as "<int of 20001 bits>".
        out += "<int of ";
        out += std::to_string(mpz_sizeinbase(v.big().get_mpz_t(), 2));
        out += " bits>";
      }
      return;
    }
    case Kind::Float: float_repr_to(out, v.as_float()); return;
    case Kind::Complex: out += complex_repr(v.re(), v.im()); return;
    // append_mpz applies no digit limit, so both parts are written in full, however long.
    case Kind::Fraction:
      out += "Fraction(";
      append_mpz(out, v.fraction().get_num());
      out += ", ";
      append_mpz(out, v.fraction().get_den());
      out += ')';
      return;
    case Kind::Str: py_quote_str_to(out, v.str()); return;
    case Kind::List: {
      ReprEnter enter(v.box());
      if (enter.again()) { out += "[...]"; return; }
      // Held until the closing bracket: a write to this list in the meantime panics instead of
      // moving the items under the loop. Read borrows nest, so other readers are not disturbed.
      ReadBorrow b(v.list().borrow);
      out += '[';
      append_items(out, v.list().items);
      out += ']';
      return;
    }
    case Kind::Tuple: {
      ReprEnter enter(v.box());
      // A tuple can reach itself through a mutable item: a one-item tuple whose list holds that
      // tuple prints as "([(...)],)".
      if (enter.again()) { out += "(...)"; return; }
      const auto& items = v.tuple().items;
      out += '(';
      append_items(out, items);
      // Without the comma, a tuple holding just 1 would print as "(1)", which Python reads as the
      // integer.
      if (items.size() == 1) out += ',';
      out += ')';
      return;
    }
    case Kind::Dict: {
      ReprEnter enter(v.box());
      if (enter.again()) { out += "{...}"; return; }
      ReadBorrow b(v.dict().borrow);
      out += '{';
      const auto& pairs = v.dict().pairs;
      for (size_t i = 0; i < pairs.size(); ++i) {
        if (i) out += ", ";
        py_repr_to(out, pairs[i].first);
        out += ": ";
        py_repr_to(out, pairs[i].second);
      }
      out += '}';
      return;
    }
    case Kind::Set: {
      ReprEnter enter(v.box());
      if (enter.again()) { out += "set(...)"; return; }
      ReadBorrow b(v.set().borrow);
      // Empty braces are the text of an empty dict, so an empty set needs its own form.
      if (v.set().items.empty()) {
        out += "set()";
        return;
      }
      out += '{';
      append_items(out, v.set().items);
      out += '}';
      return;
    }
    case Kind::Function: out += "<function>"; return;
    case Kind::RePattern:
      out += "re.compile(";
      py_quote_str_to(out, hooks.re_pattern_source ? hooks.re_pattern_source(v) : std::string());
      out += ')';
      return;
    case Kind::ReMatch: {
      ReMatchSpan m = hooks.re_match_span ? hooks.re_match_span(v) : ReMatchSpan{};
      out += "<re.Match object; span=(";
      out += std::to_string(m.start);
      out += ", ";
      out += std::to_string(m.end);
      out += "), match=";
      py_quote_str_to(out, m.text);
      out += '>';
      return;
    }
    case Kind::Expr:
      out += hooks.expr_text ? hooks.expr_text(v) : std::string("<Expr>");
      return;
    case Kind::Poly:
      // The text needs both hooks, so one alone is not enough to leave the fallback.
      if (!hooks.poly_expr_text || !hooks.poly_generator) {
        out += "<Poly>";
        return;
      }
      out += "Poly(";
      out += hooks.poly_expr_text(v);
      out += ", ";
      out += hooks.poly_generator(v);
      out += ", domain='QQ')";
      return;
    case Kind::Mpf:
      out += "mpf('";
      // The value is narrowed to a double first, so digits beyond double precision do not show.
      // Without the hook a NaN is written.
      float_repr_to(out, hooks.mpf_to_double ? hooks.mpf_to_double(v) : std::nan(""));
      out += "')";
      return;
  }
}

// Only the outermost value gets the str() form. Containers go to py_repr_to, which keeps to repr
// for their items, so a list holding the str a prints as "['a']".
void py_str_to(std::string& out, const PyValue& v) {
  switch (v.kind()) {
    case Kind::Str: out += v.str(); return;
    case Kind::Fraction:
      append_mpz(out, v.fraction().get_num());
      // Relies on the fraction being canonical: 6/2 is held as 3/1 and prints as "3".
      if (v.fraction().get_den() != 1) {
        out += '/';
        append_mpz(out, v.fraction().get_den());
      }
      return;
    default: py_repr_to(out, v);
  }
}

std::string py_repr(const PyValue& v) {
  std::string out;
  py_repr_to(out, v);
  return out;
}

std::string py_str(const PyValue& v) {
  if (v.is(Kind::Str)) return v.str();
  std::string out;
  py_str_to(out, v);
  return out;
}

std::vector<std::string> py_repr_items(std::span<const PyValue> items) {
  std::vector<std::string> out;
  out.reserve(items.size());
  for (const PyValue& v : items) out.push_back(py_repr(v));
  return out;
}

}  // namespace qz
