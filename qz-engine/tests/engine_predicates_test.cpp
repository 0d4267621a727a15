// The bounded evaluator and the equation solver's predicates over expression trees.
#include <gtest/gtest.h>

#include <cmath>

#include "engine_test_util.h"
#include "expr/predicates.h"
#include "expr/read_expr.h"

namespace engine_predicates_test {

using namespace qz;
using namespace qz::test;

namespace {

ExprNode node(std::string_view text) {
  Result<ExprNode, std::string> r = read_expr_node(J(text));
  if (r.is_err()) throw std::runtime_error("bad node " + std::string(text) + ": " + r.error());
  return std::move(r).value();
}

constexpr double kU = 2.220446049250313e-16;

TEST(EvalBounded, Bounds) {
  // 1/(x - 1) at x = 1: the base is 0 within its bound, so the value is +inf with an infinite
  // bound, and the result is still ok.
  BoundedComplex r = eval_bounded(node(R"({"^": [{"+": [{"s": "x"}, {"n": -1}]}, {"n": -1}]})"), {{"x", 1.0}});
  ASSERT_TRUE(r.is_ok());
  EXPECT_EQ(r.value().v.re, INFINITY);
  EXPECT_EQ(r.value().err, INFINITY);
  // A sum that cancels keeps the bound of its parts.
  r = eval_bounded(node(R"({"+": [{"n": 1e16}, {"n": -1e16}]})"), {});
  ASSERT_TRUE(r.is_ok());
  EXPECT_EQ(r.value().v.re, 0.0);
  EXPECT_EQ(r.value().err, (1e16 * kU + 1e16 * kU) + kU * (1e16 + 1e16));
  EXPECT_EQ(eval_bounded(node(R"({"s": "y"})"), {}).error(), "no value for y");
  EXPECT_EQ(eval_bounded(node(R"({"f": "atan", "a": [{"c": [0, 1]}]})"), {}).error(), "complex atan");
  ExprNode bare;  // the reader refuses it; built by hand, the evaluators refuse it too
  bare.kind = ExprNode::Kind::Function;
  EXPECT_EQ(eval_bounded(bare, {}).error(), "a function node needs an argument");
  EXPECT_EQ(eval_complex(bare, {}).error(), "a function node needs an argument");
  // Products: relative bounds add; an exact zero factor contributes its absolute bound.
  r = eval_bounded(node(R"({"*": [{"n": 2}, {"n": 3}]})"), {});
  EXPECT_EQ(r.value().v.re, 6.0);
  EXPECT_EQ(r.value().err, (kU + (2 * kU) / 2 + (3 * kU) / 3) * 6);
  r = eval_bounded(node(R"({"*": []})"), {});
  EXPECT_EQ(r.value().v.re, 1.0);
  EXPECT_EQ(r.value().err, kU);
  // Functions scale the argument's bound by their derivative: exp(1) has bound u*e + e*2u.
  r = eval_bounded(node(R"({"f": "exp", "a": [{"n": 1}]})"), {});
  EXPECT_EQ(r.value().err, kU * std::exp(1.0) + std::exp(1.0) * 2 * kU);
}

TEST(SolverPredicates, DecadesSignsAndTerms) {
  SymbolValues none;
  ExprNode big = node(R"({"^": [{"n": 10}, {"n": 400}]})");
  EXPECT_EQ(node_log_evaluable(big, none), std::optional<double>(400.0));
  EXPECT_TRUE(node_decade_known(big, none));
  ExprNode dominant = node(R"({"+": [{"*": [{"n": 1e300}, {"n": 1e300}]}, {"n": 1}]})");
  EXPECT_EQ(node_log_evaluable(dominant, none), std::optional<double>(600.0));
  ExprNode tie = node(R"({"+": [{"*": [{"n": 1e300}, {"n": 1e300}]}, {"*": [{"n": -1e300}, {"n": 1e300}]}]})");
  EXPECT_FALSE(node_log_evaluable(tie, none).has_value());

  struct SignCase { const char* tree; std::optional<double> sign; };
  const SignCase signs[] = {
      {R"({"*": [{"n": -1}, {"^": [{"n": 10}, {"n": 400}]}]})", -1.0},
      {R"({"^": [{"n": -2}, {"n": 3}]})", -1.0},
      {R"({"^": [{"n": -2}, {"n": 2}]})", 1.0},
      {R"({"^": [{"n": -2}, {"n": 0.5}]})", std::nullopt},
      {R"({"f": "exp", "a": [{"s": "nothing"}]})", 1.0},
      {R"({"n": 0})", std::nullopt},
      {R"({"+": [{"*": [{"n": -1e300}, {"n": 1e300}]}, {"n": 5}]})", -1.0},
      {R"({"*": []})", 1.0},
  };
  for (const SignCase& c : signs) EXPECT_EQ(node_sign(node(c.tree), none), c.sign) << c.tree;

  EXPECT_FALSE(node_value_reliable(node(R"({"+": [{"n": 0.1}, {"n": -0.1}]})"), none));
  EXPECT_TRUE(node_value_reliable(node(R"({"n": 0})"), none));
  EXPECT_TRUE(node_contains_log1p(node(R"({"*": [{"n": 2}, {"f": "log1p", "a": [{"s": "x"}]}]})")));
  EXPECT_FALSE(node_contains_log1p(node(R"({"f": "log", "a": [{"s": "x"}]})")));

  std::vector<ExprNode> terms{node(R"({"^": [{"s": "x"}, {"n": -1}]})"), node(R"({"n": 2})")};
  EXPECT_EQ(eval_terms_at(terms, {{"x", 9.0}}, "x", 0.0), std::nullopt);
  std::optional<std::pair<double, double>> at4 = eval_terms_at(terms, {}, "x", 4.0);
  ASSERT_TRUE(at4.has_value());
  EXPECT_EQ(at4->first, 2.25);
  EXPECT_EQ(eval_terms_at({}, {}, "x", 1.0), (std::pair<double, double>{0.0, 0.0}));
}

}  // namespace

}  // namespace engine_predicates_test
