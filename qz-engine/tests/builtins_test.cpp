/*
 * Checks abs, int, len, sum, zip, min, max, set and the one-argument call on PyValue operands
 * against several references. Tables compare the text that show() gives, with errors marked by a
 * leading "!", to literals. Randomised tests compare sum() with another route through it or with a
 * reference loop written here, and the last test compares results with Python's own. The work
 * counter and its limit outlive a test, so a test that lowers the limit restores it and clears
 * work_exceeded before it ends.
 */
#include "py/builtins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "py/arith.h"
#include "py/compare.h"
#include "py/work_limit.h"
#include "rt_builders.h"
#include "rt_oracle.h"

namespace builtins_test {

using namespace qz;
using namespace qz::rtb;

namespace {

const double kNan = std::nan("");
const double kInf = INFINITY;

// The text in what is only a label for a failure message and is never evaluated. The result in got
// is computed while the table is being built, so every call of a table has run before its first
// comparison.
struct Case {
  const char* what;
  std::string got;
  const char* want;
};

// EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

PyValue repeat(const PyValue& x, int n) {
  std::vector<PyValue> v(n, x);
  return py_list_new(std::move(v));
}

// Text rather than a number, to feed int() with an exact count of digits.
PyValue digits(size_t n, char d = '9') { return S(std::string(n, d)); }

}  // namespace

// The complex rows cover the modulus: parts of 1.5e308 are finite, but their modulus, about
// 2.1e308, is above the largest double and is an overflow error. An infinite part wins over a NaN,
// whichever side it is on; a NaN beside a finite part gives nan.
TEST(Builtins, Abs) {
  check({
      {"abs(-2**63)", show(py_abs(I(INT64_MIN))), "9223372036854775808"},
      {"abs(True)", show(py_abs(B(true))), "1"},
      {"abs(-5)", show(py_abs(I(-5))), "5"},
      {"abs(-0.0)", show(py_abs(F(-0.0))), "0.0"},
      {"abs(nan)", show(py_abs(F(-kNan))), "nan"},
      {"abs(-2**64)", show(py_abs(py_int_from_bigint(-(mpz_class(1) << 64)))), "18446744073709551616"},
      {"abs(Fraction(-1, 3))", show(py_abs(Frac(-1, 3))), "Fraction(1, 3)"},
      {"abs(3-4j)", show(py_abs(C(3, -4))), "5.0"},
      {"abs(1.5e308+1.5e308j)", show(py_abs(C(1.5e308, 1.5e308))), "!Overflow"},
      {"abs(complex(inf, nan))", show(py_abs(C(kInf, kNan))), "inf"},
      {"abs(complex(nan, -inf))", show(py_abs(C(kNan, -kInf))), "inf"},
      {"abs(complex(nan, 1))", show(py_abs(C(kNan, 1))), "nan"},
      {"abs('a')", show(py_abs(S("a"))), "!Type(\"unsupported operand for abs\")"},
      {"abs(None)", show(py_abs(N())), "!Type(\"unsupported operand for abs\")"},
  });
  // The sign bit is cleared, not the value negated.
  EXPECT_FALSE(std::signbit(py_abs(F(-0.0)).value().as_float()));
  // abs(-2**63) needs the big kind; abs(-(2**63 - 1)) does not.
  EXPECT_TRUE(py_abs(I(INT64_MIN)).value().is(Kind::BigInt));
  // The same -2**63, now built from an mpz_class: the kind of the result must not depend on how
  // the operand was made.
  EXPECT_TRUE(py_abs(py_int_from_bigint(-(mpz_class(1) << 63))).value().is(Kind::BigInt));
  EXPECT_TRUE(py_abs(I(-INT64_MAX)).value().is(Kind::Int));
}

// Conversion cuts towards zero and does not floor: -3.9 and Fraction(-7, 2) both give -3, not -4.
// A NaN is a value error while either infinity is an overflow. For 1e308 only the first twelve of
// its 309 digits are compared.
TEST(Builtins, IntOfNumbers) {
  check({
      {"int(-3.9)", show(py_int(F(-3.9))), "-3"},
      {"int(3.9)", show(py_int(F(3.9))), "3"},
      {"int(-0.0)", show(py_int(F(-0.0))), "0"},
      {"int(1e20)", show(py_int(F(1e20))), "100000000000000000000"},
      {"int(2.0**63)", show(py_int(F(9223372036854775808.0))), "9223372036854775808"},
      {"int(-2.0**63)", show(py_int(F(-9223372036854775808.0))), "-9223372036854775808"},
      {"int(1e308)", show(py_int(F(1e308))).substr(0, 12), "100000000000"},
      {"int(nan)", show(py_int(F(kNan))), "!Value(\"cannot convert float NaN to integer\")"},
      {"int(inf)", show(py_int(F(kInf))), "!Overflow"},
      {"int(-inf)", show(py_int(F(-kInf))), "!Overflow"},
      {"int(Fraction(-7, 2))", show(py_int(Frac(-7, 2))), "-3"},
      {"int(Fraction(7, 2))", show(py_int(Frac(7, 2))), "3"},
      {"int(True)", show(py_int(B(true))), "1"},
      {"int(2**70)", show(py_int(Pow2(70))), "1180591620717411303424"},
      {"int(None)", show(py_int(N())), "!Type(\"unsupported operand for int\")"},
      {"int([])", show(py_int(L({}))), "!Type(\"unsupported operand for int\")"},
      {"int(1j)", show(py_int(C(0, 1))), "!Type(\"unsupported operand for int\")"},
  });
  // The 64-bit range is not symmetric: 2**63 is one past INT64_MAX and needs the big kind, while
  // -2**63 is INT64_MIN and still fits.
  EXPECT_TRUE(py_int(F(9223372036854775808.0)).value().is(Kind::BigInt));
  EXPECT_TRUE(py_int(F(-9223372036854775808.0)).value().is(Kind::Int));
  // Just below the 9.2e18 switch, and the largest double below 2**63, stay in 64 bits.
  EXPECT_EQ(show(py_int(F(9223372036854774784.0))), "9223372036854774784");
  // Doubles just below 2**63 are 1024 apart, so this operand is 2**63 - 1024 and no double lies
  // between it and the limit.
  EXPECT_TRUE(py_int(F(9223372036854774784.0)).value().is(Kind::Int));
}

// This entry point reports NaN and infinity differently from py_int(): both give the Unsupported
// error instead of Value or Overflow. A finite value beyond 64 bits is still converted exactly, as
// -1e19 shows.
TEST(Builtins, IntFromF64) {
  EXPECT_EQ(show(py_int_from_f64(-2.5)), "-2");
  EXPECT_EQ(show(py_int_from_f64(kNan)), "!Unsupported(\"an integer beyond 64 bits\")");
  EXPECT_EQ(show(py_int_from_f64(-kInf)), "!Unsupported(\"an integer beyond 64 bits\")");
  EXPECT_EQ(show(py_int_from_f64(-1e19)), "-10000000000000000000");
}

TEST(Builtins, IntOfText) {
  check({
      {"' 12 '", show(py_int(S(" 12 "))), "12"},
      {"'-1_000'", show(py_int(S("-1_000"))), "-1000"},
      {"'+7'", show(py_int(S("+7"))), "7"},
      {"'007'", show(py_int(S("007"))), "7"},
      {"'-0'", show(py_int(S("-0"))), "0"},
      {"nbsp, em space around", show(py_int(S("\xc2\xa0" "5\xe2\x80\x83"))), "5"},
      {"2**64 as text", show(py_int(S("18446744073709551616"))), "18446744073709551616"},
      {"-2**63 as text", show(py_int(S("-9223372036854775808"))), "-9223372036854775808"},
  });
  // The error message quotes the text as Python's repr would, so the expected form is written out
  // beside it: a control character appears escaped, and text holding an apostrophe is put in
  // double quotes.
  struct Bad { const char* text; const char* repr; };
  // An underscore is accepted only singly and between digits, a sign only once and directly before
  // them. Surrounding blanks are trimmed, but a blank inside the number is refused, and so are a
  // base prefix and a decimal point.
  for (Bad b : std::vector<Bad>{{"1__0", "'1__0'"}, {"_1", "'_1'"}, {"1_", "'1_'"},
                                {"1.5", "'1.5'"}, {"", "''"}, {"-", "'-'"}, {"+-1", "'+-1'"},
                                {"- 1", "'- 1'"}, {" 1 2 ", "' 1 2 '"}, {"0x10", "'0x10'"},
                                {"\x1f" "1", "'\\x1f1'"}, {"it's", "\"it's\""}}) {
    PyResult r = py_int(S(b.text));
    // Leaves the test at the first text wrongly accepted, before error() is asked of a result that
    // holds a value.
    ASSERT_TRUE(r.is_err()) << b.text;
    EXPECT_EQ(r.error(), PyError::value(std::string("invalid literal for int() with base 10: ") + b.repr))
        << b.text;
  }
}

// The limit is inclusive: 4300 digits convert and 4301 do not. The sign is not counted, so a minus
// before 4301 ones still reports 4301 digits.
TEST(Builtins, IntOfTextDigitLimit) {
  const std::string limit =
      "!Value(\"Exceeds the limit (4300 digits) for integer string conversion: value has 4301 "
      "digits; use sys.set_int_max_str_digits() to increase the limit\")";
  EXPECT_EQ(show(py_int(digits(4301))), limit);
  EXPECT_EQ(show(py_int(S("-" + std::string(4301, '1')))), limit);
  PyResult ok = py_int(digits(4300));
  ASSERT_TRUE(ok.is_ok());
  EXPECT_TRUE(ok.value().is(Kind::BigInt));
  // Underscores do not count as digits.
  std::string spaced;
  // Gives 4300 ones joined by 4299 underscores, 8599 characters in all. The first digit gets no
  // underscore because a leading one would be refused for its own reason.
  for (int i = 0; i < 4300; ++i) spaced += i ? "_1" : "1";
  EXPECT_TRUE(py_int(S(spaced)).is_ok());
}

// Text is measured in code points, not bytes: the accented letter takes two bytes in UTF-8, so the
// first row has six bytes and length 5. A dict counts its keys.
TEST(Builtins, Len) {
  check({
      {"len('héllo')", show(py_len(S("h\xc3\xa9llo"))), "5"},
      {"len('')", show(py_len(S(""))), "0"},
      {"len({})", show(py_len(D({}))), "0"},
      {"len([1, 2])", show(py_len(L({I(1), I(2)}))), "2"},
      {"len((1,))", show(py_len(T({I(1)}))), "1"},
      {"len({1: 2})", show(py_len(D({{I(1), I(2)}}))), "1"},
      {"len({1, 2, 3})", show(py_len(St({I(1), I(2), I(3)}))), "3"},
      {"len(5)", show(py_len(I(5))), "!Type(\"object has no len()\")"},
      {"len(None)", show(py_len(N())), "!Type(\"object has no len()\")"},
  });
}

// The start defaults to the integer 0 and is returned as it is for an empty sequence, so sum([],
// 2.5) is 2.5. Integers that leave 64 bits carry on as big integers: 2**63 - 1 plus 1 gives 2**63.
// Ten times 0.1 gives exactly 1.0 because the lost low bits are carried along; plain addition ends
// at 0.9999999999999999.
TEST(Builtins, Sum) {
  check({
      {"sum([])", show(py_sum(L({}))), "0"},
      {"sum([], 2.5)", show(py_sum(L({}), F(2.5))), "2.5"},
      {"sum([1, 2, 3])", show(py_sum(L({I(1), I(2), I(3)}))), "6"},
      {"sum([True, True])", show(py_sum(L({B(true), B(true)}))), "2"},
      {"sum([0.1] * 10)", show(py_sum(repeat(F(0.1), 10))), "1.0"},
      {"sum([1, 2, 0.5])", show(py_sum(L({I(1), I(2), F(0.5)}))), "3.5"},
      {"sum([10**30, 1.0])", show(py_sum(L({Big("1000000000000000000000000000000"), F(1.0)}))), "1e+30"},
      {"sum([Fraction(1, 3)] * 3)", show(py_sum(repeat(Frac(1, 3), 3))), "Fraction(1, 1)"},
      {"sum(['b'], 'a')", show(py_sum(L({S("b")}), S("a"))), "'ab'"},
      {"sum([[1], [2]], [])", show(py_sum(L({L({I(1)}), L({I(2)})}), L({}))), "[1, 2]"},
      {"sum([1, 'a'])", show(py_sum(L({I(1), S("a")}))), "!Type(\"unsupported operand for +\")"},
      {"sum([1, 2], True)", show(py_sum(L({I(1), I(2)}), B(true))), "4.0"},
      {"sum(5)", show(py_sum(I(5))), "!Type(\"object is not iterable\")"},
      {"sum([2**63 - 1, 1])", show(py_sum(L({I(INT64_MAX), I(1)}))), "9223372036854775808"},
      // Exact while the items are integers (2**53 + 1), then doubles from the first float on:
      // the total enters the float phase rounded to 2**53, so its last 1 is gone.
      {"sum([2**53, 1, 1.0])", show(py_sum(L({I(1LL << 53), I(1), F(1.0)}))), "9007199254740992.0"},
      {"sum([2**53, 1, 2.0])", show(py_sum(L({I(1LL << 53), I(1), F(2.0)}))), "9007199254740994.0"},
      // A non-float-able item later on sends the whole rest through +.
      {"sum([1, 0.5, Fraction(1, 2)])", show(py_sum(L({I(1), F(0.5), Frac(1, 2)}))), "2.0"},
      {"sum([0.5, 1j])", show(py_sum(L({F(0.5), C(0, 1)}))), "(0.5+1j)"},
      {"sum([1.0, 10**400])", show(py_sum(L({F(1.0), py_int_from_bigint(mpz_class(1) << 1400)}))),
       "!Overflow"},
      {"sum([None])", show(py_sum(L({N()}))), "!Type(\"unsupported operand for +\")"},
      {"sum([1], None)", show(py_sum(L({I(1)}), N())), "!Type(\"unsupported operand for +\")"},
  });
}

// The compensated float phase (CPython 3.12+), against values worked out by hand: Python 3.11's
// sum does not compensate and cannot serve as the oracle here.
TEST(Builtins, SumCompensation) {
  // 1e100 + 1.0 - 1e100: the lost 1.0 comes back through the compensation.
  EXPECT_EQ(show(py_sum(L({F(1e100), F(1.0), F(-1e100)}))), "1.0");
  // [0.1, 0.2, 0.3]: naive 0.6000000000000001, compensated 0.6.
  EXPECT_EQ(show(py_sum(L({F(0.1), F(0.2), F(0.3)}))), "0.6");
  // An overflowing sum stays infinite (an infinite compensation is not added).
  EXPECT_EQ(show(py_sum(L({F(1e308), F(1e308)}))), "inf");
  // Here the compensation becomes NaN, from inf - inf, and adding it would turn the right answer
  // into nan.
  EXPECT_EQ(show(py_sum(L({F(kInf), F(1.0)}))), "inf");
  // This nan comes from the running sum itself, since inf + -inf has no value; leaving out the
  // compensation does not hide it.
  EXPECT_EQ(show(py_sum(L({F(kInf), F(-kInf)}))), "nan");
  // A zero compensation is not added, so -0.0 keeps its sign.
  EXPECT_EQ(show(py_sum(L({F(-0.0)}), F(-0.0))), "-0.0");
  // The integer start enters the float phase converted: 2**53 + 1 cannot be a double.
  EXPECT_EQ(show(py_sum(L({F(1.0), F(1.0)}), I((1LL << 53) + 1))), "9007199254740994.0");
}

// Three items against an allowance of two, so the sum must stop with the work limit error instead
// of returning 6.
TEST(Builtins, SumCountsWork) {
  uint64_t saved_limit = work_limit;
  // The limit is compared with a running count that earlier tests have already advanced, so the
  // allowance is added to the present count.
  work_limit = work_count + 2;
  PyResult r = py_sum(L({I(1), I(2), I(3)}));
  work_limit = saved_limit;
  // Cleared by hand along with the limit, so that the limit met here cannot leak into later tests.
  work_exceeded = false;
  EXPECT_EQ(show(r), "!Unsupported(\"work limit\")");
}

// A list or tuple of bools, ints and floats is summed in place without a call per item; the
// same items as the keys of a dict take the item-by-item way. Both must give the same value and
// count the same work, through 64-bit overflows, floats after ints and a work limit met midway.
TEST(Builtins, SumOfInlineNumbersAgreesWithTheItemByItemWay) {
  // A fixed seed makes each run draw the same cases, so the round number in a failure message is
  // enough to reproduce it.
  std::mt19937_64 rng(7);
  // The margin of 50 leaves room for the offsets of 0 to 39 added below: a single item never
  // overflows, while two of the same sign do.
  const int64_t near_max = INT64_MAX - 50;
  for (int round = 0; round < 400; ++round) {
    std::vector<PyValue> items;
    const size_t n = rng() % 40;
    for (size_t i = 0; i < n; ++i) {
      PyValue x;
      // Draws 4 and 5 both fall to the default, so small integers from -100 to 99 come up about
      // twice as often as any other kind.
      switch (rng() % 6) {
        case 0: x = B(rng() % 2 == 0); break;
        case 1: x = I(near_max + static_cast<int64_t>(rng() % 40)); break;
        case 2: x = I(-near_max - static_cast<int64_t>(rng() % 40)); break;
        case 3: x = F(std::ldexp(static_cast<double>(rng() % 2001) - 1000.0, static_cast<int>(rng() % 120) - 60)); break;
        default: x = I(static_cast<int64_t>(rng() % 200) - 100); break;
      }
      // Equality crosses kinds: True, 1 and 1.0 count as one key, so only the first drawn is kept.
      // No NaN is ever drawn, which would be unequal even to itself.
      bool seen = false;  // dict keys are distinct: keep only items equal to no earlier one
      for (const PyValue& y : items) seen = seen || py_eq(x, y);
      if (!seen) items.push_back(x);
    }
    std::vector<PyPair> pairs;
    for (const PyValue& x : items) pairs.emplace_back(x, N());
    // The dict must yield its keys in the order of the list, since the rounding of a float sum
    // depends on the order of its items.
    PyValue as_list = py_list_new(items), as_dict = py_dict_new(std::move(pairs));
    // The start decides where the sum begins: 0.5 puts it in floats at once, near_max makes an
    // integer overflow likely early on, and True checks a start that is a bool.
    PyValue start = round % 4 == 0 ? F(0.5) : round % 4 == 1 ? B(true) : I(round % 4 == 2 ? 0 : near_max);
    const uint64_t saved_limit = work_limit;
    const bool limited = round % 5 == 0;
    // The + 1 avoids a remainder by zero when n is 0. Since n counts the draws before duplicates
    // were dropped, the allowance can exceed the items left, and then the limit is not met. It is
    // drawn in unlimited rounds too, so the random sequence does not depend on limited.
    const uint64_t allowance = rng() % (n + 1);
    work_limit = limited ? work_count + allowance : kNoWorkLimit;
    const uint64_t before_list = work_count;
    const std::string from_list = show(py_sum(as_list, start));
    const uint64_t list_work = work_count - before_list;
    // The list sum has moved the count on, so the limit is set afresh to give the dict sum the
    // same allowance.
    work_limit = limited ? work_count + allowance : kNoWorkLimit;
    const uint64_t before_dict = work_count;
    const std::string from_dict = show(py_sum(as_dict, start));
    const uint64_t dict_work = work_count - before_dict;
    work_limit = saved_limit;
    work_exceeded = false;
    // Comparing the shown text also compares the kind, since 1 and 1.0 print differently, and it
    // covers rounds where both sums end in an error.
    EXPECT_EQ(from_list, from_dict) << "round " << round << ": " << py_repr(as_list);
    EXPECT_EQ(list_work, dict_work) << "round " << round << ": " << py_repr(as_list);
  }
}

// CPython 3.12's float loop of sum(), as it writes it: Neumaier's compensation chosen by a test
// of |s| >= |x| on each item, added once at the end when finite and not zero.
double neumaier_as_cpython(double s, const std::vector<double>& xs) {
  double c = 0.0;
  for (double x : xs) {
    const double t = s + x;
    // The larger operand survives the rounding, so subtracting from it recovers what the smaller
    // one lost. With s = 1e100 and x = 1.0, t is 1e100 and (s - t) + x gives back the 1.0. Using
    // the wrong branch there would give (1.0 - 1e100) + 1e100 = 0.
    if (std::fabs(s) >= std::fabs(x)) c += (s - t) + x;
    else c += (x - t) + s;
    s = t;
  }
  // For 1e308 + 1e308, t is inf and c becomes -inf; adding it would give nan instead of inf. The
  // test against zero matters for s = -0.0, since -0.0 + 0.0 is 0.0.
  if (c != 0.0 && std::isfinite(c)) s += c;
  return s;
}

// Comparing doubles with == would accept -0.0 for 0.0. Copying the bytes is the well-defined way
// to read the bits of a double.
uint64_t bits_of(double d) {
  uint64_t u;
  std::memcpy(&u, &d, sizeof u);
  return u;
}

// A list of floats is summed by a loop of its own (errors by TwoSum, two items a step). Its
// result must have the same bits as CPython's loop for every list: odd and even lengths, sums
// that change sign, cancellations, subnormals, signed zeros, infinities, NaNs, overflow, and the
// neighbours of the largest double, where TwoSum's subtractions overflow and CPython's do not.
TEST(Builtins, SumOfFloatsHasTheBitsOfCPythonsLoop) {
  const double max = std::numeric_limits<double>::max();
  // The values sit at the edges of the format. For instance, 2**970 is half the gap between max
  // and the double below it: max + 2**970 is a tie that rounds to infinity, while adding any
  // smaller positive amount leaves max unchanged.
  const double pool[] = {0.0, -0.0, 1.0, -1.0, 0.1, -0.3, 1e16, -1e16, 1e100, -1e100, 1e-16,
                         5e-324, -5e-324, 2.2250738585072014e-308, max, -max,
                         std::nextafter(max, 0.0), std::ldexp(1.0, 970), -std::ldexp(1.0, 970),
                         3.9729685293899907e+307, -7.985388666749259e+306, kInf, -kInf, kNan};
  std::mt19937_64 rng(11);
  // A quarter of the draws come from the pool, and the others are spread over scales, so that
  // items of very different size meet in one list.
  auto random_item = [&]() -> double {
    switch (rng() % 4) {
      case 0: return pool[rng() % std::size(pool)];
      case 1: return std::ldexp(static_cast<double>(rng() % 2000001) - 1000000.0, static_cast<int>(rng() % 80) - 60);
      // Exponents run from 980 to 1019, so sums of these often overflow. The item itself can be
      // infinite: 32 times 2**1019 is already 2**1024.
      case 2: return std::ldexp(static_cast<double>(rng() % 1000) + 1.0, static_cast<int>(rng() % 40) + 980) * (rng() % 2 ? 1 : -1);
      // Thousandths from -1 to 1, most of them not exact in binary, so nearly every addition
      // rounds.
      default: return static_cast<double>(rng() % 2001) / 1000.0 - 1.0;
    }
  };
  auto check_sum = [](const std::vector<double>& xs, double start, const std::string& what) {
    std::vector<PyValue> items;
    for (double x : xs) items.push_back(F(x));
    const double want = neumaier_as_cpython(start, xs);
    // List and tuple are both tried, because either may be given to sum() and both must give the
    // same bits.
    for (const PyValue& seq : {py_list_new(items), py_tuple_new(items)}) {
      PyResult got = py_sum(seq, F(start));
      // ASSERT returns from this lambda only, not from the test, so the loop below has to look for
      // a failure itself.
      ASSERT_TRUE(got.is_ok() && got.value().is(Kind::Float)) << what;
      const double g = got.value().as_float();
      // Any NaN will do: its sign and payload are not part of what is promised, and bits_of()
      // would compare them.
      if (std::isnan(want)) EXPECT_TRUE(std::isnan(g)) << what;
      else EXPECT_EQ(bits_of(g), bits_of(want)) << what << ": " << g << " vs " << want;
    }
  };
  // TwoSum's spurious overflow, where CPython's compensation changes the last bit of the sum,
  // as the first step (odd length) and within a pair.
  check_sum({-7.985388666749259e+306, max, 5.887649599093519e+305}, 0.0, "[-8e306, max, 6e305]");
  // The extra first item makes the length even, which moves the large values to other positions
  // within the pairs.
  check_sum({1.0, -7.985388666749259e+306, max, 5.887649599093519e+305}, 0.0,
            "[1, -8e306, max, 6e305]");
  // Lengths run from 0 to 23, so the empty list and single items are covered along with odd and
  // even lengths.
  for (int round = 0; round < 20000; ++round) {
    std::vector<double> xs(rng() % 24);
    for (double& x : xs) x = random_item();
    // Every third round draws the start from the same generator, so it can be infinite, NaN or
    // -0.0 as well.
    const double start = round % 3 == 0 ? random_item() : 0.0;
    check_sum(xs, start, "round " + std::to_string(round));
    // Stops at the first failing list; otherwise one mistake could print thousands of messages.
    if (HasFailure()) break;
  }
  // The start converted from an int, and a list whose items are not all floats after a run of
  // floats: the general way, with the same sum.
  EXPECT_EQ(show(py_sum(L({F(0.1), F(0.2), F(0.3)}), I(1))), "1.6");
  // The integer comes after the floats and must join the compensated sum, giving the same 1.6 as
  // the integer start above.
  EXPECT_EQ(show(py_sum(L({F(0.1), F(0.2), F(0.3), I(1)}))), "1.6");
  // The error has to come through even when a run of floats has already been summed.
  EXPECT_EQ(show(py_sum(L({F(0.5), F(0.25), S("a")}))), "!Type(\"unsupported operand for +\")");
}

// The result is a finished list of tuples, as long as the shorter operand. A dict gives its keys.
// Either operand that cannot be iterated is an error, whichever position it has.
TEST(Builtins, Zip) {
  check({
      {"zip([1, 2, 3], 'ab')", show(py_zip(L({I(1), I(2), I(3)}), S("ab"))), "[(1, 'a'), (2, 'b')]"},
      {"zip({}, [1])", show(py_zip(D({}), L({I(1)}))), "[]"},
      {"zip({1: 2}, (3, 4))", show(py_zip(D({{I(1), I(2)}}), T({I(3), I(4)}))), "[(1, 3)]"},
      {"zip(1, 'a')", show(py_zip(I(1), S("a"))), "!Type(\"object is not iterable\")"},
      {"zip('a', None)", show(py_zip(S("a"), N())), "!Type(\"object is not iterable\")"},
  });
}

// One argument is iterated, while two or more are compared with each other, so min(5) is an error
// and min(2, 1) is 1. On a tie the first item stays: max([1, 3, 3.0]) is 3, not 3.0. Comparisons
// with NaN are false, so whichever item came first is kept.
TEST(Builtins, MinMax) {
  auto mm = [](std::initializer_list<PyValue> args, bool want_max) {
    std::vector<PyValue> v(args);
    return show(py_min_max(v, want_max));
  };
  // The same text is expected for max, which also names min() in its message.
  const char* empty = "!Value(\"min() arg is an empty sequence\")";
  check({
      {"min([])", mm({L({})}, false), empty},
      {"max([])", mm({L({})}, true), empty},
      {"max('')", mm({S("")}, true), empty},
      {"max([1, 3, 3.0])", mm({L({I(1), I(3), F(3.0)})}, true), "3"},
      {"min([1.0, 1, True])", mm({L({F(1.0), I(1), B(true)})}, false), "1.0"},
      {"min(2, 1)", mm({I(2), I(1)}, false), "1"},
      {"max(2, 1)", mm({I(2), I(1)}, true), "2"},
      {"min([1, 'a'])", mm({L({I(1), S("a")})}, false), "!Type(\"'<' not supported\")"},
      {"max([nan, 1.0])", mm({L({F(kNan), F(1.0)})}, true), "nan"},
      {"max([1.0, nan])", mm({L({F(1.0), F(kNan)})}, true), "1.0"},
      {"min('bca')", mm({S("bca")}, false), "'a'"},
      {"max({1: 'x', 5: 'y'})", mm({D({{I(1), S("x")}, {I(5), S("y")}})}, true), "5"},
      {"min(5)", mm({I(5)}, false), "!Type(\"object is not iterable\")"},
      {"max([[1, 2], [1, 3]])", mm({L({L({I(1), I(2)}), L({I(1), I(3)})})}, true), "[1, 3]"},
  });
}

// Four items need three comparisons. The count is read before the list is built, so the 3 also
// shows that building it adds nothing.
TEST(Builtins, MinMaxCountsEachComparison) {
  uint64_t before = work_count;
  std::vector<PyValue> arg{L({I(3), I(1), I(2), I(0)})};
  EXPECT_EQ(show(py_min_max(arg, false)), "0");
  EXPECT_EQ(work_count - before, 3u);
}

// Of equal items the first one seen is kept, also across kinds: 1, 1.0 and True leave 1, and
// tuples are equal when their items are. The shown order is that of insertion, hence {2, 1} for
// the dict's keys.
TEST(Builtins, Set) {
  check({
      {"set([1, 1.0, True, 2])", show(py_set(L({I(1), F(1.0), B(true), I(2)}))), "{1, 2}"},
      {"set('aba')", show(py_set(S("aba"))), "{'a', 'b'}"},
      {"set([])", show(py_set(L({}))), "set()"},
      {"set({2: 0, 1: 0})", show(py_set(D({{I(2), I(0)}, {I(1), I(0)}}))), "{2, 1}"},
      {"set([(1, 2), (1, 2.0)])", show(py_set(L({T({I(1), I(2)}), T({I(1), F(2.0)})}))), "{(1, 2)}"},
      {"set(3)", show(py_set(I(3))), "!Type(\"object is not iterable\")"},
  });
}

// The callee receives its argument as a span of length one, checked inside the function. Text is
// not looked up as a function name, so calling "f" fails just like calling 1.
TEST(Builtins, Call1) {
  PyValue twice = py_function_new([](std::span<const PyValue> args) -> PyResult {
    EXPECT_EQ(args.size(), 1u);
    return py_add(args[0], args[0]);
  });
  EXPECT_EQ(show(py_call1(twice, I(21))), "42");
  EXPECT_EQ(show(py_call1(I(1), I(2))), "!Type(\"object is not callable\")");
  EXPECT_EQ(show(py_call1(S("f"), I(2))), "!Type(\"object is not callable\")");
}

// Each case pairs Python source with a closure that computes the same thing here, and the two must
// be kept in step by hand. The float sum uses 0.5, 0.25 and 1, which add exactly, so it agrees
// whether or not the Python that runs it compensates.
TEST(Builtins, AgreeWithPython) {
  std::vector<OracleCase> cases = {
      {"abs(-7)", [] { return py_abs(I(-7)); }},
      {"abs(-2.5)", [] { return py_abs(F(-2.5)); }},
      {"abs(complex(1e300, 1e300))", [] { return py_abs(C(1e300, 1e300)); }},
      {"abs(complex(-0.1, 0.7))", [] { return py_abs(C(-0.1, 0.7)); }},
      {"abs(Fraction(-3, 4))", [] { return py_abs(Frac(-3, 4)); }},
      {"int(' -42 ')", [] { return py_int(S(" -42 ")); }},
      {"int('1_2_3')", [] { return py_int(S("1_2_3")); }},
      {"int('\\t99\\n')", [] { return py_int(S("\t99\n")); }},
      {"int(1e300)", [] { return py_int(F(1e300)); }},
      {"int(-123456789.987)", [] { return py_int(F(-123456789.987)); }},
      {"int(Fraction(-1, 3))", [] { return py_int(Frac(-1, 3)); }},
      {"int(Fraction(10**20, 3))",
       [] { return py_int(py_fraction_new(mpq_class(mpz_class("100000000000000000000"), 3))); }},
      {"len('日本語')", [] { return py_len(S("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e")); }},
      {"sum([1, 2**64, -3])", [] { return py_sum(L({I(1), Pow2(64), I(-3)})); }},
      {"sum((0.5, 0.25), 1)", [] { return py_sum(T({F(0.5), F(0.25)}), I(1)); }},
      {"sum([Fraction(1, 2), 1])", [] { return py_sum(L({Frac(1, 2), I(1)})); }},
      {"sum([[1]], [0])", [] { return py_sum(L({L({I(1)})}), L({I(0)})); }},
      {"sum([(1,), (2,)], ())", [] { return py_sum(L({T({I(1)}), T({I(2)})}), T({})); }},
      {"sum(['a'])", [] { return py_sum(L({S("a")})); }},
      {"list(zip('abc', (1, 2)))", [] { return py_zip(S("abc"), T({I(1), I(2)})); }},
      {"min([3, 1.5, 2])", [] { return py_min_max(std::vector<PyValue>{L({I(3), F(1.5), I(2)})}, false); }},
      {"max(['b', 'ab', 'ba'])",
       [] { return py_min_max(std::vector<PyValue>{L({S("b"), S("ab"), S("ba")})}, true); }},
      {"max((1, 2), (1, 2, 0))",
       [] { return py_min_max(std::vector<PyValue>{T({I(1), I(2)}), T({I(1), I(2), I(0)})}, true); }},
      {"min(2**70, 1e30)", [] { return py_min_max(std::vector<PyValue>{Pow2(70), F(1e30)}, false); }},
      {"max(1, None)", [] { return py_min_max(std::vector<PyValue>{I(1), N()}, true); }},
      {"set([0, False, 0.0, -0.0])", [] { return py_set(L({I(0), B(false), F(0.0), F(-0.0)})); }},
  };
  expect_agrees_with_python(cases);
}

}  // namespace builtins_test
