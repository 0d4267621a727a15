// The JSON value: constructors, object members, equality, and reading numbers from their text.
#include "json/json.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace qz::json {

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
  if (!std::isfinite(d)) return Value();
  return number_text(double_text(d));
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

// The "C" locale, made once: the decimal point must not follow the process locale, which the
// interface may set.
locale_t c_locale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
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

// Room for the longest text: a sign, "0.", four zeros and 17 digits.
constexpr size_t kDoubleTextRoom = 32;

// Writes double_text(d) into out (kDoubleTextRoom bytes) and gives its length. Built in a local
// buffer because it runs for every number of every answer.
size_t write_double_text(char* out, double d) {
  // std::to_chars in scientific form gives the shortest digits that read back as the same double
  // (libstdc++ uses the Ryu algorithm, Adams 2018), as "d.ddde+XX"; only the layout is ours.
  char sci[kDoubleTextRoom];
  const char* end = std::to_chars(sci, sci + sizeof sci, d, std::chars_format::scientific).ptr;
  const char* p = sci;
  char* o = out;
  if (*p == '-') {
    *o++ = '-';
    ++p;
  }
  char digits[20];
  int nd = 0;
  for (; *p != 'e'; ++p)
    if (*p != '.') digits[nd++] = *p;
  ++p;  // the 'e'
  if (*p == '+') ++p;
  int exp10 = 0;
  std::from_chars(p, end, exp10);
  // The value is 0.DIGITS x 10^kk, i.e. 10^(kk-1) <= |d| < 10^kk.
  const int kk = exp10 + 1;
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
  return static_cast<size_t>(o - out);
}

}  // namespace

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
