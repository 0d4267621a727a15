// The sympy look-alike: its functions (N, S, the elementary functions, sqrt, diff, Poly, sign,
// prod), numeric evaluation with failure kinds, substitution, expansion and the Expr methods.
#include <cmath>
#include <limits>

#include "num/nearest_double.h"
#include "py/arith.h"
#include "py/convert.h"
#include "py/iter.h"
#include "py/work_limit.h"
#include "pysym/poly.h"
#include "pysym/sym_value.h"
#include "symparse/sympify.h"

namespace qz {

namespace {

using EvalfResult = Result<double, EvalfFailure>;

// Evaluates an expression in doubles and, unlike expr_eval_f64, says why there is no value. It
// recurses together with evalf_power and evalf_func, and TRY hands the first failure of any part
// straight up to the caller. Infinities are kept as results: exp(1000) gives infinity, not a
// failure.
EvalfResult evalf(const Expr& x, const SymbolLookup& values);

EvalfResult evalf_power(const Expr& x, const SymbolLookup& values) {
  double b = TRY(evalf(x.base(), values));
  const Expr& e = x.exponent();
  if (expr_is_integer(e)) {
    const mpz_class& n = e.rational().get_num();
    long k = mpz_fits_sint_p(n.get_mpz_t()) ? n.get_si()
             : sgn(n) < 0                   ? std::numeric_limits<int>::min()
                                            : std::numeric_limits<int>::max();
    // Without this test std::pow would return an infinity for 0 to a negative power instead of
    // reporting the pole.
    if (b == 0 && k < 0) return EvalfFailure::DivisionByZero;
    return std::pow(b, static_cast<int>(k));
  }
  // An exponent of exactly 1/2 takes std::sqrt, and a negative base is caught first because sqrt
  // would return a NaN.
  if (e.is(ExprKind::Rational) && e.rational() == mpq_class(1, 2)) {
    if (b < 0) return EvalfFailure::NoRealValue;
    return std::sqrt(b);
  }
  double w = TRY(evalf(e, values));
  if (b == 0 && w < 0) return EvalfFailure::DivisionByZero;
  // A negative base has a real power only for an integer exponent. For (-8)^(1/3), w is about
  // 0.333 and its floor is 0, so the answer is NoRealValue although -2 is a real cube root. The
  // isfinite test leaves an infinite or NaN w to std::pow.
  if (std::isfinite(w) && std::floor(w) != w && b < 0) return EvalfFailure::NoRealValue;
  return std::pow(b, w);
}

EvalfResult evalf_func(const Expr& x, const SymbolLookup& values) {
  double t = TRY(evalf(x.arg(), values));
  switch (x.func()) {
    case ExprFuncKind::Sin: return std::sin(t);
    case ExprFuncKind::Cos: return std::cos(t);
    case ExprFuncKind::Tan: return std::tan(t);
    case ExprFuncKind::Sec: return 1 / std::cos(t);
    case ExprFuncKind::Csc:
      // The sine is tested before the division so that a pole becomes DivisionByZero instead of an
      // infinity.
      if (std::sin(t) == 0) return EvalfFailure::DivisionByZero;
      return 1 / std::sin(t);
    case ExprFuncKind::Cot:
      if (std::sin(t) == 0) return EvalfFailure::DivisionByZero;
      return std::cos(t) / std::sin(t);
    case ExprFuncKind::Asin:
      if (std::fabs(t) > 1) return EvalfFailure::NoRealValue;
      return std::asin(t);
    case ExprFuncKind::Acos:
      if (std::fabs(t) > 1) return EvalfFailure::NoRealValue;
      return std::acos(t);
    case ExprFuncKind::Atan: return std::atan(t);
    case ExprFuncKind::Sinh: return std::sinh(t);
    case ExprFuncKind::Cosh: return std::cosh(t);
    case ExprFuncKind::Tanh: return std::tanh(t);
    case ExprFuncKind::Exp: return std::exp(t);
    case ExprFuncKind::Log:
      if (t < 0) return EvalfFailure::NoRealValue;
      // Zero is not a failure here: the logarithm's limit, minus infinity, goes on into the
      // surrounding arithmetic.
      if (t == 0) return -std::numeric_limits<double>::infinity();
      return std::log(t);
    case ExprFuncKind::Abs: return std::fabs(t);
  }
  return EvalfFailure::NoValue;
}

EvalfResult evalf(const Expr& x, const SymbolLookup& values) {
  switch (x.kind()) {
    case ExprKind::Rational: return mpq_nearest_double(x.rational());
    case ExprKind::Pi: return 3.141592653589793;
    case ExprKind::E: return 2.718281828459045;
    case ExprKind::Symbol: {
      // Calling an empty std::function throws, so an empty lookup is treated as one that knows no
      // symbol.
      std::optional<double> v = values ? values(x.name()) : std::nullopt;
      if (!v) return EvalfFailure::NoValue;
      return *v;
    }
    case ExprKind::Add: {
      double s = 0.0;
      bool first = true;
      for (const Expr& t : x.args()) {
        double v = TRY(evalf(t, values));
        // Starting from the first term instead of 0.0 keeps a negative zero, since 0.0 + -0.0 is
        // 0.0.
        s = first ? v : s + v;
        first = false;
      }
      return s;
    }
    case ExprKind::Mul: {
      double p = 1.0;
      bool first = true;
      for (const Expr& f : x.args()) {
        double v = TRY(evalf(f, values));
        p = first ? v : p * v;
        first = false;
      }
      return p;
    }
    case ExprKind::Pow: return evalf_power(x, values);
    case ExprKind::Func: return evalf_func(x, values);
    case ExprKind::Zoo:
    case ExprKind::Nan: return EvalfFailure::NoValue;
  }
  return EvalfFailure::NoValue;
}

// Depth-first search for a node structurally equal to needle, x itself included. Only whole nodes
// are compared, so two of the three terms of a sum are not found as a part of it.
bool is_part(const Expr& x, const Expr& needle) {
  if (expr_equal(x, needle)) return true;
  switch (x.kind()) {
    case ExprKind::Add: case ExprKind::Mul: case ExprKind::Pow: case ExprKind::Func:
      for (const Expr& a : x.args())
        if (is_part(a, needle)) return true;
      return false;
    default: return false;
  }
}

// Repeated differentiation: stops early once the derivative repeats one of the last few (a
// fixed point such as exp(x), or a cycle such as sin(x)), and counts each step as work.
PyResultOf<Expr> diff_times(Expr f, const std::string& v, uint64_t count) {
  constexpr size_t kCycleWindow = 8;
  std::vector<Expr> recent{f};
  for (uint64_t i = 0; i < count; ++i) {
    // Checked on each step because count comes from the caller and can be as large as the uint64_t
    // maximum.
    TRY(check_work_limit());
    f = expr_diff(f, v);
    for (size_t k = 0; k < recent.size(); ++k) {
      // recent ends with the derivative before f, so a match k places back from the end means a
      // period of k + 1.
      if (!expr_equal(recent[recent.size() - 1 - k], f)) continue;
      uint64_t period = k + 1;
      // Only the remainder of the steps still matters. For the 10th derivative of sin(x), the 4th
      // (i = 3) equals the start with k = 3, so the period is 4 and left = (10 - 3 - 1) % 4 = 2.
      // Two more steps give -sin(x).
      uint64_t left = (count - i - 1) % period;
      for (uint64_t j = 0; j < left; ++j) f = expr_diff(f, v);
      return f;
    }
    recent.push_back(f);
    // Dropping the oldest entry bounds the comparisons per step, and it means that cycles longer
    // than 8 are not detected.
    if (recent.size() > kCycleWindow) recent.erase(recent.begin());
  }
  return f;
}

// Turns a runtime number into a number of differentiation steps, dropping the fraction: 2.7 gives
// 2. A failed conversion, a NaN, zero and negative numbers all give 0, which leaves the expression
// as it is.
uint64_t diff_count(const PyValue& v) {
  PyResultOf<double> d = py_float(v);
  double x = d.is_ok() ? d.value() : 0.0;
  if (!(x > 0)) return 0;
  // This is 2^64; casting a double that large to uint64_t would be undefined, so the count
  // saturates.
  if (x >= 18446744073709551616.0) return std::numeric_limits<uint64_t>::max();
  return static_cast<uint64_t>(x);
}

// Reads the arguments after the expression as variables, each with an optional count behind it:
// diff(f, x, 2, y) differentiates twice by x, then once by y. Needs at least one argument, which
// sympy_call checks before coming here.
PyResult sympy_diff(std::span<const PyValue> args) {
  Expr f = TRY(value_to_expr(args[0]));
  if (args.size() < 2) return type_error_text("diff() needs a variable");
  size_t i = 1;
  while (i < args.size()) {
    std::string v = TRY(value_symbol_name(args[i]));
    uint64_t count = 1;
    // A number directly after a variable is its count and is consumed here; anything else is read
    // as the next variable.
    if (i + 1 < args.size() && (args[i + 1].is_int_kind() || args[i + 1].is(Kind::Float))) {
      count = diff_count(args[i + 1]);
      ++i;
    }
    f = TRY(diff_times(std::move(f), v, count));
    ++i;
  }
  return expr_value_new(std::move(f));
}

PyResult sympy_sign(const PyValue& x) {
  std::optional<PyValue> e = py_number_to_expr(x);
  if (!e) return type_error_text("sign() of this value");
  const Expr& ex = expr_of(*e);
  long s;
  if (ex.is(ExprKind::Rational)) {
    // A Rational gets its sign exactly, so a tiny fraction cannot round to zero first.
    s = sgn(ex.rational());
  } else {
    // With an empty lookup any symbol that is reached makes evaluation fail, so sign(x) ends as
    // unsupported rather than as a guess.
    EvalfResult v = evalf(ex, SymbolLookup());
    if (v.is_err()) return PyError::unsupported("sign");
    s = v.value() > 0 ? 1 : v.value() < 0 ? -1 : 0;
  }
  return expr_value_new(expr_int(s));
}

PyResult sympy_prod(const PyValue& items) {
  std::vector<PyValue> xs = TRY(py_iter(items));
  // Starting from an Expr makes the product of an empty iterable the symbolic 1.
  PyValue acc = expr_value_new(expr_int(1));
  for (const PyValue& x : xs) acc = TRY(py_mul(acc, x));
  return acc;
}

// Int and Float skip the symbolic path and go straight through py_float. For the rest, failures
// become values, not errors: a result outside the reals gives a complex NaN, other failures a
// float NaN.
PyResult sympy_n(const PyValue& x) {
  if (x.is(Kind::Int) || x.is(Kind::Float)) return PyValue::from_float(TRY(py_float(x)));
  Expr e = TRY(value_to_expr(x));
  EvalfResult v = evalf(e, SymbolLookup());
  if (v.is_ok()) return PyValue::from_float(v.value());
  double nan = std::numeric_limits<double>::quiet_NaN();
  if (v.error() == EvalfFailure::NoRealValue) return PyValue::from_complex(nan, nan);
  return PyValue::from_float(nan);
}

std::optional<ExprFuncKind> func_of_name(std::string_view name) {
  // Relies on the enumerators running from 0 without gaps and on kExprFuncCount matching them; a
  // kind beyond the count would not be found by name.
  for (int k = 0; k < kExprFuncCount; ++k) {
    if (name == expr_func_name(static_cast<ExprFuncKind>(k))) return static_cast<ExprFuncKind>(k);
  }
  return std::nullopt;
}

}  // namespace

Result<double, EvalfFailure> expr_evalf(const Expr& x, const SymbolLookup& values) {
  return evalf(x, values);
}

bool expr_has_zoo_or_nan(const Expr& x) {
  switch (x.kind()) {
    case ExprKind::Zoo: case ExprKind::Nan: return true;
    case ExprKind::Add: case ExprKind::Mul: case ExprKind::Pow: case ExprKind::Func:
      for (const Expr& a : x.args())
        if (expr_has_zoo_or_nan(a)) return true;
      return false;
    default: return false;
  }
}

PyResultOf<std::vector<SubsPair>> subs_pairs_from_dict(const std::vector<PyPair>& entries) {
  std::vector<SubsPair> out;
  for (const PyPair& p : entries) {
    // A str "x" and the symbol x give the same name, so a dict can yield two pairs for it;
    // expr_subs then takes the earlier one. The first entry that fails to convert ends the whole
    // conversion.
    std::string name = TRY(value_symbol_name(p.first));
    Expr value = TRY(value_to_expr(p.second));
    out.push_back({std::move(name), std::move(value)});
  }
  return out;
}

// Replaces all names in one pass and never walks into a replacement, so {x: y, y: x} swaps the
// two: x + 2*y becomes y + 2*x. Every changed level is rebuilt through the canonical constructors,
// so sin(x) with x = 0 comes out as 0.
Expr expr_subs(const Expr& x, const std::vector<SubsPair>& pairs) {
  switch (x.kind()) {
    case ExprKind::Symbol:
      for (const SubsPair& p : pairs)
        if (p.name == x.name()) return p.value;
      return x;
    case ExprKind::Add: {
      std::vector<Expr> ts;
      for (const Expr& t : x.args()) ts.push_back(expr_subs(t, pairs));
      return expr_sum(std::move(ts));
    }
    case ExprKind::Mul: {
      std::vector<Expr> fs;
      for (const Expr& f : x.args()) fs.push_back(expr_subs(f, pairs));
      return expr_product(std::move(fs));
    }
    case ExprKind::Pow: return expr_power(expr_subs(x.base(), pairs), expr_subs(x.exponent(), pairs));
    case ExprKind::Func: return expr_apply(x.func(), expr_subs(x.arg(), pairs));
    default: return x;
  }
}

// Multiplies every term of p by every term of q; an operand that is not an Add counts as one term.
// For (x + 1)*(x + 1) expr_sum receives x*x, x, x and 1 and brings them to canonical form. It does
// not expand its operands, so callers pass them already expanded.
Expr expand_product(const Expr& p, const Expr& q) {
  std::vector<Expr> ps = p.is(ExprKind::Add) ? p.args() : std::vector<Expr>{p};
  std::vector<Expr> qs = q.is(ExprKind::Add) ? q.args() : std::vector<Expr>{q};
  std::vector<Expr> terms;
  for (const Expr& a : ps)
    for (const Expr& b : qs) terms.push_back(expr_mul2(a, b));
  return expr_sum(std::move(terms));
}

Expr expr_expand(const Expr& x) {
  switch (x.kind()) {
    case ExprKind::Add: {
      std::vector<Expr> ts;
      for (const Expr& t : x.args()) ts.push_back(expr_expand(t));
      return expr_sum(std::move(ts));
    }
    case ExprKind::Mul: {
      Expr acc = expr_int(1);
      // Each factor is expanded before it is distributed over the product so far, so sums nested
      // in a factor are opened too.
      for (const Expr& f : x.args()) acc = expand_product(acc, expr_expand(f));
      return acc;
    }
    case ExprKind::Pow: {
      Expr b = expr_expand(x.base());
      const Expr& e = x.exponent();
      // Only a sum raised to an integer from 1 to 64 is multiplied out, since the number of terms
      // grows quickly with the exponent. (x + 1)^3 takes three rounds of expand_product from 1; (x
      // + 1)^65 stays a power. The lower bound also keeps get_ui below away from negative numbers.
      if (b.is(ExprKind::Add) && expr_is_integer(e) && e.rational() >= 1 && e.rational() <= 64) {
        Expr acc = expr_int(1);
        for (unsigned long i = 0, n = e.rational().get_num().get_ui(); i < n; ++i) acc = expand_product(acc, b);
        return acc;
      }
      return expr_power(std::move(b), e);
    }
    case ExprKind::Func: return expr_apply(x.func(), expr_expand(x.arg()));
    default: return x;
  }
}

PyResult sympy_call(std::string_view name, std::span<const PyValue> args) {
  static constexpr std::string_view known[] = {
      "N", "S", "Abs", "sin", "cos", "tan", "sec", "csc", "cot", "exp", "log", "asin", "acos",
      "atan", "sinh", "cosh", "tanh", "sqrt", "diff", "Poly", "sign", "prod"};
  // The name is checked before the arguments, so an unknown function is reported as unsupported
  // even when called with none. Past both checks args[0] exists, which the branches below depend
  // on.
  bool found = false;
  for (std::string_view k : known) found = found || k == name;
  if (!found) return PyError::unsupported("sympy." + std::string(name));
  if (args.empty()) return PyError::type("sympy." + std::string(name) + "() missing an argument");
  const PyValue& x = args[0];
  if (name == "N") return sympy_n(x);
  if (name == "S") {
    if (x.is(Kind::Str)) {
      Result<Expr, std::string> e = sympify_text(x.str());
      if (e.is_err()) return py_value_error(e.error());
      return expr_value_new(std::move(e).value());
    }
    // A Poly is returned as it is, because value_to_expr would turn it into a plain expression.
    if (x.is(Kind::Poly)) return x;
    return expr_value_new(TRY(value_to_expr(x)));
  }
  // Covers Abs and the elementary functions from sin to tanh; the names handled below are not
  // ExprFuncKind names.
  if (std::optional<ExprFuncKind> k = func_of_name(name)) {
    return expr_value_new(expr_apply(*k, TRY(value_to_expr(x))));
  }
  if (name == "sqrt") return expr_value_new(expr_sqrt(TRY(value_to_expr(x))));
  if (name == "diff") return sympy_diff(args);
  if (name == "Poly") return sympy_poly(args);
  if (name == "sign") return sympy_sign(x);
  // Whatever is left must be "prod". A name added to the known list without its own branch above
  // would end up here.
  return sympy_prod(x);
}

PyResult expr_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args) {
  if (name == "diff") {
    // The receiver becomes the first argument, so the method and the function diff share one
    // implementation.
    std::vector<PyValue> all{recv};
    all.insert(all.end(), args.begin(), args.end());
    return sympy_call("diff", all);
  }
  if (name == "evalf") return sympy_call("N", std::span<const PyValue>(&recv, 1));
  if (name == "expand") return expr_value_new(expr_expand(expr_of(recv)));
  if (name == "has") {
    // True as soon as one argument occurs in the receiver; arguments that are not Expr values are
    // passed over.
    for (const PyValue& a : args)
      if (a.is(Kind::Expr) && is_part(expr_of(recv), expr_of(a))) return PyValue::from_bool(true);
    return PyValue::from_bool(false);
  }
  if (name == "subs") {
    if (args.empty()) return type_error_text(".subs() missing an argument");
    if (args.size() == 1) {
      if (!args[0].is(Kind::Dict)) return type_error_text("subs() arguments");
      std::vector<PyPair> entries;
      {
        // The entries are copied while the dict is borrowed, and the inner scope ends the borrow
        // before the conversions run.
        ReadBorrow borrow(args[0].dict().borrow);
        entries = args[0].dict().pairs;
      }
      std::vector<SubsPair> pairs = TRY(subs_pairs_from_dict(entries));
      return expr_value_new(expr_subs(expr_of(recv), pairs));
    }
    std::string n = TRY(value_symbol_name(args[0]));
    Expr v = TRY(value_to_expr(args[1]));
    // The two-argument form is a substitution with a single pair.
    return expr_value_new(expr_subs(expr_of(recv), {SubsPair{std::move(n), std::move(v)}}));
  }
  return PyError::unsupported("expression method ." + std::string(name));
}

}  // namespace qz
