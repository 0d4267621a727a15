#pragma once
// Exact symbolic expressions over the rationals, always held in one canonical form.
//
// An Expr is an immutable node shared by reference; it is only ever built through the
// constructors below (expr_sum, expr_product, expr_power, expr_apply and the small builders around
// them), which bring every result to the canonical form that equality, printing, evaluation,
// differentiation and the polynomial reader rely on. The constructors never fail: undefined
// results are the values zoo (complex infinity) and nan.
#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qz {

// The variants, in the order that is the first key of expr_cmp.
enum class ExprKind : uint8_t { Rational, Pi, E, Symbol, Add, Mul, Pow, Func, Zoo, Nan };

// The elementary functions of a Func node; the number orders two Func nodes.
enum class ExprFuncKind : uint8_t {
  Sin, Cos, Tan, Sec, Csc, Cot, Asin, Acos, Atan, Sinh, Cosh, Tanh, Exp, Log, Abs,
};
inline constexpr int kExprFuncCount = 15;
// "sin", "cos", ..., "Abs".
const char* expr_func_name(ExprFuncKind k);

struct ExprData;

class Expr {
 public:
  Expr();  // the Rational 0
  explicit Expr(std::shared_ptr<const ExprData> p) : p_(std::move(p)) {}

  ExprKind kind() const;
  bool is(ExprKind k) const { return kind() == k; }
  const mpq_class& rational() const;        // Rational
  const std::string& name() const;          // Symbol
  const std::vector<Expr>& args() const;    // Add terms, Mul factors, Pow {base, exp}, Func {arg}
  const Expr& base() const { return args()[0]; }
  const Expr& exponent() const { return args()[1]; }
  const Expr& arg() const { return args()[0]; }
  ExprFuncKind func() const;                // Func

  // The same node (pointer identity), a cheap test before a structural comparison.
  bool same_node(const Expr& o) const { return p_ == o.p_; }

 private:
  std::shared_ptr<const ExprData> p_;
};

struct ExprData {
  ExprKind kind = ExprKind::Rational;
  ExprFuncKind func = ExprFuncKind::Sin;
  mpq_class q;
  std::string name;
  std::vector<Expr> args;
};

inline ExprKind Expr::kind() const { return p_->kind; }
inline const mpq_class& Expr::rational() const { return p_->q; }
inline const std::string& Expr::name() const { return p_->name; }
inline const std::vector<Expr>& Expr::args() const { return p_->args; }
inline ExprFuncKind Expr::func() const { return p_->func; }

// --- Leaves
Expr expr_rational(mpq_class q);  // q canonical (reduced, positive denominator)
Expr expr_int(long n);
Expr expr_pi();
Expr expr_e();
Expr expr_symbol(std::string name);
Expr expr_zoo();
Expr expr_nan();

// --- Canonical constructors (never fail)
Expr expr_sum(std::vector<Expr> terms);
Expr expr_product(std::vector<Expr> factors);
Expr expr_power(Expr base, Expr exponent);
Expr expr_apply(ExprFuncKind kind, Expr arg);
Expr expr_mul2(Expr a, Expr b);
Expr expr_neg(Expr x);
Expr expr_div(Expr a, Expr b);
Expr expr_sqrt(Expr x);

// (rational coefficient, rest): a Rational x gives (x, 1); a Mul led by a Rational c gives
// (c, the other factors); anything else (1, x).
std::pair<mpq_class, Expr> expr_as_coeff(const Expr& x);
// c * rest without a full product.
Expr expr_term(const mpq_class& c, Expr rest);

// Raw nodes, built as given without canonicalisation: for the constructors of this module only.
Expr make_expr_node(ExprKind kind, std::vector<Expr> args);
Expr make_func_node(ExprFuncKind kind, Expr arg);

bool expr_is_one(const Expr& x);
bool expr_is_zero(const Expr& x);
bool expr_is_integer(const Expr& x);  // an integer Rational
// No Symbol anywhere inside.
bool expr_is_constant(const Expr& x);

// The total order of canonical forms; equal means structurally equal.
std::strong_ordering expr_cmp(const Expr& a, const Expr& b);
inline bool expr_equal(const Expr& a, const Expr& b) { return expr_cmp(a, b) == 0; }
struct ExprLess {
  bool operator()(const Expr& a, const Expr& b) const { return expr_cmp(a, b) < 0; }
};

// Odd and even symmetry of the function constructor.
bool expr_looks_negative(const Expr& x);
std::optional<Expr> expr_negated_if_negative(const Expr& x);
// The exact sine of c*pi where it is known (multiples of pi/6 and pi/4).
std::optional<Expr> sin_pi_multiple(const mpq_class& c);

// --- Text, evaluation, symbols, derivative
std::string expr_to_text(const Expr& x);

using SymbolLookup = std::function<std::optional<double>(const std::string&)>;
// The value in doubles; nothing at a pole, outside the real domain, for a symbol without a value,
// for zoo and nan, or when the result is not finite (two power paths return theirs as computed).
std::optional<double> expr_eval_f64(const Expr& x, const SymbolLookup& lookup);
std::optional<double> expr_eval_f64(const Expr& x);  // no symbol has a value

// Appends the names not yet in the list, in depth-first order of first appearance.
void expr_free_symbols(const Expr& x, std::vector<std::string>& out);
Expr expr_diff(const Expr& x, std::string_view v);

// Exact integer powers are kept unevaluated beyond this many bits of result, so that no input can
// exhaust memory (the runtime's integer limit).
inline constexpr double kExprMaxPowerBits = 4194304;
// A fractional power of a rational is evaluated only when its numerator and denominator have at
// most this many bits: finding the whole q-th powers in it tries every prime below 100000.
inline constexpr size_t kExprMaxRootBaseBits = 65536;

}  // namespace qz
