// The words of English cardinal numbers.
#include "ask/lexicon_spelled_numbers.h"

namespace qz::ask {

namespace {

// The place of a name in the table is the digit it stands for. spelled_digit searches it and
// digit_name indexes it, so the order has to stay zero to nine for both to agree.
constexpr std::string_view kDigitNames[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

// The place k gives the value: "forty" is at k = 2, so 20 + 10 * 2 = 40.
std::optional<double> tens_word(std::string_view w) {
  static constexpr std::string_view kTens[] = {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
  for (size_t k = 0; k < 8; ++k)
    if (w == kTens[k]) return static_cast<double>(20 + 10 * k);
  return std::nullopt;
}

}  // namespace

std::optional<double> spelled_digit(std::string_view w) {
  for (size_t d = 0; d < 10; ++d)
    if (w == kDigitNames[d]) return static_cast<double>(d);
  return std::nullopt;
}

// The digit must be 0 to 9, as it indexes the table directly. The view returned points at a
// literal and stays valid.
std::string_view digit_name(int digit) { return kDigitNames[digit]; }

std::optional<SpelledWord> spelled_word(std::string_view w) {
  static constexpr std::string_view kTeens[] = {"ten", "eleven", "twelve", "thirteen", "fourteen",
                                                "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  if (const auto d = spelled_digit(w)) return SpelledWord{SpelledKind::Digit, *d};
  for (size_t k = 0; k < 10; ++k)
    if (w == kTeens[k]) return SpelledWord{SpelledKind::Teen, static_cast<double>(10 + k)};
  if (const auto t = tens_word(w)) return SpelledWord{SpelledKind::Tens, *t};
  // Splits at the first hyphen: "forty-five" gives 40 and 5, so 45. "forty-zero" is refused by the
  // test for at least 1, and "forty-five-six" because "five-six" is no digit.
  if (const size_t dash = w.find('-'); dash != std::string_view::npos) {
    const auto t = tens_word(w.substr(0, dash));
    const auto d = spelled_digit(w.substr(dash + 1));
    if (t && d && *d >= 1) return SpelledWord{SpelledKind::TensDigit, *t + *d};
    return std::nullopt;
  }
  if (w == "hundred") return SpelledWord{SpelledKind::Hundred, 100};
  if (w == "thousand") return SpelledWord{SpelledKind::Scale, 1e3};
  if (w == "million") return SpelledWord{SpelledKind::Scale, 1e6};
  if (w == "billion") return SpelledWord{SpelledKind::Scale, 1e9};
  return std::nullopt;
}

}  // namespace qz::ask
