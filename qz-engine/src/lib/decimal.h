#pragma once
// Strict readers of decimal number texts, independent of the process locale.
#include <cstdint>
#include <optional>
#include <string_view>

namespace qz {

// A decimal literal: an optional "+" or "-", digits with an optional "." and more digits (or a
// "." and at least one digit), an optional exponent ("e" or "E", an optional sign, digits).
bool is_decimal_literal(std::string_view text);

// The nearest double of a decimal literal (an infinity beyond the range, zero or a subnormal
// below it); nothing when the text is not such a literal.
std::optional<double> decimal_to_double(std::string_view text);

// Where a decimal literal lies against the doubles: inside their range, above it (its nearest
// double is infinite) or below it (a number other than 0 whose nearest double is 0). A text that
// is no decimal literal counts as inside: the readers refuse it on their own terms.
enum class DecimalRange { inside, above, below };
DecimalRange decimal_range(std::string_view text);

// An optional "+" or "-" and decimal digits, of any length: a whole number written out.
bool is_whole_number_digits(std::string_view text);

// An optional "-" and decimal digits within the signed 64-bit range; nothing otherwise.
std::optional<int64_t> decimal_to_i64(std::string_view text);

// Whether a decimal literal writes a whole number, read exactly ("2.0", "1e3" and "1.5e1" do, "2.5"
// does not), and that number when it lies within the signed 64-bit range. Nothing when the text is
// not a decimal literal.
enum class WholeKind { not_whole, whole, past_64_bits };
struct DecimalWhole {
  WholeKind kind = WholeKind::not_whole;
  int64_t value = 0;  // for whole
};
std::optional<DecimalWhole> decimal_whole(std::string_view text);

// The strict decimal reader of number inputs: sign, digits with an optional point, an optional
// exponent, or inf/infinity/nan in any case; nothing else, white space included.
std::optional<double> read_decimal(std::string_view text);

}  // namespace qz
