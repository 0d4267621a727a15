// The scale and percent words, and the exact value of a number written with one.
#include "lib/number_words.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "lib/decimal.h"

namespace qz {

namespace {

using WordFactors = std::unordered_map<std::string_view, WordFactor>;

constexpr WordFactor ten_to(int power) { return WordFactor{power, 0}; }

}  // namespace

std::optional<WordFactor> scale_word(std::string_view w) {
  // Built once, on the first call, and only read after that. The keys view string literals, which
  // outlive the table. The match is exact, so "K" finds nothing.
  static const WordFactors t = {
      {"hundred", ten_to(2)},   {"hundreds", ten_to(2)},  {"dozen", WordFactor{0, 1}}, {"thousand", ten_to(3)},
      {"thousands", ten_to(3)}, {"k", ten_to(3)},         {"thou", ten_to(3)},         {"million", ten_to(6)},
      {"millions", ten_to(6)},  {"mio", ten_to(6)},       {"mln", ten_to(6)},          {"mn", ten_to(6)},
      {"mil", ten_to(6)},       {"mill", ten_to(6)},      {"billion", ten_to(9)},      {"billions", ten_to(9)},
      {"bn", ten_to(9)},        {"bln", ten_to(9)},       {"trillion", ten_to(12)},    {"tn", ten_to(12)},
      {"lakh", ten_to(5)},      {"lakhs", ten_to(5)},     {"lac", ten_to(5)},          {"lacs", ten_to(5)},
      {"crore", ten_to(7)},     {"crores", ten_to(7)},    {"cr", ten_to(7)},
      // A thousand of money: GNU units defines "grand" as 1000 US$.
      {"grand", ten_to(3)}};
  auto it = t.find(w);
  if (it == t.end()) return std::nullopt;
  return it->second;
}

std::optional<WordFactor> money_scale_letter(std::string_view w) {
  if (w == "m" || w == "mm") return ten_to(6);
  if (w == "b") return ten_to(9);
  return std::nullopt;
}

// Narrower than scale_word: the plurals "thousands", "millions" and "billions" scale there but
// give false here.
bool scale_word_in_running_text(std::string_view w) { return w == "thousand" || w == "million" || w == "billion"; }

std::optional<WordFactor> percent_word(std::string_view w) {
  static const WordFactors t = {{"%", ten_to(-2)},       {"percent", ten_to(-2)},  {"pct", ten_to(-2)},
                              {"pc", ten_to(-2)},      {"percentage", ten_to(-2)}, {"\u2030", ten_to(-3)},
                              {"permille", ten_to(-3)}, {"bps", ten_to(-4)},     {"bp", ten_to(-4)}};
  auto it = t.find(w);
  if (it == t.end()) return std::nullopt;
  return it->second;
}

// The first word decides what "mill" means: after "per" it is 10^-3, while scale_word reads it
// alone as 10^6.
std::optional<WordFactor> percent_words(std::string_view first, std::string_view second) {
  if (first == "per" && second == "cent") return ten_to(-2);
  if (first == "per" && (second == "mille" || second == "mill")) return ten_to(-3);
  if (first == "basis" && (second == "point" || second == "points")) return ten_to(-4);
  return std::nullopt;
}

// The sign of each exponent picks the side of the fraction its power goes to: {-4, 0} gives
// 1/10000, {0, 1} gives 12.
mpq_class word_factor_value(const WordFactor& f) {
  // Most values are scaled by nothing: no powers to raise.
  if (f.is_one()) return mpq_class(1);
  mpz_class ten, twelve;
  // GMP raises to unsigned exponents only, so the power is built from the absolute value and the
  // sign is applied below.
  mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(f.power)));
  mpz_ui_pow_ui(twelve.get_mpz_t(), 12, static_cast<unsigned long>(std::abs(f.dozens)));
  mpq_class q(f.power >= 0 ? ten : mpz_class(1), f.power >= 0 ? mpz_class(1) : ten);
  q *= f.dozens >= 0 ? mpq_class(twelve) : mpq_class(mpz_class(1), twelve);
  q.canonicalize();
  return q;
}

// Reads the digits as one integer and moves the point into the exponent: "-2.50e1" becomes digits
// 250 with exponent 1 - 2 = -1, so 250/10 = 25, then -25.
std::optional<mpq_class> decimal_literal_value(std::string_view text) {
  // The unchecked reads of text[0] and digits[0] below rely on this test having passed.
  if (!is_decimal_literal(text)) return std::nullopt;
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  long exponent = 0;
  if (size_t e = text.find_first_of("eE"); e != std::string_view::npos) {
    // Beyond 10^±20000 no digits a text can hold bring the value back to a double's range.
    const std::string_view digits = text.substr(e + 1);
    const bool minus = digits[0] == '-';
    long x = 0;
    // The cap keeps x from overflowing on a long exponent: "1e99999999999" stops at 1000000, which
    // the range test below refuses. A sign is skipped here, having been read already.
    for (char c : digits)
      if (c >= '0' && c <= '9') x = std::min(x * 10 + (c - '0'), 1000000L);
    exponent = minus ? -x : x;
    text = text.substr(0, e);
  }
  std::string digits;
  digits.reserve(text.size());
  for (size_t k = 0; k < text.size(); ++k) {
    // Each digit after the point lowers the exponent by one: in "12.345" the point is at k = 2 of
    // 6 characters, so 3 is taken off.
    if (text[k] == '.') exponent -= static_cast<long>(text.size() - k - 1);
    else digits.push_back(text[k]);
  }
  // Tested before any power is raised, so a short text cannot ask for a huge integer. The digit
  // count widens the limit because many digits can offset the exponent. A zero is held to it too:
  // "0e30000" gives nothing.
  if (exponent > 20000 + static_cast<long>(digits.size()) || exponent < -20000 - static_cast<long>(digits.size()))
    return std::nullopt;
  // Base 10 is named because the default base would read a leading 0 as octal: "010" must be ten.
  mpq_class q{mpz_class(digits, 10)};
  q *= word_factor_value(WordFactor{static_cast<int>(exponent), 0});
  if (negative) q = -q;
  return q;
}

namespace {

std::string_view trimmed(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

}  // namespace

// For "1 1/2" the part before the slash is "1 1": its last space splits it into whole 1 and
// numerator 1, and 1 + 1/2 gives 3/2. For "-0 1/2" the whole part is a zero, which holds no sign,
// so the text's leading "-" is looked at as well and the result is -1/2.
std::optional<mpq_class> fraction_literal_value(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos || text.find('/', slash + 1) != std::string_view::npos) return std::nullopt;
  std::string_view top = trimmed(text.substr(0, slash));
  std::optional<mpq_class> whole;
  if (const size_t gap = top.rfind(' '); gap != std::string_view::npos) {
    whole = decimal_literal_value(trimmed(top.substr(0, gap)));
    if (!whole) return std::nullopt;
    top = top.substr(gap + 1);
  }
  const std::optional<mpq_class> p = decimal_literal_value(top);
  const std::optional<mpq_class> q = decimal_literal_value(trimmed(text.substr(slash + 1)));
  // A zero denominator must be turned away before the division, which GMP treats as a fatal error.
  if (!p || !q || sgn(*q) == 0) return std::nullopt;
  mpq_class x = *p / *q;
  // The sign of a mixed number is its whole part's, and holds for the fraction too.
  if (whole) x = sgn(*whole) < 0 || trimmed(text).front() == '-' ? mpq_class(*whole - x) : mpq_class(*whole + x);
  return x;
}

}  // namespace qz
