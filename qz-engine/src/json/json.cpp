// The JSON value: constructors, object members, equality, and reading numbers from their text.
#include "json/json.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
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

std::string double_text(double d) {
  // std::to_chars in scientific form gives the shortest digits that read back as the same double
  // (libstdc++ uses the Ryu algorithm, Adams 2018), as "d.ddde+XX"; only the layout is ours.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
  std::string out;
  if (sci.front() == '-') {
    out.push_back('-');
    sci.remove_prefix(1);
  }
  size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c != '.') digits.push_back(c);
  int exp10 = 0;
  std::string_view ex = sci.substr(e + 1);
  if (ex.front() == '+') ex.remove_prefix(1);
  std::from_chars(ex.data(), ex.data() + ex.size(), exp10);
  // The value is 0.DIGITS x 10^kk, i.e. 10^(kk-1) <= |d| < 10^kk.
  const int kk = exp10 + 1;
  const int nd = static_cast<int>(digits.size());
  if (kk > -5 && kk <= 16) {
    if (kk <= 0) {
      out += "0.";
      out.append(static_cast<size_t>(-kk), '0');
      out += digits;
    } else if (kk >= nd) {
      out += digits;
      out.append(static_cast<size_t>(kk - nd), '0');
      out += ".0";
    } else {
      out.append(digits, 0, static_cast<size_t>(kk));
      out.push_back('.');
      out.append(digits, static_cast<size_t>(kk));
    }
  } else {
    out.push_back(digits[0]);
    if (nd > 1) {
      out.push_back('.');
      out.append(digits, 1);
    }
    out.push_back('e');
    out += std::to_string(kk - 1);
  }
  return out;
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
