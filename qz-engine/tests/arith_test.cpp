/*
 * Checks the runtime's Python-style operators in two ways. Fixed tables pair operands with the
 * exact text that show() gives for the result, and random operands are evaluated both here and by
 * CPython, then compared line by line. Both texts carry the kind as well as the value, so a
 * correct number of the wrong kind fails too. The remaining tests look at what a text cannot show,
 * such as object identity, the sign of a NaN and the bit length of a huge product.
 */
#include "py/arith.h"

#include <gtest/gtest.h>

#include <cmath>

#include "arith_test_util.h"
#include "arith_oracle.h"

namespace arith_test {

using namespace qz;
using namespace qz::arith_testing;

namespace {

using BinaryFn = PyResult (*)(const PyValue&, const PyValue&);

// One row of a table. The text in `what` only labels a failure; the operator is run on a and b, so
// those decide what is tested.
struct BinCase {
  const char* what;
  BinaryFn fn;
  PyValue a, b;
  const char* want;  // show() of the result
};

// EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
void run_cases(const std::vector<BinCase>& cases) {
  for (const BinCase& c : cases) EXPECT_EQ(show(c.fn(c.a, c.b)), c.want) << c.what;
}

// An error shows as its kind with its message in quotes, so these rows pin the wording as well as
// the kind.
const char* kAddErr = "Type(\"unsupported operand for +\")";
const char* kSubErr = "Type(\"unsupported operand for -\")";
const char* kMulErr = "Type(\"unsupported operand for *\")";

}  // namespace

TEST(Arith, IntegerNormalisationAndOverflow) {
  // Results are normalised by value, not by the kinds of the operands. 2**63 is a big int, but
  // 2**63 - 1 fits 64 bits and must come back as "int"; in the other direction, -2**63 * -1 leaves
  // the range and must become "big" instead of wrapping. Bools count as 0 and 1.
  run_cases({
      {"True + True", py_add, B(true), B(true), "int 2"},
      {"True * 3.5", py_mul, B(true), F(3.5), "float 3.5"},
      {"2**63-1 + 1", py_add, Pow2(63, -1), I(1), "big 9223372036854775808"},
      {"2**63 - 1", py_sub, Pow2(63), I(1), "int 9223372036854775807"},
      {"-2**63 - 1", py_sub, I(INT64_MIN), I(1), "big -9223372036854775809"},
      {"2**62 * 4", py_mul, Pow2(62), I(4), "big 18446744073709551616"},
      {"-2**63 * -1", py_mul, I(INT64_MIN), I(-1), "big 9223372036854775808"},
      {"2**63 + -1", py_add, Pow2(63), I(-1), "int 9223372036854775807"},
      {"2**64 - 2**64", py_sub, Pow2(64), Pow2(64), "int 0"},
      {"big * 0", py_mul, Pow2(100), I(0), "int 0"},
      {"big * False", py_mul, Pow2(100), B(false), "int 0"},
      {"(2**64) * (2**64)", py_mul, Pow2(64), Pow2(64), "big 340282366920938463463374607431768211456"},
  });
}

TEST(Arith, FloorDivision) {
  // Quotients round towards minus infinity, while C++ integer division truncates: 7 // -2 is -3.5
  // and gives -4, not -3. The exact -8 // 2 guards against lowering a quotient that has no
  // remainder. -2**63 // -1 has no 64-bit result and must be widened before dividing. Two
  // Fractions give an int (3.5 over 1/3 is 10.5, so 10), but a float operand makes the result a
  // float, where the sign of zero is kept.
  run_cases({
      {"-2**63 // -1", py_floordiv, I(INT64_MIN), I(-1), "big 9223372036854775808"},
      {"7 // -2", py_floordiv, I(7), I(-2), "int -4"},
      {"-7 // 2", py_floordiv, I(-7), I(2), "int -4"},
      {"-8 // 2", py_floordiv, I(-8), I(2), "int -4"},
      {"7 // 0", py_floordiv, I(7), I(0), "ZeroDivision"},
      {"True // False", py_floordiv, B(true), B(false), "ZeroDivision"},
      {"-7.0 // 2.0", py_floordiv, F(-7.0), F(2.0), "float -4.0"},
      {"7.5 // 0.0", py_floordiv, F(7.5), F(0.0), "ZeroDivision"},
      {"7 // -0.0", py_floordiv, I(7), F(-0.0), "ZeroDivision"},
      {"0.0 // -3.0", py_floordiv, F(0.0), F(-3.0), "float -0.0"},
      {"nan // 1.0", py_floordiv, NaN(), F(1.0), "float nan"},
      {"-10**30 // 7", py_floordiv, Z("-1000000000000000000000000000000"), I(7),
       "big -142857142857142857142857142858"},
      {"10**30 // 0", py_floordiv, Z("1000000000000000000000000000000"), I(0), "ZeroDivision"},
      {"2**64 // 2**63", py_floordiv, Pow2(64), Pow2(63), "int 2"},
      {"Fraction(7, 2) // Fraction(1, 3)", py_floordiv, Q(7, 2), Q(1, 3), "int 10"},
      {"Fraction(-7, 2) // 1", py_floordiv, Q(-7, 2), I(1), "int -4"},
      {"Fraction(7, 2) // 0", py_floordiv, Q(7, 2), I(0), "ZeroDivision"},
      {"Fraction(7, 2) // 2.0", py_floordiv, Q(7, 2), F(2.0), "float 1.0"},
      {"1j // 1", py_floordiv, C(0, 1), I(1), "Type(\"unsupported operand for //\")"},
      {"'a' // 1", py_floordiv, S("a"), I(1), "Type(\"unsupported operand for //\")"},
      {"10**400 // 1.0", py_floordiv, Pow2(1400), F(1.0), "Overflow"},
  });
}

TEST(Arith, TrueDivision) {
  PyValue e30 = Z("1000000000000000000000000000000");
  // 2**1400 is about 10**421, beyond the largest double (just under 2**1024), so converting it to
  // a float has to fail.
  PyValue e400 = Pow2(1400);
  // The order of checks shows in the big rows: 2**1400 / 0.0 reports the zero divisor, although
  // the dividend could not be converted either, while 2**1400 / 1.0 overflows. Two ints divide
  // without converting each operand first, so 2**1400 / 2**1399 is 2.0. For the complex row,
  // (1+2j)(3+4j) / 25 is (-5+10j) / 25, which is -0.2+0.4j.
  run_cases({
      {"1 / 0", py_truediv, I(1), I(0), "ZeroDivision"},
      {"1.0 / 0.0", py_truediv, F(1.0), F(0.0), "ZeroDivision"},
      {"1 / -0.0", py_truediv, I(1), F(-0.0), "ZeroDivision"},
      {"nan / 0.0", py_truediv, NaN(), F(0.0), "ZeroDivision"},
      {"1 / nan", py_truediv, I(1), NaN(), "float nan"},
      {"7 / 2", py_truediv, I(7), I(2), "float 3.5"},
      {"True / 2", py_truediv, B(true), I(2), "float 0.5"},
      {"10**30 / 3", py_truediv, e30, I(3), "float 3.333333333333333e+29"},
      {"2**1400 / 1", py_truediv, e400, I(1), "Overflow"},
      {"2**1400 / 2**1399", py_truediv, e400, Pow2(1399), "float 2.0"},
      {"2**1400 / 0", py_truediv, e400, I(0), "ZeroDivision"},
      {"2**1400 / 0.0 (divisor first)", py_truediv, e400, F(0.0), "ZeroDivision"},
      {"2**1400 / 1.0", py_truediv, e400, F(1.0), "Overflow"},
      {"Fraction(1, 2) / 0", py_truediv, Q(1, 2), I(0), "ZeroDivision"},
      {"Fraction(1, 2) / 3", py_truediv, Q(1, 2), I(3), "Fraction Fraction(1, 6)"},
      {"1 / Fraction(1, 2)", py_truediv, I(1), Q(1, 2), "Fraction Fraction(2, 1)"},
      {"(1+1j) / 0", py_truediv, C(1, 1), I(0), "ZeroDivision"},
      {"(1+1j) / 0j", py_truediv, C(1, 1), C(0, 0), "ZeroDivision"},
      {"1 / 1j", py_truediv, I(1), C(0, 1), "complex -1j"},
      {"(1+2j) / (3-4j)", py_truediv, C(1, 2), C(3, -4), "complex (-0.2+0.4j)"},
      {"1j / complex(nan, 1)", py_truediv, C(0, 1), C(NAN, 1), "complex (nan+nanj)"},
      {"'a' / 1", py_truediv, S("a"), I(1), "Type(\"unsupported operand for /\")"},
  });
}

TEST(Arith, FloatAndComplex) {
  // Overflow comes from converting an operand, not from the result: 2**1400 + 0.5 is an error, but
  // 1e308 * 10 quietly becomes inf. Opposite a complex, the same oversized int gives the
  // unsupported-operand error instead.
  run_cases({
      {"2**1400 + 0.5", py_add, Pow2(1400), F(0.5), "Overflow"},
      {"0.5 + 2**1400", py_add, F(0.5), Pow2(1400), "Overflow"},
      {"2**70 + 0.5", py_add, Pow2(70), F(0.5), "float 1.1805916207174113e+21"},
      {"1 + 2.5", py_add, I(1), F(2.5), "float 3.5"},
      {"inf - inf", py_sub, Inf(), Inf(), "float nan"},
      {"1e308 * 10", py_mul, F(1e308), I(10), "float inf"},
      {"(1+2j) * (3-1j)", py_mul, C(1, 2), C(3, -1), "complex (5+5j)"},
      {"1j + 1", py_add, C(0, 1), I(1), "complex (1+1j)"},
      {"True - 1j", py_sub, B(true), C(0, 1), "complex (1-1j)"},
      {"Fraction(1, 2) + 1j", py_add, Q(1, 2), C(0, 1), "complex (0.5+1j)"},
      {"1j + 'a'", py_add, C(0, 1), S("a"), kAddErr},
      {"1j + 2**1400", py_add, C(0, 1), Pow2(1400), kAddErr},
      {"1j * None", py_mul, C(0, 1), None(), kMulErr},
      {"None + 1", py_add, None(), I(1), kAddErr},
      {"1 + None", py_add, I(1), None(), kAddErr},
  });
}

TEST(Arith, Fractions) {
  // With an int or a bool the result stays an exact Fraction even when it is whole, so 1/2 * 2 is
  // Fraction(1, 1) and not an int. A float operand turns the sum into a float.
  run_cases({
      {"Fraction(1, 3) + 1", py_add, Q(1, 3), I(1), "Fraction Fraction(4, 3)"},
      {"Fraction(1, 3) + 0.5", py_add, Q(1, 3), F(0.5), "float 0.8333333333333333"},
      {"Fraction(1, 2) * 2", py_mul, Q(1, 2), I(2), "Fraction Fraction(1, 1)"},
      {"Fraction(1, 2) + True", py_add, Q(1, 2), B(true), "Fraction Fraction(3, 2)"},
      {"Fraction(1, 2) - Fraction(1, 2)", py_sub, Q(1, 2), Q(1, 2), "Fraction Fraction(0, 1)"},
      {"2**70 - Fraction(1, 2)", py_sub, Pow2(70), Q(1, 2),
       "Fraction Fraction(2361183241434822606847, 2)"},
      {"Fraction(1, 2) + 'a'", py_add, Q(1, 2), S("a"), kAddErr},
      {"Fraction(1, 2) * None", py_mul, Q(1, 2), None(), kMulErr},
  });
}

TEST(Arith, SequencesAndSets) {
  // Several rows differ from CPython. A repeat count must be an int of 64 bits, so True is
  // refused, and tuples can be joined but not repeated. Subtraction accepts lists as well as sets
  // and gives a set, which drops duplicates: [1, 2, 2, 3] - [2] is {1, 3}. Of equal members such
  // as 1, 1.0 and True, the first one stays.
  run_cases({
      {"'ab' * 3", py_mul, S("ab"), I(3), "str 'ababab'"},
      {"3 * 'ab'", py_mul, I(3), S("ab"), "str 'ababab'"},
      {"'ab' * 0", py_mul, S("ab"), I(0), "str ''"},
      {"'ab' * -2", py_mul, S("ab"), I(-2), "str ''"},
      {"3 * [1]", py_mul, I(3), L({I(1)}), "list [1, 1, 1]"},
      {"[1, 2] * 2", py_mul, L({I(1), I(2)}), I(2), "list [1, 2, 1, 2]"},
      {"[1] * -1", py_mul, L({I(1)}), I(-1), "list []"},
      {"'ab' * True", py_mul, S("ab"), B(true), kMulErr},
      {"'ab' * 2.0", py_mul, S("ab"), F(2.0), kMulErr},
      {"'ab' * 2**70", py_mul, S("ab"), Pow2(70), kMulErr},
      {"(1,) * 2", py_mul, T({I(1)}), I(2), kMulErr},
      {"'a' + 'b'", py_add, S("a"), S("b"), "str 'ab'"},
      {"[1] + [2]", py_add, L({I(1)}), L({I(2)}), "list [1, 2]"},
      {"(1,) + (2,)", py_add, T({I(1)}), T({I(2)}), "tuple (1, 2)"},
      {"[1] + (2,)", py_add, L({I(1)}), T({I(2)}), kAddErr},
      {"'a' + 1", py_add, S("a"), I(1), kAddErr},
      {"[1, 2, 2, 3] - [2]", py_sub, L({I(1), I(2), I(2), I(3)}), L({I(2)}), "set {1, 3}"},
      {"{1, 2} - [1]", py_sub, Set({I(1), I(2)}), L({I(1)}), "set {2}"},
      {"[1, 1.0, True, 2] - []", py_sub, L({I(1), F(1.0), B(true), I(2)}), L({}), "set {1, 2}"},
      {"[1] - {1.0}", py_sub, L({I(1)}), Set({F(1.0)}), "set set()"},
      {"[1] - 1", py_sub, L({I(1)}), I(1), kSubErr},
      {"(1,) - (1,)", py_sub, T({I(1)}), T({I(1)}), kSubErr},
      {"'a' - 'a'", py_sub, S("a"), S("a"), kSubErr},
  });
}

TEST(Arith, ProductSizeCap) {
  // 2**4194302 * 2 has exactly 4,194,304 bits: allowed; one bit more is refused.
  PyResult ok = py_mul(Pow2(4194302), I(2));
  // Must hold before value() is read on the next line.
  ASSERT_TRUE(ok.is_ok());
  EXPECT_EQ(mpz_sizeinbase(ok.value().big().get_mpz_t(), 2), 4194304u);
  // This product is 2**4194304, which has 4,194,305 bits. The next line repeats it with the
  // operands swapped and a negative sign, as the cap concerns magnitude only.
  EXPECT_EQ(show(py_mul(Pow2(4194303), I(2))), "Unsupported(\"an integer beyond 64 bits\")");
  EXPECT_EQ(show(py_mul(I(-2), Pow2(4194303))), "Unsupported(\"an integer beyond 64 bits\")");
  // Sums are not capped.
  EXPECT_TRUE(py_add(Pow2(4194304), Pow2(4194304)).is_ok());
  EXPECT_EQ(py_int_too_big_error(), PyError::unsupported("an integer beyond 64 bits"));
}

TEST(Arith, UnaryMinus) {
  EXPECT_EQ(show(py_neg(B(true))), "int -1");
  EXPECT_EQ(show(py_neg(B(false))), "int 0");
  EXPECT_EQ(show(py_neg(I(5))), "int -5");
  // Negation normalises in both directions: the lowest 64-bit int becomes big, and the big 2**63
  // on the next line comes back as an int.
  EXPECT_EQ(show(py_neg(I(INT64_MIN))), "big 9223372036854775808");
  EXPECT_EQ(show(py_neg(Pow2(63))), "int -9223372036854775808");
  EXPECT_EQ(show(py_neg(Pow2(64))), "big -18446744073709551616");
  EXPECT_EQ(show(py_neg(F(0.0))), "float -0.0");
  PyResult n = py_neg(NaN());
  ASSERT_TRUE(n.is_ok());
  // The shown text of a NaN does not reveal its sign, so the flipped sign bit is tested directly.
  EXPECT_TRUE(std::isnan(n.value().as_float()) && std::signbit(n.value().as_float()));
  EXPECT_EQ(show(py_neg(C(1, -0.0))), "complex (-1+0j)");
  EXPECT_EQ(show(py_neg(Q(1, 3))), "Fraction Fraction(-1, 3)");
  EXPECT_EQ(show(py_neg(None())), "Type(\"unsupported operand for unary -\")");
  EXPECT_EQ(show(py_neg(S("a"))), "Type(\"unsupported operand for unary -\")");
}

TEST(Arith, InPlaceAddExtendsListsOnly) {
  // Copying a PyValue that holds a list shares the list, so y sees each change made through x.
  // That is how the test tells extending in place from building a new list.
  PyValue x = L({I(1)});
  PyValue y = x;
  PyResult r = py_iadd(x, L({I(2)}));
  ASSERT_TRUE(r.is_ok());
  EXPECT_EQ(r.value().box(), x.box());
  EXPECT_EQ(show(y), "list [1, 2]");
  // x += x doubles x once.
  ASSERT_TRUE(py_iadd(x, x).is_ok());
  EXPECT_EQ(show(y), "list [1, 2, 1, 2]");
  // In-place add takes a tuple on the right of a list, although py_add refuses [1] + (2,).
  ASSERT_TRUE(py_iadd(x, T({I(3)})).is_ok());
  EXPECT_EQ(show(y), "list [1, 2, 1, 2, 3]");

  // A tuple is not changed in place: the sum is a new value and t keeps its single item.
  PyValue t = T({I(1)});
  PyResult t2 = py_iadd(t, T({I(2)}));
  EXPECT_EQ(show(t2), "tuple (1, 2)");
  EXPECT_EQ(show(t), "tuple (1,)");
  EXPECT_EQ(show(py_iadd(L({}), S("a"))), kAddErr);
  EXPECT_EQ(show(py_iadd(I(1), I(2))), "int 3");
}

TEST(Arith, OperandsUnchanged) {
  // The plain operators must build new lists, since writing into a would show through every other
  // value that shares its list.
  PyValue a = L({I(1), I(2)});
  PyValue b = L({I(3)});
  ASSERT_TRUE(py_add(a, b).is_ok());
  ASSERT_TRUE(py_sub(a, b).is_ok());
  ASSERT_TRUE(py_mul(a, I(3)).is_ok());
  EXPECT_EQ(show(a), "list [1, 2]");
  EXPECT_EQ(show(b), "list [3]");
}

// Random int, big int, float, complex and Fraction operands against CPython, with the runtime's
// deliberate divergences written into the oracle (two ints divide as doubles; a complex opposite
// an int beyond the double range is the unsupported-operand error).
TEST(ArithOracle, AgreesWithPython) {
  // The fixed seed repeats the same cases on each run with the same standard library, so a
  // reported failure can be reproduced.
  std::mt19937_64 rng(20261212);
  const char* ops[] = {"+", "-", "*", "/", "//"};
  // The drawn index selects from ops, from fns and from OPS in kArithOracle, so all three must
  // keep the same order, and the modulus below must equal their length.
  BinaryFn fns[] = {py_add, py_sub, py_mul, py_truediv, py_floordiv};
  std::vector<OracleCase> cases;
  for (int i = 0; i < 3000; ++i) {
    int op = static_cast<int>(rng() % 5);
    cases.push_back({op, random_number(rng), random_number(rng)});
  }
  // All cases go to Python in one script that prints one line per case, so line i answers case i.
  // The size check below guards that pairing before any line is read.
  auto lines = run_oracle(cases, kArithOracle);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), cases.size());
  int failures = 0;
  // Stops after 20 mismatches, so that one broken operator does not flood the log.
  for (size_t i = 0; i < cases.size() && failures < 20; ++i) {
    const OracleCase& c = cases[i];
    // oracle_show gives errors their Python names, "ZeroDivisionError" where show() says
    // "ZeroDivision", to match what the script prints. kArithOracle never raises Skip, so no line
    // needs to be passed over.
    std::string ours = oracle_show(fns[c.op](c.a, c.b));
    if (ours != (*lines)[i]) {
      ++failures;
      ADD_FAILURE() << py_literal(c.a) << " " << ops[c.op] << " " << py_literal(c.b)
                    << ": ours " << ours << ", python " << (*lines)[i];
    }
  }
}

}  // namespace arith_test
