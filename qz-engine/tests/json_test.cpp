/*
 * Exercises a JSON library from text to value and back: reading, number conversion, shortest
 * double text, string escaping, error positions, nesting limits and object editing. Numbers are
 * held as their source text, so conversions to double or integer happen on request and writing
 * repeats the text. Most tests are tables of cases that go through parse_ok and are compared with
 * a literal result. Where a table cannot cover enough, random or exhaustive inputs are compared
 * with an independent reference: std::to_chars, a simple byte-by-byte escaper, or Python. The
 * random generators have fixed seeds, so a failure comes back on the next run.
 */
#include "json/json.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <unistd.h>

#include "python_reference.h"

using namespace qz::json;

namespace {

// Uses EXPECT rather than ASSERT because an ASSERT may only stand in a function returning void. On
// a failed parse it records the text and the error, then returns a default Value, so callers keep
// running and may report a second mismatch for the same cause.
Value parse_ok(std::string_view text, size_t depth = 128) {
  auto r = parse(text, depth);
  EXPECT_TRUE(r.is_ok()) << "text: " << text << "\nerror: " << (r.is_err() ? r.error().to_string() : "");
  return r.is_ok() ? std::move(r).value() : Value();
}

// Gives keys in member order with repeats kept, so the tests can see both ordering and duplicates.
std::vector<std::string> keys(const Value& obj) {
  std::vector<std::string> out;
  for (const Member& m : obj.members()) out.push_back(m.key);
  return out;
}

}  // namespace

TEST(Json, NumberTextsKeptAsWritten) {
  // Each text reads as a number and is written back unchanged: 3 and 3.0 stay apart, big
  // integers keep every digit, exponent spellings are not normalised.
  const char* texts[] = {"3", "3.0", "-0", "0.0", "1e400", "-1E-400", "1E+2", "2.50",
                         "123456789012345678901234567890", "-9223372036854775809", "0.000"};
  for (const char* t : texts) {
    Value v = parse_ok(t);
    ASSERT_TRUE(v.is_number()) << t;
    EXPECT_EQ(v.text(), t);
    EXPECT_EQ(write(v), t);
    // Inside an array a number ends at the bracket instead of at the end of the input, which is a
    // different way for the scan to stop.
    EXPECT_EQ(write(parse_ok(std::string("[") + t + "]")), std::string("[") + t + "]");
  }
  // Equality of numbers goes by text, so equal magnitude is not enough.
  EXPECT_FALSE(parse_ok("3") == parse_ok("3.0"));
}

TEST(Json, AsDouble) {
  struct Case {
    const char* text;
    double want;
  };
  // Out-of-range text is still a result, not a missing one: overflow gives an infinity and
  // underflow gives zero. 9007199254740993 is 2^53 + 1, exactly between the doubles 2^53 and 2^53
  // + 2.
  const Case cases[] = {
      {"0", 0.0},
      {"2.50", 2.5},
      {"1e3", 1000.0},
      {"0.1", 0.1},
      {"9007199254740993", 9007199254740992.0},  // tie: rounds to even
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"1e400", INFINITY},
      {"-1e400", -INFINITY},
      {"1.8e308", INFINITY},
      {"4.9e-324", 5e-324},
      {"2e-324", 0.0},  // below half the smallest subnormal
      {"2.2250738585072011e-308", 2.225073858507201e-308},
      {"12345678901234567890", 1.2345678901234567e+19},
  };
  for (const Case& c : cases) {
    auto d = parse_ok(c.text).as_double();
    // The assertion must come before the dereference below, since reading an empty optional is
    // undefined.
    ASSERT_TRUE(d.has_value()) << c.text;
    EXPECT_EQ(*d, c.want) << c.text;
  }
  // -0.0 == 0.0 holds, so a plain comparison would miss a lost sign; signbit sees it, also when
  // the zero comes from underflow.
  EXPECT_TRUE(std::signbit(*parse_ok("-0").as_double()));
  EXPECT_TRUE(std::signbit(*parse_ok("-1e-400").as_double()));
  // Only numbers whose text is JSON number text read as doubles.
  EXPECT_FALSE(Value::string("1").as_double());
  // number_text takes text that is not a JSON number, so the check falls to the conversion.
  // C-style readers would accept inf and 0x10, and could stop quietly before the trailing space.
  EXPECT_FALSE(Value::number_text("inf").as_double());
  EXPECT_FALSE(Value::number_text("0x10").as_double());
  EXPECT_FALSE(Value::number_text("1.5 ").as_double());
  EXPECT_FALSE(Value::number_text("").as_double());
}

TEST(Json, AsDoubleIgnoresProcessLocale) {
  const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
  const char* set = nullptr;
  // Stops at the first locale that is installed; set stays null when none of them is. Under such a
  // locale strtod would read 1.5 as 1, stopping at the point.
  for (const char* n : names)
    if ((set = std::setlocale(LC_NUMERIC, n))) break;
  ASSERT_NE(set, nullptr) << "no locale with a decimal comma: scripts/setup.sh makes de_DE.UTF-8";
  auto d = parse_ok("1.5").as_double();
  // The locale belongs to the whole process, so it is restored before any assertion on the result.
  // A failing ASSERT leaves the function at once and would otherwise leave the decimal comma in
  // force for later tests.
  std::setlocale(LC_NUMERIC, "C");
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(*d, 1.5);
}

TEST(Json, AsIntegers) {
  struct Case {
    const char* text;
    std::optional<int64_t> i64;
    std::optional<uint64_t> u64;
  };
  // The form of the text decides, not its value: 50.0 and 5e1 are whole but have a point or an
  // exponent, so both conversions refuse them. A minus sign rules out the unsigned reading even
  // for -0, which is 0 when read as signed. The large cases sit on each limit and one past it,
  // where a wrapped result would show.
  const Case cases[] = {
      {"0", 0, 0},
      {"50", 50, 50},
      {"-0", 0, std::nullopt},
      {"-5", -5, std::nullopt},
      {"50.0", std::nullopt, std::nullopt},
      {"5e1", std::nullopt, std::nullopt},
      {"9223372036854775807", INT64_MAX, 9223372036854775807ULL},
      {"9223372036854775808", std::nullopt, 9223372036854775808ULL},
      {"-9223372036854775808", INT64_MIN, std::nullopt},
      {"-9223372036854775809", std::nullopt, std::nullopt},
      {"18446744073709551615", std::nullopt, UINT64_MAX},
      {"18446744073709551616", std::nullopt, std::nullopt},
      {"123456789012345678901234567890", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    Value v = parse_ok(c.text);
    EXPECT_EQ(v.as_i64(), c.i64) << c.text;
    EXPECT_EQ(v.as_u64(), c.u64) << c.text;
  }
  EXPECT_FALSE(Value::string("5").as_i64());
  // A plus sign and a leading zero are not allowed in JSON, so these are refused although many
  // integer readers take them.
  EXPECT_FALSE(Value::number_text("+5").as_i64());
  EXPECT_FALSE(Value::number_text("05").as_u64());
  // The magnitude of INT64_MIN does not fit in int64_t, so code that negates first and then prints
  // the digits would overflow here.
  EXPECT_EQ(Value::integer(INT64_MIN).text(), "-9223372036854775808");
}

TEST(Json, DoubleText) {
  struct Case {
    double d;
    const char* text;
  };
  // Positional form covers magnitudes from 1e-5 up to but not including 1e16; outside that an
  // exponent is used. So 1.234e-5 becomes 0.00001234, while 9.99e-6 keeps its exponent. Whole
  // numbers in positional form get .0, which keeps them apart from integers when read back.
  const Case cases[] = {
      {1.0, "1.0"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {123.25, "123.25"},
      {1e-5, "0.00001"},
      {1.234e-5, "0.00001234"},
      {9.99e-6, "9.99e-6"},
      {1e-6, "1e-6"},
      {1e15, "1000000000000000.0"},
      {9999999999999998.0, "9999999999999998.0"},
      {1e16, "1e16"},
      {1.5e300, "1.5e300"},
      {1.2345678901234568e17, "1.2345678901234568e17"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e308"},
      {-1e-7, "-1e-7"},
  };
  for (const Case& c : cases) EXPECT_EQ(double_text(c.d), c.text) << c.text;
  // JSON has no text for infinities or NaN, so they turn into null. A number such as 1e400
  // therefore does not survive a trip through as_double and Value::number, although its own text
  // is kept when written directly.
  EXPECT_TRUE(Value::number(INFINITY).is_null());
  EXPECT_TRUE(Value::number(NAN).is_null());
  EXPECT_EQ(Value::number(0.5).text(), "0.5");
}

// Whole numbers below 10^15 are written digit pair by digit pair: every digit count, the edges
// of each count and random values agree with std::to_chars' digits and ".0".
TEST(Json, DoubleTextOfWholeNumbers) {
  std::vector<uint64_t> us = {0, 1, 9, 10, 99, 100, 101, 999999999999999ULL};
  // p runs from 10 to 10^14. For p = 100 this adds 99, 100, 101, 500 and 909, so both sides of
  // each change in digit count are met; the largest value, 9 * 10^14 + 9, still stays below 10^15.
  for (uint64_t p = 10; p < 1000000000000000ULL; p *= 10)
    for (uint64_t u : {p - 1, p, p + 1, 5 * p, 9 * p + 9}) us.push_back(u);
  std::mt19937_64 rng(7);
  // % binds before >>, so a value below 10^15 is shifted right by 0 to 49 bits. Without the shift
  // nearly all values would have 14 or 15 digits; with it the short lengths turn up too.
  for (int i = 0; i < 2000; ++i) us.push_back(rng() % 1000000000000000ULL >> (rng() % 50));
  for (uint64_t u : us) {
    char buf[32];
    // to_chars writes no terminating null, so the string is bounded by the returned end pointer.
    const std::string digits(buf, std::to_chars(buf, buf + sizeof buf, u).ptr);
    // Exact, because every value here is below 2^53.
    const double d = static_cast<double>(u);
    ASSERT_EQ(double_text(d), digits + ".0") << u;
    // For u = 0 this passes -0.0 and expects its sign to be written.
    ASSERT_EQ(double_text(-d), "-" + digits + ".0") << u;
  }
}

TEST(Json, DoubleTextReadsBackAndMatchesPythonDigits) {
  // Random bit patterns over the whole range: the text is JSON, reads back to the same double,
  // and has the shortest digits, which Python's repr also gives (compared when python3 exists).
  std::mt19937_64 rng(12345);
  std::vector<double> ds;
  // Patterns with all exponent bits set are infinities or NaNs, which have no number text; they
  // are dropped and drawn again, so exactly 2000 finite values remain.
  while (ds.size() < 2000) {
    uint64_t bits = rng();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    if (std::isfinite(d)) ds.push_back(d);
  }
  // Adds evenly spread magnitudes. The steps end at e = 307, so nothing overflows; at e = -330 the
  // power underflows to zero, and at -323 it is subnormal.
  for (int e = -330; e <= 310; e += 7) ds.push_back(std::pow(10.0, e) * 1.25);
  std::string ours;
  for (double d : ds) {
    std::string t = double_text(d);
    Value v = parse_ok(t);
    ASSERT_TRUE(v.is_number()) << t;
    ASSERT_EQ(*v.as_double(), d) << t;
    ours += t + "\n";
  }
  // Python supplies only the shortest digits; the script lays them out by the writer's rules. It
  // drops trailing zeros and sets kk to the number of digits before the point. For 1200.0 the
  // digits 12000 with exponent -1 shrink to 12 with exponent 2, so kk = 4 and the text is 1200.0.
  // A change to the writer's layout limits must be made here and in shortest_text_by_to_chars as
  // well.
  const std::string script = std::string("import sys,struct\n"
                   "from decimal import Decimal\n"
                   "for line in sys.stdin:\n"
                   "  x = float(line)\n"
                   "  s, digs, e = Decimal(repr(abs(x))).as_tuple()\n"
                   "  digs = list(digs)\n"
                   "  while len(digs) > 1 and digs[-1] == 0: digs.pop(); e += 1\n"
                   "  d = ''.join(map(str, digs)); kk = len(d) + e\n"
                   "  if d == '0': kk = 1\n"
                   "  sign = '-' if str(x)[0] == '-' else ''\n"
                   "  if -5 < kk <= 0: t = '0.' + '0'*(-kk) + d\n"
                   "  elif 0 < kk <= 16: t = (d + '0'*(kk-len(d)) + '.0') if kk >= len(d) else d[:kk] + '.' + d[kk:]\n"
                   "  else: t = d[0] + ('.' + d[1:] if len(d) > 1 else '') + 'e' + str(kk-1)\n"
                   "  print(sign + t)\n");
  // One line goes in for each double and one comes out, in the same order, so the joined texts can
  // be compared whole.
  auto lines = qz::testing::run_python(script, ours);
  ASSERT_TRUE(lines.has_value());
  std::string theirs;
  for (const std::string& line : *lines) theirs += line + "\n";
  EXPECT_EQ(ours, theirs);
}

// The shortest text, laid out from std::to_chars' shortest digits: the reference for the
// writer's own search of short decimals.
std::string shortest_text_by_to_chars(double d) {
  char buf[64];
  char* end = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific).ptr;
  std::string sci(buf, end), sign, digits;
  // The sign is taken off first, so that the digits and the layout below deal with the magnitude
  // alone. This also keeps the minus of -0.0.
  if (sci[0] == '-') sign = "-", sci.erase(0, 1);
  size_t e = sci.find('e');
  for (char c : sci.substr(0, e))
    if (c != '.') digits += c;
  // Scientific form has one digit before its point, so the exponent plus one is the count of
  // digits before the positional point. 123.25 arrives as 1.2325e+02: the digits are 12325, kk = 3
  // and nd = 5, which gives 123.25.
  const int kk = std::stoi(sci.substr(e + 1)) + 1;
  const int nd = static_cast<int>(digits.size());
  // kk = -4 is the smallest positional case: 1.234e-5 gets four zeros after the point. kk = 16 is
  // the largest: 1e15 has the single digit 1, padded with fifteen zeros before .0.
  if (kk > -5 && kk <= 16) {
    if (kk <= 0) return sign + "0." + std::string(-kk, '0') + digits;
    if (kk >= nd) return sign + digits + std::string(kk - nd, '0') + ".0";
    return sign + digits.substr(0, kk) + "." + digits.substr(kk);
  }
  return sign + digits.substr(0, 1) + (nd > 1 ? "." + digits.substr(1) : "") + "e" +
         std::to_string(kk - 1);
}

TEST(Json, DoubleTextOfShortDecimalsAgreesWithShortestDigits) {
  // Decimals of 1 to 17 digits at every scale around [1e-7, 1e15), where the writer looks for a
  // short decimal itself, doubles with random mantissas there, and the edges of the range.
  std::vector<double> ds = {1e-7, std::nextafter(1e-7, 0.0), std::nextafter(1e-7, 1.0), 1e15,
                            std::nextafter(1e15, 0.0), 999999999999999.9, 999999999999999.4,
                            0.1, 0.2, 0.3, 0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0, 100.0, 1e14,
                            123456789012345.0, 12345678901234.5, 9007199254740991.0,
                            0.000123456789012345, 4.35, 2.675, 1.005, 0.0, 1.0, 1200.0,
                            999999999999999.0, 1e14, 5.0, 100000000000000.0, 4503599627370496.0};
  std::mt19937_64 rng(99);
  std::uniform_int_distribution<int> digit_count(1, 17), scale(-26, 17);
  // Integers from 2^52 to 2^53 - 1 are the full 53-bit significands, so ldexp with b - 52 gives a
  // double in [2^b, 2^(b+1)). Binades -26 to 52 run from about 1.5e-8 to 9e15, past both ends of
  // the range under test.
  std::uniform_int_distribution<uint64_t> mantissa(uint64_t{1} << 52, (uint64_t{1} << 53) - 1);
  std::uniform_int_distribution<int> binade(-26, 52);
  for (int i = 0; i < 100000; ++i) {
    std::string digits(static_cast<size_t>(digit_count(rng)), '0');
    for (char& c : digits) c = static_cast<char>('0' + rng() % 10);
    // The text has no decimal point, only digits and an exponent, so strtod reads it alike in any
    // numeric locale. Leading zeros among the random digits are harmless and make some decimals
    // shorter than the drawn length.
    ds.push_back(std::strtod((digits + "e" + std::to_string(scale(rng))).c_str(), nullptr));
    ds.push_back(std::ldexp(static_cast<double>(mantissa(rng)), binade(rng) - 52));
  }
  for (double d : ds) {
    // hexfloat prints the exact bits of a failing double, which a rounded decimal could hide.
    for (double x : {d, -d}) ASSERT_EQ(double_text(x), shortest_text_by_to_chars(x)) << std::hexfloat << x;
  }
}

TEST(Json, WriterEscapesOnlyQuoteBackslashAndControls) {
  struct Case {
    std::string in;
    std::string out;
  };
  // Control characters without a short form become a six-character escape with lower-case hex
  // digits. DEL, the slash and multibyte characters are copied as raw bytes. The lone null needs
  // an explicit length, since a C string would end before it.
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"a\"b", R"("a\"b")"},
      {"a\\b", R"("a\\b")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {std::string("\0", 1), R"("\u0000")"},
      {"\x01\x0b\x1f", R"("\u0001\u000b\u001f")"},
      {"\x7f/<>'", "\"\x7f/<>'\""},
      {"caf\xc3\xa9 \xe2\x80\xa6 \xf0\x9f\x98\x80", "\"caf\xc3\xa9 \xe2\x80\xa6 \xf0\x9f\x98\x80\""},
  };
  for (const Case& c : cases) {
    std::string out;
    write_string(out, c.in);
    EXPECT_EQ(out, c.out);
    EXPECT_EQ(write(Value::string(c.in)), c.out);
    // The reader gives the same text back.
    EXPECT_EQ(parse_ok(c.out).text(), c.in);
  }
}

// The writer passes over eight bytes at a time: each byte that needs an escape, at every position
// of texts of every length around the block size, next to bytes that do not (0x20, 0x7f, 0x80 and
// 0xff sit at the edges of the tests), through both the string and the buffer writers.
TEST(Json, WriterFindsEscapesAtEveryPosition) {
  // Takes one byte at a time with no block logic, so it cannot share a mistake in how the writer
  // handles blocks.
  auto reference = [](std::string_view s) {
    std::string out;
    // The bytes are read as unsigned; with a signed char, 0x80 and above would be negative and
    // pass the test for control characters.
    for (unsigned char c : s) {
      if (c == '"' || c == '\\') {
        out += '\\';
        out += static_cast<char>(c);
      } else if (c < 0x20) {
        // Indexed by c - 8, so the order is backspace, tab, newline, gap, form feed, carriage
        // return. The space fills the place of 0x0b, which has no short escape and is excluded by
        // the condition below. Carriage return, 13, picks index 5, the r.
        const char* shorts = "btn fr";
        if (c >= 8 && c <= 13 && c != 11) {
          out += '\\';
          out += shorts[c - 8];
        } else {
          // The escape takes six characters and its null one more, so eight bytes are enough.
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        }
      } else {
        out += static_cast<char>(c);
      }
    }
    return out;
  };
  // 0x80 and 0xff alone are not valid UTF-8, yet are expected back unchanged: the writer copies
  // such bytes without checking them, whereas the reader rejects them.
  const std::string fillers[] = {" ", "\x7f", "\x80", "\xff", "a"};
  const char specials[] = {'"', '\\', '\0', '\x1f', '\n', '\x01'};
  // Lengths up to 40 give texts shorter than a block, several full blocks, and each possible
  // remainder after them.
  for (size_t n = 0; n <= 40; ++n) {
    for (const std::string& fill : fillers) {
      std::string plain;
      for (size_t i = 0; i < n; ++i) plain += fill[0];
      std::vector<std::string> texts = {plain};
      for (size_t at = 0; at < n; ++at)
        for (char c : specials) {
          std::string t = plain;
          t[at] = c;
          texts.push_back(t);
        }
      for (const std::string& t : texts) {
        std::string out;
        write_string_chars(out, t);
        ASSERT_EQ(out, reference(t)) << n;
        // The buffer writer is given its room beforehand: kEscapeRoom bytes for each input byte,
        // enough even if each one is escaped. The extra byte keeps the buffer from being empty
        // when the text is.
        std::vector<char> buf(kEscapeRoom * t.size() + 1);
        ASSERT_EQ(std::string(buf.data(), write_string_chars(buf.data(), t)), out) << n;
      }
    }
  }
}

TEST(Json, ReaderEscapes) {
  struct Case {
    const char* json;
    std::string text;
  };
  // The surrogate pair D83D DE00 combines as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written in
  // four UTF-8 bytes; DBFF DFFF is the highest pair and gives U+10FFFF. An escaped slash is
  // accepted here although the writer leaves slashes bare, so escapes are not kept as they were
  // spelled.
  const Case cases[] = {
      {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
      {R"("\u0041\u00e9\u00E9")", "A\xc3\xa9\xc3\xa9"},
      {R"("\u20ac")", "\xe2\x82\xac"},
      {R"("\uD83D\uDE00")", "\xf0\x9f\x98\x80"},
      {R"("\udbff\udfff")", "\xf4\x8f\xbf\xbf"},
      {R"("a\u0000b")", std::string("a\0b", 3)},
      {"\"\xf4\x8f\xbf\xbf\"", "\xf4\x8f\xbf\xbf"},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_ok(c.json).text(), c.text) << c.json;
}

// The reader steps over plain ASCII sixteen, then eight bytes at a time: whatever ends a run (the
// closing quotation mark, an escape, a multibyte UTF-8 character, a control character, which is an
// error) is found at every position of a block, the first of two found, and a text read back
// unchanged.
TEST(Json, ReaderFindsRunEndsAtEveryPosition) {
  struct Insert {
    std::string json;  // as written inside the string
    std::string text;  // as read
  };
  // The last two, 0x7f and the space, are the edges of plain ASCII and must not end a run; the
  // others do.
  const Insert inserts[] = {{"\\n", "\n"}, {"\\\\", "\\"}, {"\\u0041", "A"},
                            {"\xc3\xa9", "\xc3\xa9"}, {"\xe2\x82\xac", "\xe2\x82\xac"},
                            {"\x7f", "\x7f"}, {" ", " "}};
  for (size_t n = 0; n <= 40; ++n) {
    const std::string plain(n, 'a');
    EXPECT_EQ(parse_ok('"' + plain + '"').text(), plain) << n;
    // at = n puts the insert after the last plain character, directly against the second one or
    // the closing quotation mark.
    for (size_t at = 0; at <= n; ++at) {
      for (const Insert& x : inserts) {
        for (const Insert& y : inserts) {  // a second end after the first
          const std::string json = '"' + plain.substr(0, at) + x.json + plain.substr(at) + y.json + '"';
          const std::string text = plain.substr(0, at) + x.text + plain.substr(at) + y.text;
          ASSERT_EQ(parse_ok(json).text(), text) << json;
        }
      }
      const std::string control = '"' + plain.substr(0, at) + '\x01' + plain.substr(at) + '"';
      EXPECT_TRUE(parse(control).is_err()) << n << ' ' << at;
      const std::string bad_utf8 = '"' + plain.substr(0, at) + '\xff' + plain.substr(at) + '"';
      EXPECT_TRUE(parse(bad_utf8).is_err()) << n << ' ' << at;
      // With no closing mark the input ends at each offset in a block, so a block read must not
      // run past the end or take the string as complete.
      const std::string unclosed = '"' + plain.substr(0, at);
      EXPECT_TRUE(parse(unclosed).is_err()) << n << ' ' << at;
    }
  }
}

TEST(Json, CompactRoundTrip) {
  // Contains all four JSON whitespace characters, placed around the punctuation as well as at both
  // ends.
  const char* doc = " {\n  \"b\" : [ 1 , 2.0 , -3e5 , true , false , null ] ,\r\n\t\"a\" : { } ,"
                    " \"c\" : [ ] , \"d\" : \"x y\" , \"b\" : 7 }  ";
  Value v = parse_ok(doc);
  const std::string compact = R"({"b":[1,2.0,-3e5,true,false,null],"a":{},"c":[],"d":"x y","b":7})";
  EXPECT_EQ(write(v), compact);
  EXPECT_EQ(write(parse_ok(compact)), compact);
  // A key given twice stays twice, in order; find gives the first.
  EXPECT_EQ(keys(v), (std::vector<std::string>{"b", "a", "c", "d", "b"}));
  ASSERT_NE(v.find("b"), nullptr);
  EXPECT_TRUE(v.find("b")->is_array());
  EXPECT_EQ(v.find("zz"), nullptr);
  EXPECT_EQ(v.find("d")->text(), "x y");
}

TEST(Json, Errors) {
  struct Case {
    std::string text;
    const char* message;  // a part of the message
    size_t line, column;
  };
  // Positions start at 1. Running out of input is reported one past the last character, as in
  // column 4 for three spaces; a trailing comma is reported at the bracket that follows it; a lone
  // surrogate at the backslash that starts its escape. A carriage return and newline pair counts
  // as one line break.
  const Case cases[] = {
      {"", "unexpected end of input", 1, 1},
      {"   ", "unexpected end of input", 1, 4},
      {"[1,]", "trailing comma", 1, 4},
      {"{\"a\":1,}", "trailing comma", 1, 8},
      {"[1 2]", "expected ',' or ']'", 1, 4},
      {"{\"a\":1 \"b\":2}", "expected ',' or '}'", 1, 8},
      {"{\n  \"a\" 1}", "expected ':'", 2, 7},
      {"{1:2}", "expected a string key", 1, 2},
      {"{\"a\"}", "expected ':'", 1, 5},
      {"[1,2", "unexpected end of input in an array", 1, 5},
      {"{\"a\":", "unexpected end of input", 1, 6},
      {"01", "leading zero", 1, 2},
      {"-01", "leading zero", 1, 3},
      {"1.", "unexpected end of input in a number", 1, 3},
      {"-", "unexpected end of input in a number", 1, 2},
      {"1.e5", "invalid number", 1, 3},
      {"1e+", "unexpected end of input in a number", 1, 4},
      {"-a", "invalid number", 1, 2},
      {".5", "expected a value", 1, 1},
      {"+1", "expected a value", 1, 1},
      {"NaN", "expected a value", 1, 1},
      {"Infinity", "expected a value", 1, 1},
      {"tru", "unexpected end of input", 1, 4},
      {"nul1", "invalid literal", 1, 4},
      {"truex", "trailing characters", 1, 5},
      {"1 2", "trailing characters", 1, 3},
      {"{} x", "trailing characters", 1, 4},
      {"\"abc", "unexpected end of input in a string", 1, 5},
      {"\"a\x01\"", "control character", 1, 3},
      {"\"a\nb\"", "control character", 1, 3},
      {"\"\\x\"", "invalid escape", 1, 3},
      {"\"\\u12G4\"", "invalid \\u escape", 1, 6},
      {"\"\\uD800\"", "lone high surrogate", 1, 2},
      {"\"\\uD800\\u0041\"", "lone high surrogate", 1, 2},
      {"\"\\uD800x\"", "lone high surrogate", 1, 2},
      {"\"ab\\uDC00\"", "lone low surrogate", 1, 4},
      {"\"\xff\"", "invalid UTF-8", 1, 2},
      {"\"\xc0\x80\"", "invalid UTF-8", 1, 2},             // overlong NUL
      {"\"\xe0\x80\xaf\"", "invalid UTF-8", 1, 3},         // overlong '/'
      {"\"\xed\xa0\x80\"", "invalid UTF-8", 1, 3},         // an encoded surrogate
      {"\"\xf4\x90\x80\x80\"", "invalid UTF-8", 1, 3},     // above U+10FFFF
      {"\"\xe2\x82\"", "invalid UTF-8", 1, 3},             // cut short
      {"\"\xe2\x82", "unexpected end of input", 1, 3},
      {"\xef\xbb\xbf{}", "expected a value", 1, 1},        // byte order mark
      {"[\"\xc3\xa9\xc3\xa9\", x]", "expected a value", 1, 8},  // columns count characters
      {"[\r\n  1,\r\n  x]", "expected a value", 3, 3},
      {"\x0b 1", "expected a value", 1, 1},
  };
  for (const Case& c : cases) {
    auto r = parse(c.text);
    ASSERT_TRUE(r.is_err()) << c.text;
    const ParseError& e = r.error();
    // Only a part of the message is compared, so wording around it may change; the position must
    // match exactly.
    EXPECT_NE(e.message.find(c.message), std::string::npos) << c.text << " -> " << e.message;
    EXPECT_EQ(e.line, c.line) << c.text << " -> " << e.to_string();
    EXPECT_EQ(e.column, c.column) << c.text << " -> " << e.to_string();
  }
  auto r = parse("[1,]");
  ASSERT_TRUE(r.is_err());
  EXPECT_EQ(r.error().to_string(), "trailing comma at line 1 column 4");
}

TEST(Json, NestingLimit) {
  auto nested = [](size_t n, const char* open, const char* inner, const char* close) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += open;
    s += inner;
    for (size_t i = 0; i < n; ++i) s += close;
    return s;
  };
  EXPECT_TRUE(parse(nested(128, "[", "1", "]")).is_ok());
  EXPECT_TRUE(parse(nested(128, "{\"k\":", "1", "}")).is_ok());
  // 64 pairs make 128 levels and the inner empty array is one more. Arrays and objects draw on the
  // same count.
  EXPECT_TRUE(parse(nested(64, "[{\"k\":", "[]", "}]")).is_err());  // 129 levels
  EXPECT_TRUE(parse(nested(63, "[{\"k\":", "[]", "}]")).is_ok());   // 127 levels
  auto r = parse(nested(129, "[", "", "]"));
  ASSERT_TRUE(r.is_err());
  // The error points at the 129th bracket, the one that would go over the limit, and not at the
  // end of the input.
  EXPECT_EQ(r.error().to_string(), "recursion limit exceeded at line 1 column 129");
  // The limit is the caller's; 0 allows scalars only.
  EXPECT_TRUE(parse(nested(127, "[", "", "]"), 127).is_ok());
  EXPECT_TRUE(parse(nested(128, "[", "", "]"), 127).is_err());
  // A scalar uses no level, while even an empty array uses one.
  EXPECT_TRUE(parse("7", 0).is_ok());
  EXPECT_TRUE(parse("[]", 0).is_err());
  // A hostile depth is refused without recursing, whatever the limit.
  const std::string deep(1'000'000, '[');
  EXPECT_TRUE(parse(deep).is_err());
  // SIZE_MAX in effect lifts the limit, so 100,000 levels must be read without using call stack
  // for each.
  auto big = parse(nested(100'000, "[", "", "]"), SIZE_MAX);
  EXPECT_TRUE(big.is_ok());
  // Take the deep value apart from the bottom: destroying it in one go would recurse.
  if (big.is_ok()) {
    Value cur = std::move(big).value();
    while (!cur.items().empty()) {
      // The order matters: the child is moved out before clear destroys the array that holds it,
      // and only then takes the parent's place. Each value destroyed on the way then has no deep
      // contents. The loop ends at the innermost array, which is empty.
      Value next = std::move(cur.items()[0]);
      cur.items().clear();
      cur = std::move(next);
    }
  }
}

TEST(Json, RemoveMovesLastMemberIntoPlace) {
  struct Case {
    const char* remove;
    bool found;
    std::vector<std::string> after;
  };
  // The last member fills the gap, so taking b out of a, b, c, d leaves a, d, c. Removing the last
  // one moves nothing. Code that depends on member order cannot rely on it after a removal.
  const Case cases[] = {
      {"b", true, {"a", "d", "c"}},
      {"a", true, {"d", "b", "c"}},
      {"d", true, {"a", "b", "c"}},
      {"x", false, {"a", "b", "c", "d"}},
  };
  for (const Case& c : cases) {
    Value v = parse_ok(R"({"a":1,"b":2,"c":3,"d":4})");
    EXPECT_EQ(v.remove(c.remove), c.found) << c.remove;
    EXPECT_EQ(keys(v), c.after) << c.remove;
  }
  Value v = parse_ok(R"({"a":1,"b":2,"c":3,"d":4})");
  ASSERT_TRUE(v.remove("b"));
  EXPECT_EQ(write(v), R"({"a":1,"d":4,"c":3})");
  // With a key given twice, the first goes.
  Value dup = parse_ok(R"({"k":1,"x":2,"k":3})");
  // The later k is also the last member, so it moves into the first one's place. One removal
  // therefore does not mean the key is gone.
  ASSERT_TRUE(dup.remove("k"));
  EXPECT_EQ(write(dup), R"({"k":3,"x":2})");
  Value one = parse_ok(R"({"k":1})");
  ASSERT_TRUE(one.remove("k"));
  EXPECT_EQ(write(one), "{}");
}

TEST(Json, SetReplacesInPlaceOrAppends) {
  Value v = Value::object();
  v.set("outcome", Value::string("SOLVED"));
  v.set("value", Value::number(2.5));
  v.set("outcome", Value::string("REFUSED"));
  // append does not look for an existing key, so value now appears twice; the second set of
  // outcome above replaced the value and kept its place.
  v.append("value", Value::null());
  v.set("unit", Value::string(""));
  EXPECT_EQ(write(v), R"({"outcome":"REFUSED","value":2.5,"value":null,"unit":""})");
  Value a = Value::array({Value::integer(1), Value::boolean(false)});
  a.push_back(Value::string("s"));
  EXPECT_EQ(write(a), R"([1,false,"s"])");
  EXPECT_EQ(a.size(), 3u);
}

TEST(Json, Equality) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  // Member order does not count in objects but does in arrays. Repeated members must match in
  // number: a, a, b and a, b, b have equal sizes and each member occurs on the other side, yet
  // they differ. A test that only looks up each member would call them equal.
  const Case cases[] = {
      {"null", "null", true},
      {"1", "1.0", false},
      {"1e2", "100", false},
      {"\"a\"", "\"a\"", true},
      {"[1,2]", "[2,1]", false},
      {"[1,[2]]", "[1,[2]]", true},
      {R"({"a":1,"b":[2]})", R"({"b":[2],"a":1})", true},
      {R"({"a":1,"b":2})", R"({"a":1,"b":3})", false},
      {R"({"a":1})", R"({"a":1,"b":2})", false},
      {R"({"a":1,"a":1,"b":2})", R"({"a":1,"b":2,"b":2})", false},
      {R"({"a":1,"a":2})", R"({"a":2,"a":1})", true},
      {"true", "1", false},
      {"{}", "[]", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_ok(c.a) == parse_ok(c.b), c.equal) << c.a << " vs " << c.b;
    // The reverse order catches a one-way check: the members of {"a":1} are all found in
    // {"a":1,"b":2}, but not the other way round.
    EXPECT_EQ(parse_ok(c.b) == parse_ok(c.a), c.equal) << c.b << " vs " << c.a;
  }
}
