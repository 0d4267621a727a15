// The JSON value: constructors, object members, equality, and reading numbers from their text.
#include "json/json.h"
#include "lib/c_locale.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace qz::json {

Value::Value(Type type, const char* begin, const char* end) : type_(type), s_(begin, end) {}

Value Value::boolean(bool b) {
  Value v;
  v.type_ = Type::Bool;
  v.b_ = b;
  return v;
}

Value Value::number_text(std::string text) {
  Value v;
  v.type_ = Type::Number;
  v.s_ = std::move(text);
  return v;
}

Value Value::integer(int64_t i) { return number_text(std::to_string(i)); }

Value Value::number(double d) {
  // Every number of an answer comes this way: the value is made once, with its text.
  if (!std::isfinite(d)) return Value();
  char buf[kDoubleTextRoom];
  return Value(Type::Number, buf, write_double_text(buf, d));
}

Value Value::string(std::string s) {
  Value v;
  v.type_ = Type::String;
  v.s_ = std::move(s);
  return v;
}

Value Value::array() { return array(std::vector<Value>{}); }
Value Value::object() { return object(std::vector<Member>{}); }

Value Value::array(std::vector<Value> items) {
  Value v;
  v.type_ = Type::Array;
  v.arr_ = std::move(items);
  return v;
}

Value Value::object(std::vector<Member> members) {
  Value v;
  v.type_ = Type::Object;
  v.obj_ = std::move(members);
  return v;
}

// ---- numbers ----

namespace {

// Checks the RFC 8259 number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
// Texts handed to number_text by a caller are not checked on entry, so every reader checks.
bool is_number_text(std::string_view t, bool* integral) {
  size_t i = 0, n = t.size();
  auto digit = [&](size_t k) { return k < n && t[k] >= '0' && t[k] <= '9'; };
  if (i < n && t[i] == '-') ++i;
  if (!digit(i)) return false;
  if (t[i] == '0') {
    ++i;
  } else {
    while (digit(i)) ++i;
  }
  *integral = true;
  if (i < n && t[i] == '.') {
    *integral = false;
    ++i;
    if (!digit(i)) return false;
    while (digit(i)) ++i;
  }
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    *integral = false;
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digit(i)) return false;
    while (digit(i)) ++i;
  }
  return i == n;
}

}  // namespace

std::optional<double> Value::as_double() const {
  bool integral = false;
  if (type_ != Type::Number || !is_number_text(s_, &integral)) return std::nullopt;
  // glibc's strtod is correctly rounded (nearest, ties to even); beyond the range it gives
  // +-HUGE_VAL (infinity) and below it the nearest subnormal or zero, which is what we want, so
  // its ERANGE report is ignored. s_ is NUL-terminated and holds only grammar characters.
  char* end = nullptr;
  double d = strtod_l(s_.c_str(), &end, c_locale());
  if (end != s_.c_str() + s_.size()) return std::nullopt;
  return d;
}

std::optional<int64_t> Value::as_i64() const {
  bool integral = false;
  if (type_ != Type::Number || !is_number_text(s_, &integral) || !integral) return std::nullopt;
  int64_t v = 0;
  auto [p, ec] = std::from_chars(s_.data(), s_.data() + s_.size(), v);
  if (ec != std::errc() || p != s_.data() + s_.size()) return std::nullopt;
  return v;
}

std::optional<uint64_t> Value::as_u64() const {
  bool integral = false;
  if (type_ != Type::Number || !is_number_text(s_, &integral) || !integral || s_[0] == '-')
    return std::nullopt;
  uint64_t v = 0;
  auto [p, ec] = std::from_chars(s_.data(), s_.data() + s_.size(), v);
  if (ec != std::errc() || p != s_.data() + s_.size()) return std::nullopt;
  return v;
}

namespace {

// kDoubleTextRoom (json.h) holds the longest text: a sign, "0.", four zeros and 17 digits.

// The shortest digits of a double, without leading or trailing zeros, and the decimal exponent kk
// of the point: the value is 0.DIGITS x 10^kk.
struct ShortestDigits {
  char digits[24];
  int count = 0;
  int kk = 0;
};

// The shortest digits of a positive double when some decimal of at most 15 significant digits
// reads back as it, found with one multiplication and checked with one division; false when there
// is none, or |x| is outside [1e-7, 1e15). Most numbers of answers are such decimals (given
// inputs, and outputs rounded to 12 digits).
//
// With 10^14 <= ax * 10^k < 10^15, N = round(ax * 10^k) is the candidate; the product is rounded,
// so N may be off, but any N that passes the check will do. The check (double)N / 10^k == ax is an
// exact reading of the text N x 10^-k: N < 2^53 and 10^k (0 <= k <= 22) are exact doubles and an
// IEEE division is correctly rounded (Clinger 1990, the fast path). Two decimals of at most 15
// significant digits lie more than an ulp apart (the reason DBL_DIG is 15), so at most one reads
// back as ax: the shortest round-trip digits are that one's, trailing zeros dropped.
bool short_decimal_digits(double ax, ShortestDigits& out) {
  if (!(ax >= 1e-7 && ax < 1e15)) return false;  // NaN and infinities too
  static constexpr double kPow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr uint64_t kFifteenDigits = 1000000000000000ULL;  // 10^15
  uint64_t bits;
  std::memcpy(&bits, &ax, sizeof bits);
  // ax lies in [2^e2, 2^(e2+1)), so floor(log10 ax) is g or g + 1 (78913 / 2^18 is log10(2)).
  const int e2 = static_cast<int>(bits >> 52) - 1023;
  const int g = (e2 * 78913) >> 18;
  int k = 14 - g;  // 0..22 over the range
  uint64_t n = static_cast<uint64_t>(ax * kPow10[k] + 0.5);
  if (n >= kFifteenDigits) {  // floor(log10 ax) is g + 1
    if (k == 0) return false;
    --k;
    n = static_cast<uint64_t>(ax * kPow10[k] + 0.5);
  }
  if (n == 0 || n > kFifteenDigits || static_cast<double>(n) / kPow10[k] != ax) return false;
  // Trailing zeros dropped, eight, four, two and one at a time (n has at most 15).
  auto drop_zeros = [&](uint64_t power, int zeros) {
    if (n % power == 0) {
      n /= power;
      k -= zeros;
    }
  };
  drop_zeros(100000000, 8);
  drop_zeros(10000, 4);
  drop_zeros(100, 2);
  drop_zeros(10, 1);
  out.count = static_cast<int>(std::to_chars(out.digits, out.digits + sizeof out.digits, n).ptr -
                               out.digits);
  out.kk = out.count - k;
  return true;
}

// The shortest digits from std::to_chars in scientific form, which gives the shortest digits that
// read back as the same double (libstdc++ uses the Ryu algorithm, Adams 2018) as "-d.ddde+XX".
// Writes the sign, if any, to o.
ShortestDigits ryu_digits(double d, char*& o) {
  char sci[kDoubleTextRoom];
  const char* end = std::to_chars(sci, sci + sizeof sci, d, std::chars_format::scientific).ptr;
  const char* p = sci;
  if (*p == '-') {
    *o++ = '-';
    ++p;
  }
  ShortestDigits r;
  for (; p < end && *p != 'e'; ++p)
    if (*p != '.') r.digits[r.count++] = *p;
  int exp10 = 0;
  if (p < end) {
    ++p;  // the 'e'
    if (p < end && *p == '+') ++p;
    std::from_chars(p, end, exp10);
  }
  r.kk = exp10 + 1;
  return r;
}

}  // namespace

namespace {

// The digits of a whole number u < 10^15 written at o (which has room for 16 bytes); gives the
// end. Two digits at a time from the last, into a word-sized buffer copied out whole, where
// std::to_chars would first count the digits and then write them through a call.
char* write_whole_digits(char* o, uint64_t u) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char digits[32] = {};            // the copy below reads past the digits: defined bytes there
  char* const last = digits + 16;  // one past the last digit
  char* t = last;
  while (u >= 100) {
    t -= 2;
    std::memcpy(t, kPairs + 2 * (u % 100), 2);
    u /= 100;
  }
  if (u >= 10) {
    t -= 2;
    std::memcpy(t, kPairs + 2 * u, 2);
  } else {
    *--t = static_cast<char>('0' + u);
  }
  // At most 15 digits: the 16 bytes from t stay inside `digits` and inside the room at o.
  std::memcpy(o, t, 16);
  return o + (last - t);
}

}  // namespace

// Built in a caller's buffer because it runs for every number of every answer; only the layout
// is ours.
char* write_double_text(char* out, double d) {
  char* o = out;
  // A whole number below 10^15 is a decimal of at most 15 digits, so its digits are its shortest
  // (see short_decimal_digits), laid out as the integer and ".0": the most common number of all.
  const double ax = std::fabs(d);
  if (ax < 1e15 && ax == static_cast<double>(static_cast<int64_t>(ax))) {
    if (std::signbit(d)) *o++ = '-';
    o = write_whole_digits(o, static_cast<uint64_t>(ax));
    *o++ = '.';
    *o++ = '0';
    return o;
  }
  ShortestDigits sd;
  if (short_decimal_digits(ax, sd)) {
    if (std::signbit(d)) *o++ = '-';
  } else {
    sd = ryu_digits(d, o);
  }
  const char* digits = sd.digits;
  const int nd = sd.count;
  // The value is 0.DIGITS x 10^kk, i.e. 10^(kk-1) <= |d| < 10^kk.
  const int kk = sd.kk;
  auto put = [&o](const char* s, int n) {
    std::memcpy(o, s, static_cast<size_t>(n));
    o += n;
  };
  if (kk > -5 && kk <= 16) {
    if (kk <= 0) {
      put("0.0000", 2 - kk);  // "0." and -kk zeros
      put(digits, nd);
    } else if (kk >= nd) {
      put(digits, nd);
      for (int i = nd; i < kk; ++i) *o++ = '0';
      put(".0", 2);
    } else {
      put(digits, kk);
      *o++ = '.';
      put(digits + kk, nd - kk);
    }
  } else {
    *o++ = digits[0];
    if (nd > 1) {
      *o++ = '.';
      put(digits + 1, nd - 1);
    }
    *o++ = 'e';
    o = std::to_chars(o, out + kDoubleTextRoom, kk - 1).ptr;
  }
  return o;
}

std::string double_text(double d) {
  char buf[kDoubleTextRoom];
  return std::string(buf, write_double_text(buf, d));
}

void append_double_text(std::string& out, double d) {
  char buf[kDoubleTextRoom];
  out.append(buf, write_double_text(buf, d));
}

// ---- objects ----

const Value* Value::find(std::string_view key) const {
  for (const Member& m : obj_)
    if (m.key == key) return &m.value;
  return nullptr;
}

Value* Value::find(std::string_view key) {
  for (Member& m : obj_)
    if (m.key == key) return &m.value;
  return nullptr;
}

void Value::set(std::string key, Value v) {
  if (Value* old = find(key)) {
    *old = std::move(v);
    return;
  }
  obj_.push_back(Member{std::move(key), std::move(v)});
}

void Value::append(std::string key, Value v) { obj_.push_back(Member{std::move(key), std::move(v)}); }

bool Value::remove(std::string_view key) {
  for (size_t i = 0; i < obj_.size(); ++i) {
    if (obj_[i].key != key) continue;
    // The last member takes the removed one's place, so nothing else moves.
    if (i + 1 != obj_.size()) obj_[i] = std::move(obj_.back());
    obj_.pop_back();
    return true;
  }
  return false;
}

// ---- equality ----

namespace {

// Matches each member of a[from..] with a distinct equal member (same key, equal value) of
// b[from..]: a multiset comparison, since a key may be given twice.
bool same_members(const std::vector<Member>& a, const std::vector<Member>& b, size_t from) {
  std::vector<bool> used(b.size(), false);
  for (size_t i = from; i < a.size(); ++i) {
    size_t j = from;
    while (j < b.size() && (used[j] || b[j].key != a[i].key || !(b[j].value == a[i].value))) ++j;
    if (j == b.size()) return false;
    used[j] = true;
  }
  return true;
}

}  // namespace

bool Value::operator==(const Value& o) const {
  if (type_ != o.type_) return false;
  switch (type_) {
    case Type::Null: return true;
    case Type::Bool: return b_ == o.b_;
    case Type::Number:
    case Type::String: return s_ == o.s_;
    case Type::Array: return arr_ == o.arr_;
    case Type::Object: {
      if (obj_.size() != o.obj_.size()) return false;
      // Objects usually come in the same order: compare pairwise first, and only look members up
      // from the first difference on.
      size_t i = 0;
      while (i < obj_.size() && obj_[i] == o.obj_[i]) ++i;
      return i == obj_.size() || same_members(obj_, o.obj_, i);
    }
  }
  return false;
}

std::string ParseError::to_string() const {
  return message + " at line " + std::to_string(line) + " column " + std::to_string(column);
}

}  // namespace qz::json
