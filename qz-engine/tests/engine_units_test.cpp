// Unit texts and exact rationals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "units/rational.h"
#include "units/units.h"

using namespace qz;

namespace {

// Builds the expected exponents of a unit. Each part is an axis index and its exponent as
// numerator and denominator, so {kDimTime, {-2, 1}} means per second squared. Axes left out keep
// the default exponent, and an axis listed twice takes the last value, not the sum.
DimensionVector dims(std::initializer_list<std::pair<int, Rational64>> parts) {
  DimensionVector d;
  for (auto [i, r] : parts) d.c[i] = r;
  return d;
}

const DimensionVector kForce = dims({{kDimMass, {1, 1}}, {kDimLength, {1, 1}}, {kDimTime, {-2, 1}}});
// Force times length: the length exponent rises from 1 to 2. The "Nm" row shares this vector, so
// torque and energy cannot be told apart by dimension.
const DimensionVector kEnergy = dims({{kDimMass, {1, 1}}, {kDimLength, {2, 1}}, {kDimTime, {-2, 1}}});
const DimensionVector kSpeed = dims({{kDimLength, {1, 1}}, {kDimTime, {-1, 1}}});
// Volt per ampere: a volt already carries current to the power -1, and dividing by the ampere
// makes it -2.
const DimensionVector kResistance =
    dims({{kDimMass, {1, 1}}, {kDimLength, {2, 1}}, {kDimTime, {-3, 1}}, {kDimCurrent, {-2, 1}}});

// One accepted text with what it must parse to. The factor scales to the base units and the offset
// is non-zero only for the Celsius spellings, so the other rows leave it out.
struct UnitCase {
  std::string text;
  double factor;
  DimensionVector dim;
  double offset = 0.0;
};

}  // namespace

TEST(EngineUnits, ParsesScaledProductsQuotientsAndPowers) {
  // Several rows pin how a text is split. "min" is the minute and not a prefixed inch, while "Nm"
  // and "nm" differ only by case. A prefix binds before a power, so "km^2" is 1000 squared, 1e6.
  // "rpm" is 2 pi / 60 and keeps the angle axis beside time to the -1.
  const UnitCase cases[] = {
      {"km/h", 1000.0 / 3600.0, kSpeed},
      {"kWh", 3.6e6, kEnergy},
      {"kcal", 4184, kEnergy},
      {"1/min", 1.0 / 60.0, dims({{kDimTime, {-1, 1}}})},
      {"kg\u00B7m/s\u00B2", 1, kForce},
      {"kg\u22C5m/s^2", 1, kForce},
      {"kg*m*s**-2", 1, kForce},
      {"N", 1, kForce},
      {"m\u00B2", 1, dims({{kDimLength, {2, 1}}})},
      {"m**2", 1, dims({{kDimLength, {2, 1}}})},
      {"m ^2", 1, dims({{kDimLength, {2, 1}}})},
      {"m^(1/2)", 1, dims({{kDimLength, {1, 2}}})},
      {"m^(1 / 2)", 1, dims({{kDimLength, {1, 2}}})},
      {"m^0.5", 1, dims({{kDimLength, {1, 2}}})},
      {"m^-1", 1, dims({{kDimLength, {-1, 1}}})},
      {"m^(-3)", 1, dims({{kDimLength, {-3, 1}}})},
      {"(m/s)^2", 1, dims({{kDimLength, {2, 1}}, {kDimTime, {-2, 1}}})},
      {"\u00B0C", 1, dims({{kDimTemperature, {1, 1}}}), 273.15},
      {"(\u00B0C)", 1, dims({{kDimTemperature, {1, 1}}}), 273.15},
      {"degC", 1, dims({{kDimTemperature, {1, 1}}}), 273.15},
      {"K", 1, dims({{kDimTemperature, {1, 1}}})},
      {"mK", 0.001, dims({{kDimTemperature, {1, 1}}})},
      {"\u00B0", 0.017453292519943295, dims({{kDimAngle, {1, 1}}})},
      {"deg", 0.017453292519943295, dims({{kDimAngle, {1, 1}}})},
      {"rev", 6.283185307179586, dims({{kDimAngle, {1, 1}}})},
      {"rpm", 0.10471975511965977, dims({{kDimTime, {-1, 1}}, {kDimAngle, {1, 1}}})},
      {"\u00B5m", 1e-6, dims({{kDimLength, {1, 1}}})},
      {"\u03BCm", 1e-6, dims({{kDimLength, {1, 1}}})},
      {"um", 1e-6, dims({{kDimLength, {1, 1}}})},
      {"k\u03A9", 1000, kResistance},
      {"kohm", 1000, kResistance},
      {"1", 1, DimensionVector{}},
      {"%", 0.01, DimensionVector{}},
      {"min", 60, dims({{kDimTime, {1, 1}}})},
      {"cd", 1, dims({{kDimLuminous, {1, 1}}})},
      {"mi", 1609.344, dims({{kDimLength, {1, 1}}})},
      {"Nm", 1, kEnergy},
      {"nm", 1e-9, dims({{kDimLength, {1, 1}}})},
      {"mmHg", 133.322387415, dims({{kDimMass, {1, 1}}, {kDimLength, {-1, 1}}, {kDimTime, {-2, 1}}})},
      {"psi", 6894.757293168361, dims({{kDimMass, {1, 1}}, {kDimLength, {-1, 1}}, {kDimTime, {-2, 1}}})},
      {"ml", 1e-6, dims({{kDimLength, {3, 1}}})},
      {"mL", 1e-6, dims({{kDimLength, {3, 1}}})},
      {"GW", 1e9, dims({{kDimMass, {1, 1}}, {kDimLength, {2, 1}}, {kDimTime, {-3, 1}}})},
      {"fF", 1e-15, dims({{kDimMass, {-1, 1}}, {kDimLength, {-2, 1}}, {kDimTime, {4, 1}}, {kDimCurrent, {2, 1}}})},
      {"  m  ", 1, dims({{kDimLength, {1, 1}}})},
      {"m^(2/4)", 1, dims({{kDimLength, {1, 2}}})},
      {"s^-1.5", std::pow(1.0, -1.5), dims({{kDimTime, {-3, 2}}})},
      {"km^2", 1e6, dims({{kDimLength, {2, 1}}})},
  };
  for (const UnitCase& c : cases) {
    SCOPED_TRACE(c.text);
    Result<ParsedUnit, std::string> r = parse_quantity(c.text);
    // Stops the whole test on a refusal, because the lines below read value(), which only a
    // successful result holds.
    ASSERT_TRUE(r.is_ok()) << r.error();
    // Allows a few units in the last place, since products of prefixes and factors round. Offset
    // and dimension are compared exactly, so "m^(2/4)" has to equal an exponent of 1/2.
    EXPECT_DOUBLE_EQ(r.value().factor, c.factor);
    EXPECT_EQ(r.value().offset, c.offset);
    EXPECT_EQ(r.value().dim, c.dim);
  }
  // Exact factors where the arithmetic is exact.
  EXPECT_EQ(parse_quantity("km/h").value().factor, 1000.0 / 3600.0);
  // The same double as 1000.0 / 3600.0 written as a decimal, so a result off by one last bit fails
  // here although the tolerant comparison above would pass it.
  EXPECT_EQ(parse_quantity("km/h").value().factor, 0.2777777777777778);
  EXPECT_EQ(parse_quantity("kWh").value().factor, 3.6e6);
}

TEST(EngineUnits, RefusesWithTheExactMessages) {
  // The messages show where reading stopped. Text left over at the top level gives "not a unit"
  // with the whole input quoted, not just the bad part. Inside a group the parser wants a closing
  // parenthesis next, so "(kg m)" counts as unbalanced although its parentheses match. An offset
  // unit is refused even for the power 1.
  const std::pair<std::string, std::string> cases[] = {
      {"m\u207B\u00B9", "not a unit: m\u207B\u00B9"},
      {"m^.5", "not a unit: m^.5"},
      {"m^(0.5)", "not a unit: m^(0.5)"},
      {"m^+2", "not a unit: m^+2"},
      {"m^ 2", "not a unit: m^ 2"},
      {"m^", "not a unit: m^"},
      {"\u00B0C/s", "an offset unit cannot be combined with another unit"},
      {"m*\u00B0C", "an offset unit cannot be combined with another unit"},
      {"\u00B0C^1", "an offset unit cannot be raised to a power"},
      {"(\u00B0C)^2", "an offset unit cannot be raised to a power"},
      {"krev", "unknown unit: krev"},
      {"mdeg", "unknown unit: mdeg"},
      {"k\u00B0C", "unknown unit: k\u00B0C"},
      {"hPa", "unknown unit: hPa"},
      {"kt", "unknown unit: kt"},
      {"k", "unknown unit: k"},
      {"kmin", "unknown unit: kmin"},
      {"10", "not a unit: 10"},
      {"1m", "not a unit: 1m"},
      {"1.5", "not a unit: 1.5"},
      {"", "empty or oversized unit"},
      {"   ", "empty or oversized unit"},
      {"kg m", "not a unit: kg m"},
      {"m)", "not a unit: m)"},
      {"(m", "unbalanced parenthesis"},
      {"(kg m)", "unbalanced parenthesis"},
      {"()", "not a unit: ()"},
      {"m*", "not a unit: m*"},
      {"*m", "not a unit: *m"},
      {"m^2^3", "not a unit: m^2^3"},
      {"(m^2^3)", "unbalanced parenthesis"},
      {"m/-s", "not a unit: m/-s"},
      {"m,s", "not a unit: m,s"},
      // Exponents whose arithmetic leaves 64 bits are refused, never wrapped.
      {"m^9223372036854775807*m", "not a unit: m^9223372036854775807*m"},
      {"(m^9223372036854775807)^2", "not a unit: (m^9223372036854775807)^2"},
      {"m^99999999999999999999", "not a unit: m^99999999999999999999"},
      {"m^(1/0)", "not a unit: m^(1/0)"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    Result<ParsedUnit, std::string> r = parse_quantity(text);
    ASSERT_TRUE(r.is_err());
    EXPECT_EQ(r.error(), message);
  }
}

TEST(EngineUnits, SixtyCharactersAreTheLimitAfterNormalising) {
  // Two characters to start with, then 28 times "*m" makes 58, which leaves room for exactly one
  // more factor.
  std::string sixty = "mm";
  while (sixty.size() < 58) sixty += "*m";
  sixty += "*s";  // 60 characters
  ASSERT_EQ(sixty.size(), 60u);
  // 62 characters are passed in, but the outer blanks do not count towards the limit.
  EXPECT_TRUE(parse_quantity(" " + sixty + " ").is_ok());
  // The tail would read "sm", yet the error is about size: the length is checked before the names
  // are looked up.
  EXPECT_EQ(parse_quantity(sixty + "m").error(), "empty or oversized unit");
  // The superscript two becomes "^2", three characters in all.
  std::string base = sixty.substr(0, 58);  // ends in "m"
  // 58 characters plus the two of "^2" make exactly 60.
  EXPECT_TRUE(parse_quantity(base + "\u00B2").is_ok());
  // "*m" and "^2" add four characters, giving 62.
  EXPECT_EQ(parse_quantity(base + "*m\u00B2").error(), "empty or oversized unit");
}

TEST(EngineUnits, TableHasFiftyOneExactRows) {
  const char* names[] = {"%", "A", "C", "F", "H", "J", "K", "L", "N", "S", "T", "V", "W",
                         "g", "h", "m", "s", "t", "kg", "cd", "hr", "Pa", "Hz", "\u03A9", "Wb",
                         "eV", "Wh", "Nm", "ft", "mi", "yd", "hp", "yr", "VA", "mol", "rad",
                         "min", "day", "atm", "bar", "ohm", "mph", "cal", "Cal", "rpm", "var",
                         "VAr", "mho", "mmHg", "psi", "ml"};
  // Looks up each listed name without counting the table, so a new row needs its name added to
  // this list as well.
  for (const char* n : names) EXPECT_TRUE(unit_by_name(n).has_value()) << n;
  EXPECT_FALSE(unit_by_name("deg").has_value());  // special names are not table rows
  // parse_quantity accepts this text, as the first test shows; only the direct table lookup misses
  // it.
  EXPECT_FALSE(unit_by_name("\u00B0C").has_value());
  // Lookup is case-sensitive, which is what lets "cal" and "Cal" be separate rows.
  EXPECT_FALSE(unit_by_name("KG").has_value());
  EXPECT_TRUE(unit_by_name("g")->prefixable);
  // The k is already a prefix; if this row took another, a text such as "mkg" would parse.
  EXPECT_FALSE(unit_by_name("kg")->prefixable);
  EXPECT_EQ(unit_by_name("hp")->factor, 745.6998715822702);
  EXPECT_EQ(unit_by_name("eV")->factor, 1.602176634e-19);
  EXPECT_EQ(parse_quantity("mmol").value().factor, 0.001);
  EXPECT_EQ(parse_quantity("kg").value().factor, 1.0);
  // Milli times the gram's 0.001 kg: 0.001 * 0.001 = 1e-6.
  EXPECT_EQ(parse_quantity("mg").value().factor, 1e-6);
}

TEST(EngineUnits, ParseRationalText) {
  // Results are in lowest terms with the sign on the numerator: " -0.25 " is -25/100, hence -1/4,
  // and "2/-4" becomes -1/2. Eighteen decimals are the most that fit, as the denominator 10^18 is
  // below 2^63.
  const std::pair<std::string, Rational64> ok[] = {
      {"3", {3, 1}},    {" -0.25 ", {-1, 4}}, {"2/4", {1, 2}},   {"1/-2", {-1, 2}},
      {"+7", {7, 1}},   {" 3 / 4 ", {3, 4}},  {"0.50", {1, 2}},  {"2/-4", {-1, 2}},
      {"5.", {5, 1}},   {".5", {1, 2}},       {"-0.5", {-1, 2}}, {"0", {0, 1}},
      {"-0", {0, 1}},   {"0/5", {0, 1}},      {"0.000000000000000001", {1, 1000000000000000000}},
      {"9223372036854775807", {9223372036854775807, 1}},
      {"-9223372036854775808", {INT64_MIN, 1}},
  };
  for (const auto& [text, r] : ok) {
    SCOPED_TRACE(text);
    std::optional<Rational64> got = parse_rational_text(text);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, r);
  }
  // Nineteen decimals would need the denominator 10^19, past 64 bits. The least integer divided by
  // -1 is 2^63, one more than the greatest int64_t. "." has no digit on either side, unlike the
  // accepted "5." and ".5".
  const char* bad[] = {"1/0", "1e3", ".", "1/2/3", "", "  ", "x", "0.0000000000000000001",
                       "9223372036854775808", "-9223372036854775808/-1", "1.2.3", "++1", "1/"};
  for (const char* text : bad) EXPECT_FALSE(parse_rational_text(text).has_value()) << text;
}
