// Symbolic values in the runtime: the operator stage, the sympy functions, subs, expand, the Expr
// and Poly methods, and polynomials.
#include <gtest/gtest.h>

#include <cmath>

#include "py/arith.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/methods.h"
#include "py/power.h"
#include "py/text.h"
#include "pyfrac/fraction.h"
#include "pysym/poly.h"
#include "pysym/sym_value.h"

namespace qz {
namespace sym_values_test {
namespace {

// Drives symbolic values through the runtime's three ways in: the py_ operators, functions called
// by name with sympy_call, and methods called on a value. S reads text into a value by that same
// named call and throws when the text cannot be read, so a mistyped input ends the test. The
// tables store results that were computed while the table was built, and show turns each into one
// string. One comparison thus covers kind, value and error alike.
PyValue S(std::string_view text) {
  PyValue arg = py_str_new(text);
  PyResult r = sympy_call("S", std::span<const PyValue>(&arg, 1));
  if (r.is_err()) throw std::runtime_error("S(" + std::string(text) + "): " + py_error_debug(r.error()));
  return std::move(r).value();
}
// This is a runtime integer and not an expression, unlike S("2"), so the cases that use it also
// test the conversion of mixed operands.
PyValue I(int64_t n) { return PyValue::from_int(n); }
// A plain str that has not been read as an expression. Some calls take it as a variable's name,
// others must refuse it as an operand.
PyValue Str(std::string_view s) { return py_str_new(s); }
PyValue Frac(long n, long d) { return py_fraction_from_parts(n, d); }

// The result is returned unopened, so a case can expect an error as well as a value.
PyResult call(std::string_view name, std::vector<PyValue> args) { return sympy_call(name, args); }
PyResult method(const PyValue& recv, std::string_view name, std::vector<PyValue> args) {
  return call_method(recv, name, args);
}

// "kind text" of a result, or the error's debug text.
std::string show(const PyResult& r) {
  // Errors are handled first, because only a successful result has a value to print.
  if (r.is_err()) return py_error_debug(r.error());
  // The kind in front keeps apart values that print alike, such as the Expr 2 and the int 2.
  return std::string(py_kind_name(r.value().kind())) + " " + py_str(r.value());
}

// The result is opened without a check, so the text must be a polynomial in gen. Cases that expect
// a refusal use call("Poly", ...) instead.
PyValue poly(std::string_view text, std::string_view gen = "x") {
  return call("Poly", {S(text), Str(gen)}).value();
}

TEST(SymValues, Operators) {
  PyValue x = S("x"), y = S("y");
  struct Case { PyResult got; const char* want; };
  // Dividing by zero gives zoo and not an error. A Poly stays a Poly only while the result is a
  // polynomial in its own generator: adding 2*x keeps it, while adding y, dividing by 2 or raising
  // to 1/2 or 513 yields an Expr. The float 0.5 enters as the exact 1/2.
  const Case cases[] = {
      {py_truediv(x, I(0)), "Expr zoo"},
      {py_truediv(S("0"), I(0)), "Expr zoo"},
      {py_add(x, Str("a")), "Type(\"unsupported operand for +\")"},
      {py_add(poly("x"), Str("a")), "Type(\"cannot use str as an expression\")"},
      {py_add(poly("x + 1"), S("2*x")), "Poly Poly(3*x + 1, x, domain='QQ')"},
      {py_add(poly("x"), y), "Expr x + y"},
      {py_truediv(poly("x"), I(2)), "Expr x/2"},
      {py_pow(poly("x + 1"), I(2)), "Poly Poly(x**2 + 2*x + 1, x, domain='QQ')"},
      {py_pow(poly("x"), I(513)), "Expr x**513"},
      {py_pow(poly("x"), Frac(1, 2)), "Expr sqrt(x)"},
      {py_mul(x, PyValue::from_float(0.5)), "Expr x/2"},
      {py_sub(x, x), "Expr 0"},
      {py_pow(I(2), S("1/2")), "Expr sqrt(2)"},
      {py_neg(x), "Expr -x"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(c.got), c.want);
  // The parsed sum and the one built by the operator must compare equal. The next line needs the
  // same between an Expr and an int.
  EXPECT_TRUE(py_eq(S("x + 1"), py_add(x, I(1)).value()));
  EXPECT_TRUE(py_eq(S("2"), I(2)));
  EXPECT_FALSE(py_truthy(S("0")));
  EXPECT_TRUE(py_truthy(x));
  // 1/4 has an exact binary form, so equality without a tolerance holds.
  EXPECT_EQ(py_float(S("1/4")).value(), 0.25);
}

TEST(SymValues, SympyFunctions) {
  PyValue x = S("x"), y = S("y");
  struct Case { PyResult got; const char* want; };
  // N always leaves the symbolic kinds: an unbound symbol gives a float nan, and sqrt(-1) a
  // complex one. sign settles pi - 4 by its value, about -0.86, but refuses a bare x. In diff, a
  // count after a variable repeats it, and a zero or negative count changes nothing. 4000000000 is
  // a multiple of 4, so sin(x) returns to itself, and three derivatives of exp(2*x) bring out 2**3
  // = 8.
  const Case cases[] = {
      {call("N", {I(2)}), "float 2.0"},
      {call("N", {Frac(1, 3)}), "float 0.3333333333333333"},
      {call("N", {call("sqrt", {I(-1)}).value()}), "complex (nan+nanj)"},
      {call("N", {x}), "float nan"},
      {call("N", {S("1/x")}), "float nan"},
      {call("N", {S("pi")}), "float 3.141592653589793"},
      {call("sign", {PyValue::from_float(-2.5)}), "Expr -1"},
      {call("sign", {I(0)}), "Expr 0"},
      {call("sign", {S("pi - 4")}), "Expr -1"},
      {call("sign", {x}), "Unsupported(\"sign\")"},
      {call("sign", {Str("a")}), "Type(\"sign() of this value\")"},
      {call("diff", {S("x**3"), x, I(2)}), "Expr 6*x"},
      {call("diff", {S("x**3"), x, I(0)}), "Expr x**3"},
      {call("diff", {S("x*y"), x, y}), "Expr 1"},
      {call("diff", {S("x**2"), x, I(-1)}), "Expr x**2"},
      {call("diff", {S("x**2")}), "Type(\"diff() needs a variable\")"},
      {call("diff", {S("x**2"), PyValue::from_bool(true)}), "Type(\"a variable is expected\")"},
      // Large counts end through the cycle of derivatives; a count beyond 64 bits saturates
      // at 2**64 - 1, which is 3 modulo the period 4 of sin.
      {call("diff", {S("sin(x)"), x, I(4000000000)}), "Expr sin(x)"},
      {call("diff", {S("sin(x)"), x, PyValue::from_float(1e30)}), "Expr -cos(x)"},
      {call("diff", {S("exp(x)"), x, I(int64_t{1} << 62)}), "Expr exp(x)"},
      {call("diff", {S("exp(2*x)"), Str("x"), I(3)}), "Expr 8*exp(2*x)"},
      {call("prod", {py_list_new({})}), "Expr 1"},
      {call("prod", {py_list_new({I(2), I(3)})}), "Expr 6"},
      {call("prod", {I(3)}), "Type(\"object is not iterable\")"},
      {call("sqrt", {I(8)}), "Expr 2*sqrt(2)"},
      {call("log", {S("e")}), "Expr 1"},
      {call("Abs", {I(-3)}), "Expr 3"},
      {call("S", {poly("x")}), "Poly Poly(x, x, domain='QQ')"},
      {call("S", {Str("w")}), "Value(\"unknown name 'w' (this capability uses x, y, z, t)\")"},
      {call("foo", {I(1)}), "Unsupported(\"sympy.foo\")"},
      {call("sin", {}), "Type(\"sympy.sin() missing an argument\")"},
      {call("sin", {Str("a")}), "Type(\"cannot use str as an expression\")"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(c.got), c.want);
}

TEST(SymValues, ExprMethods) {
  PyValue x = S("x"), y = S("y");
  // Both replacements must happen at once. Done one after the other, x - y would become y - y and
  // then 0, instead of y - x.
  PyValue swap = py_dict_new({{x, y}, {y, x}});
  struct Case { PyResult got; const char* want; };
  // subs and has treat a str differently: subs accepts "x" as the variable, while has finds no
  // match for it and returns False. expand also works inside function arguments, as the sin case
  // shows.
  const Case cases[] = {
      {method(S("x - y"), "subs", {swap}), "Expr y - x"},
      {method(S("x**2 + x"), "subs", {x, I(2)}), "Expr 6"},
      {method(S("x**2 + x"), "subs", {Str("x"), I(2)}), "Expr 6"},
      {method(x, "subs", {I(1), I(2)}), "Type(\"a variable is expected\")"},
      {method(x, "subs", {}), "Type(\".subs() missing an argument\")"},
      {method(x, "subs", {I(1)}), "Type(\"subs() arguments\")"},
      {method(S("(x + 1)**2"), "expand", {}), "Expr x**2 + 2*x + 1"},
      {method(S("(x + 1)*(x - 1)"), "expand", {}), "Expr x**2 - 1"},
      {method(S("sin((x + 1)**2)"), "expand", {}), "Expr sin(x**2 + 2*x + 1)"},
      {method(S("x + y"), "has", {x}), "bool True"},
      {method(S("x + y"), "has", {Str("x")}), "bool False"},
      {method(x, "has", {}), "bool False"},
      {method(S("x**3"), "diff", {x}), "Expr 3*x**2"},
      {method(S("sqrt(2)"), "evalf", {}), "float 1.4142135623730951"},
      {method(x, "foo", {}), "Unsupported(\"expression method .foo\")"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(c.got), c.want);
  // (x + 1)**65 stays a power: expansion stops at 64.
  PyValue p = py_pow(py_add(x, I(1)).value(), I(65)).value();
  EXPECT_EQ(show(method(p, "expand", {})), "Expr (x + 1)**65");
}

TEST(SymValues, Polynomials) {
  PyValue p = poly("x**2 + 2*x + 1");
  struct Case { PyResult got; const char* want; };
  // The zero polynomial has degree minus infinity, as a float, and its derivative and monic form
  // are zero again. monic divides by the leading coefficient, so 4*x + 2 becomes x + 1/2, and a
  // coefficient holding y is refused. eval follows the kind of the point: at 1/2, p is 1/4 + 1 + 1
  // = 9/4 as an Expr, and at 0.5 it is the float 2.25. Giving a Poly a new generator renames its
  // variable.
  const Case cases[] = {
      {method(p, "degree", {}), "int 2"},
      {method(p, "diff", {}), "Poly Poly(2*x + 2, x, domain='QQ')"},
      {method(poly("2 + 4*x"), "monic", {}), "Poly Poly(x + 1/2, x, domain='QQ')"},
      {method(poly("0"), "degree", {}), "float -inf"},
      {method(poly("0"), "diff", {}), "Poly Poly(0, x, domain='QQ')"},
      {method(poly("0"), "monic", {}), "Poly Poly(0, x, domain='QQ')"},
      {method(poly("0"), "eval", {I(3)}), "Expr 0"},
      {method(poly("0"), "eval", {PyValue::from_float(3.0)}), "float 0.0"},
      {method(poly("y*x + 1"), "degree", {}), "int 1"},
      {method(poly("y*x + 1"), "monic", {}),
       "Unsupported(\"method .monic of a polynomial with irrational coefficients\")"},
      {call("Poly", {S("sin(x)"), Str("x")}), "Other(\"PolynomialError\")"},
      {call("Poly", {S("x"), Str("x")}), "Poly Poly(x, x, domain='QQ')"},
      {call("Poly", {I(5), Str("x")}), "Poly Poly(5, x, domain='QQ')"},
      {call("Poly", {I(5)}), "Unsupported(\"Poly without a generator\")"},
      {call("Poly", {I(5), I(1)}), "Type(\"a variable is expected\")"},
      {call("Poly", {poly("x + 2"), Str("y")}), "Poly Poly(y + 2, y, domain='QQ')"},
      {method(p, "eval", {Frac(1, 2)}), "Expr 9/4"},
      {method(p, "eval", {PyValue::from_float(0.5)}), "float 2.25"},
      {method(p, "eval", {}), "Type(\"eval() needs a point\")"},
      {method(p, "eval", {S("y")}), "Type(\"Cannot convert expression to float\")"},
      {method(p, "roots", {}), "Unsupported(\"polynomial method .roots\")"},
      {py_pow(poly("x + 1"), I(3)), "Poly Poly(x**3 + 3*x**2 + 3*x + 1, x, domain='QQ')"},
      {py_pow(poly("x + 1"), I(0)), "Poly Poly(1, x, domain='QQ')"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(c.got), c.want);
  // x**513 is not a polynomial of this runtime, x**512 is (built through the operator: the reader
  // bounds its exponents at 64).
  PyValue x = S("x");
  EXPECT_EQ(show(call("Poly", {py_pow(x, I(513)).value(), Str("x")})), "Other(\"PolynomialError\")");
  PyValue big = call("Poly", {py_pow(x, I(512)).value(), Str("x")}).value();
  // The coefficients are stored densely, one for each power from 0 to 512, although only the last
  // is not zero.
  EXPECT_EQ(poly_of(big).coeffs.size(), 513u);
  Poly q = poly_from_coeffs("x", {mpq_class(1), mpq_class(0), mpq_class(3)});
  // Coefficients run from the constant upwards, so {1, 0, 3} is 1 + 0*x + 3*x**2.
  EXPECT_EQ(expr_to_text(poly_as_expr(q)), "3*x**2 + 1");
  // No coefficients at all stands for the zero polynomial.
  EXPECT_EQ(expr_to_text(poly_as_expr(poly_from_coeffs("x", {}))), "0");
}

}  // namespace
}  // namespace sym_values_test
}  // namespace qz
