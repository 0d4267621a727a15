// The format-spec parser and the small text operations the formatters share.
#include "lib/ascii.h"
#include <charconv>

#include "pyfmt/format.h"
#include "pyfmt/utf8.h"

namespace qz {

namespace {

bool is_align(std::string_view c) { return c == "<" || c == ">" || c == "=" || c == "^"; }

// Reads a run of decimal digits at s[i...]; fails when it does not fit 64 bits.
std::optional<uint64_t> read_digits(std::string_view s, size_t& i) {
  size_t j = i;
  while (j < s.size() && is_ascii_digit(s[j])) ++j;
  uint64_t v = 0;
  // An empty run is an error here as well as an overflow, so callers test for a digit first; `i`
  // moves only on success.
  auto [ptr, ec] = std::from_chars(s.data() + i, s.data() + j, v);
  if (ec != std::errc()) return std::nullopt;
  i = j;
  return v;
}

}  // namespace

// One cursor moves left to right through optional parts in a fixed order: "*^+12,.3f" gives fill
// '*', align '^', sign '+', width 12, grouping ',', precision 3, type "f".
std::optional<FormatSpec> parse_format_spec(std::string_view s) {
  FormatSpec spec;
  size_t i = 0;
  // 1. Fill and alignment: a fill is any one character followed by an alignment character.
  std::string_view first = utf8_char_at(s, 0);
  std::string_view second = utf8_char_at(s, first.size());
  // Testing the second character first lets an alignment character be the fill: "<>5" fills with
  // '<' and aligns '>'.
  if (!first.empty() && is_align(second)) {
    spec.fill = std::string(first);
    spec.align = second[0];
    i = first.size() + 1;
  } else if (is_align(first)) {
    spec.align = first[0];
    i = 1;
  }
  // 2.-5. Sign, the ignored "z", "#", "0".
  if (i < s.size() && (s[i] == '+' || s[i] == '-' || s[i] == ' ')) spec.sign = s[i++];
  if (i < s.size() && s[i] == 'z') ++i;
  if (i < s.size() && s[i] == '#') {
    spec.alternate = true;
    ++i;
  }
  // Takes one zero only, so "08" sets the flag and leaves 8 as the width.
  if (i < s.size() && s[i] == '0') {
    spec.zero = true;
    ++i;
  }
  // 6. Width.
  if (i < s.size() && is_ascii_digit(s[i])) {
    std::optional<uint64_t> w = read_digits(s, i);
    // The cap bounds the padding built later. On a failed parse format_int falls back to float and
    // format_float to its short reading.
    if (!w || *w > kMaxFormatWidth) return std::nullopt;
    spec.width = *w;
  }
  // 7. Grouping.
  if (i < s.size() && (s[i] == ',' || s[i] == '_')) spec.grouping = s[i++];
  // 8. Precision.
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (i >= s.size() || !is_ascii_digit(s[i])) return std::nullopt;
    std::optional<uint64_t> p = read_digits(s, i);
    if (!p) return std::nullopt;
    spec.precision = *p;
  }
  // 9. Type: at most one character.
  std::string_view rest = s.substr(i);
  // Parts out of order end up here: ",5d" leaves "5d", two characters, and fails.
  if (!rest.empty() && utf8_char_at(rest, 0).size() != rest.size()) return std::nullopt;
  spec.type = std::string(rest);
  // 10. "0" without an explicit alignment pads with zeros after the sign.
  if (spec.zero && spec.align == 0) {
    spec.fill.assign(1, '0');  // (not = "0": GCC 12 warns falsely on that)
    spec.align = '=';
  }
  return spec;
}

std::string group_thousands(std::string_view number) {
  std::string out;
  size_t i = 0;
  if (!number.empty() && number[0] == '-') {
    out += '-';
    i = 1;
  }
  size_t j = i;
  while (j < number.size() && is_ascii_digit(number[j])) ++j;
  const size_t run = j - i;
  for (size_t k = 0; k < run; ++k) {
    // Counts from the right: with run 7, commas go before k = 1 and k = 4, so "1234567" becomes
    // "1,234,567".
    if (k > 0 && (run - k) % 3 == 0) out += ',';
    out += number[i + k];
  }
  // Whatever follows the digits is copied unchanged, so "-1234.5678" becomes "-1,234.5678".
  out.append(number.substr(j));
  return out;
}

std::string pad_formatted(const FormatSpec& spec, std::string_view sign, std::string_view prefix,
                          std::string_view body, char default_align) {
  const uint64_t n = utf8_length(sign) + utf8_length(prefix) + utf8_length(body);
  std::string out;
  // Text is never cut to the width, and returning here keeps the unsigned subtraction below from
  // wrapping.
  if (n >= spec.width) {
    out.reserve(sign.size() + prefix.size() + body.size());
    out.append(sign).append(prefix).append(body);
    return out;
  }
  const uint64_t k = spec.width - n;
  auto fills = [&](uint64_t count) {
    for (uint64_t c = 0; c < count; ++c) out += spec.fill;
  };
  out.reserve(sign.size() + prefix.size() + body.size() + k * spec.fill.size());
  switch (spec.align ? spec.align : default_align) {
    case '<':
      out.append(sign).append(prefix).append(body);
      fills(k);
      break;
    // Fill goes between prefix and digits: 255 with "#06x" has n = 4, k = 2 and gives "0x00ff".
    case '=':
      out.append(sign).append(prefix);
      fills(k);
      out.append(body);
      break;
    case '^':
      fills(k / 2);
      out.append(sign).append(prefix).append(body);
      // An odd remainder goes right: k = 3 puts one fill before and two after.
      fills(k - k / 2);
      break;
    default:  // '>'
      fills(k);
      out.append(sign).append(prefix).append(body);
  }
  return out;
}

std::string display_to_string(const PyValue& v) { return v.is(Kind::Str) ? v.str() : std::string(); }

}  // namespace qz
