#pragma once
// The words English writes its cardinal numbers with: the digits, ten to nineteen, the tens, a tens
// and a digit joined by a hyphen ("forty-five"), "hundred", and the scales above it.
#include <optional>
#include <string_view>

namespace qz::ask {

enum class SpelledKind { Digit, Teen, Tens, TensDigit, Hundred, Scale };

struct SpelledWord {
  SpelledKind kind;
  double value;  // the digit, the teen, the tens, the hyphened pair, 100 or the scale
};

// The number word a lower-case word is, if any.
std::optional<SpelledWord> spelled_word(std::string_view lower);
// The digit a lower-case word names, "zero" to "nine".
std::optional<double> spelled_digit(std::string_view lower);
// The word of a digit 0-9.
std::string_view digit_name(int digit);

}  // namespace qz::ask
