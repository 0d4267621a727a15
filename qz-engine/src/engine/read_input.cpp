// Reading "number" inputs: plain numbers, and numbers with units for physical quantity kinds.
#include "engine/read_input.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "coerce/literal.h"
#include "lib/decimal.h"
#include "lib/excerpt.h"
#include "lib/unicode.h"
#include "lib/written_number.h"
#include "units/units.h"

namespace qz {

namespace {

// A JSON number kept as written (a whole number past 64 bits) as the double it reads to, where it
// is one; nothing for any other JSON value.
std::optional<double> json_number(const InputValue& v) {
  if (!v.as_json().is_number()) return std::nullopt;
  std::optional<double> d = decimal_to_double(v.as_json().text());
  // A number such as 1e400 has no finite double; it counts as unreadable here, so infinity does
  // not enter the calculation.
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return d;
}

}  // namespace

std::optional<double> read_plain_number(const InputValue& v) {
  switch (v.kind()) {
    case InputValue::Kind::Int: return static_cast<double>(v.as_int());
    case InputValue::Kind::Float: return v.as_float();
    case InputValue::Kind::Json:
      // true and false are no numbers: read as 1 and 0 they would answer a request nobody made.
      return json_number(v);
    case InputValue::Kind::Text: break;
  }
  // One number as the grammar of written numbers reads it (a fraction too: "3/4", "1 1/2"), a
  // percent after it giving its share.
  const std::string_view text = v.as_text();
  std::optional<WrittenQuantity> written = read_written_number(text);
  if (!written) return std::nullopt;
  // The share replaces the written number, so "25%" gives 0.25 and not 25.
  if (written->percent) return written->share.value;
  return written->number.value;
}

// Splits a value into its number and unit text without checking the unit; read_kind_value does
// that. Values that are not text carry no unit and get the kind's own.
std::optional<std::pair<double, std::string>> read_value_with_unit(const InputValue& v,
                                                                   std::string_view kind_unit) {
  switch (v.kind()) {
    case InputValue::Kind::Int:
      return std::pair{static_cast<double>(v.as_int()), std::string(kind_unit)};
    case InputValue::Kind::Float: return std::pair{v.as_float(), std::string(kind_unit)};
    case InputValue::Kind::Json: {
      std::optional<double> x = json_number(v);
      if (!x) return std::nullopt;
      return std::pair{*x, std::string(kind_unit)};
    }
    case InputValue::Kind::Text: break;
  }
  // Decoding to code points lets one index step over a non-ASCII space or unit sign as a single
  // element.
  std::u32string s = utf8_decode(v.as_text());
  size_t i = 0;
  while (i < s.size() && is_unicode_space(s[i])) ++i;
  if (i == s.size()) return std::nullopt;
  size_t start = i;
  // The bounds check is part of the test, so callers may look one place past the end.
  auto is_digit = [&](size_t k) { return k < s.size() && s[k] >= U'0' && s[k] <= U'9'; };
  if (s[i] == U'+' || s[i] == U'-') {
    ++i;
    if (i == s.size()) return std::nullopt;
  }
  if (is_digit(i)) {
    while (is_digit(i)) ++i;
    // Digits after the point are optional once some came before it: "3. m" reads as 3 and "m".
    if (i < s.size() && s[i] == U'.') {
      ++i;
      while (is_digit(i)) ++i;
    }
  } else {
    // With no leading digit, a point and a digit must follow: ".5 m" is read, while "kg" and "."
    // are refused.
    if (s[i] != U'.' || !is_digit(i + 1)) return std::nullopt;
    ++i;
    while (is_digit(i)) ++i;
  }
  // An 'e' belongs to the number only when digits follow it, after an optional sign. "2e3 m" gives
  // 2e3 and "m"; in "3eV" the scan stays before the 'e', leaving "eV" as the unit.
  if (i < s.size() && (s[i] == U'e' || s[i] == U'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == U'+' || s[j] == U'-')) ++j;
    if (is_digit(j)) {
      while (is_digit(j)) ++j;
      i = j;
    }
  }
  std::string number = utf8_encode(std::u32string_view(s).substr(start, i - start));
  std::string unit = utf8_encode(trim_unicode_space(std::u32string_view(s).substr(i)));
  // A bare number in text is taken in the kind's unit, just like a JSON number.
  if (unit.empty()) unit = std::string(kind_unit);
  std::optional<double> d = read_decimal(number);
  if (!d) return std::nullopt;
  return std::pair{*d, std::move(unit)};
}

namespace {

std::string spaced_kind_name(const std::string& name) {
  std::string out = name;
  for (char& c : out)
    if (c == '_') c = ' ';
  return out;
}

}  // namespace

Answer answer_unreadable_input(std::string_view name, const InputValue& v, const QuantityKind& kind) {
  return answer_new(outcome::kInvalidInput,
                    std::string(name) + ": " + input_literal(v) + " is not a number and a unit of " +
                        spaced_kind_name(kind.name) + " (e.g. '3 " + kind.unit + "').");
}

Result<double, Answer> read_kind_value(std::string_view name, const InputValue& v,
                                       const QuantityKind& kind) {
  std::optional<std::pair<double, std::string>> read = read_value_with_unit(v, kind.unit);
  if (!read) return answer_unreadable_input(name, v, kind);
  // An unknown unit gets the same answer as an unreadable number, since that message asks for both
  // parts.
  Result<ParsedUnit, std::string> unit = parse_quantity(read->second);
  if (unit.is_err()) return answer_unreadable_input(name, v, kind);
  // The factor converts correctly only between units of one dimension, so a mass given for a
  // length stops here.
  if (unit.value().dim != kind.dim) {
    return answer_new(outcome::kInvalidInput,
                      std::string(name) + " is a " + spaced_kind_name(kind.name) +
                          ": its unit must be like " + kind.unit + ", not '" + message_excerpt(read->second) + "'.");
  }
  // The factor is applied before the offset, so the offset is in SI units. With factor 1 and
  // offset 273.15, a temperature of 20 becomes 293.15, but a temperature difference of 20 stays
  // 20, because the offset cancels between two readings.
  double si = read->first * unit.value().factor;
  if (!kind.difference) si += unit.value().offset;
  return si;
}

}  // namespace qz
