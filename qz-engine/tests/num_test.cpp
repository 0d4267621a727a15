// float_repr, format_sig_digits, parse_float_text and the nearest-double conversions, against
// tables and against CPython (python3) on large deterministic batches.
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <clocale>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "num/float_text.h"
#include "num/nearest_double.h"
#include "num/parse_float.h"
#include "python_reference.h"

using namespace qz;

namespace {

uint64_t bits_of(double x) {
  uint64_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}
double from_bits(uint64_t u) {
  double x;
  std::memcpy(&x, &u, sizeof x);
  return x;
}

// An integer of at most `bits` random bits from a standard generator (stable everywhere, unlike
// GMP's own generators, so that the case sets behind the recorded hashes never change).
mpz_class random_bits(std::mt19937_64& rng, unsigned long bits) {
  std::vector<uint64_t> words((bits + 63) / 64);
  for (uint64_t& w : words) w = rng();
  mpz_class z;
  mpz_import(z.get_mpz_t(), words.size(), -1, sizeof(uint64_t), 0, 0, words.data());
  mpz_fdiv_r_2exp(z.get_mpz_t(), z.get_mpz_t(), bits);
  return z;
}

// FNV-1a hashes of CPython 3.11's output for the case sets below.
constexpr uint64_t GOLDEN_FLOAT_TEXT = 0x552b33dd8723343bull;
constexpr uint64_t GOLDEN_HALFWAY = 0x7d588ec2b92e2132ull;
constexpr uint64_t GOLDEN_NEAREST = 0x9c7ffa635538a529ull;

uint64_t fnv1a(const std::vector<std::string>& lines) {
  uint64_t h = 1469598103934665603ull;
  for (const std::string& line : lines) {
    for (unsigned char c : line + "\n") h = (h ^ c) * 1099511628211ull;
  }
  return h;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      out.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

// Checks our output lines for a fixed, deterministic set of cases against CPython's. `golden` is
// the FNV-1a hash of CPython's output for those cases (one line per case, each ended by a line
// feed): when ours hashes the same nothing more is needed, which keeps the check fast and
// independent of python3. Otherwise, or when QZ_PY_ORACLE is set in the environment, python3 runs
// the script on the input (one line per case) and each differing case is reported, with the hash
// of CPython's output to record should the case set itself change.
void expect_matches_cpython(uint64_t golden, const std::vector<std::string>& ours,
                            const std::string& script, const std::string& input) {
  const uint64_t mine = fnv1a(ours);
  if (mine == golden && std::getenv("QZ_PY_ORACLE") == nullptr) return;
  auto lines = qz::testing::run_python(script, input);
  if (!lines) {
    ADD_FAILURE() << "output hash 0x" << std::hex << mine << " differs from CPython's 0x" << golden
                  << " and the python3 reference did not run to show where";
    return;
  }
  ASSERT_EQ(lines->size(), ours.size());
  const std::vector<std::string> cases = split_lines(input);
  int failures = 0;
  for (size_t i = 0; i < ours.size() && failures < 20; ++i) {
    if (ours[i] != (*lines)[i]) {
      ++failures;
      ADD_FAILURE() << "case " << cases[i] << ": ours " << ours[i] << ", CPython " << (*lines)[i];
    }
  }
  EXPECT_EQ(fnv1a(*lines), golden) << "CPython's output hash (record it when the cases change): 0x"
                                   << std::hex << fnv1a(*lines);
}

}  // namespace

TEST(FloatRepr, Table) {
  struct Case { double x; const char* text; };
  const Case cases[] = {
      {0.1, "0.1"}, {1.0 / 3, "0.3333333333333333"}, {1e22, "1e+22"}, {1e-5, "1e-05"},
      {0.0001, "0.0001"}, {1.2345678901234568e17, "1.2345678901234568e+17"},
      {5e-324, "5e-324"}, {-1.5, "-1.5"}, {100.0, "100.0"}, {1e16, "1e+16"}, {1.5e-7, "1.5e-07"},
      {1e-100, "1e-100"}, {1e15, "1000000000000000.0"}, {2.0, "2.0"}, {123.25, "123.25"},
      {0.0, "0.0"}, {-0.0, "-0.0"}, {NAN, "nan"}, {-NAN, "nan"}, {INFINITY, "inf"},
      {-INFINITY, "-inf"}, {1.7976931348623157e308, "1.7976931348623157e+308"},
      {9999999999999998.0, "9999999999999998.0"}, {0.1 + 0.2, "0.30000000000000004"},
      {123456789012345.6, "123456789012345.6"}, {1e-4, "0.0001"}, {9.9999e-5, "9.9999e-05"},
  };
  for (const Case& c : cases) EXPECT_EQ(float_repr(c.x), c.text) << c.text;
}

TEST(FormatSigDigits, Table) {
  struct Case { double x; int n; const char* text; };
  const Case cases[] = {
      {1234.5, 6, "1234.5"}, {0.000123, 6, "0.000123"}, {1234567.0, 6, "1.23457e+06"},
      {100.0, 6, "100"}, {0.1 + 0.2, 6, "0.3"}, {1e-5, 6, "1e-05"}, {999.5, 3, "1e+03"},
      {1234.5, 0, "1e+03"}, {1234.5, 1, "1e+03"}, {9.99, 2, "10"}, {0.0, 6, "0"},
      {-0.0, 6, "-0"}, {NAN, 6, "nan"}, {INFINITY, 3, "inf"}, {-INFINITY, 3, "-inf"},
      {2.5, 1, "2"}, {3.5, 1, "4"}, {0.125, 2, "0.12"}, {0.375, 2, "0.38"},
      {-1234.5, 6, "-1234.5"}, {123456.0, 6, "123456"}, {1e-4, 6, "0.0001"},
      {5e-324, 17, "4.9406564584124654e-324"}, {0.1, 20, "0.10000000000000000555"},
      {1e100, 3, "1e+100"}, {-2.0, 3, "-2"},
  };
  for (const Case& c : cases) EXPECT_EQ(format_sig_digits(c.x, c.n), c.text) << c.text;
}

TEST(FormatSigDigits, VeryManyDigits) {
  // The exact value of 2**-1074 has 751 significant digits; asking for more pads nothing.
  std::string s = format_sig_digits(5e-324, 65536);
  EXPECT_EQ(s.substr(0, 20), "4.940656458412465441");
  EXPECT_EQ(s.substr(s.size() - 5), "e-324");
  EXPECT_EQ(s.size(), 751u + 1 + 5);
  EXPECT_EQ(format_sig_digits(1.0, 65536), "1");
  // Large values keep fixed notation while the exponent is below the digit count.
  std::string big = format_sig_digits(1e300, 65536);
  EXPECT_EQ(big.size(), 301u);
  EXPECT_EQ(big.substr(0, 20), "10000000000000000525");
  EXPECT_EQ(format_sig_digits(1e300, 2000), big);
  EXPECT_EQ(format_sig_digits(-1.5, 1 << 30), "-1.5");
}

TEST(ParseFloatText, Table) {
  struct Case { const char* text; std::optional<double> value; };
  const Case cases[] = {
      {" 1_000.5 ", 1000.5}, {"-inf", -INFINITY}, {"-Infinity", -INFINITY}, {"+INF", INFINITY},
      {"1__0", std::nullopt}, {"_1", std::nullopt}, {"1_", std::nullopt}, {"", std::nullopt},
      {"+-1", std::nullopt}, {"+", std::nullopt}, {"  ", std::nullopt}, {".", std::nullopt},
      {"1.", 1.0}, {".5", 0.5}, {"1e5", 1e5}, {"1E+05", 1e5}, {"1e", std::nullopt},
      {"e5", std::nullopt}, {"1_.5", std::nullopt}, {"1._5", std::nullopt}, {"1e1_0", 1e10},
      {"1e_10", std::nullopt}, {"0x10", std::nullopt}, {"1e400", INFINITY}, {"-1e400", -INFINITY},
      {"1e-400", 0.0}, {"4.9e-324", 5e-324}, {"infinit", std::nullopt}, {"nan1", std::nullopt},
      {"\t\n12\r\n", 12.0}, {"\xc2\xa0" "3\xe3\x80\x80", 3.0}, {"1 2", std::nullopt},
      {"--1", std::nullopt}, {"1e--5", std::nullopt}, {"١", std::nullopt},
      {"9007199254740993", 9007199254740992.0}, {"0.1", 0.1}, {"00012", 12.0},
  };
  for (const Case& c : cases) {
    std::optional<double> got = parse_float_text(c.text);
    ASSERT_EQ(got.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (got) {
      EXPECT_EQ(bits_of(*got), bits_of(*c.value)) << '"' << c.text << '"';
    }
  }
  for (const char* t : {"nan", "NaN", "-nan", "+NAN"}) {
    std::optional<double> got = parse_float_text(t);
    ASSERT_TRUE(got.has_value()) << t;
    EXPECT_TRUE(std::isnan(*got)) << t;
  }
  EXPECT_TRUE(std::signbit(*parse_float_text("-0.0")));
}

// Random and special doubles against CPython's repr(x) and format(x, '.{n}g').
TEST(FloatText, MatchesCPython) {
  std::mt19937_64 rng(20240611);
  std::vector<double> xs;
  auto add = [&](double x) { xs.push_back(x); };
  for (int i = 0; i < 45000; ++i) {  // any finite bit pattern
    double x = from_bits(rng());
    if (std::isfinite(x)) add(x);
  }
  for (int i = 0; i < 10000; ++i) add(from_bits(rng() & 0x800FFFFFFFFFFFFFull));  // subnormals
  for (int k = -330; k <= 310; ++k) {  // powers of ten and their neighbours
    double p = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
    add(p);
    add(std::nextafter(p, 0.0));
    add(std::nextafter(p, INFINITY));
  }
  for (int d = 1; d <= 17; ++d) {  // shortest digit counts 1..17
    for (int i = 0; i < 1500; ++i) {
      std::string m = std::to_string(1 + rng() % 9);
      for (int j = 1; j < d; ++j) m += static_cast<char>('0' + rng() % 10);
      int e = static_cast<int>(rng() % 640) - 330;
      add(std::strtod((m + "e" + std::to_string(e)).c_str(), nullptr));
    }
  }
  for (int i = 0; i < 15000; ++i) {  // dyadic values whose decimal expansions end in ...5: ties
    // One draw per statement: the case set must not depend on the order of evaluation.
    double n = static_cast<double>(rng() % 2000000) + 1;
    int k = static_cast<int>(1 + rng() % 24);
    double sign = rng() % 2 ? 1 : -1;
    add(sign * std::ldexp(n, -k));
  }
  for (int i = 0; i < 5000; ++i) {  // 53-bit integers scaled by powers of two
    double m = static_cast<double>(rng() >> 11);
    int k = static_cast<int>(rng() % 120) - 60;
    add(std::ldexp(m, k));
  }

  std::string input;
  std::vector<int> ns;
  for (size_t i = 0; i < xs.size(); ++i) {
    int n = static_cast<int>(i % 19);  // 0..18 significant digits
    if (i % 97 == 0) n = 25 + static_cast<int>(i % 40);
    ns.push_back(n);
    char line[64];
    std::snprintf(line, sizeof line, "%016llx %d\n", static_cast<unsigned long long>(bits_of(xs[i])), n);
    input += line;
  }

  const std::string script = R"PY(
import sys, struct
out = []
for line in sys.stdin:
    h, n = line.split()
    x = struct.unpack('>d', bytes.fromhex(h))[0]
    out.append(repr(x) + '\t' + format(x, '.%dg' % int(n)))
sys.stdout.write('\n'.join(out) + '\n')
)PY";
  ASSERT_GE(xs.size(), 100000u);
  std::vector<std::string> ours;
  ours.reserve(xs.size());
  for (size_t i = 0; i < xs.size(); ++i) ours.push_back(float_repr(xs[i]) + '\t' + format_sig_digits(xs[i], ns[i]));
  expect_matches_cpython(GOLDEN_FLOAT_TEXT, ours, script, input);
}

// Decimal texts lying exactly halfway between two adjacent doubles, and just above and below,
// against CPython's float(text).
TEST(ParseFloatText, HalfwayMatchesCPython) {
  std::mt19937_64 rng(99);
  // The exact midpoint of x and its upper neighbour, written exactly in decimal,
  // then the same with one more digit 1 (just above) and with the last digit lowered (below).
  std::vector<std::string> texts;
  for (int i = 0; i < 4000; ++i) {
    double x = std::fabs(from_bits(rng()));
    if (!std::isfinite(x)) continue;
    double y = std::nextafter(x, INFINITY);
    if (!std::isfinite(y)) continue;
    mpq_class mid = (mpq_from_double(x) + mpq_from_double(y)) / 2;
    // mid = a / 2**k exactly; a * 5**k / 10**k gives its finite decimal expansion.
    size_t k = mpz_sizeinbase(mid.get_den().get_mpz_t(), 2) - 1;
    mpz_class five_k;
    mpz_ui_pow_ui(five_k.get_mpz_t(), 5, k);
    mpz_class digits = mid.get_num() * five_k;
    std::string ds = digits.get_str();
    std::string base = ds + "e-" + std::to_string(k);
    texts.push_back(base);
    texts.push_back(ds + "1e-" + std::to_string(k + 1));
    std::string lower = ds;
    if (lower.back() > '0') lower.back() = static_cast<char>(lower.back() - 1);
    texts.push_back(lower + "e-" + std::to_string(k));
  }
  std::string input;
  for (const std::string& t : texts) input += t + "\n";
  const std::string script = R"PY(
import sys, struct
sys.stdout.write(''.join(struct.pack('>d', float(t)).hex() + '\n' for t in sys.stdin))
)PY";
  std::vector<std::string> ours;
  for (const std::string& t : texts) {
    std::optional<double> got = parse_float_text(t);
    char hex[32] = "none";
    if (got) std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(bits_of(*got)));
    ours.push_back(hex);
  }
  expect_matches_cpython(GOLDEN_HALFWAY, ours, script, input);
}

TEST(NearestDouble, Comb1000_500) {
  mpz_class c;
  mpz_bin_uiui(c.get_mpz_t(), 1000, 500);
  ASSERT_TRUE(mpz_nearest_double(c).has_value());
  EXPECT_EQ(*mpz_nearest_double(c), 2.7028824094543655e+299);
  EXPECT_EQ(float_repr(*mpz_nearest_double(c)), "2.7028824094543655e+299");
}

TEST(NearestDouble, EdgesOfTheRange) {
  mpz_class two = 2;
  auto pow2 = [](unsigned long k) { mpz_class z; mpz_ui_pow_ui(z.get_mpz_t(), 2, k); return z; };
  // Largest double, the tie just below 2**1024 (rounds up to even: overflow), and 2**1024.
  mpz_class max_double = pow2(1024) - pow2(971);
  EXPECT_EQ(*mpz_nearest_double(max_double), 1.7976931348623157e308);
  EXPECT_EQ(*mpz_nearest_double(pow2(1024) - pow2(970) - 1), 1.7976931348623157e308);
  EXPECT_FALSE(mpz_nearest_double(pow2(1024) - pow2(970)).has_value());
  EXPECT_FALSE(mpz_nearest_double(pow2(1024)).has_value());
  EXPECT_FALSE(mpz_nearest_double(-pow2(5000)).has_value());
  // 2**53 + 1 is a tie between 2**53 and 2**53 + 2: to even.
  EXPECT_EQ(*mpz_nearest_double(pow2(53) + 1), 9007199254740992.0);
  EXPECT_EQ(*mpz_nearest_double(pow2(53) + 3), 9007199254740996.0);
  EXPECT_EQ(*mpz_nearest_double(-(pow2(53) + 3)), -9007199254740996.0);
  // Rationals: subnormals, underflow, overflow to infinity of the sign.
  EXPECT_EQ(mpq_nearest_double(mpq_class(1, pow2(1074))), 5e-324);
  EXPECT_EQ(mpq_nearest_double(mpq_class(1, pow2(1075))), 0.0);      // tie: to even (zero)
  EXPECT_EQ(mpq_nearest_double(mpq_class(3, pow2(1075))), 1e-323);   // tie: to even (2 units)
  EXPECT_EQ(mpq_nearest_double(mpq_class(pow2(1075) + 1, pow2(2150))), 5e-324);
  EXPECT_EQ(mpq_nearest_double(mpq_class(-1, pow2(5000))), 0.0);
  EXPECT_TRUE(std::signbit(mpq_nearest_double(mpq_class(-1, pow2(5000)))));
  EXPECT_EQ(mpq_nearest_double(mpq_class(pow2(1100), 3)), INFINITY);
  EXPECT_EQ(mpq_nearest_double(mpq_class(-pow2(1100), 3)), -INFINITY);
  EXPECT_EQ(mpq_nearest_double(mpq_class(1, 3)), 1.0 / 3);
  EXPECT_EQ(mpq_nearest_double(mpq_class(0)), 0.0);
  // The exact value of a double and back.
  EXPECT_EQ(mpq_from_double(0.1), mpq_class(mpz_class("3602879701896397"), mpz_class("36028797018963968")));
  EXPECT_EQ(mpq_from_double(5e-324), mpq_class(1, pow2(1074)));
  EXPECT_EQ(mpq_from_double(-2.5), mpq_class(-5, 2));
}

// Random big integers and fractions against CPython's float(n) and n / d.
TEST(NearestDouble, MatchesCPython) {
  std::mt19937_64 rng(7);
  auto bits = [&](unsigned long n) { return random_bits(rng, n); };
  auto pow2 = [](unsigned long k) { mpz_class z; mpz_ui_pow_ui(z.get_mpz_t(), 2, k); return z; };
  std::vector<mpz_class> ints;
  for (int i = 0; i < 3000; ++i) {
    mpz_class z = bits(1 + rng() % 1100);
    if (rng() % 2) z = -z;
    ints.push_back(z);
  }
  for (int i = 0; i < 2000; ++i) {  // exact ties and ties with a sticky bit beyond
    mpz_class m = bits(54) | pow2(53) | 1;  // 54 bits, last one the half bit
    mpz_class z = m << static_cast<unsigned long>(rng() % 900);
    if (i % 2) z += 1;
    ints.push_back(z);
  }
  for (int i = 0; i < 500; ++i) ints.push_back(pow2(1024) - bits(980));
  std::vector<std::pair<mpz_class, mpz_class>> fracs;
  for (int i = 0; i < 5000; ++i) {
    mpz_class n = bits(1 + rng() % 1500) + 1, d = bits(1 + rng() % 1500) + 1;
    if (rng() % 2) n = -n;
    fracs.emplace_back(n, d);
  }
  for (int i = 0; i < 2000; ++i) {  // results near and in the subnormal range, and ties there
    mpz_class n = bits(1 + rng() % 60) + 1;
    mpz_class d = pow2(1020 + rng() % 90);
    if (i % 3 == 0) d += bits(30);
    fracs.emplace_back(n, d);
  }
  std::string input;
  for (const mpz_class& z : ints) input += "I " + z.get_str(16) + "\n";
  for (const auto& [n, d] : fracs) input += "Q " + n.get_str(16) + " " + d.get_str(16) + "\n";
  const std::string script = R"PY(
import sys, struct
out = []
for line in sys.stdin:
    p = line.split()
    try:
        if p[0] == 'I':
            x = float(int(p[1], 16))
        else:
            x = int(p[1], 16) / int(p[2], 16)
        out.append(struct.pack('>d', x).hex())
    except OverflowError:
        out.append('OVF')
sys.stdout.write('\n'.join(out) + '\n')
)PY";
  auto bits_hex = [](double x) {
    char hex[32];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(bits_of(x)));
    return std::string(hex);
  };
  std::vector<std::string> ours;
  for (const mpz_class& z : ints) {
    std::optional<double> got = mpz_nearest_double(z);
    ours.push_back(got ? bits_hex(*got) : "OVF");
  }
  // Python raises OverflowError where a Fraction's conversion gives an infinity of its sign.
  for (const auto& [n, d] : fracs) {
    double got = mpq_nearest_double(mpq_class(n, d));
    ours.push_back(std::isinf(got) ? "OVF" : bits_hex(got));
  }
  expect_matches_cpython(GOLDEN_NEAREST, ours, script, input);
}

// The interface may set a locale whose decimal separator is a comma; the number texts must not
// follow it.
TEST(FloatText, IgnoresProcessLocale) {
  const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
  const char* set = nullptr;
  for (const char* n : names) {
    if ((set = std::setlocale(LC_ALL, n))) break;
  }
  ASSERT_NE(set, nullptr) << "no locale with a decimal comma: scripts/setup.sh makes de_DE.UTF-8";
  std::string repr = float_repr(1.5), sig = format_sig_digits(1234.5, 6);
  std::optional<double> parsed = parse_float_text("2.25");
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(repr, "1.5");
  EXPECT_EQ(sig, "1234.5");
  EXPECT_EQ(parsed, 2.25);
}
