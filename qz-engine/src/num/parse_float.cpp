// float() of a text: the grammar is checked here by hand (so that nothing the C library would
// also accept, such as hexadecimal floats, slips through), then the cleaned digits are read by
// strtod_l in the "C" locale, which rounds correctly and gives an infinity on overflow and the
// nearest subnormal or zero on underflow, exactly as CPython's reader does.
#include "num/parse_float.h"
#include "lib/c_locale.h"
#include "lib/ascii.h"

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace qz {
namespace {

// The white space float() ignores around a number: the Unicode White_Space property. The
// separators U+001C..U+001F, which str.isspace() accepts, are not part of it.
bool is_space_cp(uint32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 ||
         c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

// Decodes the code point starting at s[i]; sets len to its byte length (1 for a malformed byte).
uint32_t decode_at(std::string_view s, size_t i, size_t& len) {
  unsigned char b = static_cast<unsigned char>(s[i]);
  int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
  if (i + static_cast<size_t>(n) > s.size()) n = 1;
  len = static_cast<size_t>(n);
  if (n == 1) return b;
  uint32_t c = b & (0x7F >> n);
  for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return c;
}

// The length in bytes of the white space that ends at s.size(), scanning backwards.
size_t trailing_space(std::string_view s) {
  size_t end = s.size();
  while (end > 0) {
    size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80 && end - start < 4)
      --start;
    size_t len = 0;
    uint32_t c = decode_at(s, start, len);
    if (start + len != end || !is_space_cp(c)) break;
    end = start;
  }
  return s.size() - end;
}

std::string_view strip_space(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    size_t len = 0;
    if (!is_space_cp(decode_at(s, i, len))) break;
    i += len;
  }
  s.remove_prefix(i);
  s.remove_suffix(trailing_space(s));
  return s;
}

bool equals_nocase(std::string_view s, std::string_view lower) {
  if (s.size() != lower.size()) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}


// Copies a run of digits with single underscores between digits into out; returns the number of
// digits, or -1 when an underscore is misplaced. Stops at the first character that is neither.
int take_digits(std::string_view s, size_t& i, std::string& out) {
  int count = 0;
  while (i < s.size()) {
    if (is_ascii_digit(s[i])) {
      out += s[i++];
      ++count;
    } else if (s[i] == '_') {
      if (count == 0 || i + 1 >= s.size() || !is_ascii_digit(s[i + 1])) return -1;
      ++i;
    } else {
      break;
    }
  }
  return count;
}

}  // namespace

std::optional<double> parse_float_text(std::string_view text) {
  std::string_view s = strip_space(text);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (equals_nocase(s, "inf") || equals_nocase(s, "infinity"))
    return negative ? -HUGE_VAL : HUGE_VAL;
  if (equals_nocase(s, "nan")) return std::nan("");

  // digits [ "." digits ] [ ("e" | "E") [sign] digits ], at least one mantissa digit.
  std::string clean;
  clean.reserve(s.size() + 1);
  size_t i = 0;
  int int_digits = take_digits(s, i, clean);
  if (int_digits < 0) return std::nullopt;
  int frac_digits = 0;
  if (i < s.size() && s[i] == '.') {
    clean += '.';
    ++i;
    frac_digits = take_digits(s, i, clean);
    if (frac_digits < 0) return std::nullopt;
  }
  if (int_digits + frac_digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    clean += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
    if (take_digits(s, i, clean) <= 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;

  double x = strtod_l(clean.c_str(), nullptr, c_locale());
  return negative ? -x : x;
}

}  // namespace qz
