// Float presentations of the format-spec language.
//
// Lenient by design: a spec is read fully only when it asks for padding (a width, an alignment
// or the sign " "); otherwise a short reading picks out a "+", a ",", a precision and a type and
// ignores whatever else it does not understand, and an unknown type gives the float's repr.
//
// Fixed and exponent digits come from std::to_chars with a precision, which libstdc++ produces
// exactly from the binary value (Ryu printf), rounding ties to even, independent of the locale.
#include "lib/ascii.h"
#include <charconv>
#include <cmath>
#include <vector>

#include "num/float_text.h"
#include "pyfmt/format.h"

namespace qz {

namespace {

// Precisions beyond these are not served digit by digit (see format_float_short): fixed and
// exponent texts would be as long as the precision, while "g" texts lose nothing by the cap,
// since a double has fewer than 800 significant decimal digits and "g" drops trailing zeros.
constexpr uint64_t kMaxFixedPrecision = 65535;
constexpr uint64_t kMaxSigDigits = 65536;


std::string to_chars_text(double x, std::chars_format fmt, int p) {
  // Fixed text of the largest double has 309 integer digits; exponent text needs far less.
  std::vector<char> buf(static_cast<size_t>(p) + 400);
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), x, fmt, p);
  return std::string(buf.data(), end);
}

std::string sig_digits(double x, uint64_t p) {
  return format_sig_digits(x, static_cast<int>(std::min(p, kMaxSigDigits)));
}

// "e" with p digits after the point; non-finite values as "inf", "-inf", "nan".
std::string format_exponent(double x, uint64_t p) {
  if (!std::isfinite(x)) return format_sig_digits(x, 6);
  return to_chars_text(x, std::chars_format::scientific, static_cast<int>(p));
}

// The short reading (see the file comment).
std::string format_float_short(double x, std::string_view spec) {
  const char first = spec.empty() ? '\0' : spec[0];
  bool grouping = false;
  std::string_view rest = spec;
  if (!rest.empty() && rest[0] == '+') {
    rest.remove_prefix(1);
    if (!rest.empty() && rest[0] == ',') {
      rest.remove_prefix(1);
      grouping = true;
    }
  } else if (!rest.empty() && rest[0] == ',') {
    rest.remove_prefix(1);
    grouping = true;
  }
  size_t t = 0;
  while (t < rest.size() && rest[t] != '%' && !is_ascii_letter(rest[t])) ++t;
  std::string_view head = rest.substr(0, t);
  std::string_view type = rest.substr(t);

  // Precision: "." then an unsigned decimal (a "+" after the "." accepted); anything else in the
  // head is ignored. A precision too large for 64 bits is beyond every cap below anyway.
  std::optional<uint64_t> precision;
  if (head.size() >= 2 && head[0] == '.') {
    std::string_view digits = head.substr(1);
    if (digits[0] == '+') digits.remove_prefix(1);
    bool ok = !digits.empty();
    for (char c : digits) ok = ok && is_ascii_digit(c);
    if (ok) {
      uint64_t v = 0;
      auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
      precision = ec == std::errc() ? v : UINT64_MAX;
    }
  }

  std::string text;
  if (type.empty()) {
    text = sig_digits(x, precision.value_or(12));
    if (grouping) text = group_thousands(text);
  } else if (type.size() == 1) {
    const uint64_t p = precision.value_or(6);
    const char c = type[0];
    if ((c == '%' || c == 'e' || c == 'E' || c == 'f' || c == 'F') && p > kMaxFixedPrecision) {
      // A text as long as such a precision is refused quietly, as floats refuse every spec they
      // cannot serve: the float's repr.
      text = float_repr(x);
    } else if (c == '%') {
      text = format_fixed(x * 100.0, p, grouping) + "%";
    } else if (c == 'e' || c == 'E') {
      text = format_exponent(x, p);
    } else if (c == 'f' || c == 'F') {
      text = format_fixed(x, p, grouping);
    } else if (c == 'g' || c == 'G') {
      text = sig_digits(x, p);
      if (grouping) text = group_thousands(text);
    } else {
      text = float_repr(x);
    }
  } else {
    text = float_repr(x);
  }
  if (first == '+' && (text.empty() || text[0] != '-')) text.insert(text.begin(), '+');
  return text;
}

}  // namespace

std::string format_fixed(double x, uint64_t p, bool grouping) {
  if (!std::isfinite(x)) return format_sig_digits(x, 6);
  if (p > kMaxFixedPrecision) return float_repr(x);
  std::string text = to_chars_text(x, std::chars_format::fixed, static_cast<int>(p));
  return grouping ? group_thousands(text) : text;
}

std::string format_float(double x, std::string_view spec) {
  if (spec.empty()) return float_repr(x);
  std::optional<FormatSpec> s = parse_format_spec(spec);
  if (!s || !(s->width > 0 || s->align != 0 || s->sign == ' ')) return format_float_short(x, spec);

  // The full reading: format without the padding parts, then pad.
  std::string sub;
  if (s->sign == '+') sub += '+';
  if (s->grouping) sub += s->grouping;
  if (s->precision) sub += "." + std::to_string(*s->precision);
  sub += s->type;
  std::string text = format_float(x, sub);
  std::string_view sign, body = text;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    sign = body.substr(0, 1);
    body.remove_prefix(1);
  } else if (s->sign == ' ') {
    sign = " ";
  }
  return pad_formatted(*s, sign, "", body, '>');
}

}  // namespace qz
