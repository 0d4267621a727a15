#include "py/power.h"

#include <gtest/gtest.h>

#include "arith_oracle.h"
#include "arith_test_util.h"

using namespace qz;
using namespace qz::arith_testing;

namespace {

struct Case {
  const char* what;
  PyValue a, b;
  const char* want;
};

void run_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(show(py_pow(c.a, c.b)), c.want) << c.what;
}

const char* kTooBig = "Unsupported(\"an integer beyond 64 bits\")";

}  // namespace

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

TEST(Power, SizeEstimate) {
  // 2 ** 4194304 has an estimate of exactly 4,194,304 bits and is computed.
  PyResult a = py_pow(I(2), I(4194304));
  ASSERT_TRUE(a.is_ok());
  EXPECT_EQ(mpz_sizeinbase(a.value().big().get_mpz_t(), 2), 4194305u);
  PyResult b = py_pow(I(-2), I(4194304));
  ASSERT_TRUE(b.is_ok());
  EXPECT_GT(sgn(b.value().big()), 0);
  EXPECT_EQ(show(py_pow(I(2), I(4194305))), kTooBig);
  PyValue e30 = Z("1000000000000000000000000000000");  // 100 bits: estimate 99 per unit
  EXPECT_TRUE(py_pow(e30, I(40000)).is_ok());
  EXPECT_EQ(show(py_pow(e30, I(50000))), kTooBig);
  EXPECT_EQ(show(py_pow(Pow2(64), Pow2(64))), kTooBig);
}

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

// Random operands against CPython, with the runtime's rules written into the oracle: the size
// limits, the exact Fraction power limit, and Overflow for a non-finite complex power of
// finite operands (complex powers of non-finite operands are not judged).
TEST(PowerOracle, AgreesWithPython) {
  static const char* kOracle = R"PY(
def fpow(x, y):
    if x == -math.inf and math.isfinite(y) and y != math.floor(y): raise Skip
    return x ** y
def int_pow(a, e):
    if a == 0: return 0 if e else 1
    if a == 1: return 1
    if a == -1: return -1 if e % 2 else 1
    if small(a) and small(e) and e >= 2**32: raise Unsupported
    if e >= 2**64 or (abs(a).bit_length() - 1) * e > 4194304: raise Unsupported
    return a ** e
def exact_pow(q, e):
    if abs(e) > 100000: raise Unsupported
    return q ** e
def usable(b):
    if is_int(b) and small(b): return int(b)
    if isinstance(b, Fraction) and b.denominator == 1:
        if not small(b.numerator): raise Unsupported
        return b.numerator
    return None
def frac_pow(a, b):
    e = usable(b)
    if e is None:
        if type(a) in (bool, int, float, Fraction): return fpow(float(a), float(b))
        raise TypeError
    if is_int(a): return exact_pow(Fraction(a), e) if e < 0 else int_pow(a, e)
    if isinstance(a, float): return fpow(a, float(b))
    return exact_pow(a, e)
def pw(a, b):
    if is_complex(a) or is_complex(b):
        try: x = to_c(a); y = to_c(b)
        except OverflowError: raise TypeError
        if not all(math.isfinite(t) for t in (x.real, x.imag, y.real, y.imag)): raise Skip
        try: r = x ** y
        except ZeroDivisionError:
            # CPython reports the domain error of cos/sin of an infinite phase as a division
            # by zero; the runtime calls any non-finite power of finite operands an overflow.
            polar = not (y.imag == 0 and y.real == math.floor(y.real) and abs(y.real) <= 100)
            if x != 0 and polar: raise OverflowError
            raise
        if not (math.isfinite(r.real) and math.isfinite(r.imag)): raise OverflowError
        return r
    if isinstance(a, Fraction) or isinstance(b, Fraction): return frac_pow(a, b)
    if is_int(a) and is_int(b):
        if b < 0:
            if a == 0: raise ZeroDivisionError
            return fpow(float(a), float(b))
        return int_pow(a, b)
    return fpow(float(a), float(b))
OPS = [pw]
)PY";
  std::mt19937_64 rng(99);
  std::vector<OracleCase> cases;
  for (int i = 0; i < 2000; ++i) {
    PyValue a = random_number(rng, /*finite_complex=*/true);
    PyValue b;
    switch (rng() % 6) {
      case 0:
      case 1: b = I(static_cast<int64_t>(rng() % 80) - 8); break;
      case 2: b = F(random_double(rng)); break;
      case 3: b = Q(static_cast<long>(rng() % 21) - 10, static_cast<long>(rng() % 3) + 1); break;
      case 4: b = C(random_double(rng, false), random_double(rng, false)); break;
      default:
        // Big exponents test the refusals; middling ones would only make huge powers.
        b = random_integer(rng);
        if (b.is(Kind::Int) && b.as_int() > 100 && b.as_int() < (int64_t(1) << 32))
          b = I(b.as_int() % 100);
        break;
    }
    // Small whole exponents of complex bases take the repeated-squaring path.
    if (a.is(Kind::Complex) && (rng() & 1)) b = I(static_cast<int64_t>(rng() % 13) - 4);
    cases.push_back({0, a, b});
  }
  auto lines = run_oracle(cases, kOracle);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), cases.size());
  int failures = 0;
  for (size_t i = 0; i < cases.size() && failures < 20; ++i) {
    const OracleCase& c = cases[i];
    if ((*lines)[i] == "skip") continue;
    std::string ours = oracle_show(py_pow(c.a, c.b));
    if (ours != (*lines)[i]) {
      ++failures;
      ADD_FAILURE() << py_literal(c.a) << " ** " << py_literal(c.b) << ": ours " << ours
                    << ", python " << (*lines)[i];
    }
  }
}
