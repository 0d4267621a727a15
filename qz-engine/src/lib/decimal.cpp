#include "lib/decimal.h"
#include "lib/ascii.h"
#include "lib/c_locale.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <limits>
#include <string>

namespace qz {

namespace {


}  // namespace

bool is_decimal_literal(std::string_view s) {
  size_t i = 0, n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  size_t int_digits = 0, frac_digits = 0;
  while (i < n && is_ascii_digit(s[i])) ++i, ++int_digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && is_ascii_digit(s[i])) ++i, ++frac_digits;
  }
  if (int_digits + frac_digits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp_digits = 0;
    while (i < n && is_ascii_digit(s[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  return i == n;
}

namespace {

// The nearest double of a decimal literal of at most 15 significant digits whose scale is at most
// 22 decimal places either way; nothing otherwise. Such a decimal is N x 10^e with N < 2^53 and
// |e| <= 22, both N and 10^|e| exact doubles, so one IEEE multiplication or division rounds it
// correctly (Clinger, "How to read floating point numbers accurately", 1990: the fast path).
// Given inputs and the numbers of answers are mostly such decimals.
std::optional<double> short_decimal_to_double(std::string_view s) {
  static constexpr double kPow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  size_t i = 0, n = s.size();
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  uint64_t digits = 0;
  int significant = 0, scale = 0;
  auto take = [&](char c) {
    if (significant > 0 || c != '0') {
      digits = digits * 10 + static_cast<uint64_t>(c - '0');
      ++significant;
    }
  };
  while (i < n && is_ascii_digit(s[i])) take(s[i++]);
  if (i < n && s[i] == '.') {
    for (++i; i < n && is_ascii_digit(s[i]); ++i) {
      take(s[i]);
      --scale;
    }
  }
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool minus = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) minus = s[i++] == '-';
    int e = 0;
    for (; i < n && is_ascii_digit(s[i]); ++i) {
      if (e > 1000) return std::nullopt;  // far outside the fast path
      e = e * 10 + (s[i] - '0');
    }
    scale += minus ? -e : e;
  }
  if (significant > 15) return std::nullopt;
  double x = static_cast<double>(digits);
  if (digits != 0) {
    if (scale < -22 || scale > 22) return std::nullopt;
    x = scale < 0 ? x / kPow10[-scale] : x * kPow10[scale];
  }
  return negative ? -x : x;
}

// The significant digits a literal keeps when it is read: the exact value of a double's halfway
// point between two neighbours has at most 767 significant digits (its binary expansion ends at
// 2^-1075), so the first 800 digits and whether any digit after them is not zero decide the
// nearest double exactly (Clinger 1990; the bound as used by Lemire, "Number Parsing at a
// Gigabyte per Second", 2021, section 11).
constexpr size_t kKeptDigits = 800;

// A literal of as many digits as a line can hold, written again with at most kKeptDigits
// significant digits, then a 1 standing for every non-zero digit dropped, and the exponent that
// keeps its value's place; a zero is written "0". Linear in the text, and the text it gives is
// short whatever the literal's length.
std::string kept_digits(std::string_view s) {
  std::string out;
  size_t i = 0;
  if (s[i] == '+' || s[i] == '-') out.push_back(s[i++]);
  // The exponent is far outside the double range once it passes a billion: it is held there.
  constexpr int64_t kFar = 1000000000;
  int64_t point = 0;  // the place of the point after the first kept digit's, in digits
  bool started = false, dropped_non_zero = false;
  size_t kept = 0;
  auto take = [&](char c, bool before_point) {
    if (!started && c == '0') {
      if (!before_point) --point;
      return;
    }
    started = true;
    if (before_point) ++point;
    if (kept < kKeptDigits) {
      out.push_back(c);
      ++kept;
    } else if (c != '0') {
      dropped_non_zero = true;
    }
  };
  for (; i < s.size() && is_ascii_digit(s[i]); ++i) take(s[i], true);
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && is_ascii_digit(s[i]); ++i) take(s[i], false);
  int64_t exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool minus = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) minus = s[i++] == '-';
    for (; i < s.size() && is_ascii_digit(s[i]); ++i) exponent = std::min<int64_t>(exponent * 10 + (s[i] - '0'), kFar);
    if (minus) exponent = -exponent;
  }
  if (!started) return out + "0";
  if (dropped_non_zero) out.push_back('1');
  const int64_t digits_after_point = static_cast<int64_t>(out.size()) - (out[0] == '+' || out[0] == '-') - point;
  out += "e" + std::to_string(std::clamp<int64_t>(exponent - digits_after_point, -4 * kFar, 4 * kFar));
  return out;
}

}  // namespace

std::optional<double> decimal_to_double(std::string_view text) {
  if (!is_decimal_literal(text)) return std::nullopt;
  if (std::optional<double> x = short_decimal_to_double(text)) return x;
  // The C library reads a text ended by a NUL: a literal of usual length is copied onto the stack
  // (each item of a long list passes here), a longer one is first cut to its kept digits.
  std::string kept;
  char short_copy[2 * kKeptDigits + 1];
  const char* start = short_copy;
  size_t length = text.size();
  if (length <= 2 * kKeptDigits) {
    std::memcpy(short_copy, text.data(), length);
    short_copy[length] = '\0';
  } else {
    kept = kept_digits(text);
    start = kept.c_str();
    length = kept.size();
  }
  char* end = nullptr;
  const double d = strtod_l(start, &end, c_locale());
  if (end != start + length) return std::nullopt;
  return d;
}

DecimalRange decimal_range(std::string_view text) {
  std::optional<double> d = decimal_to_double(text);
  if (!d) return DecimalRange::inside;
  if (std::isinf(*d)) return DecimalRange::above;
  if (*d != 0.0) return DecimalRange::inside;
  const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
  return mantissa.find_first_of("123456789") == std::string_view::npos ? DecimalRange::inside : DecimalRange::below;
}

bool is_whole_number_digits(std::string_view s) {
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
  return !s.empty() && std::all_of(s.begin(), s.end(), is_ascii_digit);
}

std::optional<int64_t> decimal_to_i64(std::string_view s) {
  size_t i = 0;
  if (!s.empty() && s[0] == '-') i = 1;
  if (i == s.size()) return std::nullopt;
  for (size_t k = i; k < s.size(); ++k)
    if (!is_ascii_digit(s[k])) return std::nullopt;
  // Eighteen digits or fewer cannot overflow: the usual input is added up here.
  if (s.size() - i <= 18) {
    int64_t v = 0;
    for (size_t k = i; k < s.size(); ++k) v = v * 10 + (s[k] - '0');
    return i ? -v : v;
  }
  int64_t v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<double> read_decimal(std::string_view text) {
  std::string_view rest = text;
  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  std::string lower;
  for (char c : rest) lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  if (lower == "inf" || lower == "infinity") {
    double inf = std::numeric_limits<double>::infinity();
    return negative ? -inf : inf;
  }
  if (lower == "nan") return std::numeric_limits<double>::quiet_NaN();
  return decimal_to_double(text);
}

std::optional<DecimalWhole> decimal_whole(std::string_view text) {
  if (!is_decimal_literal(text)) return std::nullopt;
  const bool negative = text.front() == '-';
  if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
  // The significant digits, and the power of ten of the last one.
  std::string digits;
  int64_t scale = 0;
  size_t i = 0;
  bool after_point = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      after_point = true;
      continue;
    }
    if (digits.empty() && text[i] == '0') {
      if (after_point) --scale;
      continue;
    }
    digits += text[i];
    if (after_point) --scale;
  }
  if (digits.empty()) return DecimalWhole{WholeKind::whole, 0};
  if (i < text.size()) {
    std::string_view e = text.substr(i + 1);
    const bool e_negative = e.front() == '-';
    if (e.front() == '+' || e.front() == '-') e.remove_prefix(1);
    int64_t exponent = 0;
    const auto [end, ec] = std::from_chars(e.data(), e.data() + e.size(), exponent);
    // An exponent past 64 bits: a digit so far up is past every count, so far down no whole one.
    if (ec != std::errc() || end != e.data() + e.size() || exponent > (int64_t{1} << 40))
      return DecimalWhole{e_negative ? WholeKind::not_whole : WholeKind::past_64_bits, 0};
    scale += e_negative ? -exponent : exponent;
  }
  if (scale < 0) {
    // The digits below the units must all be 0.
    const uint64_t below = static_cast<uint64_t>(-scale);
    if (below >= digits.size()) return DecimalWhole{WholeKind::not_whole, 0};
    if (digits.find_first_not_of('0', digits.size() - below) != std::string::npos)
      return DecimalWhole{WholeKind::not_whole, 0};
    digits.resize(digits.size() - below);
  } else {
    if (digits.size() + static_cast<uint64_t>(scale) > 19) return DecimalWhole{WholeKind::past_64_bits, 0};
    digits.append(static_cast<size_t>(scale), '0');
  }
  std::optional<int64_t> value = decimal_to_i64((negative ? "-" : "") + digits);
  if (!value) return DecimalWhole{WholeKind::past_64_bits, 0};
  return DecimalWhole{WholeKind::whole, *value};
}

}  // namespace qz
