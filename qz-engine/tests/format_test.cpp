// format() and the format-spec language.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "pyfmt/format.h"
#include "pylib_oracle.h"

namespace qz {
namespace format_test {
namespace {

PyValue I(int64_t n) { return PyValue::from_int(n); }
PyValue F(double x) { return PyValue::from_float(x); }
// The two-argument mpq_class constructor does not reduce, so callers pass lowest terms with a
// positive denominator, as the cases below do.
PyValue Q(long n, long d) { return py_fraction_new(mpq_class(n, d)); }
PyValue big(const mpz_class& z) { return py_int_from_bigint(z); }
mpz_class pow10(unsigned long e) {
  mpz_class z;
  mpz_ui_pow_ui(z.get_mpz_t(), 10, e);
  return z;
}

// Folds success and failure into one string, so a table row can expect either a formatted text or
// an error. The error goes through py_error_debug, the same call value_err makes for the expected
// side.
std::string fmt(const PyValue& v, std::string_view spec) {
  PyResultOf<std::string> r = py_format(v, spec);
  return r.is_ok() ? r.value() : py_error_debug(r.error());
}

std::string value_err(const std::string& m) { return py_error_debug(PyError::value(m)); }

const std::string kDigitLimit =
    "Exceeds the limit (4300 digits) for integer string conversion; use "
    "sys.set_int_max_str_digits() to increase the limit";

struct Case {
  PyValue v;
  const char* spec;
  std::string want;
};

void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(fmt(c.v, c.spec), c.want) << "spec '" << c.spec << "'";
}

TEST(FormatSpec, Parse) {
  // The spec sets each part once, in the order the grammar takes them. Its "0" leaves the explicit
  // fill "*" and alignment "^" alone, whereas the bare "08" below turns them into "0" and "=".
  auto s = parse_format_spec("*^+#012,.3f");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->fill, "*");
  EXPECT_EQ(s->align, '^');
  EXPECT_EQ(s->sign, '+');
  EXPECT_TRUE(s->alternate);
  EXPECT_TRUE(s->zero);
  EXPECT_EQ(s->width, 12u);
  EXPECT_EQ(s->grouping, ',');
  EXPECT_EQ(s->precision, 3u);
  EXPECT_EQ(s->type, "f");

  auto z = parse_format_spec("08");  // "0" without an alignment: zero fill after the sign
  ASSERT_TRUE(z);
  EXPECT_EQ(z->fill, "0");
  EXPECT_EQ(z->align, '=');
  auto u = parse_format_spec("é>5");  // the fill is a character, not a byte
  ASSERT_TRUE(u);
  EXPECT_EQ(u->fill, "é");
  EXPECT_EQ(u->align, '>');
  auto t = parse_format_spec("é");  // a type of one character
  ASSERT_TRUE(t);
  EXPECT_EQ(t->type, "é");
  auto e = parse_format_spec("");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->sign, '-');
  EXPECT_EQ(e->fill, " ");
  EXPECT_FALSE(e->precision);

  // The width bound is inclusive: 1048576 (2**20) parses and 1048577 does not.
  EXPECT_TRUE(parse_format_spec("1048576"));
  EXPECT_TRUE(parse_format_spec("z"));
  for (const char* bad : {"1048577", "99999999999999999999999", ".", ".f", "ff", "5..2", ".2ff",
                          ".99999999999999999999999"})
    EXPECT_FALSE(parse_format_spec(bad)) << bad;
}

TEST(FormatSpec, SharedTextOperations) {
  EXPECT_EQ(group_thousands("-1234567.891"), "-1,234,567.891");
  EXPECT_EQ(group_thousands("1.5e+20"), "1.5e+20");
  EXPECT_EQ(group_thousands("123"), "123");
  EXPECT_EQ(group_thousands("1234"), "1,234");
  EXPECT_EQ(group_thousands("inf"), "inf");
  FormatSpec s;
  s.width = 7;
  s.fill = "·";
  // Width counts characters, not bytes: "-0xf" takes 4 of the 7, so three "·" are added, though
  // each is two bytes in UTF-8. With no alignment set in the spec, the last argument decides the
  // side.
  EXPECT_EQ(pad_formatted(s, "-", "0x", "f", '>'), "···-0xf");
  EXPECT_EQ(pad_formatted(s, "-", "0x", "f", '<'), "-0xf···");
  // An alignment in the spec wins over the argument: "=" puts the fill between prefix and digits
  // although ">" is passed.
  s.align = '=';
  EXPECT_EQ(pad_formatted(s, "-", "0x", "f", '>'), "-0x···f");
  // Five spare columns cannot split evenly under "^", so the left gets 5 / 2 = 2 and the right the
  // other 3.
  s.align = '^';
  EXPECT_EQ(pad_formatted(s, "", "", "ab", '>'), "··ab···");
  // Width is a minimum: a longer text comes back whole.
  s.width = 2;
  EXPECT_EQ(pad_formatted(s, "", "", "abc", '>'), "abc");
  EXPECT_EQ(display_to_string(py_str_new("é")), "é");
  EXPECT_EQ(display_to_string(I(5)), "");
  EXPECT_EQ(format_fixed(1234.5, 2, true), "1,234.50");
  EXPECT_EQ(format_fixed(-0.0, 2, false), "-0.00");
  EXPECT_EQ(format_fixed(std::nan(""), 2, false), "nan");
}

// 11259375 is 0xabcdef, and "_" groups hex digits by four, hence "ab_cdef". With "010,", 1234 is
// grouped to "1,234" and five zeros then fill the ten columns, so the zeros carry no separators.
// Sign and prefix count in the width: for "#010b", "-", "0b" and seven digits make 10.
TEST(Format, Integers) {
  // "c" takes code points other than surrogates: 1114112 is 0x110000, one past the last, and 55296
  // is 0xD800, the first surrogate. The smallest 64-bit integer is written as a subtraction
  // because its magnitude does not fit a signed literal.
  check({
      {PyValue::from_bool(true), "", "True"},
      {PyValue::from_bool(false), "", "False"},
      {PyValue::from_bool(true), "d", "1"},
      {PyValue::from_bool(true), "5", "    1"},
      {I(1234567), ",", "1,234,567"},
      {I(-1234567), "_", "-1_234_567"},
      {I(11259375), "_x", "ab_cdef"},
      {I(255), "#x", "0xff"},
      {I(255), "#X", "0XFF"},
      {I(5), "08b", "00000101"},
      {I(-5), "#010b", "-0b0000101"},
      {I(1234), "010,", "000001,234"},
      {I(-1234), "010,", "-00001,234"},
      {I(65), "c", "A"},
      {I(65), "3c", "A  "},
      {I(233), "c", "é"},
      {I(0x1F600), "c", "😀"},
      {I(1114112), "c", value_err("%c arg not in range(0x110000)")},
      {I(55296), "c", value_err("%c arg not in range(0x110000)")},
      {I(-1), "c", value_err("%c arg not in range(0x110000)")},
      {I(5), ".2", value_err("Precision not allowed in integer format specifier")},
      {I(5), ".2f", "5.00"},
      {I(5), ",x", value_err("Cannot specify ',' with 'x'.")},
      {I(5), ",b", value_err("Cannot specify ',' with 'b'.")},
      {I(5), "s", "5.0"},
      {I(5), "", "5"},
      {I(-5), "+", "-5"},
      {I(5), "+", "+5"},
      {I(5), " ", " 5"},
      {I(0), "#o", "0o0"},
      {I(-9223372036854775807 - 1), "x", "-8000000000000000"},
      {I(5), "é^5", "éé5éé"},
      {I(5), "%", "500.000000%"},
      {I(5), "1048577", "5"},  // a spec that does not parse falls back to the float's short reading
      {I(5), "1048576", std::string(1048575, ' ') + "5"},
  });
}

TEST(Format, BigIntegers) {
  // 10**5000 has 5001 digits. The limit of 4300 applies to decimal output, so hexadecimal of the
  // same value succeeds.
  const PyValue huge = big(pow10(5000));
  EXPECT_EQ(fmt(huge, "d"), value_err(kDigitLimit));
  EXPECT_EQ(fmt(huge, ""), value_err(kDigitLimit));
  EXPECT_EQ(fmt(huge, ","), value_err(kDigitLimit));
  EXPECT_EQ(fmt(huge, "_"), value_err(kDigitLimit));
  EXPECT_EQ(fmt(huge, "x").size(), mpz_class(pow10(5000)).get_str(16).size());
  // 10**400 is beyond the largest double, about 1.8e308, so the conversion to float that "f" needs
  // fails.
  EXPECT_EQ(fmt(big(pow10(400)), ".2f"), "Overflow");
  EXPECT_EQ(fmt(big(pow10(20)), ","), "100,000,000,000,000,000,000");
  EXPECT_EQ(fmt(big(-pow10(20)), ",d"), "-100,000,000,000,000,000,000");
  EXPECT_EQ(fmt(big(pow10(20)), "e"), "1.000000e+20");
  EXPECT_EQ(fmt(big(pow10(20)), "#x"), "0x56bc75e2d63100000");

  // The limit in the band where the bit length does not decide: 10**4300 - 1 has 4300 digits
  // and 14,284 < bits <= 14,288; 10**4300 has 4301.
  const mpz_class below = pow10(4300) - 1;
  ASSERT_GT(mpz_sizeinbase(below.get_mpz_t(), 2), 14284u);
  // 4300 digits take (4300 - 1) / 3 = 1433 separators, since none stands before the first digit.
  EXPECT_EQ(fmt(big(below), "_").size(), 4300u + 1433u);
  // The extra character is the "-": a sign does not count towards the 4300 digits.
  EXPECT_EQ(fmt(big(-below), "+").size(), 4301u);
  EXPECT_EQ(fmt(big(pow10(4300)), "+"), value_err(kDigitLimit));
  EXPECT_EQ(fmt(big(pow10(4300)), "b").size(), mpz_sizeinbase(pow10(4300).get_mpz_t(), 2));
}

TEST(Format, Floats) {
  const double inf = std::numeric_limits<double>::infinity();
  // Rounding works on the exact binary value, ties to even: 0.125 is a true tie and gives "0.12",
  // and 2.5 gives "2". The double written 5e-324 is really near 4.94e-324, so one decimal shows
  // "4.9e-324".
  check({
      {F(1.5), "", "1.5"},
      {F(1.5), "10", "       1.5"},
      {F(1.5), "+", "+1.5"},
      {F(-1.5), "08.2f", "-0001.50"},
      {F(1.5), "^9.1f", "   1.5   "},
      {F(1.5), "^8.1f", "  1.5   "},
      {F(1234.5), ",.2f", "1,234.50"},
      {F(0.125), ".2f", "0.12"},
      {F(2.5), ".0f", "2"},
      {F(-0.0), ".1f", "-0.0"},
      {F(0.1234), ".1%", "12.3%"},
      {F(0.5), "%", "50.000000%"},
      {F(2.5), "E", "2.500000e+00"},
      {F(1234.56), ".2e", "1.23e+03"},
      {F(1500.0), "e", "1.500000e+03"},
      {F(1e-7), ".0e", "1e-07"},
      {F(2.5e100), ".1e", "2.5e+100"},
      {F(123456789.0), "g", "1.23457e+08"},
      {F(0.00001), "g", "1e-05"},
      {F(inf), ".2f", "inf"},
      {F(-inf), "e", "-inf"},
      {F(std::nan("")), "+.2f", "+nan"},
      {F(1.0), ".12g", "1"},
      {F(0.1 + 0.2), "", "0.30000000000000004"},
      {F(0.1 + 0.2), ".3", "0.3"},
      {F(1234567.0), ",", "1,234,567"},
      {F(1234567.0), "+,g", "+1.23457e+06"},
      {F(1234567.0), ",.2f", "1,234,567.00"},
      {F(-1.5), " ", "-1.5"},
      {F(1.5), " .2f", " 1.50"},
      {F(1.5), "*<8.2f", "1.50****"},
      {F(1.5), "*=+8.2f", "+***1.50"},
      {F(-1.5), "=8.2f", "-   1.50"},
      {F(1.5), "s", "1.5"},
      {F(1.5), "ff", "1.5"},
      {F(1.5), "-.2f", "1.500000"},  // the short reading keeps no precision after a "-"
      {F(1.5), ".+2f", "1.50"},
      {F(1.5), "#.2f", "1.500000"},  // no padding: the short reading, which sees no precision
      {F(0.5), ".0f", "0"},
      {F(1.5), ".0f", "2"},
      {F(5e-324), ".1e", "4.9e-324"},
      {F(1.5), "1048577", "1.5"},
  });
}

TEST(Format, HugePrecisionsAreBounded) {
  // "f", "e" and "%" serve up to 65,535 decimals; beyond, the float's repr (floats never fail).
  EXPECT_EQ(fmt(F(1.5), ".65535f").size(), 65537u);
  // One past the bound. The next two precisions are the largest unsigned 64-bit value and one no
  // 64-bit integer holds; both must still give the repr, not wrap round to a small precision.
  EXPECT_EQ(fmt(F(1.5), ".65536f"), "1.5");
  EXPECT_EQ(fmt(F(1.5), ".18446744073709551615e"), "1.5");
  EXPECT_EQ(fmt(F(1.5), ".99999999999999999999999f"), "1.5");
  // "g" loses nothing by capping its digits (a double has fewer than 800 of them).
  EXPECT_EQ(fmt(F(0.1), ".99999999999g"), "0.1000000000000000055511151231257827021181583404541015625");
}

TEST(Format, ComplexFractionStrAndOthers) {
  // The imaginary part brings its own sign, so "+" in the spec shows on the real part without
  // doubling the one between them. Fractions under a plain ".Nf" are rounded as exact rationals:
  // 1/8 is a tie and gives "0.12", and -1/1000 keeps its sign as "-0.00".
  check({
      {PyValue::from_complex(1, 2), ".1f", "1.0+2.0j"},
      {PyValue::from_complex(1, -2), ".1f", "1.0-2.0j"},
      {PyValue::from_complex(1, 2), "+.1f", "+1.0+2.0j"},  // not "++2.0j"
      {PyValue::from_complex(-1, -0.0), "+.1f", "-1.0-0.0j"},
      {PyValue::from_complex(1, 2), "e", "1.000000e+00+2.000000e+00j"},
      {PyValue::from_complex(1, 2), "", "(1+2j)"},
      {PyValue::from_complex(0, std::nan("")), "g", "0+nanj"},
      {Q(1, 3), ".5f", "0.33333"},
      {Q(5, 2), ".0f", "2"},
      {Q(7, 2), ".0f", "4"},
      {Q(-1, 1000), ".2f", "-0.00"},
      {Q(-1, 2), ".0f", "-0"},
      {Q(1, 3), ".123f", "0." + std::string(123, '3')},
      {Q(1, 3), ".+3f", "0.333"},
      {Q(1, 3), "", "1/3"},
      {Q(3, 1), "", "3"},
      {Q(1, 3), ".3", "0.333"},   // float route
      {Q(1, 3), ".f", "0.333333"},  // float route: no digits
      {Q(1, 3), ".-3f", "0.333333"},
      {Q(1, 3), "10.3f", "     0.333"},
      {Q(1, 8), ".2f", "0.12"},  // ties to even, exactly
      {Q(3, 8), ".2f", "0.38"},
      {Q(123456789, 1), ".2f", "123456789.00"},
      {py_str_new("abc"), "", "abc"},
      {py_str_new("abc"), ">5", py_error_debug(PyError::unsupported("format spec >5 for this value"))},
      {PyValue::none(), "", "None"},
      {PyValue::none(), "5", py_error_debug(PyError::unsupported("format spec 5 for this value"))},
      {py_list_new({I(1)}), "", "[1]"},
  });
  // N beyond 65,535 decimals takes the float route rather than building a huge exact number.
  EXPECT_EQ(fmt(Q(1, 3), ".65535f").size(), 65537u);
  EXPECT_EQ(fmt(Q(1, 3), ".65535f").substr(0, 6), "0.3333");
  // The float route finds this precision past its own bound of 65,535 too and answers with the
  // float's repr, hence sixteen threes.
  EXPECT_EQ(fmt(Q(1, 3), ".9999999999999999f"), "0.3333333333333333");
  EXPECT_EQ(fmt(Q(1, 3), ".99999999999999999f"), "0.3333333333333333");
}

// ---- CPython as the oracle ----------------------------------------------------------------------

// Random int, float and complex values with random specs drawn from the part of the spec
// language where this runtime and Python agree (outside the deliberate divergences: the short
// float reading, upper-case float types, "#" on floats, zero padding with grouping, "c" with
// flags, and complex values with padding).
TEST(FormatOracle, AgreesWithCPython) {
  std::mt19937_64 rng(20240611);
  auto pick = [&](std::initializer_list<const char*> xs) {
    return std::string(*(xs.begin() + rng() % xs.size()));
  };
  auto coin = [&](int in) { return rng() % in == 0; };

  // v and py_value must spell the same value, one for py_format and one as Python source; a
  // difference between them would look like a formatting error.
  struct Item {
    PyValue v;
    std::string py_value;
    std::string spec;
  };
  std::vector<Item> items;

  // Empty half of the time. A fill is added only together with an alignment after it, since alone
  // "0" would read as the zero flag and "x" as a type.
  auto padding = [&]() {
    std::string s;
    if (coin(2)) {
      if (coin(2)) s += pick({"*", "é", "0", " ", "x"});
      s += pick({"<", ">", "^", "="});
    }
    return s;
  };

  // Integers.
  for (int k = 0; k < 800; ++k) {
    mpz_class n;
    // Cases 2 and 3 share the default, so about half of the integers are built from one to five
    // 64-bit words. Case 0 casts to long before subtracting, which gives -1000 to 999 and not an
    // unsigned wrap.
    switch (rng() % 4) {
      case 0: n = static_cast<long>(rng() % 2000) - 1000; break;
      case 1: n = static_cast<long>(rng()); break;
      default: {
        mpz_class a(static_cast<unsigned long>(rng()));
        // Each turn moves a up by 2**64 and adds a fresh low word. The factor is a string because
        // it is one more than 64 bits can hold.
        for (int w = rng() % 5; w > 0; --w) a = a * mpz_class("18446744073709551616") + static_cast<unsigned long>(rng());
        n = coin(2) ? mpz_class(-a) : a;
      }
    }
    std::string type = pick({"", "d", "b", "o", "x", "X", "e", "f", "g", "%"});
    const bool float_type = type == "e" || type == "f" || type == "g" || type == "%";
    std::string spec = padding();
    const bool aligned = !spec.empty();
    // An explicit "-" with a float type and no padding is read by the lenient short reading.
    if (coin(2)) spec += float_type ? pick({"+", " "}) : pick({"+", "-", " "});
    if (coin(3) && !float_type) spec += "#";
    bool zero = !aligned && coin(3);
    if (zero) spec += "0";
    if (coin(2)) spec += std::to_string(rng() % 30);
    // Python carries separators into zero fill, so grouping is kept apart from it. The search
    // covers the whole spec, so a width such as 10 or 20 also drops the grouping.
    if (coin(3) && !zero && spec.find('0') == std::string::npos) {
      std::string g = pick({",", "_"});
      // Python refuses "," with b, o, x and X, so it goes with decimal and float types; "_" goes
      // with the integer types.
      if (g == "_" ? !float_type : (type == "" || type == "d" || float_type)) spec += g;
    }
    if (float_type && coin(2)) spec += "." + std::to_string(rng() % 20);
    spec += type;
    if (float_type) {
      // Python refuses ints too large for a float; so does this runtime, with the bare Overflow.
      if (mpz_sizeinbase(n.get_mpz_t(), 2) > 1000) continue;
    }
    items.push_back({py_int_from_bigint(n), n.get_str(), spec});
  }

  // Floats: random bit patterns and "nice" decimals.
  for (int k = 0; k < 1500; ++k) {
    double x;
    if (coin(2)) {
      // Random bits reach the whole exponent range, subnormals included. NaN and the infinities
      // are replaced by 1/3 here and come in on purpose further down.
      uint64_t bits = rng();
      std::memcpy(&x, &bits, 8);
      if (!std::isfinite(x)) x = 1.0 / 3.0;
    } else {
      x = static_cast<double>(static_cast<int64_t>(rng() % 2000001) - 1000000) /
          std::pow(10.0, static_cast<double>(rng() % 8));
    }
    // One value in twenty is replaced: "inf" is picked one time in three, and the coin splits the
    // rest between -inf and NaN.
    if (coin(20)) x = pick({"inf", "-inf", "nan"}) == "inf" ? HUGE_VAL : coin(2) ? -HUGE_VAL : NAN;
    std::string type = pick({"e", "f", "g", "%", "F"});
    if (type == "F" && !std::isfinite(x)) type = "f";
    // Full reading (with padding) or the short reading of "+", "," and a precision.
    std::string spec;
    bool full = coin(2);
    if (full) {
      const std::string pad = padding();
      const bool aligned = !pad.empty();
      spec = pad;
      std::string sign = coin(2) ? pick({"+", "-", " "}) : "";
      spec += sign;
      const bool zero = !aligned && coin(3);
      if (zero) spec += "0";
      // The full reading needs a width, an alignment or the sign " ".
      if (coin(2) || (!aligned && !zero && sign != " ")) spec += std::to_string(1 + rng() % 40);
      // Here the search looks at the padding alone, so a width such as 10 or 20 can still go with
      // ",".
      if (!zero && pad.find('0') == std::string::npos && coin(3)) spec += ",";
    } else {
      if (coin(2)) spec += "+";
      if (coin(3)) spec += ",";
    }
    if (coin(2)) spec += "." + std::to_string(rng() % (type == "g" ? 25 : 20));
    spec += type;
    // An infinity exceeds 1e30 and is dropped for "%", while the "f" test keeps it through
    // isfinite. A NaN compares false and stays in both.
    if (type == "%" && std::fabs(x) > 1e30) continue;
    if (type == "f" && std::fabs(x) > 1e60 && std::isfinite(x)) continue;
    items.push_back({F(x), "float.fromhex('" + testing::hex_double(x) + "')", spec});
  }

  // Complex values with the specs that need no padding.
  for (int k = 0; k < 300; ++k) {
    double re = static_cast<double>(static_cast<int64_t>(rng() % 200001) - 100000) / 1000.0;
    double im = static_cast<double>(static_cast<int64_t>(rng() % 200001) - 100000) / 1000.0;
    // Negative zero checks that the sign between the parts comes from the sign bit and not from a
    // comparison with zero.
    if (coin(10)) im = -0.0;
    std::string spec = coin(2) ? "+" : "";
    if (coin(3)) spec += ",";
    if (coin(2)) spec += "." + std::to_string(rng() % 12);
    spec += pick({"e", "f", "g"});
    items.push_back({PyValue::from_complex(re, im),
                     "complex(float.fromhex('" + testing::hex_double(re) + "'), float.fromhex('" +
                         testing::hex_double(im) + "'))",
                     spec});
  }

  std::string script = "cases = [\n";
  for (const Item& it : items) script += "  (" + it.py_value + ", '" + it.spec + "'),\n";
  script +=
      "]\n"
      "for v, s in cases:\n"
      "  try:\n"
      "    print(ascii(format(v, s)))\n"
      "  except Exception as e:\n"
      "    print(type(e).__name__)\n";
  auto lines = testing::run_python_lines(script);
  ASSERT_TRUE(lines.has_value());
  // Results are paired with cases by position, so the counts must agree before the indexing below.
  ASSERT_EQ(lines->size(), items.size());

  int failures = 0;
  for (size_t k = 0; k < items.size() && failures < 20; ++k) {
    PyResultOf<std::string> r = py_format(items[k].v, items[k].spec);
    std::string got;
    if (r.is_ok()) {
      // Rebuilds what ascii() prints: quotes round the text and an escape for é. The replaced
      // length of 2 is the size of é in UTF-8.
      got = "'";
      for (char c : r.value()) got += c == '\'' ? std::string("\\'") : std::string(1, c);
      got += "'";
      // Python's ascii() of the fills used here.
      size_t at;
      while ((at = got.find("é")) != std::string::npos) got.replace(at, 2, "\\xe9");
    } else {
      // Messages are not compared: an error other than Overflow counts as ValueError, Python's
      // type for a bad spec.
      got = r.error().kind == ErrKind::Overflow ? "OverflowError" : "ValueError";
    }
    if (got != (*lines)[k]) {
      ++failures;
      ADD_FAILURE() << "format(" << items[k].py_value << ", '" << items[k].spec << "'): got " << got
                    << ", python " << (*lines)[k];
    }
  }
}

}  // namespace
}  // namespace format_test
}  // namespace qz
