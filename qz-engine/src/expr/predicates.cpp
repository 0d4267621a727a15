// Predicates of the equation solver: they reason in decimal logarithms (decades) where values
// leave the range of doubles, and never fail: an evaluation error makes the answer false or absent.
#include "expr/predicates.h"

#include <algorithm>
#include <cmath>

namespace qz {

namespace {

// Turns a natural exponent into decades: exp(a) is 10^(a / kLn10), so an argument of 1000 stands
// for about 434.3 decades, past the largest double.
constexpr double kLn10 = 2.302585092994046;

// The imaginary part must be exactly 0: a tiny rounding residue already makes a value count as not
// real.
bool real_and_finite(const Complex& z) { return z.im == 0 && std::isfinite(z.re); }

std::optional<double> real_value(const ExprNode& node, const SymbolValues& values) {
  Result<Complex, std::string> r = eval_complex(node, values);
  if (r.is_err() || !real_and_finite(r.value())) return std::nullopt;
  return r.value().re;
}

// Like real_value but keeps the bound, and an infinite bound gives nothing, so callers can compare
// err without meeting inf or NaN.
std::optional<Bounded> bounded_real(const ExprNode& node, const SymbolValues& values) {
  BoundedComplex r = eval_bounded(node, values);
  if (r.is_err() || !real_and_finite(r.value().v) || !std::isfinite(r.value().err)) return std::nullopt;
  return r.value();
}

}  // namespace

bool node_contains_log1p(const ExprNode& node) {
  if (node.kind == ExprNode::Kind::Function && node.fn == ExprFn::Log1p) return true;
  return std::any_of(node.args.begin(), node.args.end(),
                     [](const ExprNode& a) { return node_contains_log1p(a); });
}

// A value of 4 passes with a bound of 2 and fails with 2.1; a zero passes only with a zero bound.
bool node_value_reliable(const ExprNode& node, const SymbolValues& values) {
  BoundedComplex r = eval_bounded(node, values);
  if (r.is_err()) return false;
  const Bounded& b = r.value();
  if (!std::isfinite(b.v.re) || !std::isfinite(b.v.im) || !std::isfinite(b.err)) return false;
  double m = std::hypot(b.v.re, b.v.im);
  return b.err <= m / 2 || (m == 0 && b.err == 0);
}

bool node_decade_known(const ExprNode& node, const SymbolValues& values) {
  switch (node.kind) {
    case ExprNode::Kind::Sum:
      if (node_value_reliable(node, values)) return true;
      if (!node_log_evaluable(node, values)) return false;
      // A dominant term settles the sum only if each term's own decade is certain; otherwise the
      // dominance itself would be in doubt.
      return std::all_of(node.args.begin(), node.args.end(),
                         [&](const ExprNode& t) { return node_decade_known(t, values); });
    case ExprNode::Kind::Product:
      return std::all_of(node.args.begin(), node.args.end(),
                         [&](const ExprNode& f) { return node_decade_known(f, values); });
    case ExprNode::Kind::Pow: {
      std::optional<Bounded> e = bounded_real(node.args[1], values);
      if (!e || !node_decade_known(node.args[0], values)) return false;
      double l = node_log_evaluable(node.args[0], values).value_or(0.0);
      double r = e->v.re;
      // The power has r * l decades, so an exponent error shifts them by err * |l|. Half a decade
      // is allowed, or a 1e-9 share once that is larger (beyond 5e8 decades). With l = 3 and r =
      // 200, err 0.1 shifts by 0.3 and passes; err 0.2 shifts by 0.6 and fails.
      return std::max(std::fabs(r * l) * 1e-9, 0.5) >= e->err * std::fabs(l);
    }
    case ExprNode::Kind::Function:
      if (node.fn == ExprFn::Exp) {
        if (node.args.empty()) return false;
        std::optional<Bounded> a = bounded_real(node.args.front(), values);
        if (!a) return false;
        // The same test for exp: an argument of 1000 with a bound of 1 is off by 0.43 decades and
        // passes, with a bound of 2 by 0.87 and fails.
        return std::max(std::fabs(a->v.re / kLn10) * 1e-9, 0.5) >= a->err / kLn10;
      }
      return node_value_reliable(node, values);
    default: return node_value_reliable(node, values);
  }
}

std::optional<double> node_sign(const ExprNode& node, const SymbolValues& values) {
  auto direct = [&]() -> std::optional<double> {
    std::optional<double> v = real_value(node, values);
    // A computed 0 has no sign to report; it may also be the underflow of a tiny value.
    if (!v || *v == 0) return std::nullopt;
    return std::copysign(1.0, *v);
  };
  switch (node.kind) {
    case ExprNode::Kind::Sum: {
      if (std::optional<double> s = direct()) return s;
      std::optional<double> l = node_log_evaluable(node, values);
      if (!l) return std::nullopt;
      for (const ExprNode& t : node.args) {
        std::optional<double> lt = node_log_evaluable(t, values);
        // The comparison is exact because it looks for the term whose own logarithm became the
        // sum's; the others are too small to turn its sign.
        if (lt && *lt == *l) return node_sign(t, values);
      }
      return std::nullopt;
    }
    case ExprNode::Kind::Product: {
      // Multiplying signs instead of values avoids overflow: 1e200 times -1e200 still gives -1.
      // One factor of unknown sign leaves the product unknown.
      double s = 1.0;
      for (const ExprNode& f : node.args) {
        std::optional<double> sf = node_sign(f, values);
        if (!sf) return std::nullopt;
        s *= *sf;
      }
      return s;
    }
    case ExprNode::Kind::Pow: {
      std::optional<double> sb = node_sign(node.args[0], values);
      if (!sb) return std::nullopt;
      if (*sb > 0) return 1.0;
      std::optional<double> n = real_value(node.args[1], values);
      if (!n || std::floor(*n) != *n) return std::nullopt;
      // fmod keeps the sign of n, so only a comparison with 0 works for negative exponents: -3
      // leaves -1 and gives -1, -4 leaves -0 and gives +1.
      return std::fmod(*n, 2.0) == 0 ? 1.0 : -1.0;
    }
    case ExprNode::Kind::Function:
      if (node.fn == ExprFn::Exp) return 1.0;
      return direct();
    default: return direct();
  }
}

std::optional<std::pair<double, double>> eval_terms_at(std::span<const ExprNode> terms,
                                                       const SymbolValues& values,
                                                       const std::string& name, double x) {
  // Works on a copy, so the caller's values stay as they are and an existing value of `name` is
  // replaced for this call only.
  SymbolValues at = values;
  at[name] = x;
  double sum = 0.0, err = 0.0;
  for (const ExprNode& t : terms) {
    BoundedComplex r = eval_bounded(t, at);
    if (r.is_err() || !real_and_finite(r.value().v)) return std::nullopt;
    sum += r.value().v.re;
    // An infinite bound is not refused here, unlike in bounded_real: it makes the returned bound
    // infinite.
    err += r.value().err;
  }
  return std::pair{sum, err};
}

}  // namespace qz
