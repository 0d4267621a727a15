// The text of an expression in sympy's style: sums by descending degree, products as a signed
// fraction, powers with "**", square roots as sqrt().
#include <algorithm>

#include "sym/expr.h"

namespace qz {

namespace {

// Writes an expression tree as text by recursive descent, appending to one string. write_expr
// chooses the writer for each kind, and the writers call it again for their parts, adding
// parentheses where the text would otherwise group differently. Sums are reordered for reading
// without changing the stored expression. A negative term or product puts its minus sign first,
// and write_sum depends on that to print a subtraction.
void write_expr(std::string& out, const Expr& x);

std::string text_of(const Expr& x) {
  std::string s;
  write_expr(s, x);
  return s;
}

// The degree key of a term for the printing order of a sum.
mpq_class degree_key(const Expr& t) {
  switch (t.kind()) {
    case ExprKind::Symbol: return 1;
    case ExprKind::Pow:
      // Only a symbol raised to a rational power counts, so x**(1/2) has degree 1/2 while (x +
      // 1)**2 has 0.
      if (t.base().is(ExprKind::Symbol) && t.exponent().is(ExprKind::Rational)) return t.exponent().rational();
      return 0;
    case ExprKind::Mul: {
      mpq_class k = 0;
      // Degrees add over the factors: 3*x*y**2 gives 0 + 1 + 2 = 3.
      for (const Expr& f : t.args()) k += degree_key(f);
      return k;
    }
    default: return 0;
  }
}

void write_sum(std::string& out, const Expr& x) {
  struct Keyed {
    const Expr* term;
    mpq_class key;
  };
  std::vector<Keyed> terms;
  for (const Expr& t : x.args()) terms.push_back({&t, degree_key(t)});
  std::stable_sort(terms.begin(), terms.end(), [](const Keyed& a, const Keyed& b) {
    if (a.key != b.key) return a.key > b.key;
    // At equal degree a plain number goes last, so 1 and sin(x), both of degree 0, print as sin(x)
    // + 1. Other ties keep their stored order.
    return !a.term->is(ExprKind::Rational) && b.term->is(ExprKind::Rational);
  });
  for (size_t i = 0; i < terms.size(); ++i) {
    std::string t = text_of(*terms[i].term);
    if (i == 0) {
      out += t;
    } else if (!t.empty() && t[0] == '-') {
      // The term's own minus becomes the operator and is cut from its text: x and -2*y give x -
      // 2*y.
      out += " - ";
      out.append(t, 1, std::string::npos);
    } else {
      out += " + ";
      out += t;
    }
  }
}

void write_factor(std::string& out, const Expr& f) {
  if (f.is(ExprKind::Add)) {
    out += '(';
    write_expr(out, f);
    out += ')';
  } else {
    write_expr(out, f);
  }
}

// Writes sign, numerator, then denominator: the coefficient -2/3 with x gives -2*x/3.
void write_product(std::string& out, const Expr& x) {
  auto [coeff, rest] = expr_as_coeff(x);
  std::vector<Expr> factors;
  if (rest.is(ExprKind::Mul)) {
    factors = rest.args();
  } else {
    factors.push_back(rest);
  }
  std::vector<Expr> num, den;
  for (const Expr& f : factors) {
    if (f.is(ExprKind::Pow) && f.exponent().is(ExprKind::Rational) && sgn(f.exponent().rational()) < 0) {
      // The factor moves below the line with its exponent negated, so x**(-2) is written there as
      // x**2. A symbolic exponent such as -y stays in the numerator.
      den.push_back(expr_power(f.base(), expr_rational(-f.exponent().rational())));
    } else {
      num.push_back(f);
    }
  }
  mpz_class p = abs(coeff.get_num());
  const mpz_class& q = coeff.get_den();
  std::vector<std::string> num_texts, den_texts;
  // A numerator of 1 is shown only when nothing else stands above the line, as in 1/x.
  if (!(p == 1 && !num.empty())) num_texts.push_back(p.get_str());
  for (const Expr& f : num) {
    std::string s;
    write_factor(s, f);
    num_texts.push_back(std::move(s));
  }
  if (q != 1) den_texts.push_back(q.get_str());
  for (const Expr& f : den) {
    std::string s;
    write_factor(s, f);
    den_texts.push_back(std::move(s));
  }
  if (sgn(coeff) < 0) out += '-';
  for (size_t i = 0; i < num_texts.size(); ++i) {
    if (i) out += '*';
    out += num_texts[i];
  }
  if (den_texts.empty()) return;
  out += '/';
  if (den_texts.size() == 1) {
    out += den_texts[0];
    return;
  }
  // Without parentheses a/b*c would read as (a/b)*c.
  out += '(';
  for (size_t i = 0; i < den_texts.size(); ++i) {
    if (i) out += '*';
    out += den_texts[i];
  }
  out += ')';
}

bool bare_base(const Expr& b) {
  switch (b.kind()) {
    case ExprKind::Add: case ExprKind::Mul: case ExprKind::Pow: return false;
    // A negative number or a fraction needs parentheses as a base: -2**x would read as -(2**x),
    // and 1/2**x as 1/(2**x).
    case ExprKind::Rational: return b.rational().get_den() == 1 && sgn(b.rational()) >= 0;
    default: return true;
  }
}

void write_power(std::string& out, const Expr& x) {
  const Expr& b = x.base();
  const Expr& e = x.exponent();
  std::string bt = bare_base(b) ? text_of(b) : "(" + text_of(b) + ")";
  if (!e.is(ExprKind::Rational)) {
    out += bt;
    out += "**";
    // Symbols, pi and E follow the operator bare; compound exponents, function calls included, get
    // parentheses.
    switch (e.kind()) {
      case ExprKind::Add: case ExprKind::Mul: case ExprKind::Pow: case ExprKind::Func:
      case ExprKind::Zoo: case ExprKind::Nan:
        out += "(" + text_of(e) + ")";
        break;
      default: out += text_of(e);
    }
    return;
  }
  const mpq_class& r = e.rational();
  if (r == mpq_class(1, 2)) {
    // The root's own parentheses enclose the base, so the plain text is used and not bt.
    out += "sqrt(" + text_of(b) + ")";
  } else if (r == -1) {
    out += "1/" + bt;
  } else if (r == mpq_class(-1, 2)) {
    out += "1/sqrt(" + text_of(b) + ")";
  } else if (r.get_den() == 1 && sgn(r) >= 0) {
    out += bt + "**" + r.get_num().get_str();
  } else {
    // Negative and fractional exponents that remain are enclosed, as in x**(-2) and x**(3/2).
    out += bt + "**(" + text_of(e) + ")";
  }
}

void write_expr(std::string& out, const Expr& x) {
  switch (x.kind()) {
    case ExprKind::Rational: {
      const mpq_class& q = x.rational();
      out += q.get_num().get_str();
      if (q.get_den() != 1) {
        out += '/';
        out += q.get_den().get_str();
      }
      return;
    }
    case ExprKind::Pi: out += "pi"; return;
    case ExprKind::E: out += "E"; return;
    case ExprKind::Symbol: out += x.name(); return;
    case ExprKind::Add: write_sum(out, x); return;
    case ExprKind::Mul: write_product(out, x); return;
    case ExprKind::Pow: write_power(out, x); return;
    case ExprKind::Func:
      out += expr_func_name(x.func());
      out += '(';
      write_expr(out, x.arg());
      out += ')';
      return;
    case ExprKind::Zoo: out += "zoo"; return;
    case ExprKind::Nan: out += "nan"; return;
  }
}

}  // namespace

std::string expr_to_text(const Expr& x) { return text_of(x); }

}  // namespace qz
