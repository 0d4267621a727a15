// Complex evaluation of expression trees. Real arguments keep real results exactly real where the
// functions below say so, so that a real formula never picks up a spurious imaginary part.
#include "expr/eval_complex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qz {

using EvalResult = Result<Complex, std::string>;

namespace {

// Computes the value of an expression tree in complex arithmetic, and the base-ten logarithm of
// its size where the value itself may underflow or overflow. eval_complex recurses over the nodes,
// looks symbols up in the given map and passes functions to eval_function, which uses the small
// complex helpers, cpow and lambert_w. Errors travel up as text through TRY and end the
// evaluation, while infinities and NaN are ordinary values that callers have to test for.
// node_log_evaluable walks the same tree in logarithms and falls back on eval_complex for the
// parts it cannot split.
Complex clog(Complex z) {
  if (z.re > 0 && z.im == 0) return {std::log(z.re), 0.0};
  return {std::log(std::hypot(z.re, z.im)), std::atan2(z.im, z.re)};
}

Complex cexp(Complex z) {
  if (z.im == 0) return {std::exp(z.re), 0.0};
  double m = std::exp(z.re);
  return {m * std::cos(z.im), m * std::sin(z.im)};
}

Complex csin(Complex z) {
  if (z.im == 0) return {std::sin(z.re), 0.0};
  return {std::sin(z.re) * std::cosh(z.im), std::cos(z.re) * std::sinh(z.im)};
}

Complex ccos(Complex z) {
  if (z.im == 0) return {std::cos(z.re), 0.0};
  return {std::cos(z.re) * std::cosh(z.im), -std::sin(z.re) * std::sinh(z.im)};
}

}  // namespace

Complex cpow(Complex z, Complex w) {
  double a = z.re, b = z.im, c = w.re, d = w.im;
  if (b == 0 && d == 0) {
    // Real pow serves positive bases and whole exponents. A negative base with a fractional
    // exponent goes on to the logarithm and gets the principal value: -8 to the power 1/3 is about
    // 1 + 1.732i, not -2.
    if (a > 0 || std::floor(c) == c) return {std::pow(a, c), 0.0};
    if (a == 0) return {c > 0 ? 0.0 : std::numeric_limits<double>::infinity(), 0.0};
  }
  // Zero has no logarithm, so a complex exponent is settled here: 0 when its real part is
  // positive, NaN otherwise.
  if (b == 0 && a == 0) return {c > 0 ? 0.0 : std::numeric_limits<double>::quiet_NaN(), 0.0};
  Complex l = clog(z);
  if (d == 0 && l.im == 0) return {std::exp(c * l.re), 0.0};
  double m = std::exp(c * l.re - d * l.im);
  double t = l.re * d + c * l.im;
  // A zero angle means a real result, returned with an imaginary part of exactly 0.
  if (t == 0) return {m, 0.0};
  return {m * std::cos(t), m * std::sin(t)};
}

namespace {

// u = 1 - z^2, s = sqrt(u), L = log(s + i z): asin z = -i L.
Complex asin_log(Complex z) {
  double a = z.re, b = z.im;
  Complex u;
  if (b == 0) {
    u = {1.0 - a * a, 0.0};
  } else {
    double two_ab = 2 * a * b;
    // Zero is written as positive because atan2 in clog tells the two zeros apart: for a negative
    // real part, 0.0 gives pi and -0.0 gives -pi, which would pick the other square root.
    u = {1.0 - (a * a - b * b), two_ab == 0 ? 0.0 : -two_ab};
  }
  Complex s = cpow(u, {0.5, 0.0});
  return clog({s.re - b, s.im + a});
}

Complex casin(Complex z) {
  // Real arguments beyond 1 in size have a complex arcsine. For 2 the logarithm is 1.317 + 1.571i,
  // so the result is 1.571 - 1.317i.
  if (z.im == 0 && std::fabs(z.re) <= 1) return {std::asin(z.re), 0.0};
  Complex l = asin_log(z);
  return {l.im, -l.re};
}

Complex cacos(Complex z) {
  if (z.im == 0 && std::fabs(z.re) <= 1) return {std::acos(z.re), 0.0};
  Complex l = asin_log(z);
  return {1.5707963267948966 - l.im, l.re};
}

Complex cdiv(Complex s, Complex c) {
  // Multiplies through by the conjugate of c. With c = 0 and a finite s both parts become 0/0,
  // hence NaN and not an error.
  double d = c.re * c.re + c.im * c.im;
  return {(s.re * c.re + s.im * c.im) / d, (s.im * c.re - s.re * c.im) / d};
}

EvalResult eval_function(const ExprNode& node, const SymbolValues& values) {
  if (node.args.empty()) return std::string(kNoArgument);
  const ExprNode& arg = node.args.front();
  if (node.fn == ExprFn::Log && arg.kind == ExprNode::Kind::Pow) {
    // log(B^E) = E ln B for a positive real base, which stays finite where B^E overflows.
    Complex base = TRY(eval_complex(arg.args[0], values));
    Complex ex = TRY(eval_complex(arg.args[1], values));
    // For 10 to the power 400 the power overflows, but 400 times ln 10 gives 921.03.
    if (base.im == 0 && base.re > 0 && ex.im == 0) return Complex{ex.re * std::log(base.re), 0.0};
    return clog(cpow(base, ex));
  }
  Complex z = TRY(eval_complex(arg, values));
  bool real = z.im == 0;
  switch (node.fn) {
    case ExprFn::Sin: return csin(z);
    case ExprFn::Cos: return ccos(z);
    case ExprFn::Tan: return cdiv(csin(z), ccos(z));
    case ExprFn::Asin: return casin(z);
    case ExprFn::Acos: return cacos(z);
    case ExprFn::Atan:
      if (!real) return std::string("complex atan");
      return Complex{std::atan(z.re), 0.0};
    case ExprFn::Exp: return cexp(z);
    case ExprFn::Expm1:
      // For real arguments near zero expm1 keeps the digits that computing the exponential and
      // then subtracting 1 would lose.
      if (real) return Complex{std::expm1(z.re), 0.0};
      {
        Complex e = cexp(z);
        return Complex{e.re - 1.0, e.im};
      }
    case ExprFn::Log: return clog(z);
    case ExprFn::Log1p:
      if (real && z.re > -1) return Complex{std::log1p(z.re), 0.0};
      return clog({1.0 + z.re, z.im});
    case ExprFn::Abs: return Complex{std::hypot(z.re, z.im), 0.0};
    // The hyperbolic functions take the real part: no formula of a model needs them complex.
    case ExprFn::Sinh: return Complex{std::sinh(z.re), 0.0};
    case ExprFn::Cosh: return Complex{std::cosh(z.re), 0.0};
    case ExprFn::Tanh: return Complex{std::tanh(z.re), 0.0};
    case ExprFn::LambertW:
    case ExprFn::LambertWLower: {
      // An imaginary part of rounding size is dropped, because lambert_w takes a real number; a
      // larger one is an error.
      if (std::fabs(z.im) > std::max(std::fabs(z.re), 1.0) * 1e-12) {
        return std::string("LambertW of a complex number");
      }
      double w = TRY(lambert_w(z.re, node.fn == ExprFn::LambertWLower));
      return Complex{w, 0.0};
    }
  }
  return std::string("unknown expression node");
}

}  // namespace

EvalResult eval_complex(const ExprNode& node, const SymbolValues& values) {
  switch (node.kind) {
    case ExprNode::Kind::Number: return Complex{node.a, 0.0};
    case ExprNode::Kind::Rational: return Complex{node.a / node.b, 0.0};
    case ExprNode::Kind::Complex: return Complex{node.a, node.b};
    case ExprNode::Kind::Symbol: {
      auto it = values.find(node.name);
      if (it == values.end()) return "no value for " + node.name;
      return Complex{it->second, 0.0};
    }
    case ExprNode::Kind::Sum: {
      Complex s{0.0, 0.0};
      for (const ExprNode& t : node.args) {
        Complex v = TRY(eval_complex(t, values));
        s.re += v.re;
        s.im += v.im;
      }
      return s;
    }
    case ExprNode::Kind::Product: {
      Complex p{1.0, 0.0};
      for (const ExprNode& f : node.args) {
        Complex v = TRY(eval_complex(f, values));
        // Two real factors are multiplied directly. The general formula would compute infinity
        // times 0 for the imaginary part and turn a real infinity into a NaN there.
        if (p.im == 0 && v.im == 0) {
          p = {p.re * v.re, 0.0};
        } else {
          p = {p.re * v.re - p.im * v.im, v.re * p.im + p.re * v.im};
        }
      }
      return p;
    }
    case ExprNode::Kind::Pow: {
      const ExprNode& ex = node.args[1];
      if (ex.kind == ExprNode::Kind::Rational && ex.b == 3 && (ex.a == 1 || ex.a == -1)) {
        // Cube roots of a non-negative real base through cbrt: exact where pow(x, 1/3) is not.
        Complex base = TRY(eval_complex(node.args[0], values));
        // The cube root of 8 comes out as exactly 2. A negative base does not take the real root
        // but goes to cpow for the principal one, and a zero base under -1/3 gives infinity.
        if (base.im == 0 && base.re >= 0) {
          double r = std::cbrt(base.re);
          return Complex{ex.a == 1 ? r : 1.0 / r, 0.0};
        }
        return cpow(base, {ex.a / 3.0, 0.0});
      }
      Complex base = TRY(eval_complex(node.args[0], values));
      Complex e = TRY(eval_complex(ex, values));
      return cpow(base, e);
    }
    case ExprNode::Kind::Function: return eval_function(node, values);
  }
  return std::string("unknown expression node");
}

// Real Lambert W by Halley's iteration from a branch-point series or an asymptotic start
// (Corless, Gonnet, Hare, Jeffrey and Knuth, "On the Lambert W function", 1996).
Result<double, std::string> lambert_w(double x, bool lower) {
  if (std::isnan(x)) return std::string("LambertW of NaN");
  // The constant is slightly below e, and the small second term restores the missing part. This
  // matters near x = -1/e, where the sum nearly cancels.
  double b = (2.718281828459045 * x + 1) + 1.4456468917292502e-16 * x;  // 1 + e x, e in two parts
  if (b < 0) {
    // A negative value of up to 8 units of 2^-52 is taken as rounding at the branch point, where W
    // is -1.
    if (b >= -1.7763568394002505e-15) return -1.0;
    return std::string("LambertW below -1/e has no real value");
  }
  if (lower && x >= 0) {
    return std::string("the lower branch of LambertW is real only for -1/e <= x < 0");
  }
  if (x == 0) return 0.0;
  if (x == std::numeric_limits<double>::infinity()) return x;
  // The series about the branch point runs in this quantity: the upper branch takes it as it is,
  // the lower one negated.
  double p = std::sqrt(2 * b);
  auto series = [](double t) {
    return -1 + t - t * t / 3 + 0.1527777777777778 * t * t * t - 0.07962962962962963 * t * t * t * t;
  };
  double w;
  if (lower) {
    // So close to the branch point the series is returned as it stands. The terms left out begin
    // at the fifth power, and the iteration below would divide by w + 1, which is nearly zero
    // here.
    if (p < 0.001) return series(-p);
    if (p < 0.5) {
      w = series(-p);
    } else {
      // From p >= 0.5 follows x >= -0.322, so l1 is below -1.1 and the second logarithm is
      // defined.
      double l1 = std::log(-x), l2 = std::log(-l1);
      w = l1 - l2 + l2 / l1;
    }
  } else {
    if (p < 0.001) return series(p);
    if (p < 0.5) {
      w = series(p);
    } else if (x < 3) {
      // The asymptotic start needs ln x well above zero, because it takes its logarithm and
      // divides by it; at x = 1 it would fail. Here x is above -0.33, so log(1 + x) is defined.
      w = std::log(1 + x);
    } else {
      double l1 = std::log(x), l2 = std::log(l1);
      w = l1 - l2 + l2 / l1;
    }
  }
  for (int i = 0; i < 64; ++i) {
    double ew = std::exp(w);
    double f = w * ew - x;
    double h = ew * (w + 1) - (w + 2) * f / (2 * (w + 1));
    if (h == 0 || !std::isfinite(h)) break;
    double s = f / h;
    w = w - s;
    // Stops once the step is within 4 units of 2^-52 of |w| + 1; the added 1 keeps the test
    // reachable when w is near zero.
    if (std::fabs(s) <= (std::fabs(w) + 1) * 8.881784197001252e-16) return w;
  }
  // Reached when the loop gave up or ran out of steps. The last w is still accepted if it
  // satisfies w e^w = x to a relative 1e-13.
  if (!std::isfinite(w) || std::fabs(w * std::exp(w) - x) > std::max(std::fabs(x), 1e-300) * 1e-13) {
    return std::string("LambertW did not converge");
  }
  return w;
}

std::optional<double> node_log10_abs(const ExprNode& node, const SymbolValues& values) {
  Result<Complex, std::string> r = eval_complex(node, values);
  if (r.is_err()) return std::nullopt;
  Complex z = r.value();
  if (!std::isfinite(z.re) || !std::isfinite(z.im)) return std::nullopt;
  double m = std::hypot(z.re, z.im);
  // Zero has no finite logarithm, so it yields nothing. The sign of a real value is lost here,
  // since only the magnitude counts.
  if (!(m > 0)) return std::nullopt;
  return std::log10(m);
}

namespace {

std::optional<double> finite_real(const ExprNode& node, const SymbolValues& values) {
  Result<Complex, std::string> r = eval_complex(node, values);
  if (r.is_err() || r.value().im != 0 || !std::isfinite(r.value().re)) return std::nullopt;
  return r.value().re;
}

}  // namespace

std::optional<double> node_log_evaluable(const ExprNode& node, const SymbolValues& values) {
  switch (node.kind) {
    case ExprNode::Kind::Sum: {
      // The ordinary value is tried first; the terms are compared only when it is zero, not finite
      // or not computable.
      if (std::optional<double> direct = node_log10_abs(node, values)) return direct;
      std::vector<double> ls;
      for (const ExprNode& t : node.args) {
        std::optional<double> l = node_log_evaluable(t, values);
        if (!l) return std::nullopt;
        ls.push_back(*l);
      }
      double e = -std::numeric_limits<double>::infinity();
      bool any = false;
      for (double l : ls) {
        if (std::isnan(l)) continue;
        if (!any || l > e) e = l;
        any = true;
      }
      if (!any) return std::nullopt;
      double f = -std::numeric_limits<double>::infinity();
      int count = 0;
      for (double l : ls) {
        if (l == e) ++count;
        else if (l < e && l > f) f = l;
      }
      // A single term more than 17 decades above the next one decides the sum, since a double
      // holds about 16 digits. Logarithms of -400 and -420 give -400, while -400 and -410 give
      // nothing. Two equal largest terms might cancel, so they give nothing either.
      if (e - f > 17 && count == 1) return e;
      return std::nullopt;
    }
    case ExprNode::Kind::Product: {
      // Negative zero is the neutral start of a floating-point sum: adding -0.0 to it keeps the
      // sign, which a start of 0.0 would not.
      double sum = -0.0;
      for (const ExprNode& f : node.args) {
        std::optional<double> l = node_log_evaluable(f, values);
        // A factor without a logarithm, such as an exact zero, leaves the whole product without
        // one.
        if (!l) return std::nullopt;
        sum += *l;
      }
      return sum;
    }
    case ExprNode::Kind::Pow: {
      std::optional<double> r = finite_real(node.args[1], values);
      if (!r) return std::nullopt;
      std::optional<double> l = node_log_evaluable(node.args[0], values);
      if (!l) return std::nullopt;
      // The log of the base is scaled by the exponent, so 1e-200 squared gives -400 although the
      // value itself underflows to 0.
      return *r * *l;
    }
    case ExprNode::Kind::Function:
      if (node.fn == ExprFn::Exp) {
        if (node.args.empty()) return std::nullopt;
        std::optional<double> r = finite_real(node.args.front(), values);
        if (!r) return std::nullopt;
        // Divides by ln 10 to turn the exponent of e into decades without computing the
        // exponential.
        return *r / 2.302585092994046;
      }
      // Other functions are not split up, so they have a logarithm only when their ordinary value
      // is finite and not zero.
      return node_log10_abs(node, values);
    default:
      return node_log10_abs(node, values);
  }
}

}  // namespace qz
