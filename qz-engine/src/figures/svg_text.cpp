#include "figures/svg_text.h"

#include "figures/text_boxes.h"
#include "lib/unicode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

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

namespace {

// What a text says, read back as a reader would.
double read_back(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Half a unit of the second significant digit of a difference: how far a printed difference may
// stray from the true one and still give it to two significant digits (6.2 for 6.25 does: a tie).
// The slack takes in the rounding of the subtraction itself.
double difference_tolerance(double d) {
  return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(d))) - 1) * (1 + 1e-9);
}

}  // namespace

int distinguishing_digits(std::vector<double> values) {
  constexpr int kLeast = 4, kMost = 12;
  // Pairs compared one by one up to this many values; beyond, each value by its nearest neighbours.
  constexpr size_t kPairwise = 200;
  std::erase_if(values, [](double v) { return !std::isfinite(v); });
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  // Values alike at kMost digits read alike: no count parts them, and they are no pair to compare.
  auto apart = [&](size_t i, size_t j) { return format_sig_digits(values[i], kMost) != format_sig_digits(values[j], kMost); };
  // Where pairs are too many, each value may stray by half of what its nearest neighbour's
  // difference allows: then any two values, whose difference is at least either one's nearest,
  // print with their true difference (runs alike at kMost digits border each other as wholes).
  std::vector<double> room(values.size(), INFINITY);
  if (values.size() > kPairwise) {
    std::vector<size_t> run_start(values.size(), 0);
    for (size_t i = 1; i < values.size(); ++i) run_start[i] = apart(i - 1, i) ? i : run_start[i - 1];
    for (size_t i = 1; i < values.size(); ++i) {
      if (run_start[i] != i) continue;
      const double half = difference_tolerance(values[i] - values[i - 1]) / 2;
      for (size_t k = run_start[i - 1]; k < i; ++k) room[k] = std::min(room[k], half);
      for (size_t k = i; k < values.size() && run_start[k] == i; ++k) room[k] = std::min(room[k], half);
    }
  }
  std::vector<std::vector<bool>> compared;
  if (values.size() <= kPairwise) {
    compared.assign(values.size(), std::vector<bool>(values.size(), false));
    for (size_t i = 0; i < values.size(); ++i)
      for (size_t j = i + 1; j < values.size(); ++j) compared[i][j] = apart(i, j);
  }
  // A value that is not 1 (or 0) printed as 1 (or 0) claims a certainty the answer does not have:
  // "reliability = 1" for 0.999994.
  auto reads_true = [](double v, double shown) { return !((std::fabs(shown) == 1.0 || shown == 0.0) && shown != v); };
  std::vector<double> shown(values.size());
  for (int digits = kLeast; digits < kMost; ++digits) {
    bool consistent = true;
    for (size_t i = 0; i < values.size() && consistent; ++i) {
      shown[i] = read_back(format_sig_digits(values[i], digits));
      consistent = reads_true(values[i], shown[i]) && std::fabs(shown[i] - values[i]) <= room[i];
    }
    for (size_t i = 0; i < compared.size() && consistent; ++i)
      for (size_t j = i + 1; j < values.size() && consistent; ++j) {
        const double d = values[j] - values[i];
        consistent = !compared[i][j] || std::fabs((shown[j] - shown[i]) - d) <= difference_tolerance(d);
      }
    if (consistent) return digits;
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
  // Above the plot from its left edge; a note too long for that starts further left, so that it
  // ends two pixels inside the canvas (520 wide; 15 px monospace).
  const double width = static_cast<double>(utf8_length(note)) * mono_advance(15.0);
  const double x = std::max(2.0, std::min(96.0, 518.0 - width));
  out += "<text class=\"qzp-mt\" x=\"";
  if (x == 96.0) out += "96";
  else put1(out, x);
  out += "\" y=\"20\">";
  xml_escape_to(out, note);
  out += "</text>";
}

}  // namespace qz::fig
