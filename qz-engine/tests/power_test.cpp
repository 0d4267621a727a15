/*
 * Checks py_pow in two ways: tables of operands with the exact text of the result, and 20,000
 * generated pairs compared with CPython. The tables go by operand type and pin the result's kind
 * as well as its value, along with the limits at which a power is refused. For the generated
 * pairs, one Python script answers the whole batch; it first tries a list of named differences and
 * otherwise computes a ** b. A deliberate change to py_pow's behaviour therefore has to be made in
 * the tables and in that list.
 */
#include "py/power.h"

#include <gtest/gtest.h>

#include "arith_oracle.h"
#include "arith_test_util.h"

namespace power_test {

using namespace qz;
using namespace qz::arith_testing;
// Named here, so that no F of a test file batched with this one is taken for it.
using qz::rtb::F;

namespace {

// One row of a table: a label for the failure message, the two operands, and the text that show
// must give for the result or the error.
struct Case {
  const char* what;
  PyValue a, b;
  const char* want;
};

// The text from show starts with the kind, so an int 8 and a float 8.0 do not pass for each other.
// EXPECT_EQ lets the remaining rows run after a mismatch.
void run_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(show(py_pow(c.a, c.b)), c.want) << c.what;
}

// The refusal for a power over the size limit and for a whole Fraction exponent that does not fit
// 64 bits. It does not mean that results stop at 64 bits: 2 ** 63 is returned as a big integer.
const char* kTooBig = "Unsupported(\"an integer beyond 64 bits\")";

}  // namespace

// Integer powers stay exact and change kind by size: (-2) ** 63 is exactly the lowest 64-bit value
// and stays an int, while 2 ** 63 is one past the highest and becomes big. A negative int exponent
// goes through doubles, so 2**1400 overflows on conversion, whereas 2 ** -(2**70) has a
// convertible exponent and underflows to 0.0. Bases 0, 1 and -1 accept exponents of any size here,
// since parity settles the sign: 2**100 gives 1 and 2**100 + 1 gives -1. A negative base under a
// fractional exponent turns complex.
TEST(Power, IntegerAndDouble) {
  run_cases({
      {"2 ** -1", I(2), I(-1), "float 0.5"},
      {"0 ** -1", I(0), I(-1), "ZeroDivision"},
      {"0.0 ** -1.0", F(0.0), F(-1.0), "ZeroDivision"},
      {"-0.0 ** -3", F(-0.0), I(-3), "ZeroDivision"},
      {"0.0 ** -inf", F(0.0), F(-INFINITY), "float inf"},
      {"0 ** 0", I(0), I(0), "int 1"},
      {"0 ** 5", I(0), I(5), "int 0"},
      {"True ** 2", B(true), I(2), "int 1"},
      {"2 ** True", I(2), B(true), "int 2"},
      {"(-8.0) ** 2.0", F(-8.0), F(2.0), "float 64.0"},
      {"(-8) ** 3", I(-8), I(3), "int -512"},
      {"3 ** 40", I(3), I(40), "big 12157665459056928801"},
      {"(-2) ** 63", I(-2), I(63), "int -9223372036854775808"},
      {"2 ** 63", I(2), I(63), "big 9223372036854775808"},
      {"2 ** (2**32)", I(2), Pow2(32), kTooBig},
      {"2 ** (2**32 - 1)", I(2), I(4294967295), kTooBig},
      {"(-1) ** (2**100)", I(-1), Pow2(100), "int 1"},
      {"(-1) ** (2**100 + 1)", I(-1), Pow2(100, 1), "int -1"},
      {"(-1) ** (2**40 + 1)", I(-1), Pow2(40, 1), "int -1"},
      {"1 ** (2**70)", I(1), Pow2(70), "int 1"},
      {"0 ** (2**70)", I(0), Pow2(70), "int 0"},
      {"2 ** (2**64)", I(2), Pow2(64), kTooBig},
      {"(2**64) ** 0", Pow2(64), I(0), "int 1"},
      {"(2**64) ** -1", Pow2(64), I(-1), "float 5.421010862427522e-20"},
      {"(2**1400) ** -1", Pow2(1400), I(-1), "Overflow"},
      {"2 ** -(2**70)", I(2), py_int_from_bigint(-(mpz_class(1) << 70)), "float 0.0"},
      {"0 ** -(2**70)", I(0), py_int_from_bigint(-(mpz_class(1) << 70)), "ZeroDivision"},
      {"10.0 ** 400", F(10.0), I(400), "Overflow"},
      {"10 ** 400.0", I(10), F(400.0), "Overflow"},
      {"inf ** 2", Inf(), I(2), "float inf"},
      {"1.0 ** nan", F(1.0), NaN(), "float 1.0"},
      {"2.0 ** nan", F(2.0), NaN(), "float nan"},
      {"nan ** 0", NaN(), I(0), "float 1.0"},
      {"nan ** 1", NaN(), I(1), "float nan"},
      {"(-1.0) ** inf", F(-1.0), Inf(), "float 1.0"},
      {"2 ** 0.5", I(2), F(0.5), "float 1.4142135623730951"},
      {"(-8) ** (1/3)", I(-8), F(1.0 / 3.0), "complex (1.0000000000000002+1.7320508075688772j)"},
      {"(2**1400) ** 0.5", Pow2(1400), F(0.5), "Overflow"},
      {"'a' ** 2", S("a"), I(2), "Type(\"unsupported operand for **\")"},
      {"2 ** 'a'", I(2), S("a"), "Type(\"unsupported operand for **\")"},
      {"None ** None", None(), None(), "Type(\"unsupported operand for **\")"},
  });
}

// The estimate is (bit length of |base| - 1) * exponent, and a power is refused when it exceeds
// 4,194,304. For base 2 that is (2 - 1) * 4194304, exactly at the limit, so this test fails if the
// comparison becomes strict or the estimate rounds up.
TEST(Power, SizeEstimate) {
  // 2 ** 4194304 has an estimate of exactly 4,194,304 bits and is computed.
  PyResult a = py_pow(I(2), I(4194304));
  // big() is read below, so a refusal has to stop the test here.
  ASSERT_TRUE(a.is_ok());
  // 2 ** n is a one followed by n zero bits, so it has n + 1 bits, one more than the estimate.
  EXPECT_EQ(mpz_sizeinbase(a.value().big().get_mpz_t(), 2), 4194305u);
  PyResult b = py_pow(I(-2), I(4194304));
  ASSERT_TRUE(b.is_ok());
  // The estimate uses the magnitude, so -2 is accepted like 2, and the even exponent makes the
  // result positive.
  EXPECT_GT(sgn(b.value().big()), 0);
  // One more in the exponent puts the estimate at 4,194,305, the first refused value for base 2.
  EXPECT_EQ(show(py_pow(I(2), I(4194305))), kTooBig);
  PyValue e30 = Z("1000000000000000000000000000000");  // 100 bits: estimate 99 per unit
  // 99 * 40000 = 3,960,000 is within the limit.
  EXPECT_TRUE(py_pow(e30, I(40000)).is_ok());
  // 99 * 50000 = 4,950,000 is over it.
  EXPECT_EQ(show(py_pow(e30, I(50000))), kTooBig);
  // Here the estimate itself would be 64 * 2**64 = 2**70, which does not fit 64 bits; the refusal
  // must not come to depend on a wrapped product.
  EXPECT_EQ(show(py_pow(Pow2(64), Pow2(64))), kTooBig);
}

// A Fraction exponent of denominator 1 acts as an integer, but a negative one keeps an int base
// exact: 2 ** Fraction(-2) is Fraction(1, 4), where 2 ** -1 is the float 0.5. A Fraction base
// under a whole exponent stays a Fraction even at exponent 0, and a negative exponent inverts it:
// (-2/3) ** -3 = (-3/2) ** 3 = -27/8. Exact Fraction powers stop at magnitude 100000, so 100001 is
// refused with either sign. An int exponent beyond 64 bits, such as 2**70, switches to the double
// power instead, which gives 0.0 for 1/2.
TEST(Power, Fractions) {
  run_cases({
      {"2 ** Fraction(-2)", I(2), Q(-2, 1), "Fraction Fraction(1, 4)"},
      {"2 ** Fraction(3)", I(2), Q(3, 1), "int 8"},
      {"2**64 ** Fraction(1)", Pow2(64), Q(1, 1), "big 18446744073709551616"},
      {"2**64 ** Fraction(-1)", Pow2(64), Q(-1, 1), "Fraction Fraction(1, 18446744073709551616)"},
      {"2 ** Fraction(1, 2)", I(2), Q(1, 2), "float 1.4142135623730951"},
      {"Fraction(2, 3) ** 2", Q(2, 3), I(2), "Fraction Fraction(4, 9)"},
      {"Fraction(-2, 3) ** -3", Q(-2, 3), I(-3), "Fraction Fraction(-27, 8)"},
      {"Fraction(2, 3) ** 0", Q(2, 3), I(0), "Fraction Fraction(1, 1)"},
      {"Fraction(0) ** -1", Q(0, 1), I(-1), "ZeroDivision"},
      {"0 ** Fraction(-1)", I(0), Q(-1, 1), "ZeroDivision"},
      {"Fraction(2, 3) ** 100001", Q(2, 3), I(100001), "Unsupported(\"an exact power beyond 100000\")"},
      {"Fraction(2, 3) ** -100001", Q(2, 3), I(-100001), "Unsupported(\"an exact power beyond 100000\")"},
      {"2 ** Fraction(-100001)", I(2), Q(-100001, 1), "Unsupported(\"an exact power beyond 100000\")"},
      {"Fraction(1, 2) ** 0.5", Q(1, 2), F(0.5), "float 0.7071067811865476"},
      {"0.5 ** Fraction(2)", F(0.5), Q(2, 1), "float 0.25"},
      {"Fraction(1, 4) ** Fraction(1, 2)", Q(1, 4), Q(1, 2), "float 0.5"},
      {"Fraction(1, 2) ** 2**70", Q(1, 2), Pow2(70), "float 0.0"},
      {"Fraction(1, 2) ** 'a'", Q(1, 2), S("a"), "Type(\"a number is required\")"},
      {"'a' ** Fraction(1, 2)", S("a"), Q(1, 2), "Type(\"unsupported operand for **\")"},
      {"'a' ** Fraction(2)", S("a"), Q(2, 1), "Type(\"unsupported operand for **\")"},
      {"2 ** Fraction(2**70)", I(2), py_fraction_new(mpq_class(mpz_class(1) << 70)), kTooBig},
      {"Fraction(-8) ** Fraction(1, 3)", Q(-8, 1), Q(1, 3),
       "complex (1.0000000000000002+1.7320508075688772j)"},
      {"Fraction(1, 2) ** 1j", Q(1, 2), C(0, 1), "complex (0.7692389013639721-0.6389612763136348j)"},
  });
}

// Whole exponents up to magnitude 100 are raised by repeated squaring, so (1+1j) ** 2 is exactly
// 2j. 1j ** 101 is past that bound and takes the polar formula, whose rounding shows as a real
// part of 4.4e-15 where the exact answer is 1j. Finite operands with a result out of range are an
// Overflow, as with 1e200 squared, but an infinite operand yields NaN parts without an error. An
// int that no double can hold, such as 2**1400, is an unsupported operand beside a complex.
TEST(Power, Complex) {
  run_cases({
      {"(1+1j) ** 2", C(1, 1), I(2), "complex 2j"},
      {"(1+1j) ** -2", C(1, 1), I(-2), "complex -0.5j"},
      {"1j ** 0", C(0, 1), I(0), "complex (1+0j)"},
      {"0j ** 0", C(0, 0), I(0), "complex (1+0j)"},
      {"0j ** -1", C(0, 0), I(-1), "ZeroDivision"},
      {"0j ** 0.5", C(0, 0), F(0.5), "complex 0j"},
      {"0j ** -0.5", C(0, 0), F(-0.5), "ZeroDivision"},
      {"0j ** 1j", C(0, 0), C(0, 1), "ZeroDivision"},
      {"(1e200+0j) ** 2", C(1e200, 0), I(2), "Overflow"},
      {"1j ** 0.5", C(0, 1), F(0.5), "complex (0.7071067811865476+0.7071067811865475j)"},
      {"2 ** 1j", I(2), C(0, 1), "complex (0.7692389013639721+0.6389612763136348j)"},
      {"1j ** 101", C(0, 1), I(101), "complex (4.408109496293883e-15+1j)"},
      {"1j ** 2**1400", C(0, 1), Pow2(1400), "Type(\"unsupported operand for **\")"},
      {"1j ** 'a'", C(0, 1), S("a"), "Type(\"unsupported operand for **\")"},
      {"complex(inf, 0) ** 2", C(INFINITY, 0), I(2), "complex (nan+nanj)"},
  });
}

// Random operands against plain CPython `a ** b`. The runtime's deliberate differences are the
// named entries of kDifferences, tried in order before CPython computes anything (some keep it
// from computing a power of millions of digits); every other case must agree with CPython.
static const char* kDifferences = R"PY(
def whole(b):
    # An exponent the runtime takes as a 64-bit integer: a bool, an int, a Fraction of denominator 1.
    if small(b): return int(b)
    if isinstance(b, Fraction) and b.denominator == 1 and small(b.numerator): return b.numerator
    return None
def real(v): return type(v) in (bool, int, float, Fraction)
def beyond_double(v):
    if not is_int(v): return False
    try: float(v)
    except OverflowError: return True
    return False
def parts(v): return (v.real, v.imag) if is_complex(v) else (float(v), 0.0)
def all_finite(*vs): return all(math.isfinite(t) for v in vs for t in parts(v))
def by_squaring(b):  # the exponents both raise by repeated squaring rather than the polar formula
    y = complex(b)
    return y.imag == 0 and y.real.is_integer() and abs(y.real) <= 100
def cpython_power(a, b):  # CPython's result, or the exception it raises
    try: return a ** b
    except (ZeroDivisionError, OverflowError) as e: return e
def phase_error(a, b, r):  # CPython's domain error of cos and sin of an infinite polar phase
    return isinstance(r, ZeroDivisionError) and a != 0 and not by_squaring(b)
def refuse(message):
    def answer(a, b): raise Unsupported(message)
    return answer
class InfinitePart(Exception): pass

# The runtime estimates an exact integer power at (bit length of |base| - 1) * e bits and refuses
# one above 4,194,304 bits before multiplying, to bound one power's time and memory.
def huge_int_power(a, b):
    e = b if is_int(b) else whole(b)
    return (is_int(a) and abs(a) > 1 and e is not None and e >= 0
            and (abs(a).bit_length() - 1) * e > 4194304)

# A whole Fraction exponent is taken as a 64-bit integer; a bigger numerator is refused.
def fraction_exponent_beyond_64_bits(a, b):
    return real(a) and isinstance(b, Fraction) and b.denominator == 1 and not small(b.numerator)

# An exact Fraction power (a Fraction base, or an int base under a negative whole Fraction
# exponent) is limited to exponents of magnitude 100000, to bound its time and memory; the
# limit comes before a zero base's division by zero.
def huge_exact_fraction_power(a, b):
    e = whole(b)
    if e is None or abs(e) <= 100000: return False
    return isinstance(a, Fraction) or (is_int(a) and isinstance(b, Fraction) and e < 0)

# A Fraction raised to an int beyond 64 bits is the double power: the exact one cannot fit.
def fraction_to_big_int(a, b): return isinstance(a, Fraction) and big(b)
def double_power(a, b): return float(a) ** float(b)

# The complex power takes only operands that convert to complex: an int beyond the double range
# beside a complex is the unsupported-operand error, where CPython fails to convert it with
# OverflowError.
def complex_beside_huge_int(a, b):
    return (is_complex(a) or is_complex(b)) and (beyond_double(a) or beyond_double(b))
def unsupported_operand(a, b): raise TypeError

# A complex power of finite operands whose result is not finite is an overflow, NaN parts
# included; CPython returns NaN parts, and calls the NaN of an infinite polar phase a division
# by zero.
def finite_complex_not_finite(a, b):
    if not (is_complex(a) or is_complex(b)) or not all_finite(a, b): return False
    r = cpython_power(a, b)
    return phase_error(a, b, r) or isinstance(r, complex) and not all_finite(r)
def overflow(a, b): raise OverflowError

# A complex power with a non-finite operand is the value the formulas give, never an error of
# range: an infinite polar phase gives NaN parts, and an infinite part stays (CPython raises
# ZeroDivisionError and OverflowError for them).
def non_finite_complex_error(a, b):
    if not (is_complex(a) or is_complex(b)) or all_finite(a, b): return False
    r = cpython_power(a, b)
    return phase_error(a, b, r) or isinstance(r, OverflowError)
def formulas_value(a, b):
    if phase_error(a, b, cpython_power(a, b)): return complex(math.nan, math.nan)
    raise InfinitePart

# A Fraction beyond the double range converts to an infinity of its sign where CPython raises
# OverflowError: the answer is that of the power with the infinity in place of the Fraction.
# Only an exact power (an int or Fraction base, a whole exponent) converts nothing.
def fraction_beyond_double(v):
    if not isinstance(v, Fraction): return False
    try: float(v)
    except OverflowError: return True
    return False
def converts_huge_fraction(a, b):
    if not (fraction_beyond_double(a) or fraction_beyond_double(b)): return False
    return is_complex(a) or is_complex(b) or not (isinstance(a, (int, Fraction)) and whole(b) is not None)
def with_infinities(a, b):
    inf = lambda v: (-math.inf if v < 0 else math.inf) if fraction_beyond_double(v) else v
    return pw(inf(a), inf(b))

# -inf to a finite non-whole power goes the way of every negative base: the polar formula on
# (-inf, 0), whose angle is pi, gives a complex (CPython's float power gives 0.0 or inf).
def minus_inf_to_fraction(a, b):
    return a == -math.inf and real(b) and math.isfinite(b) and not float(b).is_integer()
def polar_of_minus_inf(a, b):
    y = float(b)
    r = 0.0 if y < 0 else math.inf
    return complex(r * math.cos(math.pi * y), r * math.sin(math.pi * y))

DIFFERENCES = [
    (huge_int_power, refuse('an integer beyond 64 bits')),
    (fraction_exponent_beyond_64_bits, refuse('an integer beyond 64 bits')),
    (huge_exact_fraction_power, refuse('an exact power beyond 100000')),
    (fraction_to_big_int, double_power),
    (complex_beside_huge_int, unsupported_operand),
    (converts_huge_fraction, with_infinities),
    (finite_complex_not_finite, overflow),
    (non_finite_complex_error, formulas_value),
    (minus_inf_to_fraction, polar_of_minus_inf),
]
def pw(a, b):
    for applies, answer in DIFFERENCES:
        if applies(a, b): return answer(a, b)
    return a ** b
# The prelude's runner, with the message of a refusal.
def run(f, a, b):
    try: return show(f(a, b))
    except Unsupported as e: return 'Unsupported ' + str(e)
    except InfinitePart: return 'complex with an infinite part'
    except Exception as e: return type(e).__name__
OPS = [pw]
)PY";

// Builds the whole batch first, so that Python is run once, then computes each power here and
// compares the texts line by line.
TEST(PowerOracle, AgreesWithPython) {
  std::mt19937_64 rng(99);
  std::vector<OracleCase> cases;
  for (int i = 0; i < 20000; ++i) {
    PyValue a = random_number(rng, /*finite_complex=*/true);
    PyValue b;
    // Cases 0 and 1 share a branch, so a third of the draws are small int exponents, -8 to 71. The
    // cast comes before the subtraction because rng() is unsigned: 3 - 8 would otherwise wrap to a
    // huge number.
    switch (rng() % 6) {
      case 0:
      case 1: b = I(static_cast<int64_t>(rng() % 80) - 8); break;
      case 2: b = F(random_double(rng)); break;
      case 3:
        if (rng() % 4 == 0) {  // a whole Fraction, up to beyond 64 bits
          PyValue n = random_integer(rng);
          // random_integer can return a big integer, a bool or a plain int, and each is read
          // through its own accessor. All three become one mpz_class, from which a Fraction of
          // denominator 1 is made.
          mpz_class z = n.is(Kind::BigInt) ? n.big()
                        : n.is(Kind::Bool) ? mpz_class(n.as_bool() ? 1 : 0)
                                           : mpz_class(static_cast<long>(n.as_int()));
          b = py_fraction_new(mpq_class(z));
        } else {
          // Numerators run from -10 to 10 and denominators from 1 to 3, so this branch also yields
          // whole Fractions, zero and negative exponents.
          b = Q(static_cast<long>(rng() % 21) - 10, static_cast<long>(rng() % 3) + 1);
        }
        break;
      case 4: b = C(random_double(rng, false), random_double(rng, false)); break;
      default:
        // Big exponents test the refusals; middling ones would only make huge powers.
        b = random_integer(rng);
        // An exponent of 12345 becomes 45. From 2**32 up it is left alone: a base of magnitude 2
        // or more then has an estimate of at least 4,294,967,296 bits and is refused before any
        // multiplication.
        if (b.is(Kind::Int) && b.as_int() > 100 && b.as_int() < (int64_t(1) << 32))
          b = I(b.as_int() % 100);
        break;
    }
    // Small whole exponents of complex bases take the repeated-squaring path.
    if (a.is(Kind::Complex) && (rng() & 1)) b = I(static_cast<int64_t>(rng() % 13) - 4);
    // The 0 picks pw, the single entry of OPS in the script.
    cases.push_back({0, a, b});
  }
  auto lines = run_oracle(cases, kDifferences);
  ASSERT_TRUE(lines.has_value());
  // The loop indexes lines by case number, so a missing or extra line would pair results with the
  // wrong operands.
  ASSERT_EQ(lines->size(), cases.size());
  // This text must stay the same as the one the script's run returns for InfinitePart, or those
  // cases stop matching.
  const std::string kInfinitePart = "complex with an infinite part";
  int failures = 0;
  // Stops after 20 reports, since one wrong rule could otherwise print thousands of cases.
  for (size_t i = 0; i < cases.size() && failures < 20; ++i) {
    const OracleCase& c = cases[i];
    PyResult r = py_pow(c.a, c.b);
    std::string ours = oracle_show(r);
    // The script's run adds the message to a refusal, so the same is done here; a power refused
    // for the wrong reason is then a mismatch. For other errors no message is added on either
    // side.
    if (r.is_err() && r.error().kind == ErrKind::Unsupported) ours += " " + r.error().msg;
    // Where CPython raises OverflowError for a non-finite operand, the script knows that a part is
    // infinite but not the exact value. Our text is replaced when both sides agree on that much; a
    // finite result here keeps its own text and is reported.
    if (r.is_ok() && r.value().is(Kind::Complex) &&
        (std::isinf(r.value().re()) || std::isinf(r.value().im())) && (*lines)[i] == kInfinitePart)
      ours = kInfinitePart;
    if (ours != (*lines)[i]) {
      ++failures;
      ADD_FAILURE() << py_literal(c.a) << " ** " << py_literal(c.b) << ": ours " << ours
                    << ", python " << (*lines)[i];
    }
  }
}

}  // namespace power_test
