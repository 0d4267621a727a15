// The canonical function application: exact values at special arguments, inverse pairs, and the
// odd and even symmetries.
#include "sym/expr.h"

namespace qz {

namespace {

using F = ExprFuncKind;

// c with argument = c*pi, in the three shapes pi, 0 and c*pi.
std::optional<mpq_class> pi_multiple(const Expr& a) {
  // Depends on canonical products putting their rational coefficient first: pi/2 is the Mul of 1/2
  // and pi and gives 1/2. Sums such as pi + x give nothing.
  if (a.is(ExprKind::Pi)) return mpq_class(1);
  if (expr_is_zero(a)) return mpq_class(0);
  if (a.is(ExprKind::Mul) && a.args().size() == 2 && a.args()[0].is(ExprKind::Rational) &&
      a.args()[1].is(ExprKind::Pi)) {
    return a.args()[0].rational();
  }
  return std::nullopt;
}

bool is_rational(const Expr& a, long n) { return a.is(ExprKind::Rational) && a.rational() == n; }

enum class Symmetry { None, Odd, Even };

// Acos, Exp and Log have neither symmetry. Abs is even, but expr_apply deals with it before asking
// here.
Symmetry symmetry_of(F k) {
  switch (k) {
    case F::Cos: case F::Sec: case F::Cosh: return Symmetry::Even;
    case F::Sin: case F::Tan: case F::Csc: case F::Cot: case F::Asin: case F::Atan:
    case F::Sinh: case F::Tanh: return Symmetry::Odd;
    default: return Symmetry::None;
  }
}

// Builds all six functions from sine and cosine, using cos(c*pi) = sin((c + 1/2)*pi). Shifting by
// 1/2 stays within the multiples of 1/6 or 1/4, so both values are known or neither is. For c =
// 1/4 both are sqrt(2)/2 and the tangent is 1; for c = 1/2 the cosine is 0 and the tangent is zoo.
std::optional<Expr> trig_value(F k, const mpq_class& c) {
  std::optional<Expr> s = sin_pi_multiple(c);
  std::optional<Expr> co = sin_pi_multiple(c + mpq_class(1, 2));
  if (!s || !co) return std::nullopt;
  switch (k) {
    case F::Sin: return *s;
    case F::Cos: return *co;
    case F::Tan: return expr_is_zero(*co) ? expr_zoo() : expr_div(*s, *co);
    case F::Sec: return expr_is_zero(*co) ? expr_zoo() : expr_div(expr_int(1), *co);
    case F::Csc: return expr_is_zero(*s) ? expr_zoo() : expr_div(expr_int(1), *s);
    case F::Cot: return expr_is_zero(*s) ? expr_zoo() : expr_div(*co, *s);
    default: return std::nullopt;
  }
}

// The exact values and rewrites of a kind, before the symmetry step.
std::optional<Expr> special_value(F k, const Expr& a) {
  switch (k) {
    case F::Sin: case F::Cos: case F::Tan: case F::Sec: case F::Csc: case F::Cot:
      // A multiple without a known value, such as pi/5, also gives nothing and goes on to the
      // symmetry step.
      if (std::optional<mpq_class> c = pi_multiple(a)) return trig_value(k, *c);
      return std::nullopt;
    case F::Asin:
      if (is_rational(a, 0)) return expr_int(0);
      if (is_rational(a, 1)) return expr_div(expr_pi(), expr_int(2));
      if (is_rational(a, -1)) return expr_neg(expr_div(expr_pi(), expr_int(2)));
      return std::nullopt;
    case F::Acos:
      if (is_rational(a, 0)) return expr_div(expr_pi(), expr_int(2));
      if (is_rational(a, 1)) return expr_int(0);
      if (is_rational(a, -1)) return expr_pi();
      return std::nullopt;
    case F::Atan:
      if (is_rational(a, 0)) return expr_int(0);
      if (is_rational(a, 1)) return expr_div(expr_pi(), expr_int(4));
      if (is_rational(a, -1)) return expr_neg(expr_div(expr_pi(), expr_int(4)));
      return std::nullopt;
    case F::Sinh: case F::Tanh:
      if (is_rational(a, 0)) return expr_int(0);
      return std::nullopt;
    case F::Cosh:
      if (is_rational(a, 0)) return expr_int(1);
      return std::nullopt;
    case F::Exp:
      if (is_rational(a, 0)) return expr_int(1);
      // exp(1) becomes the leaf E, so the two spellings compare equal; the Log case below undoes
      // it.
      if (is_rational(a, 1)) return expr_e();
      if (a.is(ExprKind::Func) && a.func() == F::Log) return a.arg();
      return std::nullopt;
    case F::Log:
      if (is_rational(a, 1)) return expr_int(0);
      if (is_rational(a, 0)) return expr_zoo();
      if (a.is(ExprKind::E)) return expr_int(1);
      if (a.is(ExprKind::Func) && a.func() == F::Exp) return a.arg();
      return std::nullopt;
    case F::Abs: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

// Judges by the written sign, not by value: -x looks negative whatever x stands for. A sum is
// judged by its first term that is not a Rational, so 3 - x looks negative because of -x.
bool expr_looks_negative(const Expr& x) {
  if (sgn(expr_as_coeff(x).first) < 0) return true;
  if (x.is(ExprKind::Add)) {
    for (const Expr& t : x.args()) {
      if (t.is(ExprKind::Rational)) continue;
      return sgn(expr_as_coeff(t).first) < 0;
    }
  }
  return false;
}

std::optional<Expr> expr_negated_if_negative(const Expr& x) {
  if (!expr_looks_negative(x)) return std::nullopt;
  Expr n = expr_neg(x);
  // Negating a sum can reorder its terms, so x and -x may both look negative. Then only the
  // greater of the two is negated, which gives both the same form and keeps expr_apply from
  // flipping between them forever.
  if (expr_looks_negative(n) && expr_cmp(n, x) > 0) return std::nullopt;
  return n;
}

std::optional<Expr> sin_pi_multiple(const mpq_class& c) {
  mpq_class two = 2;
  // r = c mod 2 in [0, 2)
  mpz_class fl;
  mpq_class half = c / two;
  // The division must round down, not towards zero, so that negative c also lands in [0, 2). For c
  // = -1/4, half is -1/8, fl is -1 and r is 7/4.
  mpz_fdiv_q(fl.get_mpz_t(), half.get_num_mpz_t(), half.get_den_mpz_t());
  mpq_class r = c - two * mpq_class(fl);
  long sign = 1;
  // Uses sin(t + pi) = -sin(t): r = 7/4 becomes 3/4 with sign -1.
  if (r >= 1) {
    sign = -1;
    r -= 1;
  }
  // Uses sin(pi - t) = sin(t), so only 0 to 1/2 needs a table: 3/4 becomes 1/4, and sin(-pi/4)
  // comes out as -sqrt(2)/2.
  if (r > mpq_class(1, 2)) r = 1 - r;
  Expr v;
  if (sgn(r) == 0) {
    v = expr_int(0);
  } else if (r == mpq_class(1, 6)) {
    v = expr_rational(mpq_class(1, 2));
  } else if (r == mpq_class(1, 4)) {
    v = expr_product({expr_sqrt(expr_int(2)), expr_rational(mpq_class(1, 2))});
  } else if (r == mpq_class(1, 3)) {
    v = expr_product({expr_sqrt(expr_int(3)), expr_rational(mpq_class(1, 2))});
  } else if (r == mpq_class(1, 2)) {
    v = expr_int(1);
  } else {
    return std::nullopt;
  }
  return expr_product({expr_int(sign), v});
}

// Tries zoo and nan first, then the rules of Abs, the exact values and last the symmetry; a raw
// node is built only when none applies. Equality relies on equal applications ending in the same
// node form.
Expr expr_apply(ExprFuncKind kind, Expr a) {
  if (a.is(ExprKind::Zoo)) return kind == F::Log || kind == F::Abs ? expr_zoo() : expr_nan();
  if (a.is(ExprKind::Nan)) return expr_nan();
  if (kind == F::Abs) {
    if (a.is(ExprKind::Rational)) return expr_rational(abs(a.rational()));
    // Since |-x| = |x|, the argument is flipped first and the other Abs rules then see the flipped
    // form.
    if (std::optional<Expr> n = expr_negated_if_negative(a)) return expr_apply(F::Abs, *n);
    if (a.is(ExprKind::Func) && a.func() == F::Abs) return a;
    // An even integer power of a real base is never negative, so |x^2| is x^2.
    if (a.is(ExprKind::Pow) && expr_is_integer(a.exponent()) &&
        mpz_even_p(a.exponent().rational().get_num_mpz_t())) {
      return a;
    }
    return make_func_node(kind, std::move(a));
  }
  if (std::optional<Expr> v = special_value(kind, a)) return *v;
  Symmetry sym = symmetry_of(kind);
  if (sym != Symmetry::None) {
    if (std::optional<Expr> n = expr_negated_if_negative(a)) {
      // The flipped argument goes through the whole function again, then the sign is put back for
      // odd functions: atan(-1/2) becomes -atan(1/2), while cos(-x) becomes cos(x).
      Expr f = expr_apply(kind, *n);
      return sym == Symmetry::Odd ? expr_neg(std::move(f)) : f;
    }
  }
  return make_func_node(kind, std::move(a));
}

}  // namespace qz
