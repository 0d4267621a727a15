#include "lib/decimal.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <string>

namespace qz {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

locale_t c_locale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

}  // namespace

bool is_decimal_literal(std::string_view s) {
  size_t i = 0, n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  size_t int_digits = 0, frac_digits = 0;
  while (i < n && digit(s[i])) ++i, ++int_digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && digit(s[i])) ++i, ++frac_digits;
  }
  if (int_digits + frac_digits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp_digits = 0;
    while (i < n && digit(s[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  return i == n;
}

std::optional<double> decimal_to_double(std::string_view text) {
  if (!is_decimal_literal(text)) return std::nullopt;
  std::string copy(text);
  char* end = nullptr;
  double d = strtod_l(copy.c_str(), &end, c_locale());
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  return d;
}

std::optional<int64_t> decimal_to_i64(std::string_view s) {
  size_t i = 0;
  if (!s.empty() && s[0] == '-') i = 1;
  if (i == s.size()) return std::nullopt;
  for (size_t k = i; k < s.size(); ++k)
    if (!digit(s[k])) return std::nullopt;
  int64_t v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace qz
