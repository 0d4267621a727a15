#include "search/written_number.h"

#include <cmath>
#include <optional>

#include "num/parse_float.h"

namespace vornik {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "−" (U+2212) in UTF-8.
constexpr std::string_view kMinusSign = "\xE2\x88\x92";

size_t digits_from(std::string_view s, size_t i) {
  while (i < s.size() && is_digit(s[i])) ++i;
  return i;
}

// A fraction (a point and at least one digit) and then an exponent, from i; appended to `out`.
size_t fraction_and_exponent(std::string_view s, size_t i, std::string& out) {
  if (i + 1 < s.size() && s[i] == '.' && is_digit(s[i + 1])) {
    const size_t end = digits_from(s, i + 1);
    out.append(s.substr(i, end - i));
    i = end;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t k = i + 1;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    const size_t end = digits_from(s, k);
    if (end > k) {
      out.append(s.substr(i, end - i));
      i = end;
    }
  }
  return i;
}

// Whether a minus sign ends at `end` (exclusive) with no digit or letter right before it: in
// "2020-5" the "-" joins two numbers rather than signing the second.
bool minus_before(std::string_view s, size_t end) {
  size_t start;
  if (end >= 1 && s[end - 1] == '-') start = end - 1;
  else if (end >= kMinusSign.size() && s.substr(end - kMinusSign.size(), kMinusSign.size()) == kMinusSign)
    start = end - kMinusSign.size();
  else return false;
  return start == 0 || !(is_digit(s[start - 1]) || is_ascii_letter(s[start - 1]));
}

bool negative_before(std::string_view s, size_t i) {
  if (i >= 1 && s[i - 1] == '$') --i;  // "-$5"
  return minus_before(s, i);
}

// The same double, zero's sign included.
bool same_double(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

std::vector<StatedNumber> stated_numbers(std::string_view q) {
  std::vector<StatedNumber> out;
  for (size_t i = 0; i < q.size(); ++i) {
    const bool starts = is_digit(q[i]) || (q[i] == '.' && i + 1 < q.size() && is_digit(q[i + 1]));
    if (!starts) continue;
    if (i > 0 && (is_digit(q[i - 1]) || is_ascii_letter(q[i - 1]) || q[i - 1] == '.' || q[i - 1] == '_')) continue;
    const std::string sign = negative_before(q, i) ? "-" : "";

    StatedNumber n;
    n.begin = i;
    n.plain = sign;
    const size_t start = i;
    const size_t lead_end = digits_from(q, i);
    n.plain.append(q.substr(i, lead_end - i));
    n.plain_end = fraction_and_exponent(q, lead_end, n.plain);
    // The next number starts after this one: its fraction and exponent hold none.
    i = n.plain_end - 1;

    // Thousands groups after a lead of one to three digits: exactly three digits each.
    if (lead_end > start && lead_end - start <= 3) {
      std::string grouped = sign;
      grouped.append(q.substr(start, lead_end - start));
      size_t k = lead_end;
      bool any = false;
      while (k + 3 < q.size() && q[k] == ',' && digits_from(q, k + 1) == k + 4) {
        grouped.append(q.substr(k + 1, 3));
        k += 4;
        any = true;
      }
      if (any) {
        n.grouped_end = fraction_and_exponent(q, k, grouped);
        n.grouped = std::move(grouped);
      }
    }
    out.push_back(std::move(n));
  }
  return out;
}

std::vector<std::string> number_spellings(std::string_view q) {
  std::vector<std::string> out;
  for (StatedNumber& n : stated_numbers(q)) {
    out.push_back(std::move(n.plain));
    if (!n.grouped.empty()) out.push_back(std::move(n.grouped));
  }
  return out;
}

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
  return std::string(number_text);
}

}  // namespace vornik
