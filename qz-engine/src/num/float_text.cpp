// Texts of doubles, laid out the way CPython's float_repr_style "short" and its 'g' format do.
//
// Digits come from std::to_chars: in scientific form without a precision it gives the shortest
// digit string that reads back as the same double (the one nearest the exact value when several
// have that length), which is what David Gay's dtoa mode 0 gives CPython's repr; with a precision
// it rounds the exact binary value correctly (ties to even), as dtoa mode 2 does for '.{n}g'.
// std::to_chars never consults the locale.
#include "num/float_text.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace qz {
namespace {

// The significant digits (no point, no sign) and the decimal exponent of the first digit, read
// from to_chars' scientific text "d.ddde+XX" of a positive finite double.
struct Digits {
  std::string_view digits;
  int exp = 0;
};

Digits split_scientific(char* first, char* last) {
  std::string_view s(first, static_cast<size_t>(last - first));
  size_t e_pos = s.find('e');
  std::string_view mant = s.substr(0, e_pos);
  // "+16", "-07" (from_chars takes no "+").
  const char* ep = s.data() + e_pos + 1;
  bool neg = *ep == '-';
  int exp = 0;
  std::from_chars(ep + 1, last, exp);
  if (neg) exp = -exp;
  // Squeeze the point out in place: "1.2345" -> "12345".
  if (mant.size() > 1 && mant[1] == '.') {
    first[1] = first[0];
    mant = std::string_view(first + 1, mant.size() - 1);
  }
  return {mant, exp};
}

void append_special(std::string& out, double x) {
  if (std::isnan(x)) out += "nan";
  else out += x > 0 ? "inf" : "-inf";
}

}  // namespace

void append_exponent(std::string& out, int e) {
  out += 'e';
  out += e < 0 ? '-' : '+';
  unsigned a = static_cast<unsigned>(e < 0 ? -e : e);
  if (a < 10) out += '0';
  out += std::to_string(a);
}

void float_repr_to(std::string& out, double x) {
  if (!std::isfinite(x)) return append_special(out, x);
  if (x == 0.0) {
    out += std::signbit(x) ? "-0.0" : "0.0";
    return;
  }
  if (x < 0) out += '-';
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
  Digits d = split_scientific(buf, r.ptr);
  const int k = static_cast<int>(d.digits.size());
  const int e = d.exp;
  if (e < -4 || e >= 16) {
    out += d.digits[0];
    if (k > 1) {
      out += '.';
      out += d.digits.substr(1);
    }
    append_exponent(out, e);
  } else if (e < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-e - 1), '0');
    out += d.digits;
  } else if (e + 1 < k) {
    out += d.digits.substr(0, static_cast<size_t>(e + 1));
    out += '.';
    out += d.digits.substr(static_cast<size_t>(e + 1));
  } else {
    out += d.digits;
    out.append(static_cast<size_t>(e + 1 - k), '0');
    out += ".0";
  }
}

std::string float_repr(double x) {
  std::string out;
  float_repr_to(out, x);
  return out;
}

std::string format_sig_digits(double x, int n) {
  std::string out;
  if (!std::isfinite(x)) {
    append_special(out, x);
    return out;
  }
  if (std::signbit(x)) out += '-';
  if (x == 0.0) {
    out += '0';
    return out;
  }
  // A double's exact decimal expansion has at most 767 significant digits and the exponent of
  // its first digit is at most 308, so beyond 1,000 digits only zeros would follow, and this
  // layout strips them: capping the count changes no text and bounds the work.
  const int p = n < 1 ? 1 : n > 1000 ? 1000 : n;
  // "d." + (p-1) digits + "e-XXX": p + 6 characters at most.
  std::string buf(static_cast<size_t>(p) + 16, '\0');
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                         std::chars_format::scientific, p - 1);
  Digits d = split_scientific(buf.data(), r.ptr);
  const int e = d.exp;
  std::string_view digits = d.digits;
  // Trailing zeros go in every layout ('g' without '#').
  while (digits.size() > 1 && digits.back() == '0') digits.remove_suffix(1);
  const int k = static_cast<int>(digits.size());
  if (e < -4 || e >= p) {
    out += digits[0];
    if (k > 1) {
      out += '.';
      out += digits.substr(1);
    }
    append_exponent(out, e);
  } else if (e < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-e - 1), '0');
    out += digits;
  } else if (e + 1 < k) {
    out += digits.substr(0, static_cast<size_t>(e + 1));
    out += '.';
    out += digits.substr(static_cast<size_t>(e + 1));
  } else {
    out += digits;
    out.append(static_cast<size_t>(e + 1 - k), '0');
  }
  return out;
}

}  // namespace qz
