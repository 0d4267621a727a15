// The canonical power, with the exact evaluation of rational powers.
#include <gmp.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "sym/expr.h"

namespace qz {

namespace {

bool fits_i64(const mpz_class& z) {
  return mpz_cmp_si(z.get_mpz_t(), std::numeric_limits<long>::min()) >= 0 &&
         mpz_cmp_si(z.get_mpz_t(), std::numeric_limits<long>::max()) <= 0;
}

// log2 of a positive integer, from its leading bits.
double log2_of(const mpz_class& z) {
  long e = 0;
  double m = mpz_get_d_2exp(&e, z.get_mpz_t());
  return static_cast<double>(e) + std::log2(m);
}

// b**n exactly for n >= 0, or nothing when the numerator or denominator of the result would be
// longer than the runtime's integer limit.
std::optional<mpq_class> bounded_pow(const mpq_class& b, long n) {
  const mpz_class& num = b.get_num();
  const mpz_class& den = b.get_den();
  mpz_class an = abs(num);
  double bits = static_cast<double>(n) * std::max(sgn(an) ? log2_of(an) : 0.0, log2_of(den));
  if (bits > kExprMaxPowerBits) return std::nullopt;
  mpz_class rn, rd;
  mpz_pow_ui(rn.get_mpz_t(), num.get_mpz_t(), static_cast<unsigned long>(n));
  mpz_pow_ui(rd.get_mpz_t(), den.get_mpz_t(), static_cast<unsigned long>(n));
  mpq_class r(rn, rd);
  r.canonicalize();
  return r;
}

// b**k for any 64-bit k (b not 0), or nothing beyond the limit.
std::optional<mpq_class> bounded_pow_signed(const mpq_class& b, long k) {
  if (k >= 0) return bounded_pow(b, k);
  if (k == std::numeric_limits<long>::min()) return std::nullopt;
  mpq_class inv = 1 / b;
  return bounded_pow(inv, -k);
}

// The primes below limit, by the sieve of Eratosthenes. A function of its own, run when the
// program first needs it: the compiler does not try to run the sieve as a constant initialiser
// (GCC would spend seconds of every compilation on it before giving up).
std::vector<unsigned long> primes_below(unsigned long limit) {
  std::vector<bool> composite(limit, false);
  std::vector<unsigned long> out;
  for (unsigned long i = 2; i < limit; ++i) {
    if (composite[i]) continue;
    out.push_back(i);
    for (unsigned long j = i * i; j < limit; j += i) composite[j] = true;
  }
  return out;
}

// The primes below 100000, the divisors the split tries: a composite i never divides what is left
// by i**q, since every prime factor of i was divided out below q times before i is reached.
const std::vector<unsigned long>& trial_primes() {
  static const std::vector<unsigned long> primes = primes_below(100000);
  return primes;
}

// N = A**q * B by trial division up to 99999, then a whole q-th root of what is left. Each prime
// that divides B is taken out with its whole multiplicity e at once, A gaining floor(e/q) of it
// and B keeping e mod q: the same A and B as dividing by i**q while it divides, without a pass
// over B for each of the e/q divisions.
std::pair<mpz_class, mpz_class> perfect_power_split(const mpz_class& n, unsigned long q) {
  mpz_class a = 1, b = n;
  for (unsigned long i : trial_primes()) {
    if (mpz_class(i) * i > b) break;
    // i**q > b for this i and every larger one: nothing more divides out.
    if (static_cast<double>(q) * std::log2(static_cast<double>(i)) >
        static_cast<double>(mpz_sizeinbase(b.get_mpz_t(), 2)) + 1) {
      break;
    }
    if (!mpz_divisible_ui_p(b.get_mpz_t(), i)) continue;
    mpz_class f(i), rest;
    const unsigned long e = mpz_remove(rest.get_mpz_t(), b.get_mpz_t(), f.get_mpz_t());
    mpz_class kept, taken;
    mpz_ui_pow_ui(kept.get_mpz_t(), i, e % q);
    mpz_ui_pow_ui(taken.get_mpz_t(), i, e / q);
    b = rest * kept;
    a *= taken;
  }
  mpz_class s;
  mpz_root(s.get_mpz_t(), b.get_mpz_t(), q);
  mpz_class sq;
  mpz_pow_ui(sq.get_mpz_t(), s.get_mpz_t(), q);
  if (sq == b) {
    a *= s;
    b = 1;
  }
  return {a, b};
}

// b = n/m to the power c = p/q, b not 1, c neither 0 nor 1; nothing when it declines.
std::optional<Expr> rational_power(const mpq_class& b, const mpq_class& c) {
  const mpz_class& p = c.get_num();
  const mpz_class& q = c.get_den();
  if (q == 1) {
    if (!fits_i64(p)) return std::nullopt;
    long pl = p.get_si();
    if (sgn(b) == 0) return pl > 0 ? expr_int(0) : expr_zoo();
    std::optional<mpq_class> r = bounded_pow_signed(b, pl);
    if (!r) return std::nullopt;
    return expr_rational(*r);
  }
  if (sgn(b) == 0) return sgn(c) < 0 ? expr_zoo() : expr_int(0);
  if (sgn(b) < 0) return std::nullopt;
  if (q >= mpz_class("4294967296")) return std::nullopt;
  // The split reads the base once for each trial prime; beyond this size that work is no longer
  // a small fraction of a second, and the power stays unevaluated.
  if (mpz_sizeinbase(b.get_num_mpz_t(), 2) > kExprMaxRootBaseBits ||
      mpz_sizeinbase(b.get_den_mpz_t(), 2) > kExprMaxRootBaseBits) {
    return std::nullopt;
  }
  unsigned long qu = q.get_ui();
  mpz_class k;
  mpz_fdiv_q(k.get_mpz_t(), p.get_mpz_t(), q.get_mpz_t());
  if (!fits_i64(k)) return std::nullopt;
  mpz_class r = p - k * q;
  std::optional<mpq_class> big_c = bounded_pow_signed(b, k.get_si());
  if (!big_c) return std::nullopt;
  auto [an, bn] = perfect_power_split(b.get_num(), qu);
  auto [am, bm] = perfect_power_split(b.get_den(), qu);
  mpz_class anr, amr;
  mpz_pow_ui(anr.get_mpz_t(), an.get_mpz_t(), r.get_ui());
  mpz_pow_ui(amr.get_mpz_t(), am.get_mpz_t(), r.get_ui());
  mpq_class coeff = *big_c * mpq_class(anr, amr);
  coeff.canonicalize();
  mpq_class e(r, q);
  e.canonicalize();
  std::vector<Expr> factors;
  if (bn != 1) factors.push_back(make_expr_node(ExprKind::Pow, {expr_rational(mpq_class(bn)), expr_rational(e)}));
  if (bm != 1) {
    factors.push_back(make_expr_node(ExprKind::Pow, {expr_rational(mpq_class(bm)), expr_rational(-e)}));
  }
  if (factors.empty()) return expr_rational(coeff);
  if (factors.size() == 1) return expr_term(coeff, factors[0]);
  return expr_term(coeff, make_expr_node(ExprKind::Mul, std::move(factors)));
}

bool is_even_integer(const Expr& x) {
  return expr_is_integer(x) && mpz_even_p(x.rational().get_num_mpz_t());
}

}  // namespace

Expr expr_power(Expr b, Expr c) {
  if (b.is(ExprKind::Nan) || c.is(ExprKind::Nan)) return expr_nan();
  if (expr_is_zero(c)) return expr_int(1);
  if (expr_is_one(c)) return b;
  if (b.is(ExprKind::E)) return expr_apply(ExprFuncKind::Exp, std::move(c));
  if (b.is(ExprKind::Zoo)) {
    if (!c.is(ExprKind::Rational)) return expr_nan();
    return sgn(c.rational()) > 0 ? expr_zoo() : expr_int(0);
  }
  if (expr_is_one(b)) return expr_int(1);
  if (!c.is(ExprKind::Rational)) return make_expr_node(ExprKind::Pow, {std::move(b), std::move(c)});
  if (b.is(ExprKind::Func) && b.func() == ExprFuncKind::Abs && is_even_integer(c)) {
    return expr_power(b.arg(), std::move(c));
  }
  if (b.is(ExprKind::Pow)) {
    const Expr& e1 = b.exponent();
    if (c.rational() == mpq_class(1, 2) && is_even_integer(e1) && sgn(e1.rational()) > 0 &&
        !expr_is_constant(b.base())) {
      return expr_power(expr_apply(ExprFuncKind::Abs, b.base()),
                        expr_rational(e1.rational() / 2));
    }
  } else if (b.is(ExprKind::Rational)) {
    if (std::optional<Expr> v = rational_power(b.rational(), c.rational())) return *v;
    if (sgn(b.rational()) == 0) return sgn(c.rational()) < 0 ? expr_zoo() : expr_int(0);
  }
  if (expr_is_integer(c)) {
    if (b.is(ExprKind::Func) && b.func() == ExprFuncKind::Exp) {
      return expr_apply(ExprFuncKind::Exp, expr_mul2(b.arg(), c));
    }
    if (b.is(ExprKind::Pow)) return expr_power(b.base(), expr_mul2(b.exponent(), c));
    if (b.is(ExprKind::Mul)) {
      std::vector<Expr> fs;
      for (const Expr& f : b.args()) fs.push_back(expr_power(f, c));
      return expr_product(std::move(fs));
    }
  }
  return make_expr_node(ExprKind::Pow, {std::move(b), std::move(c)});
}

}  // namespace qz
