// Complex evaluation with a first-order bound on the rounding error: leaves carry one unit in the
// last place, sums and products combine their operands' bounds, and functions scale the bound of
// their argument by the size of their derivative.
#include <algorithm>
#include <cmath>
#include <limits>

#include "expr/predicates.h"

namespace qz {

namespace {

// Evaluates an expression tree to a complex value together with an estimate of how far rounding
// may have moved it. eval_bounded walks the tree and hands function nodes to bounded_function,
// which calls back for the argument's bound. Leaves start with an error proportional to their
// size, and each inner node combines its children's bounds and adds its own rounding. An
// evaluation error in a child, such as a symbol without a value, ends the whole walk.
constexpr double kU = 2.220446049250313e-16;          // 2^-52
constexpr double kTwoU = 4.440892098500626e-16;       // 2^-51
constexpr double kTiny = 2.2250738585072014e-308;     // 2^-1022
constexpr double kTwoE = 5.43656365691809;            // 2e
constexpr double kInfiniteError = std::numeric_limits<double>::infinity();

double mag(Complex z) { return std::hypot(z.re, z.im); }

// The smaller of a and b, taking a when b is NaN.
double smaller(double a, double b) { return std::isnan(b) ? a : std::min(a, b); }

BoundedComplex bounded_function(const ExprNode& node, const SymbolValues& values) {
  if (node.args.empty()) return std::string(kNoArgument);
  Bounded a = TRY(eval_bounded(node.args.front(), values));
  // The value comes from the plain evaluator, so function results are the same on both paths; only
  // the error term is worked out here.
  Complex v = TRY(eval_complex(node, values));
  double ea = a.err;
  double ar = a.v.re;
  double s;
  switch (node.fn) {
    // For real arguments the derivatives of these functions are at most 1 in size, so the
    // argument's error passes through unscaled.
    case ExprFn::Sin: case ExprFn::Cos: case ExprFn::Abs: case ExprFn::Tanh: s = ea; break;
    case ExprFn::Tan: s = ea * (mag(v) * mag(v) + 1); break;
    case ExprFn::Asin:
    case ExprFn::Acos: {
      double p = 1 / std::max(std::sqrt(std::fabs(1 - ar * ar)), kTiny);
      // The derivative grows without limit at -1 and 1, where the function moves like a square
      // root instead. At ar = 1 with ea = 2.2e-16 the first estimate is about 1e292 and the second
      // 2.1e-8, which is taken.
      s = smaller(p * ea, std::sqrt(2 * ea));
      break;
    }
    case ExprFn::Atan: s = ea / (ar * ar + 1); break;
    case ExprFn::Exp: s = ea * mag(v); break;
    case ExprFn::Expm1: {
      double e = std::exp(ar);
      s = ea * (std::isnan(e) ? mag(v) + 1 : std::max(mag(v) + 1, e));
      break;
    }
    case ExprFn::Log: s = ea / mag(a.v); break;
    case ExprFn::Log1p: s = ea / std::max(std::fabs(ar + 1), kTiny); break;
    case ExprFn::Sinh: case ExprFn::Cosh: s = ea * std::cosh(ar); break;
    case ExprFn::LambertW:
    case ExprFn::LambertWLower: {
      double p = 1 / std::max(std::fabs((v.re + 1) * std::exp(v.re)), kTiny);
      // The derivative of W is 1 / ((W + 1) e^W), unbounded at the branch point W = -1. There W
      // moves like the square root of 2e times the change in its argument, which caps the
      // estimate.
      s = smaller(p * ea, std::sqrt(kTwoE * ea));
      break;
    }
    default: s = ea;
  }
  // The extra term covers the rounding of the function call itself.
  return Bounded{v, s + mag(v) * kTwoU};
}

}  // namespace

BoundedComplex eval_bounded(const ExprNode& node, const SymbolValues& values) {
  switch (node.kind) {
    case ExprNode::Kind::Number: return Bounded{{node.a, 0.0}, std::fabs(node.a) * kU};
    case ExprNode::Kind::Rational: {
      double v = node.a / node.b;
      return Bounded{{v, 0.0}, std::fabs(v) * kU};
    }
    case ExprNode::Kind::Complex: return Bounded{{node.a, node.b}, std::hypot(node.a, node.b) * kU};
    case ExprNode::Kind::Symbol: {
      auto it = values.find(node.name);
      if (it == values.end()) return "no value for " + node.name;
      return Bounded{{it->second, 0.0}, std::fabs(it->second) * kU};
    }
    case ExprNode::Kind::Sum: {
      Complex s{0.0, 0.0};
      double err = 0.0, size = 0.0;
      for (const ExprNode& t : node.args) {
        Bounded b = TRY(eval_bounded(t, values));
        s.re += b.v.re;
        s.im += b.v.im;
        err += b.err;
        // Adds the sizes of the terms, not the size of the sum, so cancellation stays visible: 1e6
        // and -1e6 add up to 0, yet the bound is about 8.9e-10, half from the leaves and half from
        // this term.
        size += mag(b.v);
      }
      return Bounded{s, err + kU * size};
    }
    case ExprNode::Kind::Product: {
      std::vector<Bounded> fs;
      fs.reserve(node.args.size());
      for (const ExprNode& f : node.args) fs.push_back(TRY(eval_bounded(f, values)));
      Complex p{1.0, 0.0};
      for (const Bounded& f : fs) {
        Complex v = f.v;
        if (p.im == 0 && v.im == 0) {
          p = {p.re * v.re, 0.0};
        } else {
          p = {p.re * v.re - p.im * v.im, v.re * p.im + p.re * v.im};
        }
      }
      double rel = kU, abs_part = 0.0;
      for (size_t i = 0; i < fs.size(); ++i) {
        double m = mag(fs[i].v);
        if (m > 0) {
          // Relative errors of non-zero factors add up. A zero factor has no relative error, so
          // its absolute error is scaled by the sizes of the other factors: an error of 1e-16
          // beside a factor of 5 contributes 5e-16.
          rel += fs[i].err / m;
          continue;
        }
        double others = 1.0;
        for (size_t j = 0; j < fs.size(); ++j)
          if (j != i) others *= mag(fs[j].v);
        abs_part += fs[i].err * others;
      }
      return Bounded{p, abs_part + rel * mag(p)};
    }
    case ExprNode::Kind::Pow: {
      Bounded b = TRY(eval_bounded(node.args[0], values));
      Bounded e = TRY(eval_bounded(node.args[1], values));
      Complex v = cpow(b.v, e.v);
      double mb = mag(b.v);
      // The base may be zero within its own error, and a negative power of zero has no finite
      // bound.
      if (e.v.re < 0 && mb <= b.err) return Bounded{v, kInfiniteError};
      double err = mag(v) * kU;
      if (mb > 0) {
        // First-order change of b^e: the exponent's error is weighted by |ln b|, and the base's
        // relative error by |e|.
        err += mag(v) * (e.err * std::fabs(std::log(mb)) + b.err * mag(e.v) / mb);
      } else if (b.err > 0) {
        // For a zero base the result may be as large as the error raised to the power: an error of
        // 1e-16 under a square root gives 1e-8.
        err += std::pow(b.err, std::max(e.v.re, 0.0));
      }
      return Bounded{v, err};
    }
    case ExprNode::Kind::Function: return bounded_function(node, values);
  }
  return std::string("unknown expression node");
}

}  // namespace qz
