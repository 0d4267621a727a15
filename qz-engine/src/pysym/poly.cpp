// Polynomials over the rationals: reading an expression's coefficients, arithmetic, the methods
// degree, diff, eval and monic, and the sympy function Poly.
#include "pysym/poly.h"

#include <cmath>
#include <limits>

#include "num/nearest_double.h"
#include "py/convert.h"
#include "pysym/sym_value.h"

namespace qz {

namespace {

// Keeps the rule that the last coefficient is nonzero, so [1, 0, 0] becomes [1] and the zero
// polynomial is the empty vector. Degree, poly_monic and poly_equal depend on it.
void strip_zero_terms(std::vector<mpq_class>& c) {
  while (!c.empty() && sgn(c.back()) == 0) c.pop_back();
}

// Product of two coefficient lists by convolution. Both must be non-empty, or the size could wrap
// below zero; expr_coeffs always supplies at least one entry. Trailing zeros are left in place.
std::vector<Expr> coeff_mul(const std::vector<Expr>& a, const std::vector<Expr>& b) {
  std::vector<Expr> r(a.size() + b.size() - 1, expr_int(0));
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j) r[i + j] = expr_sum({r[i + j], expr_mul2(a[i], b[j])});
  return r;
}

std::vector<mpq_class> rational_mul(const std::vector<mpq_class>& a, const std::vector<mpq_class>& b) {
  // An empty list is the zero polynomial, so the product is zero too; returning here also keeps
  // the size computation below from wrapping.
  if (a.empty() || b.empty()) return {};
  std::vector<mpq_class> r(a.size() + b.size() - 1, mpq_class(0));
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j) r[i + j] += a[i] * b[j];
  strip_zero_terms(r);
  return r;
}

bool mentions(const Expr& x, std::string_view gen) {
  std::vector<std::string> names;
  expr_free_symbols(x, names);
  for (const std::string& n : names)
    if (n == gen) return true;
  return false;
}

}  // namespace

PyValue poly_value_new(Poly p) { return PyValue::from_box(Kind::Poly, new PolyBox(std::move(p))); }

// Works by recursion over the expression tree, combining the lists of the parts. For (x + 1)**2
// the base gives [1, 1], and two multiplications starting from [1] give [1, 2, 1].
std::optional<std::vector<Expr>> expr_coeffs(const Expr& x, std::string_view gen) {
  // Anything free of the generator is a constant term, whatever its kind. This must precede the
  // switch: a power such as 2**(1/2) would otherwise be rejected, and the Symbol case relies on
  // the symbol being the generator itself.
  if (!mentions(x, gen)) return std::vector<Expr>{x};
  switch (x.kind()) {
    case ExprKind::Symbol: return std::vector<Expr>{expr_int(0), expr_int(1)};
    case ExprKind::Add: {
      std::vector<Expr> acc{expr_int(0)};
      for (const Expr& t : x.args()) {
        std::optional<std::vector<Expr>> c = expr_coeffs(t, gen);
        if (!c) return std::nullopt;
        // Pad to the longer list before adding, since a later term may have a higher degree than
        // those summed so far.
        if (c->size() > acc.size()) acc.resize(c->size(), expr_int(0));
        for (size_t i = 0; i < c->size(); ++i) acc[i] = expr_sum({acc[i], (*c)[i]});
      }
      return acc;
    }
    case ExprKind::Mul: {
      std::vector<Expr> acc{expr_int(1)};
      for (const Expr& f : x.args()) {
        std::optional<std::vector<Expr>> c = expr_coeffs(f, gen);
        if (!c) return std::nullopt;
        acc = coeff_mul(acc, *c);
      }
      return acc;
    }
    case ExprKind::Pow: {
      const Expr& e = x.exponent();
      // Negative, fractional and symbolic exponents are not polynomial. Those above 512 are
      // refused as well, which bounds the expansion loop below.
      if (!expr_is_integer(e) || sgn(e.rational()) < 0 || e.rational() > 512) return std::nullopt;
      std::optional<std::vector<Expr>> base = expr_coeffs(x.base(), gen);
      if (!base) return std::nullopt;
      std::vector<Expr> acc{expr_int(1)};
      for (unsigned long i = 0, n = e.rational().get_num().get_ui(); i < n; ++i) acc = coeff_mul(acc, *base);
      return acc;
    }
    default: return std::nullopt;
  }
}

// The two failures stay distinct because sympy_poly reports one as an error and keeps the symbolic
// coefficients for the other.
Result<Poly, PolyFailure> poly_from_expr(const Expr& x, std::string_view gen) {
  std::optional<std::vector<Expr>> c = expr_coeffs(x, gen);
  if (!c) return PolyFailure::NotPolynomial;
  std::vector<mpq_class> q;
  for (const Expr& e : *c) {
    if (!e.is(ExprKind::Rational)) return PolyFailure::CoefficientNotRational;
    q.push_back(e.rational());
  }
  return poly_from_coeffs(std::string(gen), std::move(q));
}

Poly poly_from_coeffs(std::string gen, std::vector<mpq_class> coeffs) {
  strip_zero_terms(coeffs);
  return Poly{std::move(coeffs), std::move(gen), std::nullopt};
}

// Both kinds of failure collapse to an empty result, which expr_binop takes as the signal to
// compute with expressions instead.
std::optional<Poly> coerce_to_poly(std::string_view gen, const PyValue& v) {
  if (v.is(Kind::Poly)) return poly_of(v);
  std::optional<PyValue> e = py_number_to_expr(v);
  if (!e) return std::nullopt;
  Result<Poly, PolyFailure> p = poly_from_expr(expr_of(*e), gen);
  if (p.is_err()) return std::nullopt;
  return std::move(p).value();
}

// The result is sized to the longer operand, so either may be shorter. Leading terms can cancel:
// [0, 1] plus [1, -1] gives [1, 0], which poly_from_coeffs trims to [1].
Poly poly_add(const Poly& a, const std::vector<mpq_class>& b) {
  std::vector<mpq_class> r(std::max(a.coeffs.size(), b.size()), mpq_class(0));
  for (size_t i = 0; i < a.coeffs.size(); ++i) r[i] += a.coeffs[i];
  for (size_t i = 0; i < b.size(); ++i) r[i] += b[i];
  return poly_from_coeffs(a.gen, std::move(r));
}

Poly poly_neg(const Poly& a) {
  std::vector<mpq_class> r = a.coeffs;
  for (mpq_class& c : r) c = -c;
  return poly_from_coeffs(a.gen, std::move(r));
}

Poly poly_mul(const Poly& a, const std::vector<mpq_class>& b) {
  return poly_from_coeffs(a.gen, rational_mul(a.coeffs, b));
}

Poly poly_pow(const Poly& a, uint32_t n) {
  // Starting from 1 makes any polynomial to the power 0 equal to 1, the zero polynomial included.
  std::vector<mpq_class> r{mpq_class(1)};
  for (uint32_t i = 0; i < n; ++i) r = rational_mul(r, a.coeffs);
  return poly_from_coeffs(a.gen, std::move(r));
}

Poly poly_monic(const Poly& a) {
  if (a.coeffs.empty()) return a;
  // The last coefficient is nonzero by the trimming rule, so the division is defined once the
  // empty case has returned. For [4, 2] the factor is 1/2 and the result [2, 1].
  mpq_class inv = 1 / a.coeffs.back();
  std::vector<mpq_class> r = a.coeffs;
  for (mpq_class& c : r) c *= inv;
  return poly_from_coeffs(a.gen, std::move(r));
}

Poly poly_diff(const Poly& a) {
  std::vector<mpq_class> r;
  // Writing the bound as i + 1 < size avoids subtracting from an unsigned zero when the polynomial
  // is empty. For [5, 3, 2] the result is [3, 4]; a constant gives the empty list.
  for (size_t i = 0; i + 1 < a.coeffs.size(); ++i) r.push_back(mpq_class(static_cast<long>(i + 1)) * a.coeffs[i + 1]);
  return poly_from_coeffs(a.gen, std::move(r));
}

mpq_class poly_eval_exact(const std::vector<mpq_class>& coeffs, const mpq_class& x) {
  mpq_class acc = 0;
  // Horner's scheme from the highest coefficient down: [1, 2, 3] at 2 goes 3, 8, 17. The decrement
  // inside the test lets the unsigned index reach 0 and stop.
  for (size_t i = coeffs.size(); i-- > 0;) acc = acc * x + coeffs[i];
  return acc;
}

Expr poly_as_expr(const Poly& p) {
  std::vector<Expr> terms;
  for (size_t i = 0; i < p.coeffs.size(); ++i) {
    if (sgn(p.coeffs[i]) == 0) continue;
    terms.push_back(expr_product({expr_rational(p.coeffs[i]),
                                  expr_power(expr_symbol(p.gen), expr_int(static_cast<long>(i)))}));
  }
  return expr_sum(std::move(terms));
}

bool poly_equal(const Poly& a, const Poly& b) {
  // Comparing the vectors directly is enough because trimmed lists have one form per polynomial.
  if (a.gen != b.gen || a.coeffs != b.coeffs) return false;
  if (a.symbolic.has_value() != b.symbolic.has_value()) return false;
  if (!a.symbolic) return true;
  if (a.symbolic->size() != b.symbolic->size()) return false;
  for (size_t i = 0; i < a.symbolic->size(); ++i)
    if (!expr_equal((*a.symbolic)[i], (*b.symbolic)[i])) return false;
  return true;
}

PyError eval_needs_point() { return PyError::type("eval() needs a point"); }

PyResult poly_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args) {
  const Poly& p = poly_of(recv);
  // Here coeffs is empty, so the rational code below would mistake the value for the zero
  // polynomial. Only the degree can be read from the symbolic list.
  if (p.symbolic) {
    if (name == "degree") return PyValue::from_int(static_cast<int64_t>(p.symbolic->size()) - 1);
    return PyError::unsupported("method ." + std::string(name) +
                                " of a polynomial with irrational coefficients");
  }
  if (name == "degree") {
    // The zero polynomial has degree minus infinity, which only a float can hold, so this method
    // returns an int or a float.
    if (p.coeffs.empty()) return PyValue::from_float(-std::numeric_limits<double>::infinity());
    return PyValue::from_int(static_cast<int64_t>(p.coeffs.size()) - 1);
  }
  if (name == "diff") return poly_value_new(poly_diff(p));
  if (name == "monic") return poly_value_new(poly_monic(p));
  if (name == "eval") {
    if (args.empty()) return eval_needs_point();
    const PyValue& x = args[0];
    // Exact points are tried first so that the answer stays an exact rational expression; the
    // float path is the fallback.
    std::optional<mpq_class> exact = py_to_rational(x);
    if (!exact && x.is(Kind::Expr) && expr_of(x).is(ExprKind::Rational)) exact = expr_of(x).rational();
    if (exact) return expr_value_new(expr_rational(poly_eval_exact(p.coeffs, *exact)));
    double xd = TRY(py_float(x));
    double acc = 0.0;
    // The same Horner loop in doubles, with each coefficient rounded as it is used, so the result
    // is approximate even when the coefficients are exact.
    for (size_t i = p.coeffs.size(); i-- > 0;) acc = acc * xd + mpq_nearest_double(p.coeffs[i]);
    return PyValue::from_float(acc);
  }
  return PyError::unsupported("polynomial method ." + std::string(name));
}

PyResult sympy_poly(std::span<const PyValue> args) {
  if (args.empty()) return PyError::type("sympy.Poly() missing an argument");
  if (args.size() < 2) return PyError::unsupported("Poly without a generator");
  std::string gen = TRY(value_symbol_name(args[1]));
  if (args[0].is(Kind::Poly)) return poly_value_new(poly_from_coeffs(gen, poly_of(args[0]).coeffs));
  Expr x = TRY(value_to_expr(args[0]));
  Result<Poly, PolyFailure> p = poly_from_expr(x, gen);
  if (p.is_ok()) return poly_value_new(std::move(p).value());
  if (p.error() == PolyFailure::NotPolynomial) return PyError::other("PolynomialError");
  // The remaining failure is CoefficientNotRational, which poly_from_expr returns only after
  // expr_coeffs has succeeded, so the same call yields a list here. It is trimmed by hand because
  // poly_from_coeffs takes rationals only.
  std::vector<Expr> c = *expr_coeffs(x, gen);
  while (!c.empty() && expr_is_zero(c.back())) c.pop_back();
  return poly_value_new(Poly{{}, gen, std::move(c)});
}

}  // namespace qz
