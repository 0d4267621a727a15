#pragma once
// The words that scale a written number or make it a share: one vocabulary for every reader, so
// that "2.3 lakh" or "10 pct" reads the same in a question, a form field and a request. Each word
// writes an exact factor, and a number with its word is rounded to a double once, from the exact
// value of the digits as written times that factor.
#include <gmpxx.h>

#include <optional>
#include <string_view>

namespace qz {

// An exact factor: 10^power times 12^dozens. A dozen is the one scale word that is no power of ten.
struct WordFactor {
  int power = 0;
  int dozens = 0;
  bool is_one() const { return power == 0 && dozens == 0; }
  WordFactor& operator*=(const WordFactor& o) {
    power += o.power;
    dozens += o.dozens;
    return *this;
  }
};

// A scale word in lower case ("k", "thousand", "mio", "lakh", "crore", "dozen"); nothing for any
// other word. A letter that scales only an amount of money ("m", "mm", "b": "$2.5 M") is not one.
std::optional<WordFactor> scale_word(std::string_view lower);

// A letter that scales an amount of money, written after a currency sign or word ("$2.5 M",
// "€3 B"); after any other number "m" is a metre.
std::optional<WordFactor> money_scale_letter(std::string_view lower);

// The scale words that the grammar of running text takes into the number before them ("1.2
// million"): whole words that name nothing but a size. The others ("k", "mn", "cr") are letters a
// question also uses as names, so a question's reader applies them only where no name follows.
bool scale_word_in_running_text(std::string_view lower);

// A percent symbol or word in lower case ("%", "‰", "pct", "percent", "permille", "bps"); nothing
// for any other.
std::optional<WordFactor> percent_word(std::string_view lower);

// A percent of two words in lower case ("per cent", "per mille", "basis points").
std::optional<WordFactor> percent_words(std::string_view first, std::string_view second);

// The exact value of the factor.
mpq_class word_factor_value(const WordFactor& f);

// The exact value of a decimal literal as written (an optional sign, digits with an optional
// point, an optional exponent): "2.3" is 23/10, however the double 2.3 rounds. Nothing for any
// other text, and for an exponent so far out that the value is no double's (beyond 10^±20000).
std::optional<mpq_class> decimal_literal_value(std::string_view text);

// The exact value of a fraction as the grammar writes one: two decimal literals joined by "/"
// (white space beside it allowed: "1/3", "3 / 4", "-3/-4"), or a whole number, white space and
// such a fraction ("1 1/2", "-2 3/4" is -(2 + 3/4)). Nothing for any other text or a zero
// denominator.
std::optional<mpq_class> fraction_literal_value(std::string_view text);

}  // namespace qz
