// Integer presentations of the format-spec language: decimal, binary, octal, hexadecimal and
// character.
#include "py/text.h"
#include "py/codepoints.h"
#include "pyfmt/format.h"

namespace qz {

namespace {


// The grouping character inserted every `every` digits, counting from the right.
std::string group_digits(const std::string& digits, char sep, size_t every) {
  std::string out;
  out.reserve(digits.size() + digits.size() / every);
  const size_t n = digits.size();
  for (size_t k = 0; k < n; ++k) {
    if (k > 0 && (n - k) % every == 0) out += sep;
    out += digits[k];
  }
  return out;
}

// Python's limit on decimal conversion. Up to 14,284 bits an integer has at most 4,300 digits;
// beyond 14,288 bits it has more; only the band between needs its digits counted.
bool exceeds_decimal_limit(const mpz_class& mag) {
  const size_t bits = mpz_sizeinbase(mag.get_mpz_t(), 2);
  if (bits <= 14284) return false;
  if (bits > 14288) return true;
  return mag.get_str(10).size() > kMaxStrDigits;
}

}  // namespace

FormatIntOutcome format_int(const mpz_class& n, std::string_view spec_text) {
  std::optional<FormatSpec> parsed = parse_format_spec(spec_text);
  if (!parsed) return FormatFallBack{};
  const FormatSpec& spec = *parsed;

  const std::string& t = spec.type;
  int base;
  if (t.empty() || t == "d" || t == "n") base = 10;
  else if (t == "b") base = 2;
  else if (t == "o") base = 8;
  else if (t == "x" || t == "X") base = 16;
  else if (t == "c") base = 0;
  else return FormatFallBack{};

  if (base == 0) {
    if (sgn(n) < 0 || n > 0x10FFFF || (n >= 0xD800 && n <= 0xDFFF))
      return PyError::value("%c arg not in range(0x110000)");
    std::string ch;
    utf8_append(ch, static_cast<char32_t>(n.get_ui()));
    return pad_formatted(spec, "", "", ch, '<');
  }
  if (spec.precision) return PyError::value("Precision not allowed in integer format specifier");
  if (spec.grouping == ',' && base != 10) return PyError::value("Cannot specify ',' with '" + t + "'.");

  const mpz_class mag = abs(n);
  if (base == 10 && exceeds_decimal_limit(mag))
    return PyError::value("Exceeds the limit (" + std::to_string(kMaxStrDigits) +
                          " digits) for integer string conversion; use "
                          "sys.set_int_max_str_digits() to increase the limit");
  std::string digits = mag.get_str(t == "X" ? -16 : base);
  if (spec.grouping) digits = group_digits(digits, spec.grouping, base == 10 ? 3 : 4);

  std::string sign;
  if (sgn(n) < 0) sign = "-";
  else if (spec.sign == ' ' || spec.sign == '+') sign = std::string(1, spec.sign);

  std::string prefix;
  if (spec.alternate && base != 10) prefix = std::string("0") + t;
  return pad_formatted(spec, sign, prefix, digits, '>');
}

}  // namespace qz
