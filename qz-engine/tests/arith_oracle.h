#pragma once
// Random numeric operands and a python3 oracle for the operator, comparison and power tests.
//
// Each case is (operator index, a, b); the oracle script evaluates them with CPython and prints
// one line per case in the form oracle_show gives ours: "kind repr" ("big" for an int beyond 64
// bits) or the name of the exception. The runtime's deliberate divergences from CPython are
// written into each oracle's Python functions; "skip" marks a case the oracle cannot judge.
#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "arith_test_util.h"
#include "pylib_oracle.h"

namespace qz::arith_testing {

using qz::testing::hex_double;
using qz::testing::run_python_lines;

struct OracleCase {
  int op;
  PyValue a, b;
};

// A Python literal of a number value, exact.
inline std::string py_literal(const PyValue& v) {
  switch (v.kind()) {
    case Kind::Bool: return v.as_bool() ? "True" : "False";
    case Kind::Int: return std::to_string(v.as_int());
    case Kind::BigInt: return v.big().get_str();
    case Kind::Float: return "float.fromhex('" + hex_double(v.as_float()) + "')";
    case Kind::Complex:
      return "complex(float.fromhex('" + hex_double(v.re()) + "'), float.fromhex('" +
             hex_double(v.im()) + "'))";
    case Kind::Fraction:
      return "Fraction(" + v.fraction().get_num().get_str() + ", " +
             v.fraction().get_den().get_str() + ")";
    default: return "None";
  }
}

inline std::string oracle_error_name(const PyError& e) {
  switch (e.kind) {
    case ErrKind::ZeroDivision: return "ZeroDivisionError";
    case ErrKind::Overflow: return "OverflowError";
    case ErrKind::Type: return "TypeError";
    case ErrKind::Value: return "ValueError";
    case ErrKind::Unsupported: return "Unsupported";
    default: return "Other";
  }
}
// A big int of more than 14,000 bits shows as its bit length and its residue modulo 2**61 - 1,
// on both sides, and so do the parts of a Fraction with such a part: CPython prints no int
// beyond 4300 digits, and converts long ones to decimal far too slowly.
inline std::string oracle_residue(const mpz_class& z) {
  static const mpz_class kPrime = (mpz_class(1) << 61) - 1;
  mpz_class r;
  mpz_fdiv_r(r.get_mpz_t(), z.get_mpz_t(), kPrime.get_mpz_t());
  return r.get_str();
}
inline std::string oracle_digest(const mpz_class& z) {
  return "<int of " + std::to_string(z == 0 ? 0 : mpz_sizeinbase(z.get_mpz_t(), 2)) + " bits> mod " +
         oracle_residue(z);
}
inline std::string oracle_show(const PyValue& v) {
  if (v.is(Kind::BigInt) && mpz_sizeinbase(v.big().get_mpz_t(), 2) > 14000)
    return "big " + oracle_digest(v.big());
  if (v.is(Kind::Fraction) && std::max(mpz_sizeinbase(v.fraction().get_num_mpz_t(), 2),
                                       mpz_sizeinbase(v.fraction().get_den_mpz_t(), 2)) > 14000)
    return "Fraction Fraction(" + oracle_digest(v.fraction().get_num()) + ", " +
           oracle_digest(v.fraction().get_den()) + ")";
  return show(v);
}
inline std::string oracle_show(const PyResult& r) {
  return r.is_err() ? oracle_error_name(r.error()) : oracle_show(r.value());
}
inline std::string oracle_show(const PyResultOf<bool>& r) {
  if (r.is_err()) return oracle_error_name(r.error());
  return r.value() ? "bool True" : "bool False";
}

inline double random_double(std::mt19937_64& rng, bool specials = true) {
  static const double kSpecial[] = {0.0, -0.0, 1.0, -1.0, 0.5, 2.0, 1e308, -1e308, 5e-324,
                                    9007199254740992.0, 9007199254740993.0, 1e20, INFINITY,
                                    -INFINITY, NAN};
  switch (rng() % 8) {
    case 0: {
      size_t n = std::size(kSpecial) - (specials ? 0 : 3);
      return kSpecial[rng() % n];
    }
    case 1: return static_cast<double>(static_cast<int64_t>(rng() % 41) - 20);  // small whole
    case 2: return static_cast<double>(static_cast<int64_t>(rng() % 2001) - 1000) / 8.0;
    case 3: {  // any finite double
      for (;;) {
        uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) return d;
      }
    }
    default: {
      double m = std::uniform_real_distribution<double>(-1.0, 1.0)(rng);
      return std::ldexp(m, static_cast<int>(rng() % 140) - 70);
    }
  }
}

inline PyValue random_integer(std::mt19937_64& rng) {
  switch (rng() % 6) {
    case 0: return PyValue::from_bool(rng() & 1);
    case 1: return PyValue::from_int(static_cast<int64_t>(rng() % 41) - 20);
    case 2: {  // near the 64-bit edges
      static const int64_t kEdge[] = {INT64_MAX, INT64_MIN, INT64_MAX - 1, INT64_MIN + 1,
                                      int64_t(1) << 62, -(int64_t(1) << 62), 3037000499,
                                      -3037000500, 4294967296};
      return PyValue::from_int(kEdge[rng() % std::size(kEdge)]);
    }
    case 3: return PyValue::from_int(static_cast<int64_t>(rng()));
    case 4: {  // a big int of 64 to 200 bits, or beyond the double range
      unsigned bits = (rng() % 8 == 0) ? 1030 + rng() % 40 : 64 + rng() % 137;
      mpz_class z = 0;
      for (unsigned i = 0; i < bits; i += 64) z = (z << 64) + mpz_class(static_cast<unsigned long>(rng()));
      mpz_fdiv_r_2exp(z.get_mpz_t(), z.get_mpz_t(), bits);
      mpz_setbit(z.get_mpz_t(), bits - 1);
      if (rng() & 1) z = -z;
      return py_int_from_bigint(z);
    }
    default: return PyValue::from_int(static_cast<int64_t>(rng() % 2000001) - 1000000);
  }
}

inline PyValue random_fraction(std::mt19937_64& rng) {
  long n = static_cast<long>(rng() % 2001) - 1000;
  long d = static_cast<long>(rng() % 60) + 1;
  if (rng() % 4 == 0) n = static_cast<long>(rng() % (1ul << 40)) - (1l << 39);
  return Q(n, d);
}

// Any numeric kind: bool, int, big int, float, complex (finite parts when `finite_complex`),
// Fraction.
inline PyValue random_number(std::mt19937_64& rng, bool finite_complex = false) {
  switch (rng() % 10) {
    case 0:
    case 1:
    case 2: return random_integer(rng);
    case 3:
    case 4:
    case 5:
    case 6: return PyValue::from_float(random_double(rng));
    case 7:
    case 8: return PyValue::from_complex(random_double(rng, !finite_complex),
                                         random_double(rng, !finite_complex));
    default: return random_fraction(rng);
  }
}

// Functions shared by the oracles: the kind tag and the runner.
inline const char* kOraclePrelude = R"PY(
import math, operator, sys
from fractions import Fraction
INT_MIN, INT_MAX = -2**63, 2**63 - 1
class Unsupported(Exception): pass
class Skip(Exception): pass
def is_int(v): return type(v) in (bool, int)
def small(v): return is_int(v) and INT_MIN <= v <= INT_MAX
def big(v): return is_int(v) and not small(v)
def is_complex(v): return isinstance(v, complex)
def show(v):
    t = type(v).__name__
    if t == 'int' and not small(v): t = 'big'
    if t == 'big' and abs(v).bit_length() > 14000: r = digest(v)
    elif t == 'Fraction' and max(abs(v.numerator).bit_length(), v.denominator.bit_length()) > 14000:
        r = 'Fraction(%s, %s)' % (digest(v.numerator), digest(v.denominator))
    else: r = repr(v)
    return t + ' ' + r
def digest(n): return '<int of %d bits> mod %d' % (abs(n).bit_length(), n % (2**61 - 1))
def to_c(v): return v if isinstance(v, complex) else complex(float(v), 0.0)
def run(f, a, b):
    try: return show(f(a, b))
    except Skip: return 'skip'
    except Exception as e: return type(e).__name__
)PY";

// Runs `oracle` (Python defining OPS, a list of functions of two arguments) on the cases.
inline std::optional<std::vector<std::string>> run_oracle(const std::vector<OracleCase>& cases,
                                                          const char* oracle) {
  std::string script = kOraclePrelude;
  script += oracle;
  script += "\nCASES = [\n";
  for (const OracleCase& c : cases)
    script += "(" + std::to_string(c.op) + ", " + py_literal(c.a) + ", " + py_literal(c.b) + "),\n";
  script += "]\nfor op, a, b in CASES: print(run(OPS[op], a, b))\n";
  return run_python_lines(script);
}

// + - * / // with the runtime's divergences: two ints of 64 bits divide as doubles; the float
// stage of / converts and tests the divisor first; a complex opposite an int beyond the double
// range is the unsupported-operand error.
inline const char* kArithOracle = R"PY(
def cx(f):
    def g(a, b):
        if is_complex(a) or is_complex(b):
            try: to_c(a); to_c(b)
            except OverflowError: raise TypeError
        return f(a, b)
    return g
def tdiv(a, b):
    if small(a) and small(b): return float(a) / float(b)
    if type(a) in (bool, int, float) and type(b) in (bool, int, float) and not (is_int(a) and is_int(b)):
        y = float(b)
        if y == 0: raise ZeroDivisionError
        return float(a) / y
    return a / b
OPS = [cx(operator.add), cx(operator.sub), cx(operator.mul), cx(tdiv), operator.floordiv]
)PY";

}  // namespace qz::arith_testing
