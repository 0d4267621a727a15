// Three walks over an expression: its value in doubles, its free symbols and its derivative.
#include <cmath>
#include <limits>

#include "num/nearest_double.h"
#include "sym/expr.h"

namespace qz {

namespace {

using Opt = std::optional<double>;

// Turns infinities and NaN into "no value", which lets most callers compute first and test once at
// the end.
Opt finite_or_none(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// Evaluates in doubles by recursing together with eval_power and eval_func. A part without a value
// leaves the whole expression without one, and no reason is given; expr_evalf is the variant that
// tells failures apart.
Opt eval(const Expr& x, const SymbolLookup& lookup);

Opt eval_power(const Expr& x, const SymbolLookup& lookup) {
  Opt vb = eval(x.base(), lookup);
  if (!vb) return std::nullopt;
  double v = *vb;
  const Expr& e = x.exponent();
  if (expr_is_integer(e)) {
    const mpz_class& n = e.rational().get_num();
    // std::pow takes the exponent as an int here, so a larger one gives no value instead of being
    // cut down.
    if (!mpz_fits_sint_p(n.get_mpz_t())) return std::nullopt;
    int k = static_cast<int>(n.get_si());
    // Zero to a negative power is a pole. It needs its own test because the result below is not
    // checked for being finite.
    if (v == 0 && k < 0) return std::nullopt;
    return std::pow(v, k);  // as computed, also when it overflows
  }
  if (e.is(ExprKind::Rational) && e.rational() == mpq_class(1, 2)) {
    if (v < 0) return std::nullopt;
    return std::sqrt(v);  // as computed
  }
  Opt vw = eval(e, lookup);
  if (!vw) return std::nullopt;
  double w = *vw;
  // A negative base with a fractional exponent has no real value: for (-8)^(1/3), w is about 0.333
  // and differs from its floor 0.
  if (v < 0 && !(std::floor(w) == w)) return std::nullopt;
  if (v == 0 && w < 0) return std::nullopt;
  return finite_or_none(std::pow(v, w));
}

Opt eval_func(const Expr& x, const SymbolLookup& lookup) {
  Opt va = eval(x.arg(), lookup);
  if (!va) return std::nullopt;
  double v = *va;
  switch (x.func()) {
    case ExprFuncKind::Sin: return finite_or_none(std::sin(v));
    case ExprFuncKind::Cos: return finite_or_none(std::cos(v));
    case ExprFuncKind::Tan: return finite_or_none(std::tan(v));
    case ExprFuncKind::Sec: return finite_or_none(1 / std::cos(v));
    // No separate pole test is needed: at v = 0 the division gives an infinity, which
    // finite_or_none drops. Cot works the same way.
    case ExprFuncKind::Csc: return finite_or_none(1 / std::sin(v));
    case ExprFuncKind::Cot: return finite_or_none(std::cos(v) / std::sin(v));
    case ExprFuncKind::Asin:
      if (std::fabs(v) > 1) return std::nullopt;
      return finite_or_none(std::asin(v));
    case ExprFuncKind::Acos:
      if (std::fabs(v) > 1) return std::nullopt;
      return finite_or_none(std::acos(v));
    case ExprFuncKind::Atan: return finite_or_none(std::atan(v));
    case ExprFuncKind::Sinh: return finite_or_none(std::sinh(v));
    case ExprFuncKind::Cosh: return finite_or_none(std::cosh(v));
    case ExprFuncKind::Tanh: return finite_or_none(std::tanh(v));
    case ExprFuncKind::Exp: return finite_or_none(std::exp(v));
    case ExprFuncKind::Log:
      // Zero has no value here, whereas expr_evalf returns minus infinity for it.
      if (v <= 0) return std::nullopt;
      return finite_or_none(std::log(v));
    case ExprFuncKind::Abs: return finite_or_none(std::fabs(v));
  }
  return std::nullopt;
}

Opt eval(const Expr& x, const SymbolLookup& lookup) {
  switch (x.kind()) {
    case ExprKind::Rational: return finite_or_none(mpq_nearest_double(x.rational()));
    case ExprKind::Pi: return 3.141592653589793;
    case ExprKind::E: return 2.718281828459045;
    case ExprKind::Symbol: {
      // An empty lookup means that no symbol has a value; calling it would throw.
      if (!lookup) return std::nullopt;
      Opt v = lookup(x.name());
      if (!v) return std::nullopt;
      return finite_or_none(*v);
    }
    case ExprKind::Add: {
      double s = 0.0;
      for (const Expr& t : x.args()) {
        Opt v = eval(t, lookup);
        if (!v) return std::nullopt;
        s += *v;
      }
      // One test at the end is enough, since an infinity or NaN in a term cannot turn finite again
      // by adding.
      return finite_or_none(s);
    }
    case ExprKind::Mul: {
      double p = 1.0;
      for (const Expr& f : x.args()) {
        Opt v = eval(f, lookup);
        if (!v) return std::nullopt;
        p *= *v;
      }
      // An overflowed power can arrive here as an infinity; times 0 it gives NaN, which is dropped
      // like the infinity itself.
      return finite_or_none(p);
    }
    case ExprKind::Pow: return eval_power(x, lookup);
    case ExprKind::Func: return eval_func(x, lookup);
    case ExprKind::Zoo:
    case ExprKind::Nan: return std::nullopt;
  }
  return std::nullopt;
}

// The derivative of function k at a, without the inner derivative: expr_diff multiplies that in.
// Results are built with the canonical constructors, so special arguments simplify at once.
Expr d_func(ExprFuncKind k, const Expr& a) {
  using F = ExprFuncKind;
  auto f = [&](F g) { return expr_apply(g, a); };
  auto sq = [](Expr e) { return expr_power(std::move(e), expr_int(2)); };
  Expr one = expr_int(1);
  switch (k) {
    case F::Sin: return f(F::Cos);
    case F::Cos: return expr_neg(f(F::Sin));
    case F::Tan: return expr_sum({one, sq(f(F::Tan))});
    case F::Sec: return expr_mul2(f(F::Sec), f(F::Tan));
    case F::Csc: return expr_neg(expr_mul2(f(F::Cot), f(F::Csc)));
    case F::Cot: return expr_neg(expr_sum({one, sq(f(F::Cot))}));
    case F::Asin:
      // This is (1 - a^2)^(-1/2); Acos is the same with the sign reversed.
      return expr_power(expr_sum({one, expr_neg(sq(a))}), expr_rational(mpq_class(-1, 2)));
    case F::Acos:
      return expr_neg(expr_power(expr_sum({one, expr_neg(sq(a))}), expr_rational(mpq_class(-1, 2))));
    case F::Atan: return expr_power(expr_sum({one, sq(a)}), expr_int(-1));
    case F::Sinh: return f(F::Cosh);
    case F::Cosh: return f(F::Sinh);
    case F::Tanh: return expr_sum({one, expr_neg(sq(f(F::Tanh)))});
    case F::Exp: return f(F::Exp);
    case F::Log: return expr_power(a, expr_int(-1));
    // a/|a| is the sign of a real a: for a = -3 it is -3/3 = -1.
    case F::Abs: return expr_mul2(a, expr_power(f(F::Abs), expr_int(-1)));
  }
  return expr_nan();
}

}  // namespace

std::optional<double> expr_eval_f64(const Expr& x, const SymbolLookup& lookup) {
  return eval(x, lookup);
}

// The empty lookup makes each symbol that is reached end in no value, so in general only constant
// expressions give a number.
std::optional<double> expr_eval_f64(const Expr& x) { return eval(x, SymbolLookup()); }

void expr_free_symbols(const Expr& x, std::vector<std::string>& out) {
  switch (x.kind()) {
    case ExprKind::Symbol:
      // The list may already hold names from earlier calls; they keep their places and are not
      // added twice, so one list can collect over several expressions.
      for (const std::string& n : out)
        if (n == x.name()) return;
      out.push_back(x.name());
      return;
    case ExprKind::Add:
    case ExprKind::Mul:
    case ExprKind::Pow:
    case ExprKind::Func:
      for (const Expr& a : x.args()) expr_free_symbols(a, out);
      return;
    default: return;
  }
}

// Differentiates by structural recursion and rebuilds each level with the canonical constructors,
// so zero terms and unit factors are simplified on the way. Symbols other than v count as
// constants.
Expr expr_diff(const Expr& x, std::string_view v) {
  switch (x.kind()) {
    case ExprKind::Symbol: return expr_int(x.name() == v ? 1 : 0);
    case ExprKind::Rational:
    case ExprKind::Pi:
    case ExprKind::E: return expr_int(0);
    case ExprKind::Zoo:
    case ExprKind::Nan: return expr_nan();
    case ExprKind::Add: {
      std::vector<Expr> ds;
      for (const Expr& t : x.args()) ds.push_back(expr_diff(t, v));
      return expr_sum(std::move(ds));
    }
    case ExprKind::Mul: {
      const std::vector<Expr>& f = x.args();
      std::vector<Expr> terms;
      for (size_t j = 0; j < f.size(); ++j) {
        Expr dj = expr_diff(f[j], v);
        // A factor that does not depend on v adds nothing to the product rule. For 3*x*y by x,
        // only the factor x yields a term, 3*y*1.
        if (expr_is_zero(dj)) continue;
        std::vector<Expr> parts;
        for (size_t i = 0; i < f.size(); ++i)
          if (i != j) parts.push_back(f[i]);
        parts.push_back(std::move(dj));
        terms.push_back(expr_product(std::move(parts)));
      }
      return expr_sum(std::move(terms));
    }
    case ExprKind::Pow: {
      const Expr& b = x.base();
      const Expr& e = x.exponent();
      Expr db = expr_diff(b, v);
      Expr de = expr_diff(e, v);
      // With v in the exponent the rule is b^e * (e'*log(b) + e*b'/b): x^x gives x^x * (log(x) +
      // 1), and 2^x gives 2^x * log(2).
      if (!expr_is_zero(de)) {
        Expr inner = expr_sum({expr_product({de, expr_apply(ExprFuncKind::Log, b)}),
                               expr_div(expr_product({e, db}), b)});
        return expr_product({expr_power(b, e), std::move(inner)});
      }
      // A constant exponent uses the plain power rule, which brings in no logarithm: x^3 gives 3 *
      // x^2 * 1.
      return expr_product({e, expr_power(b, expr_sum({e, expr_int(-1)})), db});
    }
    case ExprKind::Func: {
      Expr da = expr_diff(x.arg(), v);
      // Leaves before the outer derivative is built, so sin(y) by x is simply 0.
      if (expr_is_zero(da)) return expr_int(0);
      // Chain rule: sin(x^2) gives cos(x^2) times 2*x.
      return expr_product({d_func(x.func(), x.arg()), std::move(da)});
    }
  }
  return expr_nan();
}

}  // namespace qz
