// Expression trees: the JSON reader and complex evaluation.
#include <gtest/gtest.h>

#include <cmath>

#include "engine_test_util.h"
#include "expr/eval_complex.h"
#include "expr/read_expr.h"

using namespace qz;
using namespace qz::test;

namespace {

// Turns a successful read into <read>, so a row of the error table that unexpectedly parses shows
// up as a text mismatch.
std::string read_error(std::string_view text) {
  Result<ExprNode, std::string> r = read_expr_node(J(text));
  return r.is_ok() ? "<read>" : r.error();
}

// Records a failure and returns a default node when the text does not parse. ADD_FAILURE does not
// stop the test, so the caller's later checks still run, on that default node.
ExprNode node(std::string_view text) {
  Result<ExprNode, std::string> r = read_expr_node(J(text));
  if (r.is_err()) {
    ADD_FAILURE() << r.error();
    return ExprNode();
  }
  return std::move(r).value();
}

// Reads and evaluates in one step. A failure at either stage marks the test as failed, and an
// evaluation error yields a zero-initialised or default Complex, so a failed check after it may be
// a consequence and not the cause.
Complex eval(std::string_view text, SymbolValues v = {}) {
  Result<Complex, std::string> r = eval_complex(node(text), v);
  if (r.is_err()) {
    ADD_FAILURE() << r.error();
    return {};
  }
  return r.value();
}

std::string eval_error(std::string_view text, SymbolValues v = {}) {
  Result<Complex, std::string> r = eval_complex(node(text), v);
  return r.is_ok() ? "<ok>" : r.error();
}

}  // namespace

TEST(EngineExpr, ReaderKinds) {
  EXPECT_EQ(node(R"({"n": 2.5})").a, 2.5);
  EXPECT_EQ(node(R"({"k": "pi"})").a, 3.141592653589793);
  EXPECT_EQ(node(R"({"k": "e"})").a, 2.718281828459045);
  // A k that is not a string is passed over and the s key decides. By contrast, an unknown string
  // such as tau is an error in the table below.
  ExprNode sym = node(R"({"k": 3, "s": "x"})");
  EXPECT_EQ(sym.kind, ExprNode::Kind::Symbol);
  EXPECT_EQ(sym.name, "x");
  ExprNode q = node(R"({"q": [1, 3]})");
  EXPECT_EQ(q.kind, ExprNode::Kind::Rational);
  EXPECT_EQ(q.a, 1.0);
  EXPECT_EQ(q.b, 3.0);
  // An unusable denominator falls back to 1, just as a missing one does in the next lines, so [1,
  // "x"] reads as 1/1.
  EXPECT_EQ(node(R"({"q": [1, "x"]})").b, 1.0);
  EXPECT_EQ(node(R"({"q": [2]})").a, 2.0);
  EXPECT_EQ(node(R"({"q": [2]})").b, 1.0);
  ExprNode c = node(R"({"c": [0, 1]})");
  EXPECT_EQ(c.kind, ExprNode::Kind::Complex);
  EXPECT_EQ(c.b, 1.0);
  // With three operands the last two are kept: a, b, c becomes b to the power c. Fewer than two is
  // the error "bad power".
  ExprNode p = node(R"({"^": [{"s": "a"}, {"s": "b"}, {"s": "c"}]})");
  ASSERT_EQ(p.args.size(), 2u);
  EXPECT_EQ(p.args[0].name, "b");
  EXPECT_EQ(p.args[1].name, "c");
  // When several kinds of key are present, n wins over s.
  EXPECT_EQ(node(R"({"n": 1, "s": "x"})").kind, ExprNode::Kind::Number);
  // The branch argument is folded into the function: -1 selects LambertWLower, while 0 or no
  // branch selects LambertW.
  EXPECT_EQ(node(R"({"f": "LambertW", "a": [{"s": "x"}, {"n": -1}]})").fn, ExprFn::LambertWLower);
  EXPECT_EQ(node(R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 0}]})").fn, ExprFn::LambertW);
  EXPECT_EQ(node(R"({"f": "LambertW", "a": [{"s": "x"}]})").fn, ExprFn::LambertW);
  EXPECT_EQ(node(R"({"f": "log1p", "a": [{"s": "x"}]})").fn, ExprFn::Log1p);
  EXPECT_EQ(node(R"({"+": []})").args.size(), 0u);
}

// Pairs each malformed text with its exact message. The rows include numbers that overflow a
// double (1e400) and a bad child inside a valid list, whose error comes up unchanged.
TEST(EngineExpr, ReaderErrors) {
  const std::pair<const char*, const char*> cases[] = {
      {"null", "an expression node must be an object"},
      {"[1]", "an expression node must be an object"},
      {R"({"n": 1e400})", "bad number"},
      {R"({"n": "2"})", "bad number"},
      {R"({"k": "tau"})", "unknown constant tau"},
      {R"({"c": 5})", "bad complex"},
      {R"({"s": 1})", "bad symbol"},
      {R"({"+": 1})", "bad list"},
      {R"({"*": {}})", "bad list"},
      {R"({"^": [{"s": "x"}]})", "bad power"},
      {R"({"^": 3})", "bad list"},
      {R"({"f": "sqrt", "a": [{"s": "x"}]})", "unsupported function sqrt"},
      {R"({"f": 1, "a": [{"s": "x"}]})", "unsupported function "},
      {R"({"f": "sin"})", "unknown expression node"},
      {R"({"a": []})", "unknown expression node"},
      {R"({})", "unknown expression node"},
      {R"({"f": "sin", "a": 1})", "bad list"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 1}]})", "unsupported LambertW branch 1"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 0.5}]})", "unsupported LambertW branch 0.5"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"s": "k"}]})", "bad LambertW branch"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": "0"}]})", "bad LambertW branch"},
      {R"({"f": "LambertW", "a": [1, 2, 3]})", "bad LambertW arguments"},
      {R"({"f": "LambertW", "a": []})", "bad LambertW arguments"},
      {R"({"f": "LambertW", "a": {}})", "bad LambertW arguments"},
      {R"({"f": "sin", "a": []})", "bad function arguments"},
      {R"({"+": [{"n": 1}, {"x": 1}]})", "unknown expression node"},
  };
  for (const auto& [text, msg] : cases) EXPECT_EQ(read_error(text), msg) << text;
  EXPECT_EQ(read_expr_list(J("{}")).error(), "bad list");
}

TEST(EngineExpr, ComplexEvaluation) {
  // The principal cube root is expected, not the real root -2: -8 has modulus 8 and angle pi, so
  // the result is 2 at angle pi/3, which is 1 + i*sqrt(3).
  Complex r = eval(R"({"^": [{"n": -8}, {"q": [1, 3]}]})");
  EXPECT_NEAR(r.re, 1.0, 1e-15);
  EXPECT_NEAR(r.im, std::sqrt(3.0), 1e-15);
  EXPECT_EQ(eval(R"({"^": [{"n": 8}, {"q": [1, 3]}]})").re, 2.0);
  EXPECT_EQ(eval(R"({"^": [{"n": 8}, {"q": [-1, 3]}]})").re, 0.5);
  // 10^400 does not fit in a double, so the expected 400*ln(10), about 921.03, can be reached only
  // if the logarithm is taken without first forming the power as a plain double.
  Complex l = eval(R"({"f": "log", "a": [{"^": [{"n": 10}, {"s": "x"}]}]})", {{"x", 400}});
  EXPECT_DOUBLE_EQ(l.re, 400 * std::log(10.0));
  EXPECT_EQ(l.im, 0.0);
  EXPECT_EQ(eval_error(R"({"f": "atan", "a": [{"c": [0, 1]}]})"), "complex atan");
  // An imaginary part of 1e-9 is refused, while 1e-15 in the next check is treated as rounding
  // noise and the real result is returned.
  EXPECT_EQ(eval_error(R"({"f": "LambertW", "a": [{"c": [1, 1e-9]}]})"), "LambertW of a complex number");
  EXPECT_NEAR(eval(R"({"f": "LambertW", "a": [{"c": [1, 1e-15]}]})").re, 0.5671432904097838, 1e-15);
  EXPECT_EQ(eval_error(R"({"+": [{"s": "x"}, {"s": "y"}]})", {{"x", 1}}), "no value for y");
  Complex i2 = eval(R"({"*": [{"c": [0, 1]}, {"c": [0, 1]}]})");
  EXPECT_EQ(i2.re, -1.0);
  EXPECT_EQ(i2.im, 0.0);
  EXPECT_EQ(eval(R"({"f": "Abs", "a": [{"c": [3, 4]}]})").re, 5.0);
  EXPECT_EQ(eval(R"({"^": [{"n": 0}, {"n": -1}]})").re, INFINITY);
  Complex asin2 = eval(R"({"f": "asin", "a": [{"n": 2}]})");
  EXPECT_NEAR(asin2.re, 1.5707963267948966, 1e-15);
  // Compares the magnitude, so either sign of the imaginary part passes for asin(2).
  EXPECT_NEAR(std::fabs(asin2.im), 1.3169578969248166, 1e-15);
  // log1p(-2) is log(-1), whose principal value is i*pi.
  EXPECT_EQ(eval(R"({"f": "log1p", "a": [{"n": -2}]})").im, M_PI);
}

TEST(EngineExpr, LambertW) {
  EXPECT_EQ(lambert_w(0, false).value(), 0.0);
  EXPECT_DOUBLE_EQ(lambert_w(2.718281828459045, false).value(), 1.0);
  // At -1/e the two real branches meet, so both values of the flag must give exactly -1.
  EXPECT_EQ(lambert_w(-0.36787944117144233, false).value(), -1.0);
  EXPECT_EQ(lambert_w(-0.36787944117144233, true).value(), -1.0);
  EXPECT_EQ(lambert_w(-0.5, false).error(), "LambertW below -1/e has no real value");
  EXPECT_NEAR(lambert_w(-0.1, true).value(), -3.5771520639573, 1e-12);
  EXPECT_EQ(lambert_w(0, true).error(), "the lower branch of LambertW is real only for -1/e <= x < 0");
  EXPECT_EQ(lambert_w(std::nan(""), false).error(), "LambertW of NaN");
  EXPECT_EQ(lambert_w(INFINITY, false).value(), INFINITY);
  double w = lambert_w(1e300, false).value();
  // Checks the defining equation w*exp(w) = x instead of a stored value. Dividing by 1e300 makes
  // the tolerance relative.
  EXPECT_NEAR(w * std::exp(w) / 1e300, 1.0, 1e-13);
}

TEST(EngineExpr, LogEvaluable) {
  // The result is a base-10 logarithm: 10^400 gives 400, although the value itself would overflow.
  EXPECT_EQ(node_log_evaluable(node(R"({"^": [{"n": 10}, {"n": 400}]})"), {}), 400.0);
  ExprNode big = node(R"({"+": [{"*": [{"n": 1e300}, {"n": 1e300}]}, {"n": 1}]})");
  // 1e300 * 1e300 is 1e600, beyond a double; adding 1 leaves the logarithm at 600 within the
  // tolerance.
  EXPECT_NEAR(*node_log_evaluable(big, {}), 600.0, 1e-12);
  ExprNode cancel = node(R"({"+": [{"*": [{"n": 1e300}, {"n": 1e300}]}, {"*": [{"n": -1e300}, {"n": 1e300}]}]})");
  // The two products are 1e600 and -1e600. Their sum is zero, which has no logarithm, so the
  // result is empty, as for the plain 0 at the end.
  EXPECT_FALSE(node_log_evaluable(cancel, {}).has_value());
  EXPECT_NEAR(*node_log_evaluable(node(R"({"f": "exp", "a": [{"n": -1000}]})"), {}),
              -1000 / std::log(10.0), 1e-9);
  EXPECT_FALSE(node_log_evaluable(node(R"({"n": 0})"), {}).has_value());
}
