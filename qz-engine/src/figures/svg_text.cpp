#include "figures/svg_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "num/float_text.h"

namespace qz::fig {

namespace {

// The length of the well-formed UTF-8 sequence at s[i] (1 to 4), or 0 when the bytes there are
// not one.
size_t utf8_sequence(std::string_view s, size_t i, char32_t& cp) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  if (n == 1) { cp = c; return 1; }
  char32_t v = c & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    v = (v << 6) | (b(i + k) & 0x3F);
  }
  static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (v < kLeast[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
  cp = v;
  return n;
}

bool xml_allowed(char32_t c) {
  if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
  return c != 0xFFFE && c != 0xFFFF;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

template <size_t Digits>
void put_fixed(std::string& out, double x) {
  if (!std::isfinite(x)) {
    out += std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf");
    return;
  }
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, static_cast<int>(Digits));
  out.append(buf, r.ptr);
}

}  // namespace

void xml_escape_to(std::string& out, std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x80) {
      switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += static_cast<char>(c);
      }
      ++i;
      continue;
    }
    char32_t cp = 0;
    size_t n = utf8_sequence(text, i, cp);
    if (n == 0) {
      out += kReplacement;
      ++i;
    } else {
      if (xml_allowed(cp)) out.append(text.substr(i, n));
      else out += kReplacement;
      i += n;
    }
  }
}

std::string xml_escape(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  xml_escape_to(out, text);
  return out;
}

void put1(std::string& out, double x) { put_fixed<1>(out, x); }
void put2(std::string& out, double x) { put_fixed<2>(out, x); }
void put0(std::string& out, double x) { put_fixed<0>(out, x); }

std::string fmt1(double x) {
  std::string s;
  put1(s, x);
  return s;
}

void put_plain(std::string& out, double x) {
  if (!std::isfinite(x)) {
    out += std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf");
    return;
  }
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
  out.append(buf, r.ptr);
}

std::string fmt_plain(double x) {
  std::string s;
  put_plain(s, x);
  return s;
}

std::string sig4(double x) { return format_sig_digits(x, 4); }

int distinguishing_digits(std::vector<double> values) {
  constexpr int kLeast = 4, kMost = 12;
  std::erase_if(values, [](double v) { return !std::isfinite(v); });
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  // Rounding keeps order, so two values that read alike make every value between them read alike
  // too: neighbours in order are the only pairs to compare.
  // (Two values apart at one count may meet at the next, 1.2344999 and 1.2345001 at 5 digits, so
  // each count is tried afresh.)
  for (int digits = kLeast; digits < kMost; ++digits) {
    bool apart = true;
    for (size_t i = 1; i < values.size() && apart; ++i)
      apart = format_sig_digits(values[i - 1], digits) != format_sig_digits(values[i], digits);
    if (apart) return digits;
  }
  return kMost;
}

std::vector<std::string> distinct_numbers(const std::vector<double>& values) {
  const int digits = distinguishing_digits(values);
  std::vector<std::string> out;
  out.reserve(values.size());
  for (double v : values) out.push_back(format_sig_digits(v, digits));
  return out;
}

void note_line(std::string& out, std::string_view note) {
  if (note.empty()) return;
  out += "<text class=\"qzp-mt\" x=\"96\" y=\"20\">";
  xml_escape_to(out, note);
  out += "</text>";
}

}  // namespace qz::fig
