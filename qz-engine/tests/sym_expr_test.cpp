// The canonical form, exact function values, printing, evaluation and derivatives of Expr.
#include <gtest/gtest.h>

#include <cmath>

#include "sym/expr.h"

namespace qz {
namespace sym_expr_test {
namespace {

// Builds expressions through short wrappers over the expr_ constructors and compares what comes
// out with expected text, node kinds or numbers. Simplification happens while an expression is
// being built, so a table's entries are already canonical when its loop prints them with T.
// Results too large to print usefully are checked by node kind, bit size or exact rational value.
// The later tests put the same wrappers through function application, printing, numeric
// evaluation, derivatives with respect to x and the collection of free symbols.
Expr X() { return expr_symbol("x"); }
Expr Y() { return expr_symbol("y"); }
Expr Z() { return expr_symbol("z"); }
Expr I(long n) { return expr_int(n); }
// mpq_class does not reduce the pair it is given, so pass lowest terms with a positive
// denominator, as the cases here do.
Expr Q(long n, long d) { return expr_rational(mpq_class(n, d)); }
Expr add(Expr a, Expr b) { return expr_sum({std::move(a), std::move(b)}); }
// A difference is stored as a sum with a negated term. This matters for term order: sub(1, x)
// holds 1 and -x and prints as -x + 1.
Expr sub(Expr a, Expr b) { return expr_sum({std::move(a), expr_neg(std::move(b))}); }
// A number times a sum is multiplied out, so 2 and x + 1 give 2*x + 2. With x as a third factor,
// expr_product keeps the sum whole: 2*x*(x + 1).
Expr mul(Expr a, Expr b) { return expr_mul2(std::move(a), std::move(b)); }
Expr pw(Expr a, Expr b) { return expr_power(std::move(a), std::move(b)); }
// Applying a function may return something other than a function node: sin of pi/6 comes back as
// the number 1/2.
Expr fn(ExprFuncKind k, Expr a) { return expr_apply(k, std::move(a)); }
Expr pi() { return expr_pi(); }
using F = ExprFuncKind;

// Comparing texts also tells apart equal values held in different forms, such as sqrt(2)/2 and
// 1/sqrt(2).
std::string T(const Expr& e) { return expr_to_text(e); }

TEST(SymCanonical, SumsProductsPowers) {
  struct Case { Expr e; const char* text; };
  // Symbols count as real here, so the square root of x**2 is Abs(x). A zeroth power is 1 even for
  // 0 and zoo, but nan stays nan. A fractional power of a whole number takes out what it can:
  // 8**(2/3) is (2**3)**(2/3) = 4, and 12**(1/2) is 2*sqrt(3). A power of a power merges when the
  // outer exponent is whole, so sqrt(x) squared is x, while sqrt(x**3) keeps its inner power.
  const Case cases[] = {
      {add(X(), X()), "2*x"},
      {sub(X(), X()), "0"},
      {add(mul(I(2), X()), mul(I(3), X())), "5*x"},
      {add(Q(1, 2), Q(1, 3)), "5/6"},
      {expr_sum({}), "0"},
      {expr_product({}), "1"},
      {mul(X(), X()), "x**2"},
      {mul(X(), pw(X(), I(-1))), "1"},
      {mul(expr_sqrt(I(2)), expr_sqrt(I(2))), "2"},
      {mul(expr_sqrt(I(2)), expr_sqrt(I(3))), "sqrt(2)*sqrt(3)"},
      {expr_product({I(2), X(), add(X(), I(1))}), "2*x*(x + 1)"},
      {mul(fn(F::Exp, X()), fn(F::Exp, Y())), "exp(x + y)"},
      {mul(expr_e(), fn(F::Exp, X())), "exp(x + 1)"},
      {mul(expr_e(), expr_e()), "exp(2)"},
      {pw(I(0), I(0)), "1"},
      {pw(expr_zoo(), I(0)), "1"},
      {pw(X(), I(0)), "1"},
      {pw(expr_nan(), I(0)), "nan"},
      {pw(I(1), X()), "1"},
      {pw(I(0), I(-1)), "zoo"},
      {pw(I(0), Q(1, 2)), "0"},
      {pw(expr_zoo(), I(2)), "zoo"},
      {pw(expr_zoo(), I(-1)), "0"},
      {pw(expr_zoo(), X()), "nan"},
      {add(expr_zoo(), I(1)), "zoo"},
      {add(expr_zoo(), expr_zoo()), "nan"},
      {add(expr_nan(), I(1)), "nan"},
      {mul(I(0), expr_zoo()), "nan"},
      {mul(X(), expr_zoo()), "zoo"},
      {mul(expr_zoo(), expr_zoo()), "zoo"},
      {expr_div(X(), I(0)), "zoo"},
      {expr_div(I(0), I(0)), "nan"},
      {mul(pw(X(), Q(1, 2)), pw(X(), Q(1, 2))), "x"},
      {mul(pw(X(), Q(1, 2)), X()), "x**(3/2)"},
      {expr_product({fn(F::Abs, X()), fn(F::Abs, X()), X()}), "x*x**2"},
      {pw(pw(X(), I(3)), Q(1, 2)), "sqrt(x**3)"},
      {pw(pw(X(), Q(1, 2)), I(2)), "x"},
      {pw(mul(X(), Y()), I(2)), "x**2*y**2"},
      {pw(mul(X(), Y()), Q(1, 2)), "sqrt(x*y)"},
      {pw(fn(F::Exp, X()), I(2)), "exp(2*x)"},
      {pw(fn(F::Abs, X()), I(2)), "x**2"},
      {pw(fn(F::Abs, X()), I(-2)), "x**(-2)"},
      {pw(fn(F::Abs, X()), I(3)), "Abs(x)**3"},
      {expr_sqrt(pw(X(), I(2))), "Abs(x)"},
      {expr_sqrt(pw(X(), I(4))), "x**2"},
      {pw(I(4), Q(1, 2)), "2"},
      {pw(I(8), Q(2, 3)), "4"},
      {pw(I(2), Q(3, 2)), "2*sqrt(2)"},
      {pw(I(12), Q(1, 2)), "2*sqrt(3)"},
      {pw(I(2), Q(-1, 2)), "sqrt(2)/2"},
      {pw(Q(1, 2), Q(1, 2)), "1/sqrt(2)"},
      {pw(Q(3, 2), Q(1, 2)), "sqrt(3)/sqrt(2)"},
      {pw(I(-8), Q(1, 3)), "(-8)**(1/3)"},
      {mul(I(2), add(X(), I(1))), "2*x + 2"},
      {expr_neg(add(X(), Y())), "-x - y"},
      {pw(add(X(), I(1)), I(2)), "(x + 1)**2"},
      {pw(X(), I(-1)), "1/x"},
  };
  for (const Case& c : cases) EXPECT_EQ(T(c.e), c.text);
}

TEST(SymCanonical, OrderOfTermsAndFactors) {
  Expr s = add(X(), mul(I(2), Y()));
  // The order checks index args(), so the node has to be a sum before its first argument means
  // anything.
  ASSERT_TRUE(s.is(ExprKind::Add));
  EXPECT_EQ(T(s.args()[0]), "x");
  Expr r = add(mul(I(2), X()), Y());
  EXPECT_EQ(T(r.args()[0]), "y");  // a Symbol sorts before a Mul
  Expr k = add(X(), I(3));
  EXPECT_EQ(T(k.args()[0]), "3");  // the constant leads
  // 2 < pi < E < x < y < x + 1 < 2*x < x**2 < sin(x) < zoo < nan
  std::vector<Expr> chain = {I(2), pi(), expr_e(), X(), Y(), add(X(), I(1)), mul(I(2), X()),
                             pw(X(), I(2)), fn(F::Sin, X()), expr_zoo(), expr_nan()};
  // Only neighbours are compared, ten pairs for eleven expressions. A failure prints the index of
  // the left one.
  for (size_t i = 0; i + 1 < chain.size(); ++i) EXPECT_TRUE(expr_cmp(chain[i], chain[i + 1]) < 0) << i;
}

TEST(SymCanonical, PowersOutsideTheExactLimits) {
  mpz_class big;
  mpz_ui_pow_ui(big.get_mpz_t(), 2, 70);
  // The exponent 2**70 does not fit in 64 bits, so the power has to be left as a node before any
  // narrowing of the exponent.
  EXPECT_TRUE(pw(I(2), expr_rational(mpq_class(big))).is(ExprKind::Pow));
  mpz_ui_pow_ui(big.get_mpz_t(), 2, 33);
  // Here it is the root index, 2**33, that does not fit in 32 bits.
  EXPECT_TRUE(pw(I(2), expr_rational(mpq_class(mpz_class(1), big))).is(ExprKind::Pow));
  // 2 * 100003**2 is 20001200018. Its square factor stays inside the root because the prime 100003
  // lies past the trial divisors, while 99991 in the next check is still found and comes out.
  EXPECT_EQ(T(expr_sqrt(expr_rational(mpq_class(mpz_class(2) * 100003 * 100003)))), "sqrt(20001200018)");
  EXPECT_EQ(T(expr_sqrt(expr_rational(mpq_class(mpz_class(2) * 99991 * 99991)))), "99991*sqrt(2)");
  // Beyond the runtime's integer limit an exact power stays unevaluated instead of exhausting
  // memory: ((((2**64)**64)**64)**64)**64 and one more level.
  Expr p = I(2);
  // Each turn multiplies the exponent by 64 = 2**6, so a full evaluation would reach 2**(2**36)
  // after six turns.
  for (int i = 0; i < 6; ++i) p = pw(p, I(64));
  EXPECT_TRUE(p.is(ExprKind::Pow));
  // 3**4194304 would need about 6.6 million bits. The next check reaches the same number from 1/3
  // with a negative exponent, so the size test has to look at the denominator as well.
  EXPECT_TRUE(pw(I(3), I(4194304)).is(ExprKind::Pow));
  EXPECT_TRUE(pw(Q(1, 3), I(-4194304)).is(ExprKind::Pow));
  Expr ok = pw(I(2), I(4194303));
  ASSERT_TRUE(ok.is(ExprKind::Rational));
  // 2**k has k + 1 bits, so 2**4194303 has 4194304, and it is still evaluated exactly. In base 2
  // mpz_sizeinbase gives the exact count.
  EXPECT_EQ(mpz_sizeinbase(ok.rational().get_num_mpz_t(), 2), 4194304u);
  // A huge root index never builds i**q in the trial division.
  mpz_ui_pow_ui(big.get_mpz_t(), 2, 31);
  // The index 2**31 fits in 32 bits, unlike 2**33 above, so this case reaches the search for whole
  // powers. Neither 2 nor 3 divides 12 that often, and the root stays.
  EXPECT_TRUE(pw(I(12), expr_rational(mpq_class(mpz_class(1), big))).is(ExprKind::Pow));
}

// Roots of rationals: every whole q-th power below the trial limit comes out, whatever its
// multiplicity, and the base size bound leaves larger bases unevaluated.
TEST(SymCanonical, RootsTakeOutWholePowers) {
  // Returns base**e as a big integer, since the powers below go far beyond what a long holds.
  auto big = [](unsigned long base, unsigned long e) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), base, e);
    return z;
  };
  // (2**10 * 3**7)**(1/3) = 2**3 * 3**2 * (2 * 3)**(1/3).
  EXPECT_EQ(T(pw(expr_rational(mpq_class(big(2, 10) * big(3, 7))), Q(1, 3))), "72*6**(1/3)");
  // A prime taken out far more than once, beside a prime near the trial limit.
  Expr r = pw(expr_rational(mpq_class(big(2, 60000) * big(99991, 7))), Q(1, 3));
  // The base has a little over 60100 bits, below the base size bound tested further down, so the
  // root is worked out and splits into a rational factor and a remaining root.
  ASSERT_TRUE(r.is(ExprKind::Mul));
  // The exponents are divided by 3: 60000 gives 20000 with nothing left, and 7 gives 2 with 1
  // left. The leftover 99991 is the root checked next.
  EXPECT_EQ(r.args()[0].rational(), mpq_class(big(2, 20000) * big(99991, 2)));
  EXPECT_EQ(T(r.args()[1]), "99991**(1/3)");
  // The denominator is split the same way: (5**4 / 2**9)**(1/2) = 25/16 * 2**(-1/2).
  EXPECT_EQ(T(pw(Q(625, 512), Q(1, 2))), "25/(16*sqrt(2))");
  // A composite divisor adds nothing once its primes are out: (6**5)**(1/5) is 6.
  EXPECT_EQ(T(pw(I(7776), Q(1, 5))), "6");
  // The base bound: 2**65535 has 65536 bits and its fifth root is exact; 2**65536 stays a power,
  // and so do the nested tower of the fuzz target and its siblings.
  Expr at = pw(expr_rational(mpq_class(big(2, 65535))), Q(1, 5));
  ASSERT_TRUE(at.is(ExprKind::Rational));
  // 65535 / 5 = 13107 with no remainder, so no root is left beside the rational.
  EXPECT_EQ(at.rational(), mpq_class(big(2, 13107)));
  EXPECT_TRUE(pw(expr_rational(mpq_class(big(2, 65536))), Q(1, 5)).is(ExprKind::Pow));
  // 3**41400 has about 65618 bits, just over the bound, and here it is the denominator, so both
  // parts of the fraction count towards the size.
  EXPECT_TRUE(pw(expr_rational(mpq_class(mpz_class(1), big(3, 41400))), Q(-1, 2)).is(ExprKind::Pow));
  EXPECT_TRUE(pw(expr_rational(mpq_class(big(2, 524288))), Q(32, 5)).is(ExprKind::Pow));
}

TEST(SymApply, ExactValuesAndSymmetry) {
  Expr p2 = expr_div(pi(), I(2)), p3 = expr_div(pi(), I(3)), p4 = expr_div(pi(), I(4));
  Expr p6 = expr_div(pi(), I(6));
  struct Case { Expr e; const char* text; };
  // Angles are reduced by the period first: 13*pi/6 is pi/6 past a full turn, so its sine is 1/2.
  // Angles without an entry, such as pi/5 and pi/12, keep the function. A minus sign moves out of
  // odd functions and vanishes in even ones, but acos is neither, so acos(-1/2) stays as it is.
  // Poles give zoo, and sin or exp of zoo gives nan.
  const Case cases[] = {
      {fn(F::Sin, I(0)), "0"}, {fn(F::Cos, I(0)), "1"}, {fn(F::Tan, I(0)), "0"},
      {fn(F::Sec, I(0)), "1"}, {fn(F::Csc, I(0)), "zoo"}, {fn(F::Cot, I(0)), "zoo"},
      {fn(F::Sin, pi()), "0"}, {fn(F::Cos, pi()), "-1"}, {fn(F::Sin, p2), "1"},
      {fn(F::Cos, p2), "0"}, {fn(F::Tan, p2), "zoo"}, {fn(F::Sin, p6), "1/2"},
      {fn(F::Cos, p3), "1/2"}, {fn(F::Sin, p4), "sqrt(2)/2"}, {fn(F::Tan, p4), "1"},
      {fn(F::Tan, p3), "sqrt(3)"}, {fn(F::Tan, p6), "sqrt(3)/3"},
      {fn(F::Sin, mul(Q(7, 6), pi())), "-1/2"}, {fn(F::Sin, expr_neg(p2)), "-1"},
      {fn(F::Sin, mul(Q(13, 6), pi())), "1/2"},
      {fn(F::Sin, expr_div(pi(), I(5))), "sin(pi/5)"},
      {fn(F::Cos, expr_div(pi(), I(12))), "cos(pi/12)"},
      {fn(F::Sin, expr_product({I(2), pi(), X()})), "sin(2*pi*x)"},
      {fn(F::Sin, expr_neg(expr_div(pi(), I(7)))), "-sin(pi/7)"},
      {fn(F::Cos, expr_neg(X())), "cos(x)"},
      {fn(F::Atan, I(1)), "pi/4"}, {fn(F::Atan, I(-1)), "-pi/4"}, {fn(F::Asin, I(-1)), "-pi/2"},
      {fn(F::Acos, I(-1)), "pi"}, {fn(F::Acos, I(0)), "pi/2"}, {fn(F::Acos, I(1)), "0"},
      {fn(F::Asin, Q(-1, 2)), "-asin(1/2)"}, {fn(F::Acos, Q(-1, 2)), "acos(-1/2)"},
      {fn(F::Sinh, I(-2)), "-sinh(2)"},
      {fn(F::Exp, I(0)), "1"}, {fn(F::Exp, I(1)), "E"}, {fn(F::Exp, fn(F::Log, X())), "x"},
      {fn(F::Exp, I(2)), "exp(2)"}, {fn(F::Exp, expr_neg(X())), "exp(-x)"},
      {fn(F::Log, I(1)), "0"}, {fn(F::Log, I(0)), "zoo"}, {fn(F::Log, expr_e()), "1"},
      {fn(F::Log, fn(F::Exp, X())), "x"}, {fn(F::Log, I(-1)), "log(-1)"}, {fn(F::Log, I(2)), "log(2)"},
      {fn(F::Abs, Q(-3, 4)), "3/4"}, {fn(F::Abs, expr_neg(X())), "Abs(x)"},
      {fn(F::Abs, fn(F::Abs, X())), "Abs(x)"}, {fn(F::Abs, pw(X(), I(2))), "x**2"},
      {fn(F::Abs, pw(X(), I(-2))), "x**(-2)"}, {fn(F::Abs, pw(X(), I(3))), "Abs(x**3)"},
      {fn(F::Abs, pi()), "Abs(pi)"},
      {fn(F::Sinh, expr_neg(X())), "-sinh(x)"}, {fn(F::Cosh, expr_neg(X())), "cosh(x)"},
      {fn(F::Tanh, I(0)), "0"}, {fn(F::Cosh, I(0)), "1"},
      {fn(F::Sin, expr_nan()), "nan"}, {fn(F::Exp, expr_zoo()), "nan"},
      {fn(F::Sin, expr_zoo()), "nan"}, {fn(F::Log, expr_zoo()), "zoo"}, {fn(F::Abs, expr_zoo()), "zoo"},
  };
  for (const Case& c : cases) EXPECT_EQ(T(c.e), c.text);
}

TEST(SymApply, NegationIsChosenOnceAndNeverFlipsBack) {
  // y - x leads with y (a Symbol sorts before a product): it does not look negative.
  EXPECT_EQ(T(fn(F::Sin, sub(Y(), X()))), "sin(y - x)");
  // Here the leading term is negative and so is the other one, so the sign moves out: sin(-x - y)
  // becomes -sin(x + y).
  EXPECT_EQ(T(fn(F::Sin, sub(expr_neg(X()), Y()))), "-sin(x + y)");
  // -3x + 2y and 3x - 2y (that is -2y + 3x) both look negative: only the one that sorts later
  // is rewritten, into the other, and applying the function again does not flip it back.
  Expr a = add(mul(I(-3), X()), mul(I(2), Y()));
  // This is the exact negative of a, so the cosines of both must end in one form, and the sines in
  // forms that differ only by the sign in front.
  Expr n = add(mul(I(3), X()), mul(I(-2), Y()));
  EXPECT_EQ(T(fn(F::Cos, a)), "cos(-3*x + 2*y)");
  EXPECT_EQ(T(fn(F::Cos, n)), "cos(-3*x + 2*y)");
  EXPECT_EQ(T(fn(F::Sin, n)), "-sin(-3*x + 2*y)");
  EXPECT_EQ(T(fn(F::Sin, a)), "sin(-3*x + 2*y)");
  // An empty result means that a is already the chosen form. If both a and its negative were
  // rewritten, each application would turn one back into the other.
  EXPECT_FALSE(expr_negated_if_negative(a).has_value());
}

TEST(SymPrint, Texts) {
  struct Case { Expr e; const char* text; };
  // The printed order of terms is not the stored one: a sum stores its constant first but prints
  // it last, as in x - 1. The make_expr_node case builds 2**(-1/2) without simplifying, because
  // expr_power would return sqrt(2)/2 and the 1/sqrt(2) text would not be reached.
  const Case cases[] = {
      {I(0), "0"}, {I(-7), "-7"}, {Q(5, 6), "5/6"}, {Q(-3, 4), "-3/4"},
      {sub(X(), I(1)), "x - 1"}, {sub(X(), Y()), "x - y"}, {sub(I(1), X()), "-x + 1"},
      {sub(expr_neg(X()), I(1)), "-x - 1"},
      {expr_sum({mul(X(), Y()), pw(X(), I(3)), I(1)}), "x**3 + x*y + 1"},
      {add(expr_sqrt(X()), pw(X(), I(-1))), "sqrt(x) + 1/x"},
      {add(fn(F::Sin, X()), I(2)), "sin(x) + 2"},
      {add(pi(), I(1)), "pi + 1"}, {add(X(), fn(F::Sin, X())), "x + sin(x)"},
      {make_expr_node(ExprKind::Pow, {I(2), Q(-1, 2)}), "1/sqrt(2)"},
      {expr_neg(X()), "-x"}, {mul(I(2), X()), "2*x"}, {expr_div(X(), I(2)), "x/2"},
      {mul(Q(-3, 4), X()), "-3*x/4"}, {expr_div(mul(I(2), X()), mul(I(3), Y())), "2*x/(3*y)"},
      {expr_div(X(), mul(Y(), Z())), "x/(y*z)"}, {expr_div(I(1), mul(X(), Y())), "1/(x*y)"},
      {expr_div(I(-1), X()), "-1/x"}, {expr_div(I(-1), add(X(), I(1))), "-1/(x + 1)"},
      {pw(X(), Y()), "x**y"}, {pw(X(), pi()), "x**pi"}, {pw(X(), add(Y(), I(1))), "x**(y + 1)"},
      {pw(X(), mul(I(2), Y())), "x**(2*y)"}, {pw(X(), fn(F::Sin, Y())), "x**(sin(y))"},
      {expr_sqrt(add(X(), I(1))), "sqrt(x + 1)"}, {pw(add(X(), I(1)), I(-1)), "1/(x + 1)"},
      {pw(X(), Q(-1, 2)), "1/sqrt(x)"}, {pw(fn(F::Sin, X()), I(2)), "sin(x)**2"},
      {pw(X(), Q(1, 3)), "x**(1/3)"}, {pw(X(), Q(-3, 2)), "x**(-3/2)"},
      {pw(pw(X(), I(2)), Q(1, 3)), "(x**2)**(1/3)"},
      {fn(F::Tan, expr_div(pi(), I(6))), "sqrt(3)/3"}, {fn(F::Exp, I(2)), "exp(2)"},
      {expr_zoo(), "zoo"}, {expr_nan(), "nan"},
  };
  for (const Case& c : cases) EXPECT_EQ(T(c.e), c.text);
  mpz_class big;
  // 10**5000 is a 1 followed by 5000 zeros, which makes 5001 characters.
  mpz_ui_pow_ui(big.get_mpz_t(), 10, 5000);
  EXPECT_EQ(T(expr_rational(mpq_class(big))).size(), 5001u);  // no digit limit
}

TEST(SymEval, Values) {
  auto with = [](std::initializer_list<std::pair<const char*, double>> vs) {
    // The names are copied into strings held by the lookup itself, because the initializer list
    // ends with the call that made it.
    std::vector<std::pair<std::string, double>> m(vs.begin(), vs.end());
    return SymbolLookup([m](const std::string& n) -> std::optional<double> {
      for (auto& [k, v] : m)
        if (k == n) return v;
      // A name without a value yields nothing, and that makes the whole evaluation empty, as the
      // two last checks show.
      return std::nullopt;
    });
  };
  // The comparisons are exact, without a tolerance, so a change in how the result is rounded shows
  // up here.
  EXPECT_EQ(expr_eval_f64(add(pi(), I(1))), 4.141592653589793);
  EXPECT_EQ(expr_eval_f64(expr_sqrt(I(2))), std::sqrt(2.0));
  EXPECT_EQ(expr_eval_f64(Q(1, 3)), 1.0 / 3.0);
  EXPECT_EQ(expr_eval_f64(pw(X(), I(-1)), with({{"x", 0}})), std::nullopt);
  EXPECT_EQ(expr_eval_f64(pw(X(), Q(1, 2)), with({{"x", -4}})), std::nullopt);
  // The real cube root -2 is not used: a negative base with a fractional exponent has no value, as
  // with the square root of -4 above.
  EXPECT_EQ(expr_eval_f64(pw(I(-8), Q(1, 3))), std::nullopt);
  EXPECT_EQ(expr_eval_f64(pw(X(), I(3)), with({{"x", -2}})), -8.0);
  // Overflow depends on the operation: 10**400 exceeds the largest double and comes back as
  // infinity, while exp(1000) on the next line gives no value.
  EXPECT_EQ(expr_eval_f64(pw(X(), I(400)), with({{"x", 10}})), INFINITY);
  EXPECT_EQ(expr_eval_f64(fn(F::Exp, X()), with({{"x", 1000}})), std::nullopt);
  EXPECT_EQ(expr_eval_f64(fn(F::Log, X()), with({{"x", 0}})), std::nullopt);
  EXPECT_EQ(expr_eval_f64(fn(F::Asin, X()), with({{"x", 1.5}})), std::nullopt);
  EXPECT_EQ(expr_eval_f64(fn(F::Abs, X()), with({{"x", -2.5}})), 2.5);
  EXPECT_EQ(expr_eval_f64(add(X(), Y()), with({{"x", 1}})), std::nullopt);
  EXPECT_EQ(expr_eval_f64(X()), std::nullopt);
}

TEST(SymDiff, Derivatives) {
  struct Case { Expr e; const char* text; };
  // With respect to x, y is a constant and gives 0, while zoo gives nan. x**x needs both the base
  // and the exponent rule, hence the factor log(x) + 1.
  const Case cases[] = {
      {pw(X(), I(2)), "2*x"},
      {pw(X(), X()), "(log(x) + 1)*x**x"},
      {fn(F::Sin, pw(X(), I(2))), "2*x*cos(x**2)"},
      {fn(F::Exp, mul(I(2), X())), "2*exp(2*x)"},
      {fn(F::Log, X()), "1/x"},
      {fn(F::Abs, X()), "x/Abs(x)"},
      {I(5), "0"}, {Y(), "0"}, {expr_zoo(), "nan"},
      {expr_product({X(), Y(), Z()}), "y*z"},
      {fn(F::Tan, X()), "tan(x)**2 + 1"},
      {fn(F::Atan, X()), "1/(x**2 + 1)"},
      {fn(F::Asin, X()), "1/sqrt(-x**2 + 1)"},
  };
  for (const Case& c : cases) EXPECT_EQ(T(expr_diff(c.e, "x")), c.text);
}

TEST(SymFreeSymbols, DepthFirstOrder) {
  std::vector<std::string> names;
  Expr a = expr_symbol("a");
  // The walk follows the stored order of the sum: product, power, function. So a comes last
  // although it is first in the alphabet, and y is listed once although it occurs in two terms.
  expr_free_symbols(expr_sum({expr_product({I(2), X(), Y()}), pw(Y(), Z()), fn(F::Sin, a)}), names);
  EXPECT_EQ(names, (std::vector<std::string>{"x", "y", "z", "a"}));
  // The vector is emptied once and then shared by the next two calls. Neither may add a name,
  // since pi is a constant and not a symbol.
  names.clear();
  expr_free_symbols(add(I(2), pi()), names);
  expr_free_symbols(fn(F::Sin, I(1)), names);
  EXPECT_TRUE(names.empty());
}

}  // namespace
}  // namespace sym_expr_test
}  // namespace qz
