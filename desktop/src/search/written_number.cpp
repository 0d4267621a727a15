#include "search/written_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "lib/decimal.h"
#include "lib/unicode.h"
#include "lib/written_number.h"
#include "num/parse_float.h"

namespace vornik {

namespace {

bool letter_or_digit(char32_t c) {
  if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  return qz::is_unicode_alphabetic(c) || qz::is_unicode_numeric(c);
}

// Whether a minus ("-" or U+2212), or a minus and a currency sign ("-$5"), stands right before
// s[i] with no letter or digit before it: in "2020-5" the "-" joins two numbers rather than
// signing the second.
bool negative_before(std::u32string_view s, size_t i) {
  if (i >= 1 && s[i - 1] == U'$') --i;
  if (i < 1 || (s[i - 1] != U'-' && s[i - 1] != 0x2212)) return false;
  return i == 1 || !letter_or_digit(s[i - 2]);
}

// The same double, zero's sign included.
bool same_double(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

std::vector<StatedNumber> stated_numbers(std::string_view question) {
  const std::u32string s = qz::utf8_decode(question);
  // The byte offset of each character, and of the end.
  std::vector<size_t> byte_at(s.size() + 1, 0);
  for (size_t i = 0; i < s.size(); ++i)
    byte_at[i + 1] = byte_at[i] + (s[i] < 0x80 ? 1 : s[i] < 0x800 ? 2 : s[i] < 0x10000 ? 3 : 4);
  std::vector<StatedNumber> out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!qz::number_run_starts(s, i, false)) continue;
    if (i > 0 && (letter_or_digit(s[i - 1]) || s[i - 1] == U'.')) continue;
    const qz::NumberRun run = qz::scan_number_run(s, i);
    const std::string sign = negative_before(s, i) ? "-" : "";
    if (run.reading == qz::RunReading::Unread) out.push_back({byte_at[run.begin], byte_at[run.end], ""});
    for (const qz::NumberPiece& p : run.pieces) {
      // A plain decimal keeps its own spelling ("1E20", "1200.50"); thousands separators and
      // magnitudes give the grammar's plain decimal ("1,200" -> "1200", "1.2M" -> "1200000").
      const std::string written = qz::utf8_encode(std::u32string_view(s).substr(p.begin, p.end - p.begin));
      const std::string& plain = qz::is_decimal_literal(written) ? written : p.number.text;
      out.push_back({byte_at[p.begin], byte_at[p.end], (p.begin == run.begin ? sign : std::string()) + plain});
    }
    i = std::max(run.end, i + 1) - 1;
  }
  return out;
}

std::vector<std::string> number_spellings(std::string_view question) {
  std::vector<std::string> out;
  for (StatedNumber& n : stated_numbers(question))
    if (!n.text.empty()) out.push_back(std::move(n.text));
  return out;
}

namespace {

// A value converted from the question's units ("3 days" as weeks is 0.42857142857142855) as a
// person writes it: the fraction of whole numbers whose division is that very double ("3/7"), the
// smallest denominator first, where the decimal runs past the 12 digits an answer shows. The form
// reads "3/7" back as the same double.
std::optional<std::string> fraction_spelling(double value, std::string_view number_text) {
  size_t digits = 0;
  for (char c : number_text.substr(0, number_text.find_first_of("eE"))) digits += c >= '0' && c <= '9';
  if (digits <= 12 || !std::isfinite(value)) return std::nullopt;
  constexpr int64_t kMaxDenominator = 10000;
  for (int64_t q = 2; q <= kMaxDenominator; ++q) {
    const double p = std::nearbyint(value * static_cast<double>(q));
    if (std::fabs(p) >= 9007199254740992.0) return std::nullopt;
    if (p / static_cast<double>(q) == value) return std::to_string(static_cast<int64_t>(p)) + "/" + std::to_string(q);
  }
  return std::nullopt;
}

}  // namespace

std::string number_as_written(std::string_view number_text, std::string_view question) {
  const std::optional<double> value = qz::parse_float_text(number_text);
  const bool whole = number_text.find_first_of(".eE") == std::string_view::npos;
  // A whole number may be beyond a double's precision: only its own digits spell it.
  if (!value || whole) return std::string(number_text);
  const std::vector<std::string> spellings = number_spellings(question);
  for (const std::string& s : spellings)
    if (s == number_text) return s;
  for (const std::string& s : spellings)
    if (const std::optional<double> d = qz::parse_float_text(s); d && same_double(*d, *value)) return s;
  if (number_text.size() > 2 && number_text.substr(number_text.size() - 2) == ".0" &&
      number_text.find_first_of("eE") == std::string_view::npos)
    return std::string(number_text.substr(0, number_text.size() - 2));
  if (std::optional<std::string> fraction = fraction_spelling(*value, number_text)) return *fraction;
  return std::string(number_text);
}

}  // namespace vornik
