// Numbers written beyond the range of the doubles the procedures compute with: 1e400 or a
// 10,000-digit integer above the largest (about 1.8e308), 1e-400 nearer 0 than the smallest one
// (5e-324). Read as a double such a number would be infinity or 0.0, and refused, or taken, as a
// number the user never wrote; it is refused as written instead.
#include <string>

#include "coerce/coerce.h"
#include "lib/decimal.h"
#include "lib/unicode.h"
#include "lib/written_number.h"

namespace qz {

namespace {

// The number as a message quotes it: a long one by its first digits and its length.
std::string shown_number(std::string_view text) {
  constexpr size_t kShown = 24;
  if (text.size() <= kShown) return std::string(text);
  const bool digits = text.find_first_not_of("0123456789") == std::string_view::npos;
  return std::string(text.substr(0, 12)) + "\u2026 (" + std::to_string(text.size()) + (digits ? " digits)" : " characters)");
}

}  // namespace

std::optional<std::string> written_number_beyond_range(std::string_view symbol, std::string_view written,
                                                       std::string_view decimal) {
  switch (decimal_range(decimal)) {
    case DecimalRange::inside:
      return std::nullopt;
    case DecimalRange::above:
      return std::string(symbol) + ": " + shown_number(trim_unicode_space(written)) +
             " is beyond the largest number this program computes with (about 1.8e308)";
    case DecimalRange::below:
      return std::string(symbol) + ": " + shown_number(trim_unicode_space(written)) +
             " is nearer 0 than the smallest number this program computes with (5e-324)";
  }
  return std::nullopt;
}

std::optional<std::string> number_beyond_range(std::string_view symbol, const InputValue& value) {
  if (value.is_json() && value.as_json().is_number()) {
    return written_number_beyond_range(symbol, value.as_json().text(), value.as_json().text());
  }
  const std::string* text = value.is_text()                                    ? &value.as_text()
                            : value.is_json() && value.as_json().is_string() ? &value.as_json().text()
                                                                              : nullptr;
  if (!text) return std::nullopt;
  std::optional<WrittenQuantity> quantity = read_written_number(*text);
  if (!quantity) return std::nullopt;
  return written_number_beyond_range(symbol, *text, quantity->number.text);
}

}  // namespace qz
