// The reader's entry and its last stage: the parsed tree evaluated into an exact expression, with
// the exponent guard and the check for an undefined result.
#include "symparse/sympify.h"

#include <cmath>

#include "py/text.h"
#include "pyfrac/fraction.h"
#include "pysym/sym_value.h"

namespace qz {

namespace {

using EvalResult = Result<Expr, std::string>;

// Compared with the absolute value of a constant exponent, so x^64 and x^-64 pass while x^65 is
// refused.
constexpr double kMaxExponent = 64.0;

std::string unsupported(std::string_view given) { return "unsupported syntax in " + py_quote_str(given); }

std::optional<Expr> known_name(std::string_view n) {
  if (n == "x" || n == "y" || n == "z" || n == "t") return expr_symbol(std::string(n));
  if (n == "pi") return expr_pi();
  if (n == "e") return expr_e();
  return std::nullopt;
}

// The reader's function names: a kind, or nothing for sqrt.
std::optional<std::optional<ExprFuncKind>> function_of(std::string_view n) {
  using F = ExprFuncKind;
  // An entry with an empty kind marks sqrt, which has its own builder and no ExprFuncKind. Aliases
  // such as arcsin and ln share the kind of asin and log.
  struct Entry { std::string_view name; std::optional<F> kind; };
  static constexpr Entry table[] = {
      {"sin", F::Sin}, {"cos", F::Cos}, {"tan", F::Tan}, {"sec", F::Sec}, {"csc", F::Csc},
      {"cot", F::Cot}, {"asin", F::Asin}, {"arcsin", F::Asin}, {"acos", F::Acos},
      {"arccos", F::Acos}, {"atan", F::Atan}, {"arctan", F::Atan}, {"sinh", F::Sinh},
      {"cosh", F::Cosh}, {"tanh", F::Tanh}, {"exp", F::Exp}, {"log", F::Log}, {"ln", F::Log},
      {"sqrt", std::nullopt}};
  // A match returns an engaged outer optional, even for sqrt where the inner one is empty. An
  // unknown name leaves the outer one empty, so callers must test both levels in that order.
  for (const Entry& e : table)
    if (e.name == n) return e.kind;
  return std::nullopt;
}

}  // namespace

std::optional<double> exponent_magnitude(const Expr& e) {
  // An exponent that holds a symbol has no single size. It yields nothing, and the power case then
  // lets it through, as in 2^x.
  if (!expr_is_constant(e)) return std::nullopt;
  std::optional<double> v = expr_eval_f64(e);
  if (!v) return std::nullopt;
  return std::fabs(*v);
}

// Works bottom-up: operands are evaluated before their operator, and the first failure, left
// operand first, becomes the result. The original text is passed down so that a message from deep
// in the tree can quote all of it.
EvalResult eval_parsed_expression(const ParsedExpr& e, std::string_view given) {
  using K = ParsedExpr::Kind;
  switch (e.kind) {
    case K::Int: return expr_rational(mpq_class(e.integer));
    // The float is turned into an exact rational, which keeps the result exact; a number with no
    // such fraction is reported as unsupported.
    case K::Float: {
      std::optional<mpq_class> q = fraction_from_text(e.number);
      if (!q) return unsupported(given);
      return expr_rational(*q);
    }
    case K::Name: {
      if (std::optional<Expr> v = known_name(e.name)) return *v;
      return "unknown name " + py_quote_str(e.name) + " (this capability uses x, y, z, t)";
    }
    case K::Binary: {
      Expr l = TRY(eval_parsed_expression(*e.left, given));
      Expr r = TRY(eval_parsed_expression(*e.right, given));
      switch (e.op) {
        case '+': return expr_sum({std::move(l), std::move(r)});
        case '-': return expr_sum({std::move(l), expr_neg(std::move(r))});
        case '*': return expr_mul2(std::move(l), std::move(r));
        case '/':
          // Tested on the evaluated divisor, before the quotient is built, so a divisor that only
          // evaluates to zero is refused with this message too.
          if (expr_is_zero(r)) return std::string("division by zero in the expression");
          return expr_div(std::move(l), std::move(r));
        default: {
          // The guard must run before expr_power. In 9^(9^9) the inner exponent 9 passes, the
          // inner power gives 387420489, and the outer power is then refused instead of being
          // expanded as an exact integer.
          std::optional<double> m = exponent_magnitude(r);
          if (m && *m > kMaxExponent) return std::string("exponents are limited to 64 in size");
          return expr_power(std::move(l), std::move(r));
        }
      }
    }
    case K::Unary: {
      Expr x = TRY(eval_parsed_expression(*e.left, given));
      // Any operator other than minus returns the operand unchanged, which is what unary plus
      // needs.
      if (e.op == '-') return expr_neg(std::move(x));
      return x;
    }
    case K::Call: {
      std::optional<std::optional<ExprFuncKind>> f = function_of(e.name);
      // The call must have a known name, one positional argument and no keyword arguments. This
      // check also protects args[0] and the dereference of f below.
      if (!f || e.args.size() != 1 || e.keyword_weight != 0) return unsupported(given);
      Expr a = TRY(eval_parsed_expression(e.args[0], given));
      if (!*f) return expr_sqrt(std::move(a));
      return expr_apply(**f, std::move(a));
    }
    case K::Constant:
    case K::Opaque: return unsupported(given);
  }
  return unsupported(given);
}

// Each stage needs the success of the one before: normalise, tokenize, parse, weigh, evaluate,
// check. Messages quote the text as given and not its normalised form, so users recognise what
// they typed.
Result<Expr, std::string> sympify_text(std::string_view given) {
  std::optional<std::string> normalised = normalise_expression_text(given);
  if (!normalised) return std::string(kMissingOrTooLong);
  const std::string& text = *normalised;
  std::optional<std::vector<ExprToken>> tokens = tokenize_expression(text);
  if (!tokens) return "cannot read the expression " + py_quote_str(given);
  std::optional<ParsedExpr> tree = parse_tokens(*tokens);
  if (!tree) return "cannot read the expression " + py_quote_str(given);
  // Weighed before evaluation so that a heavy tree costs no symbolic work; a weight of 159 passes
  // and 160 is refused.
  if (parsed_weight(*tree) >= kMaxParsedWeight) return std::string("the expression is too complex");
  Expr x = TRY(eval_parsed_expression(*tree, given));
  // The division case looks at its own divisor only. This last check covers infinite or undefined
  // values that arise in any other way.
  if (expr_has_zoo_or_nan(x)) return std::string("the expression is undefined");
  return x;
}

}  // namespace qz
