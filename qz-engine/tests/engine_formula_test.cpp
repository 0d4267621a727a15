// solve's formula path on small relations: every outcome with its exact Answer.
#include "engine_formula_test.h"

#include <gtest/gtest.h>

#include "engine/answer.h"
#include "engine/solve.h"
#include "engine_test_util.h"
#include "pack/load_model_pack.h"

namespace engine_formula_test {

using namespace qz;
using namespace qz::test;

namespace {

// Loads the test model on first use and shares it read-only among the tests. The static local is
// initialised once, so the cost of loading is not repeated for each case.
const ModelPack& pack() {
  static const ModelPack p = [] {
    Result<ModelPack, std::string> r = load_model_pack(kFormulaModel);
    // Throwing leaves the static uninitialised, so no case can run against a half-built pack; the
    // next call would try the load again. The loader's own message is kept in the exception to
    // show what is wrong with the model.
    if (r.is_err()) throw std::runtime_error("test model does not load: " + r.error());
    return std::move(r).value();
  }();
  return p;
}

// One request to solve together with the full answer expected for it. The rows are written as
// brace lists, so the order of the fields matters: a new field in the middle would shift the
// values in each table.
struct Case {
  const char* what;
  const char* key;
  // The order of this list can be seen in the result: given values appear in si in the order they
  // are first passed, and when two names mean the same quantity, the later value counts.
  InputList inputs;
  // nullopt leaves the choice of the target to solve; a string names it, by symbol or, as in the
  // "target given" row, by description.
  std::optional<std::string> target;
  // Compared as a whole string, so key order, number formatting (9.0, not 9) and the wording of
  // the message are all fixed. A change to any of them in the JSON writer or in solve shows up
  // here.
  const char* answer;  // the Answer's JSON form
};

// Runs each case against the shared pack. EXPECT_EQ does not stop at a mismatch, so one run
// reports all the failing rows, and the text in what tells them apart.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(answer_to_json(solve(pack(), c.key, c.inputs, c.target)), c.answer) << c.what;
  }
}

// Requests that are turned down without solving a formula. Their answers hold just an outcome and
// a message, with no solved_for or si, unlike the failures that come later in the solver.
TEST(FormulaPath, RequestErrors) {
  // Messages repeat the name the caller used: the value passed as mass is refused under mass, not
  // m. "speed of the body" resolves to v before the check for a clash with the inputs, so the
  // message speaks of v. The row for the model loose differs in kind: the request is well formed
  // but the model lacks what it needs, so the outcome is INTERNAL_ERROR and not INVALID_INPUT.
  check({
      {"unknown name", "kinetic", {{"speed", IT("3")}}, std::nullopt,
       R"({"outcome":"INVALID_INPUT","message":"'speed' is not an input of kinetic. It takes: m (mass, kg), v (velocity, m/s), E (energy, J).","value":null,"unit":null})"},
      {"roles in the list", "heating", {{"x", II(1)}}, std::nullopt,
       R"({"outcome":"INVALID_INPUT","message":"'x' is not an input of heating. It takes: T0 (temperature/initial, K), dT (temperature difference, K), T (temperature/final, K), launch (speed/initial, m/s), peak (speed/final, m/s).","value":null,"unit":null})"},
      {"unreadable value", "kinetic", {{"m", IT("heavy")}}, std::nullopt,
       R"({"outcome":"INVALID_INPUT","message":"m: 'heavy' is not a number and a unit of mass (e.g. '3 kg').","value":null,"unit":null})"},
      {"unreadable unit", "kinetic", {{"m", IT("3 zorks")}}, std::nullopt,
       R"({"outcome":"INVALID_INPUT","message":"m: '3 zorks' is not a number and a unit of mass (e.g. '3 kg').","value":null,"unit":null})"},
      {"wrong dimension", "kinetic", {{"mass", IT("3 m")}}, std::nullopt,
       R"({"outcome":"INVALID_INPUT","message":"mass is a mass: its unit must be like kg, not 'm'.","value":null,"unit":null})"},
      {"unknown target", "kinetic", {{"m", II(2)}}, std::string("power"),
       R"({"outcome":"INVALID_INPUT","message":"target 'power' is not a quantity of kinetic. It has: m (mass, kg), v (velocity, m/s), E (energy, J).","value":null,"unit":null})"},
      {"target given", "kinetic", {{"m", II(2)}, {"v", II(3)}}, std::string("speed of the body"),
       R"({"outcome":"INVALID_INPUT","message":"v is given as an input and asked for as the target.","value":null,"unit":null})"},
      {"a kind the model lacks is a defect of the model", "loose", {{"w", II(1)}}, std::nullopt,
       R"({"outcome":"INTERNAL_ERROR","message":"Internal error: this is a defect in the engine, not a property of your question. Please report it with the question.","value":null,"unit":null})"},
      {"all given", "kinetic", {{"m", II(2)}, {"v", II(3)}, {"E", II(9)}}, std::nullopt,
       R"({"outcome":"INVALID_INPUT","message":"every quantity of kinetic is given; leave out the one to compute (or pass target=).","value":null,"unit":null})"},
  });
}

// Without a named target, the left-hand side of the equation becomes the target if it is not
// given. With just m given, E is the target and v alone is missing. With E given and two
// quantities still open, no target can be chosen, so both m and v are asked for.
TEST(FormulaPath, NeedsInput) {
  // The two halves of a message list different things. The first names what is still missing; the
  // example shows the whole call, so it repeats m although m was given, and for heating it shows
  // T0, launch and peak although their defaults would do. For a target m with no inputs, both
  // halves list v and E.
  check({
      {"lhs becomes the target", "kinetic", {{"m", II(2)}}, std::nullopt,
       R"({"outcome":"NEEDS_INPUT","message":"kinetic needs v (speed of the body, m/s). Example: solve('kinetic', m='... kg', v='... m/s').","value":null,"unit":null})"},
      {"lhs given: no target", "kinetic", {{"E", II(2)}}, std::nullopt,
       R"({"outcome":"NEEDS_INPUT","message":"kinetic needs m (mass, kg), v (speed of the body, m/s). Example: solve('kinetic', m='... kg', v='... m/s').","value":null,"unit":null})"},
      {"nothing given", "kinetic", {}, std::nullopt,
       R"({"outcome":"NEEDS_INPUT","message":"kinetic needs m (mass, kg), v (speed of the body, m/s). Example: solve('kinetic', m='... kg', v='... m/s').","value":null,"unit":null})"},
      {"target with two unknowns", "kinetic", {}, std::string("m"),
       R"({"outcome":"NEEDS_INPUT","message":"kinetic needs v (speed of the body, m/s), E (energy, J). Example: solve('kinetic', v='... m/s', E='... J').","value":null,"unit":null})"},
      {"a default whose unit does not parse stays unknown", "heating", {}, std::nullopt,
       R"({"outcome":"NEEDS_INPUT","message":"heating needs dT (temperature rise, K). Example: solve('heating', T0='... K', dT='... K', launch='... m/s', peak='... m/s').","value":null,"unit":null})"},
  });
}

// Successful solves, where value is in the unit shown and si holds the inputs after conversion:
// given values first, then the defaults that filled the gaps. An assumption tied to a default
// disappears when the caller gives that quantity, as "room temperature" does once T0 is passed.
TEST(FormulaPath, Solved) {
  // Worked numbers: 2000 g becomes 2 kg, so v = sqrt(2*9/2) = 3, and the root -3 is dropped as
  // inadmissible. With E = 8 and v given as 2 and then 4, m = 2*8/16 = 1; using the first v would
  // give 4. A difference of 5 degC stays 5 K, while a temperature of 20 degC becomes 293.15 K. The
  // row for loose fails its dimension check and returns no value, but still reports the target,
  // the inputs and the equation.
  check({
      {"single unknown", "kinetic", {{"m", IT("2 kg")}, {"v", IT("3")}}, std::nullopt,
       R"({"outcome":"SOLVED","message":"","value":9.0,"unit":"J","solved_for":"E","si":[["m",2.0],["v",3.0]],"target":"E","phrase":"energy","assumptions":["non-relativistic speed","the situation is: rigid body, no rotation"],"name":"Kinetic energy","equation":"E = m*v**2/2"})"},
      {"negative root inadmissible, positive kept; units converted", "kinetic",
       {{"E", IT("9 J")}, {"m", IT("2000 g")}}, std::nullopt,
       R"({"outcome":"SOLVED","message":"","value":3.0,"unit":"m/s","solved_for":"v","si":[["E",9.0],["m",2.0]],"target":"v","phrase":"speed of the body","assumptions":["non-relativistic speed","the situation is: rigid body, no rotation"],"name":"Kinetic energy","equation":"E = m*v**2/2"})"},
      {"names by kind, label and description; later value counts", "kinetic",
       {{"Kinetic_Energy", II(8)}, {" Speed of the body ", II(2)}, {"v", II(4)}}, std::nullopt,
       R"({"outcome":"SOLVED","message":"","value":1.0,"unit":"kg","solved_for":"m","si":[["E",8.0],["v",4.0]],"target":"m","phrase":"mass","assumptions":["non-relativistic speed","the situation is: rigid body, no rotation"],"name":"Kinetic energy","equation":"E = m*v**2/2"})"},
      {"defaults with offsets; difference kinds take none", "heating", {{"dT", IT("5 degC")}},
       std::nullopt,
       R"({"outcome":"SOLVED","message":"","value":298.15,"unit":"K","solved_for":"T","si":[["dT",5.0],["T0",293.15],["launch",0.0],["peak",1.0]],"target":"T","phrase":"final temperature","assumptions":["room temperature","default launch",""],"name":"Heating","equation":"T = T0 + dT"})"},
      {"given temperature takes the offset", "heating", {{"temperature/initial", IT("20 degC")}, {"T", IT("300")}},
       std::nullopt,
       R"({"outcome":"SOLVED","message":"","value":6.850000000000023,"unit":"K","solved_for":"dT","si":[["T0",293.15],["T",300.0],["launch",0.0],["peak",1.0]],"target":"dT","phrase":"temperature rise","assumptions":["default launch",""],"name":"Heating","equation":"T = T0 + dT"})"},
      {"not dimensionally consistent", "loose", {{"x", II(1)}}, std::nullopt,
       R"({"outcome":"INTERNAL_ERROR","message":"","value":null,"unit":"J","solved_for":"y","si":[["x",1.0],["w",1.0]],"target":"y","phrase":"energy","assumptions":["default w"],"name":"Loose","equation":"y = 2*x"})"},
  });
}

// Failures found once a target is chosen, so each answer keeps solved_for and si beside the null
// value. INVALID_INPUT means the inputs contradict the formula or a sign rule, AMBIGUOUS that
// several roots remain, and OUT_OF_SCOPE that the result cannot be represented or computed
// reliably.
TEST(FormulaPath, SolverFailures) {
  // For kinetic_free, v*v = 2*9/2 = 9 leaves both 3 and -3, while E = -9 would need the root of
  // -9. The exponents in the range messages are rounded down: 1e300 * 1e20 / 2 is 5e319, shown as
  // 1e319, and 5e-321 is shown as 1e-321. That small value would still fit as a subnormal double,
  // but is refused for being below about 1e-308. The sign rule comes before the range: -1e600 for
  // a nonnegative q is INVALID_INPUT, not OUT_OF_SCOPE.
  check({
      {"sign of a given value", "kinetic", {{"m", IT("-3 kg")}, {"v", II(1)}}, std::nullopt,
       R"({"outcome":"INVALID_INPUT","message":"Kinetic energy: mass (m) must be greater than zero, but it was given as -3 kg. Check this input.","value":null,"unit":null,"solved_for":"E","si":[["m",-3.0],["v",1.0]]})"},
      {"sign of a defaulted value", "scaled", {{"x", II(1)}}, std::nullopt,
       R"({"outcome":"INVALID_INPUT","message":"Scaled: ratio (c) must be greater than zero, but it was given as default: standard value. Check this input.","value":null,"unit":null,"solved_for":"y","si":[["x",1.0],["c",-1.0]]})"},
      {"two roots", "kinetic_free", {{"m", II(2)}, {"E", II(9)}}, std::nullopt,
       R"({"outcome":"AMBIGUOUS","message":"Kinetic energy, any sign: these inputs allow 2 values of velocity (v): 3 m/s, -3 m/s. The formula alone cannot choose between them; use a capability or a condition that tells them apart.","value":null,"unit":null,"solved_for":"v","si":[["m",2.0],["E",9.0]]})"},
      {"complex roots", "kinetic_free", {{"m", II(2)}, {"E", II(-9)}}, std::nullopt,
       R"({"outcome":"INVALID_INPUT","message":"Kinetic energy, any sign: with these inputs, no real value of velocity (v) satisfies the formula (it would need, for example, the square root or logarithm of a negative number, or a division by zero). These inputs cannot all hold at once: check each value and its unit.","value":null,"unit":null,"solved_for":"v","si":[["m",2.0],["E",-9.0]]})"},
      {"division by zero", "product", {{"q", II(1)}, {"b", II(0)}}, std::nullopt,
       R"({"outcome":"INVALID_INPUT","message":"Product: with these inputs, no real value of ratio (a) satisfies the formula (it would need, for example, the square root or logarithm of a negative number, or a division by zero). These inputs cannot all hold at once: check each value and its unit.","value":null,"unit":null,"solved_for":"a","si":[["q",1.0],["b",0.0]]})"},
      {"negative value of a nonnegative target", "product", {{"a", II(-2)}, {"b", II(3)}}, std::nullopt,
       R"({"outcome":"INVALID_INPUT","message":"Product: with these inputs, stored energy (q) would come out as -6 J, which is impossible: it must be zero or more. These inputs cannot all hold at once: check each value and its unit.","value":null,"unit":null,"solved_for":"q","si":[["a",-2.0],["b",3.0]]})"},
      {"too large", "kinetic", {{"m", IF(1e300)}, {"v", IF(1e10)}}, std::nullopt,
       R"({"outcome":"OUT_OF_SCOPE","message":"Kinetic energy: with these inputs, energy (E) comes out at about 1e319 J, larger than the largest number this program can represent (about 1e308).","value":null,"unit":null,"solved_for":"E","si":[["m",1e300],["v",10000000000.0]]})"},
      {"too small", "kinetic", {{"m", IF(1e-300)}, {"v", IF(1e-10)}}, std::nullopt,
       R"({"outcome":"OUT_OF_SCOPE","message":"Kinetic energy: with these inputs, energy (E) comes out at about 1e-321 J, smaller than the smallest number this program can represent (about 1e-308): it is effectively zero.","value":null,"unit":null,"solved_for":"E","si":[["m",1e-300],["v",1e-10]]})"},
      {"too large and negative", "product", {{"a", IF(-1e300)}, {"b", IF(1e300)}}, std::nullopt,
       R"({"outcome":"INVALID_INPUT","message":"Product: with these inputs, stored energy (q) would come out at about -1e600 J, which is impossible: it must be zero or more. These inputs cannot all hold at once: check each value and its unit.","value":null,"unit":null,"solved_for":"q","si":[["a",-1e300],["b",1e300]]})"},
      {"too large, unit 1 not shown", "growth", {{"k", IF(1e308)}, {"x", IF(1e10)}}, std::nullopt,
       R"({"outcome":"OUT_OF_SCOPE","message":"Log growth: with these inputs, ratio (y) comes out at about 1e309, larger than the largest number this program can represent (about 1e308).","value":null,"unit":null,"solved_for":"y","si":[["k",1e308],["x",10000000000.0]]})"},
      {"no reliable digit", "log_gap", {{"x", IF(0.5)}, {"z", IF(0.5)}}, std::nullopt,
       R"({"outcome":"OUT_OF_SCOPE","message":"Log gap: with these inputs ratio (y) cannot be computed reliably: nearly equal quantities cancel in the formula and no digit of the result survives in double precision. Check each value and its unit.","value":null,"unit":null,"solved_for":"y","si":[["x",0.5],["z",0.5]]})"},
  });
}

// Subtracting nearly equal inputs leaves few certain digits. Such a result is refused as
// OUT_OF_SCOPE with a null value, even when the message can still quote an approximate number.
TEST(FormulaPath, Cancellation) {
  // The rows differ in the size of the gap. With a - b = 1e-12, about 2 digits are certain and the
  // message quotes the estimate; with 1e-14 none are, so no number appears. Doubles just above 1
  // are about 2.2e-16 apart, which makes the second gap only some 45 steps wide.
  check({
      {"some digits left", "gap", {{"a", IT("1.000000000001")}, {"b", II(1)}}, std::nullopt,
       R"({"outcome":"OUT_OF_SCOPE","message":"Gap: with these inputs only about 2 significant digits of mass difference (d) are certain (nearly equal quantities cancel in the formula): mass difference ≈ 1e-12 kg. Give the inputs with more significant digits, or check that they are not almost equal by mistake.","value":null,"unit":null,"solved_for":"d","si":[["a",1.000000000001],["b",1.0]]})"},
      {"no digit left", "gap", {{"a", IT("1.00000000000001")}, {"b", II(1)}}, std::nullopt,
       R"({"outcome":"OUT_OF_SCOPE","message":"Gap: with these inputs mass difference (d) cannot be computed reliably: nearly equal quantities cancel in the formula. Give the inputs with more significant digits, or check that they are not almost equal by mistake.","value":null,"unit":null,"solved_for":"d","si":[["a",1.00000000000001],["b",1.0]]})"},
  });
}

}  // namespace

}  // namespace engine_formula_test
