// Reading "number" inputs as plain numbers and as numbers with units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/read_input.h"
#include "lib/decimal.h"
#include "engine_test_util.h"

using namespace qz;
using namespace qz::test;

TEST(EngineReadInput, PlainNumbers) {
  const std::pair<InputValue, double> ok[] = {
      {IT("12"), 12.0},        {IT("1e-3"), 0.001},      {IT(".5"), 0.5},       {IT("5."), 5.0},
      {IT(" 1,200.5 "), 1200.5}, {IT("$1.2M"), 1.2e6},     {IT("3/4"), 0.75},  {IT("-3/-4"), 0.75},
      {IT("1,000"), 1000.0},     {IT("1.2 million"), 1.2e6}, {IT("150k"), 150000.0},
      {IT("1 1/2"), 1.5},      {IT("+7E+2"), 700.0},     {IT(" 1 200.5 "), 1200.5}, {IT("1\u00A0200"), 1200.0},
      {II(7), 7.0},            {IF(2.5), 2.5},           {IT("1 / 2"), 0.5},    {IT("-0"), -0.0},
  };
  for (const auto& [v, want] : ok) {
    std::optional<double> d = read_plain_number(v);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(*d, want);
  }
  EXPECT_TRUE(std::isnan(*read_plain_number(IF(std::nan("")))));
  // White space, a decimal comma or a grouping that is not whole groups of three leave the text unread.
  // A fraction is of two decimals: "inf" is no number, so neither is "inf/2".
  for (const char* text : {"", "   ", "1/0", "1/2/3", "inf/2", "1/2x", "1 3/2", " 1 20.5 ", "1\u00A02000", "5,0", "1,20,000", "5kg", "5m", "0x10", "abc", "e", "1e", "inf",
                           "nan", "--1", "1e5.5", "\u0661", "1_000", "+", "."}) {
    EXPECT_FALSE(read_plain_number(IT(text)).has_value()) << text;
  }
  // true and false are no numbers (read as 1 and 0 they would answer a request nobody made).
  EXPECT_FALSE(read_plain_number(IJ("true")).has_value());
  EXPECT_FALSE(read_plain_number(IJ("false")).has_value());
  EXPECT_FALSE(read_plain_number(IJ("null")).has_value());
  EXPECT_FALSE(read_plain_number(IJ("[1]")).has_value());
  EXPECT_FALSE(read_plain_number(IJ("{}")).has_value());
}

// A share typed as a percentage, as the refusals suggest ("write 95% or 0.95"): the decimal with
// its point moved two places, so "0.7%" is 0.007 as Python's float("0.007") is, where 0.7 / 100
// would give 0.006999999999999999. What is refused without the "%" is refused with it.
TEST(EngineReadInput, PercentTextsAreTheirShare) {
  const std::pair<const char*, double> ok[] = {
      {"95%", 0.95},  {"70%", 0.7},    {"110%", 1.1},   {"10%", 0.1},   {" 95 %", 0.95}, {"0.7%", 0.007},
      {"-95%", -0.95}, {"+5%", 0.05},  {".5%", 0.005},  {"5.%", 0.05},  {"0%", 0.0},     {"100%", 1.0},
      {"1234.5%", 12.345}, {"007%", 0.07}, {"1e2%", 1.0}, {"1,000%", 10.0}, {"2.5E-1%", 0.0025}, {"1e400%", std::numeric_limits<double>::infinity()},
      {"95\u2030", 0.095}, {"5 pct", 0.05}, {"5 per cent", 0.05}, {"25 bps", 0.0025},
  };
  for (const auto& [text, want] : ok) {
    std::optional<double> d = read_plain_number(IT(text));
    ASSERT_TRUE(d.has_value()) << text;
    EXPECT_EQ(*d, want) << text;
  }
  for (const char* text : {"%", " % ", "95%%", "%95", "9%5", "3/4%", "50%/2", "5kg%", "inf%", "nan%", "1,0%",
                           "0x10%", "e%", "1e%", "-%", "5 pct%", "5 per", "5 cent"}) {
    EXPECT_FALSE(read_plain_number(IT(text)).has_value()) << text;
  }
}

TEST(EngineReadInput, DecimalReader) {
  EXPECT_EQ(read_decimal("-Infinity"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(read_decimal("iNf"), std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(*read_decimal("-NaN")));
  EXPECT_EQ(read_decimal("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(read_decimal("1e-400"), 0.0);
  EXPECT_EQ(read_decimal("0.1"), 0.1);
  for (const char* bad : {" 1", "1 ", "", "+-1", "1e+", "infinit", "nan(1)", "0x1p3", "1.5f"}) {
    EXPECT_FALSE(read_decimal(bad).has_value()) << bad;
  }
}

// A JSON integer's text as a 64-bit integer: the short texts summed digit by digit, the longer
// ones through from_chars, with the same limits.
TEST(EngineReadInput, DecimalIntegers) {
  struct Case {
    const char* text;
    std::optional<int64_t> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"-0", 0},
      {"007", 7},
      {"1200", 1200},
      {"-1200", -1200},
      {"999999999999999999", 999999999999999999},     // eighteen digits
      {"-999999999999999999", -999999999999999999},
      {"1000000000000000000", 1000000000000000000},   // nineteen
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"0000000000000000000000012", 12},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+5", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"12a", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(decimal_to_i64(c.text), c.value) << c.text;
}

TEST(EngineReadInput, ValuesWithUnits) {
  using P = std::pair<double, std::string>;
  EXPECT_EQ(read_value_with_unit(IT("3 km"), "m"), (P{3.0, "km"}));
  EXPECT_EQ(read_value_with_unit(IT("  -2.5e3m/s  "), "m"), (P{-2500.0, "m/s"}));
  EXPECT_EQ(read_value_with_unit(IT("4"), "m"), (P{4.0, "m"}));
  EXPECT_EQ(read_value_with_unit(IT("4 "), "m"), (P{4.0, "m"}));
  EXPECT_EQ(read_value_with_unit(IT(".5 h"), "s"), (P{0.5, "h"}));
  EXPECT_EQ(read_value_with_unit(IT("5. h"), "s"), (P{5.0, "h"}));
  EXPECT_EQ(read_value_with_unit(IT("2e mm"), "m"), (P{2.0, "e mm"}));
  EXPECT_EQ(read_value_with_unit(IT("2 eV"), "J"), (P{2.0, "eV"}));
  EXPECT_EQ(read_value_with_unit(II(3), "K"), (P{3.0, "K"}));
  EXPECT_EQ(read_value_with_unit(IF(1.5), "K"), (P{1.5, "K"}));
  for (const char* bad : {"", "  ", "km", "-", "+ 3", ". 5", "-.e", "inf m", "\u22123 m"}) {
    EXPECT_FALSE(read_value_with_unit(IT(bad), "m").has_value()) << bad;
  }
  EXPECT_FALSE(read_value_with_unit(IJ("true"), "m").has_value());
  EXPECT_FALSE(read_value_with_unit(IJ("null"), "m").has_value());
}

// Decimals of at most 15 digits at scales within 10^22 are read with one division or
// multiplication; every decimal literal reads as strtod reads it, bit for bit, on both sides of
// those limits.
TEST(EngineReadInput, DecimalsReadAsStrtodReadsThem) {
  std::vector<std::string> texts = {"-0", "0e5", "+.5", "5.", "0.000", "-0.0e-3", "123456789012345",
                                    "1234567890123456", "9007199254740993", "1e22", "1e23",
                                    "1e-22", "1e-23", "4.35", "2.675", "0.1", "1.005e2",
                                    "000000000000000000001.5", "1.000000000000000000",
                                    "999999999999999e22", "1e99999", "1e-99999", "7E+2"};
  std::mt19937_64 rng(7);
  for (int i = 0; i < 100000; ++i) {
    std::string t;
    if (rng() % 4 == 0) t += rng() % 2 ? "-" : "+";
    const int digits = 1 + static_cast<int>(rng() % 20);
    const int point = static_cast<int>(rng() % (digits + 2)) - 1;  // -1: none
    for (int d = 0; d < digits; ++d) {
      if (d == point) t += '.';
      t += static_cast<char>('0' + rng() % 10);
    }
    if (rng() % 3 == 0) t += "e" + std::to_string(static_cast<int>(rng() % 81) - 40);
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    std::optional<double> got = decimal_to_double(t);
    ASSERT_TRUE(got.has_value()) << t;
    const double want = std::strtod(t.c_str(), nullptr);
    ASSERT_EQ(std::memcmp(&*got, &want, sizeof want), 0) << t << ": " << *got << " vs " << want;
  }
}
