// The exact values of written numbers and of the scale and percent words: a decimal literal's
// rational rounds to the double strtod reads, at every length and exponent; fractions are the
// fractions written; every word's factor is exact.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "lib/number_words.h"
#include "num/nearest_double.h"

using namespace qz;

namespace {

TEST(NumberWords, ADecimalLiteralIsItsExactValue) {
  EXPECT_EQ(decimal_literal_value("2.3"), mpq_class(23, 10));
  EXPECT_EQ(decimal_literal_value("-0.5e1"), mpq_class(-5));
  EXPECT_EQ(decimal_literal_value("+.25E+2"), mpq_class(25));
  EXPECT_EQ(decimal_literal_value("5."), mpq_class(5));
  EXPECT_EQ(decimal_literal_value("0.000"), mpq_class(0));
  EXPECT_EQ(decimal_literal_value("1.0000000000000001"), mpq_class(mpz_class("10000000000000001"), mpz_class("10000000000000000")));
  for (const char* not_one : {"", "abc", "1,000", "1e", "e5", "1.2.3", "inf", "1 2", "0x10"})
    EXPECT_FALSE(decimal_literal_value(not_one).has_value()) << not_one;
  // Far beyond a double's range no digits a text holds bring the value back: nothing, at once.
  EXPECT_FALSE(decimal_literal_value("1e999999999999").has_value());
  EXPECT_FALSE(decimal_literal_value("1e-999999999999").has_value());
}

// Generated literals of 1 to 40 digits with exponents out to the double range's ends: the exact
// value rounded once is the double glibc's correctly rounded strtod reads.
TEST(NumberWords, ADecimalLiteralRoundsToTheDoubleStrtodReads) {
  std::mt19937_64 rng(2303);
  size_t failed = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string t = rng() % 4 == 0 ? "-" : "";
    const int n = 1 + static_cast<int>(rng() % 40);
    const int point = static_cast<int>(rng() % (n + 1));
    for (int k = 0; k < n; ++k) {
      if (k == point && k > 0) t += '.';
      t += static_cast<char>('0' + rng() % 10);
    }
    if (rng() % 2) t += "e" + std::to_string(static_cast<int>(rng() % 700) - 350);
    const std::optional<mpq_class> q = decimal_literal_value(t);
    ASSERT_TRUE(q.has_value()) << t;
    const double want = std::strtod(t.c_str(), nullptr), got = mpq_nearest_double(*q);
    // A rational has no negative zero: "-0" is 0 here, its sign the reader's to keep.
    if (got != want || (want != 0.0 && std::signbit(got) != std::signbit(want))) {
      if (++failed <= 10) ADD_FAILURE() << t << ": " << got << " against strtod's " << want;
    }
  }
  EXPECT_EQ(failed, 0u);
}

TEST(NumberWords, AFractionIsTheFractionWritten) {
  const std::pair<const char*, mpq_class> cases[] = {
      {"1/3", mpq_class(1, 3)},      {"3 / 4", mpq_class(3, 4)},  {"-3/-4", mpq_class(3, 4)},
      {"1 1/2", mpq_class(3, 2)},    {"-2 3/4", mpq_class(-11, 4)}, {"0.5/0.25", mpq_class(2)},
      {"10 2/3", mpq_class(32, 3)}};
  for (const auto& [text, want] : cases) EXPECT_EQ(fraction_literal_value(text), want) << text;
  for (const char* not_one : {"1/0", "1/2/3", "1", "/2", "1/", "a/2", "1 2 3/4"})
    EXPECT_FALSE(fraction_literal_value(not_one).has_value()) << not_one;
}

TEST(NumberWords, EveryWordWritesAnExactFactor) {
  const std::pair<const char*, mpq_class> scales[] = {
      {"hundred", mpq_class(100)},  {"dozen", mpq_class(12)},          {"k", mpq_class(1000)},
      {"lakh", mpq_class(100000)},  {"crore", mpq_class(10000000)},    {"mio", mpq_class(1000000)},
      {"bn", mpq_class(1000000000)}, {"tn", mpq_class(mpz_class("1000000000000"))}};
  for (const auto& [word, want] : scales) {
    ASSERT_TRUE(scale_word(word).has_value()) << word;
    EXPECT_EQ(word_factor_value(*scale_word(word)), want) << word;
  }
  EXPECT_EQ(word_factor_value(*percent_word("%")), mpq_class(1, 100));
  EXPECT_EQ(word_factor_value(*percent_word("\u2030")), mpq_class(1, 1000));
  EXPECT_EQ(word_factor_value(*percent_word("bps")), mpq_class(1, 10000));
  EXPECT_EQ(word_factor_value(*percent_words("per", "cent")), mpq_class(1, 100));
  EXPECT_EQ(word_factor_value(*percent_words("basis", "points")), mpq_class(1, 10000));
  EXPECT_EQ(word_factor_value(*money_scale_letter("b")), mpq_class(1000000000));
  WordFactor f = *scale_word("dozen");
  f *= *percent_word("%");
  EXPECT_EQ(word_factor_value(f), mpq_class(3, 25));
  // Only the whole words running text takes in; a letter is a name as well.
  EXPECT_TRUE(scale_word_in_running_text("million"));
  EXPECT_FALSE(scale_word_in_running_text("k"));
  for (const char* none : {"m", "b", "cents", "per", "gazillion", "K"}) EXPECT_FALSE(scale_word(none).has_value()) << none;
}

}  // namespace
