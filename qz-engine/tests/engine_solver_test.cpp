// The equation solver on hand-made relations, and the failure sentences it leads to.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/explain_failure.h"
#include "engine/solve_equation.h"
#include "engine_test_util.h"
#include "expr/read_expr.h"

namespace engine_solver_test {

using namespace qz;
using namespace qz::test;

namespace {

using Kind = SolveFailure::Kind;

// Reads an expression from JSON. A typing mistake in a test node throws with the reader's message,
// so it cannot be mistaken for a solver outcome such as NoRealValue.
ExprNode N(std::string_view json) {
  Result<ExprNode, std::string> r = read_expr_node(J(json));
  if (r.is_err()) throw std::runtime_error("bad test node: " + r.error());
  return std::move(r).value();
}

// Only the main expression is set; a test that needs an alternative or variants adds them to the
// result.
RelationForm form(std::string_view json) {
  RelationForm f;
  f.form = N(json);
  return f;
}

// A relation of the target t and the known x, with t's forms and residual t - (residual of x).
RelationRecord relation(std::string t_sign, std::vector<RelationForm> forms,
                        std::vector<const char*> residual = {}) {
  RelationRecord r;
  RelationSymbol x, t;
  x.name = "x";
  // x has to be positive in each relation built here, which is what lets x = -1 and x = 0 break a
  // sign before the target is looked at.
  x.sign = "positive";
  t.name = "t";
  t.sign = std::move(t_sign);
  r.symbols = {x, t};
  // An empty list makes no entry at all for t, which is the "no entry for the target" case, not an
  // entry with nothing in it.
  if (!forms.empty()) r.forms["t"] = std::move(forms);
  // The terms are added up, and their sum is zero at a solution. With no terms there is nothing to
  // reject a candidate.
  for (const char* term : residual) r.residual_terms.push_back(N(term));
  return r;
}

// Turns a result into one line that a table can compare. std::to_string writes six decimals, so
// very small differences do not show; tests that need the exact value read the Solution itself.
// Only Inadmissible and Ambiguous leave the switch by break and get their list of values appended,
// in the solver's order.
std::string describe(const SolveResult& r) {
  if (const Solution* s = std::get_if<Solution>(&r)) return "Solution " + std::to_string(s->value);
  const SolveFailure& f = std::get<SolveFailure>(r);
  std::string out;
  switch (f.kind) {
    case Kind::SignViolated: return "SignViolated " + f.name + " " + std::to_string(f.value);
    case Kind::Inadmissible: out = "Inadmissible"; break;
    case Kind::NoRealValue: return "NoRealValue";
    case Kind::Ambiguous: out = "Ambiguous"; break;
    case Kind::OutOfRange: return "OutOfRange " + std::to_string(f.decade);
    case Kind::Unreliable: return "Unreliable";
    case Kind::ImpossibleMagnitude:
      return "ImpossibleMagnitude " + std::to_string(f.sign) + " " + std::to_string(f.decade);
  }
  for (double v : f.values) out += " " + std::to_string(v);
  return out;
}

TEST(EquationSolver, Outcomes) {
  // Some limits that the table pins down: 3 and 3.000001 count as one solution and the first is
  // returned, while 3.1 and 3 are two. An imaginary part is dropped when it is small relative to
  // the real part: 1e-7 against 1000 is 1e-10 and passes, 1e-8 against 1 does not. With t = 2 the
  // terms t and -3 leave 1 against a scale of 2 + 3, so the residual of 0.2 rejects the value.
  const SymbolValues x1 = {{"x", 1.0}};
  struct Case {
    const char* what;
    RelationRecord rel;
    SymbolValues values;
    const char* expected;
  } cases[] = {
      {"same solution twice", relation("any", {form(R"({"n": 3})"), form(R"({"n": 3.000001})")}), x1,
       "Solution 3.000000"},
      {"two solutions in form order", relation("any", {form(R"({"n": 3.1})"), form(R"({"n": 3})")}), x1,
       "Ambiguous 3.100000 3.000000"},
      {"negative value, nonnegative target", relation("nonnegative", {form(R"({"n": -2})")}), x1,
       "Inadmissible -2.000000"},
      {"negative value, any sign", relation("any", {form(R"({"n": -2})")}), x1, "Solution -2.000000"},
      {"zero for a positive target", relation("positive", {form(R"({"n": 0})")}), x1,
       "Inadmissible 0.000000"},
      {"known value breaks its sign before forms are tried",
       relation("any", {form(R"({"s": "nothing"})")}), {{"x", -1.0}}, "SignViolated x -1.000000"},
      {"zero breaks positive", relation("any", {}), {{"x", 0.0}}, "SignViolated x 0.000000"},
      {"NaN breaks no sign", relation("any", {form(R"({"n": 3})")}),
       {{"x", std::numeric_limits<double>::quiet_NaN()}}, "Solution 3.000000"},
      {"complex beyond 1e-9", relation("any", {form(R"({"c": [1, 1e-8]})")}), x1, "NoRealValue"},
      {"imaginary part within 1e-9 of the real", relation("any", {form(R"({"c": [1000, 1e-7]})")}), x1,
       "Solution 1000.000000"},
      {"overflow of positive sign", relation("any", {form(R"({"^": [{"n": 10}, {"n": 400}]})")}), x1,
       "OutOfRange 400.000000"},
      {"overflow of negative sign, nonnegative target",
       relation("nonnegative", {form(R"({"*": [{"n": -1}, {"^": [{"n": 10}, {"n": 400}]}]})")}), x1,
       "ImpossibleMagnitude -1.000000 400.000000"},
      {"out of range wins over an inadmissible value",
       relation("nonnegative", {form(R"({"n": -2})"), form(R"({"^": [{"n": 10}, {"n": 400}]})")}), x1,
       "OutOfRange 400.000000"},
      {"overflow without a magnitude beyond 1e307 is passed over",
       relation("any", {form(R"({"^": [{"n": 0}, {"n": -1}]})")}), x1, "NoRealValue"},
      {"subnormal", relation("any", {form(R"({"n": 1e-310})")}), x1, "OutOfRange -310.000000"},
      {"no entry for the target", relation("any", {}), x1, "NoRealValue"},
      {"a form that fails", relation("any", {form(R"({"s": "y"})")}), x1, "NoRealValue"},
      {"residual rejects the value", relation("any", {form(R"({"n": 2})")}, {R"({"s": "t"})", R"({"n": -3})"}),
       x1, "NoRealValue"},
      {"lost in rounding: zero, then inadmissible for a positive target",
       relation("positive", {form(R"({"+": [{"n": 1.0000000000000002}, {"n": -1}]})")}), x1,
       "Inadmissible 0.000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(describe(solve_equation(c.rel, "t", c.values)), c.expected) << c.what;
  }
}

TEST(EquationSolver, AlternativesAndVariants) {
  // The form overflows: the alternative is taken before a finite variant.
  RelationForm f = form(R"({"^": [{"n": 10}, {"n": 400}]})");
  // The order of choice is the form, then its alternative, then the variants. Here 10^400
  // overflows, so 5 is taken and the finite 7 is not looked at.
  f.alt = N(R"({"n": 5})");
  f.variants = {N(R"({"n": 7})")};
  EXPECT_EQ(describe(solve_equation(relation("any", {f}), "t", {{"x", 1.0}})), "Solution 5.000000");
  // With the alternative gone, the same overflow leads to the variant.
  f.alt.reset();
  EXPECT_EQ(describe(solve_equation(relation("any", {f}), "t", {{"x", 1.0}})), "Solution 7.000000");
  // Of two finite expressions the one with the smaller relative rounding bound is taken:
  // 1 + 1e-10 - 1 carries the rounding of 1, while the variant is exact.
  RelationForm g = form(R"({"+": [{"s": "x"}, {"n": 1e-10}, {"n": -1}]})");
  g.variants = {N(R"({"n": 1e-10})")};
  Solution s = std::get<Solution>(solve_equation(relation("any", {g}), "t", {{"x", 1.0}}));
  // Exact equality tells the two apart: in doubles, 1 + 1e-10 - 1 comes to about 1.00000008e-10,
  // because the sum near 1 is rounded to steps of about 2e-16.
  EXPECT_EQ(s.value, 1e-10);
}

TEST(EquationSolver, Polishing) {
  const SymbolValues x3 = {{"x", 3.0}};
  // Together these two terms are t - x, so for x = 3 the only root is t = 3.
  const char* t = R"({"s": "t"})";
  const char* minus_x = R"({"*": [{"n": -1}, {"s": "x"}]})";
  // A slightly wrong form value is moved onto the root.
  Solution s = std::get<Solution>(
      solve_equation(relation("any", {form(R"({"n": 3.0000000001})")}, {t, minus_x}), "t", x3));
  // The form is off by 1e-10, and one correction by the residual lands on the root exactly.
  EXPECT_EQ(s.value, 3.0);
  // The error bound belongs to the polished value, so it is down at the level of rounding and does
  // not reflect the form's offset of 1e-10.
  EXPECT_LT(s.error, 1e-14);
  // A step of more than 1e-3 of the value is never taken: 3.1 stays, and fails the residual test.
  EXPECT_EQ(describe(solve_equation(relation("any", {form(R"({"n": 3.1})")}, {t, minus_x}), "t", x3)),
            "NoRealValue");
  // A residual that cannot be evaluated a step away (atan of a complex number beyond
  // t = 3.00000005) stops the polishing: the unpolished value stands.
  const char* edge = R"({"f": "atan", "a": [{"^": [{"+": [{"n": 3.00000005}, {"*": [{"n": -1}, {"s": "t"}]}]}, {"n": 0.5}]}]})";
  // The negative of the term above, so the two cancel and the residual is still t - x. They change
  // only where it can be evaluated, not where its root is.
  const char* minus_edge = R"({"*": [{"n": -1}, {"f": "atan", "a": [{"^": [{"+": [{"n": 3.00000005}, {"*": [{"n": -1}, {"s": "t"}]}]}, {"n": 0.5}]}]}]})";
  s = std::get<Solution>(solve_equation(
      relation("any", {form(R"({"n": 3.000000001})")}, {t, minus_x, edge, minus_edge}), "t", x3));
  // The unpolished value is still accepted: it is 1e-9 off on a scale of about 6, a residual of
  // under 2e-10.
  EXPECT_EQ(s.value, 3.000000001);
  // Without residual terms every candidate passes and nothing is polished.
  s = std::get<Solution>(solve_equation(relation("any", {form(R"({"n": 3.1})")}), "t", x3));
  EXPECT_EQ(s.value, 3.1);
}

TEST(RelationResidual, Scale) {
  // The residual is t - x divided by a scale made from the sizes of its terms, which makes it
  // independent of the units used.
  RelationRecord r = relation("any", {}, {R"({"s": "t"})", R"({"*": [{"n": -1}, {"s": "x"}]})"});
  std::optional<ResidualCheck> c = relation_residual(r, {{"x", 3.0}, {"t", 3.3}});
  ASSERT_TRUE(c);
  // The difference is 3.3 - 3 = 0.3 and the sizes add up to 3.3 + 3 = 6.3.
  EXPECT_DOUBLE_EQ(c->residual, 0.3 / 6.3);
  // A bounding term larger than the terms sets the scale.
  r.residual_bounded = {N(R"({"n": 300})")};
  c = relation_residual(r, {{"x", 3.0}, {"t", 3.3}});
  // The bounding term replaces the smaller scale and is not added to it: the divisor is 300, not
  // 306.3.
  EXPECT_DOUBLE_EQ(c->residual, 0.3 / 300);
  // No terms: residual and bound 0.
  c = relation_residual(RelationRecord{}, {});
  // An empty relation still gives a result, unlike a term that fails, which gives none. Callers
  // have to keep the two apart.
  ASSERT_TRUE(c);
  EXPECT_EQ(c->residual, 0.0);
  EXPECT_EQ(c->bound, 0.0);
  // A term that does not evaluate to a finite value gives nothing.
  EXPECT_FALSE(relation_residual(r, {{"x", 3.0}}));
  // 0 to the power -1 is not finite, so no residual is reported even though no symbol is missing.
  EXPECT_FALSE(relation_residual(relation("any", {}, {R"({"^": [{"n": 0}, {"n": -1}]})"}), {}));
}

TEST(ExplainFailure, Sentences) {
  ModelPack pack;
  pack.kinds["mass"] = {"mass", "kg", {}, false};
  pack.kinds["length"] = {"length", "m", {}, false};
  // The unit "1" marks a plain number and is not written after a value: the sentences for r end at
  // the number.
  pack.kinds["ratio"] = {"ratio", "1", {}, false};
  pack.kinds["temperature_difference"] = {"temperature_difference", "K", {}, true};
  auto symbol = [](std::string name, std::string kind, std::string sign, std::string desc = "") {
    RelationSymbol s;
    s.name = std::move(name);
    s.kind = std::move(kind);
    s.sign = std::move(sign);
    s.desc = std::move(desc);
    return s;
  };
  // x and h have a description, which is used in place of the kind's name. The kind of h is not in
  // the pack, so its values are written without a unit and its name rests on the description
  // alone.
  const std::vector<RelationSymbol> symbols = {
      symbol("m", "mass", "positive"), symbol("x", "length", "any", "the offset"),
      symbol("r", "ratio", "nonnegative"), symbol("dT", "temperature_difference", "any"),
      symbol("h", "nowhere", "nonnegative", "height")};
  // The sentence for a broken sign quotes this text as it was given, so the reader sees "-3 kg"
  // and not a converted number.
  const GivenTexts given = {{"m", "-3 kg"}};
  auto failure = [](Kind kind, std::string name, std::vector<double> values = {}, double decade = 0,
                    double sign = 0) {
    SolveFailure f;
    f.kind = kind;
    f.name = std::move(name);
    f.values = std::move(values);
    f.decade = decade;
    f.sign = sign;
    return f;
  };
  // The closing advice shared by the sentences for inadmissible values, impossible magnitudes and
  // no real value.
  const std::string C = "These inputs cannot all hold at once: check each value and its unit.";
  // Decades are rounded down, not to the nearest: 400.6 is written as 1e400, and -320.2 as 1e-321,
  // where cutting off the decimals would give 1e-320. The last three cases give an empty text: an
  // unknown symbol, and two kinds of failure that need values but have none.
  struct Case {
    SolveFailure f;
    std::string expected;
  } cases[] = {
      {failure(Kind::SignViolated, "m"),
       "mass (m) must be greater than zero, but it was given as -3 kg. Check this input."},
      {failure(Kind::Inadmissible, "r", {-0.12345}),
       "with these inputs, ratio (r) would come out as -0.1235, which is impossible: it must be zero "
       "or more. " + C},
      {failure(Kind::Inadmissible, "x", {-2}),
       "with these inputs, the offset (x) would come out as -2 m, which is impossible: it must be "
       "valid. " + C},
      {failure(Kind::NoRealValue, "dT"),
       "with these inputs, no real value of temperature difference (dT) satisfies the formula (it "
       "would need, for example, the square root or logarithm of a negative number, or a division "
       "by zero). " + C},
      {failure(Kind::Ambiguous, "x", {2, -2}),
       "these inputs allow 2 values of the offset (x): 2 m, -2 m. The formula alone cannot choose "
       "between them; use a capability or a condition that tells them apart."},
      {failure(Kind::OutOfRange, "r", {}, 400.3),
       "with these inputs, ratio (r) comes out at about 1e400, larger than the largest number this "
       "program can represent (about 1e308)."},
      {failure(Kind::OutOfRange, "m", {}, -320.2),
       "with these inputs, mass (m) comes out at about 1e-321 kg, smaller than the smallest number "
       "this program can represent (about 1e-308): it is effectively zero."},
      {failure(Kind::Unreliable, "h"),
       "with these inputs height (h) cannot be computed reliably: nearly equal quantities cancel in "
       "the formula and no digit of the result survives in double precision. Check each value and "
       "its unit."},
      {failure(Kind::ImpossibleMagnitude, "h", {}, 400.6, -1),
       "with these inputs, height (h) would come out at about -1e400, which is impossible: it must "
       "be zero or more. " + C},
      {failure(Kind::ImpossibleMagnitude, "m", {}, 310, 1),
       "with these inputs, mass (m) would come out at about 1e310 kg, which is impossible: it must "
       "be greater than zero. " + C},
      {failure(Kind::NoRealValue, "nobody"), ""},
      {failure(Kind::Ambiguous, "x"), ""},
      {failure(Kind::Inadmissible, "x"), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(explain_failure(symbols, pack, c.f, given), c.expected);
  // Values are written with four significant digits, so 1234567 becomes 1.235e+06.
  EXPECT_EQ(value_with_unit(1234567, "m"), "1.235e+06 m");
  // Without a unit, no space is left after the number.
  EXPECT_EQ(value_with_unit(0.5, ""), "0.5");
}

}  // namespace

}  // namespace engine_solver_test
