// The canonical form: leaves, the total order, sums and products.
#include <algorithm>
#include <map>

#include "sym/expr.h"

namespace qz {

namespace {

// Builds expression nodes and reduces sums and products to one canonical form, so that equal
// results take the same shape. The node builders store what they are given; flattening, collecting
// and sorting happen in expr_sum and expr_product, which gather like parts in ordered maps. Other
// code relies on the resulting shape, above all on a product's numeric coefficient being its first
// factor. expr_product sends each collected base to expr_power, which can call back into
// expr_product and expr_term, so these functions recurse into one another.
std::shared_ptr<ExprData> node(ExprKind k) {
  auto d = std::make_shared<ExprData>();
  d->kind = k;
  return d;
}

Expr leaf(ExprKind k) { return Expr(node(k)); }

Expr make_list(ExprKind k, std::vector<Expr> items) {
  auto d = node(k);
  d->args = std::move(items);
  return Expr(std::move(d));
}

template <class T>
std::strong_ordering three_way(const T& a, const T& b) {
  // GMP's cmp promises only the sign of its result, not -1, 0 or 1, so the sign is tested here.
  int c = cmp(a, b);
  return c < 0 ? std::strong_ordering::less
               : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
}

}  // namespace

const char* expr_func_name(ExprFuncKind k) {
  // The enumerator's value is the index, so the order of this table must follow ExprFuncKind.
  static const char* const names[kExprFuncCount] = {
      "sin", "cos", "tan", "sec", "csc", "cot", "asin", "acos", "atan", "sinh", "cosh", "tanh",
      "exp", "log", "Abs"};
  return names[static_cast<int>(k)];
}

Expr::Expr() : Expr(expr_int(0)) {}

// The fraction must already be in lowest terms: nothing here reduces it, and expr_is_integer and
// GMP's comparisons depend on it.
Expr expr_rational(mpq_class q) {
  auto d = node(ExprKind::Rational);
  d->q = std::move(q);
  return Expr(std::move(d));
}

Expr expr_int(long n) {
  auto d = node(ExprKind::Rational);
  d->q = n;
  return Expr(std::move(d));
}

Expr expr_pi() { return leaf(ExprKind::Pi); }
Expr expr_e() { return leaf(ExprKind::E); }
Expr expr_zoo() { return leaf(ExprKind::Zoo); }
Expr expr_nan() { return leaf(ExprKind::Nan); }

Expr expr_symbol(std::string name) {
  auto d = node(ExprKind::Symbol);
  d->name = std::move(name);
  return Expr(std::move(d));
}

// Nothing is sorted, merged or evaluated here, so the caller must pass arguments that are already
// canonical.
Expr make_expr_node(ExprKind k, std::vector<Expr> args) { return make_list(k, std::move(args)); }

Expr make_func_node(ExprFuncKind f, Expr arg) {
  auto d = node(ExprKind::Func);
  d->func = f;
  d->args.push_back(std::move(arg));
  return Expr(std::move(d));
}

bool expr_is_one(const Expr& x) { return x.is(ExprKind::Rational) && x.rational() == 1; }
bool expr_is_zero(const Expr& x) { return x.is(ExprKind::Rational) && sgn(x.rational()) == 0; }
bool expr_is_integer(const Expr& x) {
  return x.is(ExprKind::Rational) && x.rational().get_den() == 1;
}

// True when no symbol occurs anywhere below x. expr_power asks this before it turns the square
// root of an even power into an Abs.
bool expr_is_constant(const Expr& x) {
  switch (x.kind()) {
    case ExprKind::Symbol: return false;
    case ExprKind::Add:
    case ExprKind::Mul:
    case ExprKind::Pow:
    case ExprKind::Func:
      for (const Expr& a : x.args())
        if (!expr_is_constant(a)) return false;
      return true;
    default: return true;
  }
}

std::strong_ordering expr_cmp(const Expr& a, const Expr& b) {
  // Shared nodes are equal without a walk through their trees.
  if (a.same_node(b)) return std::strong_ordering::equal;
  if (a.kind() != b.kind()) return a.kind() <=> b.kind();
  switch (a.kind()) {
    case ExprKind::Rational: return three_way(a.rational(), b.rational());
    case ExprKind::Symbol: {
      // Byte order as unsigned bytes, then the shorter first.
      int c = a.name().compare(b.name());
      return c <=> 0;
    }
    case ExprKind::Func:
      if (a.func() != b.func()) return a.func() <=> b.func();
      return expr_cmp(a.arg(), b.arg());
    // Arguments compare pairwise and the first difference decides; if one list is a prefix of the
    // other, the shorter comes first.
    case ExprKind::Add:
    case ExprKind::Mul:
    case ExprKind::Pow: {
      const std::vector<Expr>& x = a.args();
      const std::vector<Expr>& y = b.args();
      size_t n = std::min(x.size(), y.size());
      for (size_t i = 0; i < n; ++i) {
        std::strong_ordering c = expr_cmp(x[i], y[i]);
        if (c != 0) return c;
      }
      return x.size() <=> y.size();
    }
    default: return std::strong_ordering::equal;  // Pi, E, Zoo, Nan
  }
}

// Splits x into a number and the rest: 3*x*y gives 3 and x*y, 5 gives 5 and 1, and x gives 1 and
// x. Only the first factor is examined, so a coefficient stored elsewhere would be missed.
std::pair<mpq_class, Expr> expr_as_coeff(const Expr& x) {
  if (x.is(ExprKind::Rational)) return {x.rational(), expr_int(1)};
  if (x.is(ExprKind::Mul) && x.args()[0].is(ExprKind::Rational)) {
    const std::vector<Expr>& f = x.args();
    // A single remaining factor is returned bare, because a Mul of one factor would not compare
    // equal to the factor itself.
    if (f.size() == 2) return {f[0].rational(), f[1]};
    return {f[0].rational(), make_list(ExprKind::Mul, std::vector<Expr>(f.begin() + 1, f.end()))};
  }
  return {mpq_class(1), x};
}

// Puts back together what expr_as_coeff splits. The rest must carry no coefficient of its own,
// since its factors are copied behind c without being merged.
Expr expr_term(const mpq_class& c, Expr rest) {
  if (sgn(c) == 0) return expr_int(0);
  if (expr_is_one(rest)) return expr_rational(c);
  if (c == 1) return rest;
  if (rest.is(ExprKind::Add)) {
    std::vector<Expr> terms;
    for (const Expr& t : rest.args()) terms.push_back(expr_product({expr_rational(c), t}));
    return expr_sum(std::move(terms));
  }
  std::vector<Expr> f{expr_rational(c)};
  if (rest.is(ExprKind::Mul)) {
    f.insert(f.end(), rest.args().begin(), rest.args().end());
  } else {
    f.push_back(std::move(rest));
  }
  return make_list(ExprKind::Mul, std::move(f));
}

Expr expr_sum(std::vector<Expr> terms) {
  std::vector<Expr> flat;
  flat.reserve(terms.size());
  for (Expr& t : terms) {
    if (t.is(ExprKind::Add)) {
      flat.insert(flat.end(), t.args().begin(), t.args().end());
    } else {
      flat.push_back(std::move(t));
    }
  }
  // The whole list is scanned before the zoos are judged, so nan wins wherever it stands. Two zoos
  // also give nan, and one absorbs every other term.
  int zoos = 0;
  for (const Expr& t : flat) {
    if (t.is(ExprKind::Nan)) return expr_nan();
    if (t.is(ExprKind::Zoo)) ++zoos;
  }
  if (zoos >= 2) return expr_nan();
  if (zoos == 1) return expr_zoo();

  mpq_class constant = 0;
  // Maps each term without its coefficient to the total coefficient: 2*x + x is held as x with 3,
  // and x - x as x with 0, which is dropped below.
  std::map<Expr, mpq_class, ExprLess> like;
  for (const Expr& t : flat) {
    if (t.is(ExprKind::Rational)) {
      constant += t.rational();
      continue;
    }
    auto [c, rest] = expr_as_coeff(t);
    auto [it, fresh] = like.try_emplace(std::move(rest), c);
    if (!fresh) it->second += c;
  }
  std::vector<Expr> out;
  if (sgn(constant) != 0) out.push_back(expr_rational(constant));
  for (auto& [rest, c] : like) {
    if (sgn(c) != 0) out.push_back(expr_term(c, rest));
  }
  if (out.empty()) return expr_int(0);
  if (out.size() == 1) return out[0];
  // The map ordered the terms without their coefficients; with them the kind can change, as from
  // the symbol x to the product 2*x, so the order is made anew.
  std::stable_sort(out.begin(), out.end(), ExprLess());
  return make_list(ExprKind::Add, std::move(out));
}

Expr expr_product(std::vector<Expr> factors) {
  std::vector<Expr> flat;
  flat.reserve(factors.size());
  for (Expr& f : factors) {
    if (f.is(ExprKind::Mul)) {
      flat.insert(flat.end(), f.args().begin(), f.args().end());
    } else {
      flat.push_back(std::move(f));
    }
  }
  bool zoo = false, zero = false;
  for (const Expr& f : flat) {
    if (f.is(ExprKind::Nan)) return expr_nan();
    if (f.is(ExprKind::Zoo)) zoo = true;
    if (expr_is_zero(f)) zero = true;
  }
  // Zero times zoo is nan, whichever comes first.
  if (zoo) return zero ? expr_nan() : expr_zoo();
  if (zero) return expr_int(0);

  mpq_class coeff = 1;
  // Maps each base to its exponents, which are then added: x * x**2 gives x with 1 and 2, hence
  // x**3.
  std::map<Expr, std::vector<Expr>, ExprLess> powers;
  for (const Expr& f : flat) {
    if (f.is(ExprKind::Rational)) {
      coeff *= f.rational();
    } else if (f.is(ExprKind::Pow)) {
      powers[f.base()].push_back(f.exponent());
    } else if (f.is(ExprKind::Func) && f.func() == ExprFuncKind::Exp) {
      // exp(u) is filed as E to the u, so exp(x)*exp(y) meets under one base and becomes exp(x +
      // y).
      powers[expr_e()].push_back(f.arg());
    } else {
      powers[f].push_back(expr_int(1));
    }
  }
  std::vector<Expr> out;
  for (auto& [base, exps] : powers) {
    Expr p = expr_power(base, expr_sum(std::move(exps)));
    switch (p.kind()) {
      case ExprKind::Rational: coeff *= p.rational(); break;
      // A power can split into a number and a root: 2**(3/4) * 2**(3/4) is 2**(3/2), which returns
      // as 2*sqrt(2). The 2 joins the coefficient and the root goes to the list, so no product is
      // nested.
      case ExprKind::Mul:
        for (const Expr& g : p.args()) {
          if (g.is(ExprKind::Rational)) {
            coeff *= g.rational();
          } else {
            out.push_back(g);
          }
        }
        break;
      case ExprKind::Zoo: return expr_zoo();
      case ExprKind::Nan: return expr_nan();
      default: out.push_back(std::move(p));
    }
  }
  if (sgn(coeff) == 0) return expr_int(0);
  std::stable_sort(out.begin(), out.end(), ExprLess());
  if (out.empty()) return expr_rational(coeff);
  if (out.size() == 1) {
    if (coeff == 1) return out[0];
    // A number times a lone sum is distributed, as in expr_term: 2*(x + 1) becomes 2*x + 2.
    if (out[0].is(ExprKind::Add)) {
      std::vector<Expr> terms;
      for (const Expr& t : out[0].args()) terms.push_back(expr_product({expr_rational(coeff), t}));
      return expr_sum(std::move(terms));
    }
    return make_list(ExprKind::Mul, {expr_rational(coeff), out[0]});
  }
  if (coeff != 1) out.insert(out.begin(), expr_rational(coeff));
  return make_list(ExprKind::Mul, std::move(out));
}

Expr expr_mul2(Expr a, Expr b) { return expr_product({std::move(a), std::move(b)}); }
Expr expr_neg(Expr x) { return expr_product({expr_int(-1), std::move(x)}); }
Expr expr_div(Expr a, Expr b) {
  // Division by zero follows from the power: 1/0 is zoo, and 0/0 is 0*zoo, hence nan.
  return expr_product({std::move(a), expr_power(std::move(b), expr_int(-1))});
}
Expr expr_sqrt(Expr x) { return expr_power(std::move(x), expr_rational(mpq_class(1, 2))); }

}  // namespace qz
