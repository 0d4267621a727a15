// solve's procedure path on a small test model with a test native hook: every outcome with its
// exact message.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

#include "engine/answer.h"
#include "engine/solve.h"
#include "engine/thread_edge.h"
#include "engine_test_util.h"
#include "pack/load_model_pack.h"
#include "py/value.h"

namespace engine_solve_test {

using namespace qz;
using namespace qz::test;

namespace {

// The model text for these tests. Each condition gives a "diff" expression that is compared with
// zero by its "op", so a < 10 is stored as a + (-10) with "<". The key t_sum is declared twice,
// and the answers below carry the name "Test sum", so the first entry is the one found. The input
// odd has the kind mass, which "kinds" leaves undefined on purpose, and t_sum lists its primary
// output second, so that the primary and the first output can be told apart.
constexpr const char* kModel = R"DOC({
  "kinds": {
    "length": {"dim": ["0", "1"], "unit": "m"},
    "temperature": {"dim": ["0", "0", "0", "0", "1"], "unit": "K"},
    "temperature_difference": {"dim": ["0", "0", "0", "0", "1"], "unit": "K", "difference": true}
  },
  "relations": [],
  "procedures": [
    {"key": "t_sum", "name": "Test sum", "method": "total = a + b", "primary": "total",
     "native": true, "assumptions": ["numbers add"], "structured_example": "solve('t_sum', a=1, b=2)",
     "inputs": [
       {"symbol": "a", "kind": "number", "meaning": "first value", "type": "number"},
       {"symbol": "b", "kind": "number", "meaning": "second value", "type": "number"},
       {"symbol": "n", "kind": "integer", "meaning": "a count", "type": "number", "required": false},
       {"symbol": "xs", "kind": "number", "meaning": "more values", "type": "vector", "required": false},
       {"symbol": "mode", "kind": "number", "meaning": "the mode", "type": "choice",
        "choices": ["fast", "slow"], "required": false},
       {"symbol": "len", "kind": "length", "meaning": "a length", "type": "number", "required": false},
       {"symbol": "temp", "kind": "temperature", "meaning": "a temperature", "required": false},
       {"symbol": "dt", "kind": "temperature_difference", "meaning": "a rise", "required": false},
       {"symbol": "odd", "kind": "mass", "meaning": "unknown kind", "type": "number", "required": false},
       {"symbol": "k", "kind": "number", "meaning": "a whole number", "type": "integer", "required": false}
     ],
     "outputs": [
       {"symbol": "len_out", "kind": "length", "meaning": "the length back"},
       {"symbol": "total", "kind": "number", "meaning": "the total"}
     ]},
    {"key": "t_cond", "name": "Test conditions", "method": "m", "primary": "y", "native": true,
     "structured_example": "solve('t_cond', a=1)",
     "inputs": [{"symbol": "a", "kind": "number", "meaning": "A", "type": "number"},
                {"symbol": "op", "kind": "number", "meaning": "which", "type": "number", "required": false}],
     "outputs": [{"symbol": "y", "kind": "number", "meaning": "Y"}],
     "conditions": [
       {"text": "a > 0", "diff": {"s": "a"}, "op": ">"},
       {"text": "a < 10", "diff": {"+": [{"s": "a"}, {"n": -10}]}, "op": "<"},
       {"text": "a >= 1", "diff": {"+": [{"s": "a"}, {"n": -1}]}, "op": ">="},
       {"text": "a <= 9", "diff": {"+": [{"s": "a"}, {"n": -9}]}, "op": "<="},
       {"text": "a != 5", "diff": {"+": [{"s": "a"}, {"n": -5}]}, "op": "!="},
       {"text": "sqrt(a - 8) is real", "diff": {"^": [{"+": [{"s": "a"}, {"n": -8}]}, {"n": 0.5}]}, "op": "!="}
     ]},
    {"key": "t_never", "name": "Never", "primary": "y", "native": true,
     "inputs": [], "outputs": [{"symbol": "y", "kind": "number", "meaning": "Y"}],
     "conditions": [{"text": "1 == 1", "diff": {"n": 0}, "op": "=="}]},
    {"key": "t_unbound", "name": "Unbound", "primary": "y", "native": true,
     "inputs": [], "outputs": [{"symbol": "y", "kind": "number", "meaning": "Y"}],
     "conditions": [{"text": "z > 0", "diff": {"s": "z"}, "op": ">"}]},
    {"key": "t_expr", "name": "By expressions", "method": "y = 2 a", "primary": "y", "native": false,
     "inputs": [{"symbol": "a", "kind": "length", "meaning": "A", "type": "number"},
                {"symbol": "xs", "kind": "number", "meaning": "values", "type": "vector", "required": false},
                {"symbol": "mode", "kind": "number", "meaning": "mode", "type": "choice", "choices": ["x"], "required": false}],
     "outputs": [{"symbol": "y", "kind": "length", "meaning": "twice a",
                  "expr": {"*": [{"n": 2}, {"s": "a"}]}},
                 {"symbol": "z", "kind": "number", "meaning": "minus zero",
                  "expr": {"*": [{"n": -0.0}, {"s": "a"}]}}],
     "equations": [{"lhs": {"s": "y"}, "rhs": {"*": [{"n": 2}, {"s": "a"}]}}]},
    {"key": "t_expr_bad", "name": "Bad expressions", "primary": "y", "native": false,
     "inputs": [{"symbol": "a", "kind": "number", "meaning": "A", "type": "number"}],
     "outputs": [{"symbol": "y", "kind": "number", "meaning": "root",
                  "expr": {"^": [{"s": "a"}, {"n": 0.5}]}},
                 {"symbol": "tiny", "kind": "number", "meaning": "tiny",
                  "expr": {"^": [{"n": 10}, {"*": [{"n": -400}, {"s": "a"}]}]}},
                 {"symbol": "none", "kind": "number", "meaning": "no expression"}],
     "equations": [{"lhs": {"s": "y"}, "rhs": {"n": 1}}]},
    {"key": "t_sum", "name": "Shadowed", "primary": "x", "native": true, "inputs": [], "outputs": []}
  ]
})DOC";

// The test hook: what it does is set per test through these thread-local cells.
enum class HookMode { Solve, Refuse, NotHandled, Panic, OutOfRange };
// The cells are per thread: a new thread starts with its own g_mode set to Solve, whatever the
// test's main thread has put in its copy. A test that wants another mode in a worker has to set it
// inside that worker.
thread_local HookMode g_mode = HookMode::Solve;
// Handed back with each solved outcome. It is the figure that solve's acceptance check looks at,
// so a test can make the same values pass or fail.
thread_local double g_residual = 0.0;
// When not empty, these rows are returned in place of the computed sum.
thread_local std::vector<ValueRow> g_outputs;
// A copy of the arguments of the latest call, taken after coercion, so a test can see what the
// hook really received.
thread_local ArgMap g_seen;
thread_local std::string g_seen_key;
// Lets a test prove that an input was refused before the hook was reached.
thread_local int g_calls = 0;

// Records the call first and only then acts on g_mode, so calls that end in a refusal or an
// exception are counted too. Panic has no break because py_panic leaves by an exception, and
// OutOfRange gets its exception from looking up a name that no procedure declares.
NativeOutcome test_hook(std::string_view key, const ArgMap& args) {
  ++g_calls;
  g_seen = args;
  g_seen_key = std::string(key);
  switch (g_mode) {
    case HookMode::Refuse: return NativeOutcome::refused("a must be positive");
    case HookMode::NotHandled: return NativeOutcome::not_handled();
    case HookMode::Panic: py_panic("already mutably borrowed");
    case HookMode::OutOfRange: (void)args.at("no such input"); break;
    case HookMode::Solve: break;
  }
  // This comes before a and b are read, which is what lets a procedure without an input b, such as
  // t_cond, use the same hook: with g_outputs empty the lookup of "b" below would throw.
  if (!g_outputs.empty()) return NativeOutcome::solved(g_outputs, g_residual);
  // For a = 1 and b = 2 the total is 3, written as the JSON text 3.0.
  double total = args.at("a").as_number() + args.at("b").as_number();
  // The units are left empty although len_out is a length: the Answer takes its units from the
  // declared outputs, so len_out still comes out in m.
  return NativeOutcome::solved({{"len_out", json::Value::number_text("2.5"), ""},
                                {"total", json::Value::number_text(json_float_text(total)), ""}},
                               g_residual);
}

// The model is loaded once and shared by all tests of the suite, while the hook's cells are reset
// before each test. A test must therefore not change the shared pack; one that needs a different
// pack works on a copy.
class EngineSolve : public ::testing::Test {
 protected:
  // Owned by the suite: allocated in SetUpTestSuite, deleted in TearDownTestSuite, and null
  // outside that span.
  static ModelPack* pack;
  static void SetUpTestSuite() {
    Result<ModelPack, std::string> r = load_model_pack(kModel);
    // The check has to come before the value is taken out of the result. On failure ASSERT leaves
    // this function, so pack stays null.
    ASSERT_TRUE(r.is_ok()) << r.error();
    pack = new ModelPack(std::move(r).value());
    // The model text only marks a procedure as native; the function that computes it has to be
    // attached after loading.
    pack->native_hook = &test_hook;
  }
  static void TearDownTestSuite() {
    delete pack;
    pack = nullptr;
  }
  // Thread-local cells outlive a test, and tests run one after another on the same thread, so a
  // mode or rows left by one test would otherwise steer the next.
  void SetUp() override {
    g_mode = HookMode::Solve;
    g_residual = 0.0;
    g_outputs.clear();
    g_seen.clear();
    g_calls = 0;
  }
  Answer run(std::string_view key, InputList inputs, std::optional<std::string> target = std::nullopt) {
    return solve(*pack, key, inputs, target);
  }
};
ModelPack* EngineSolve::pack = nullptr;

// Keeps the order given and any repeated names. Both matter: messages and si follow the order of
// the inputs, and one test passes the same name twice.
InputList in(std::initializer_list<std::pair<const char*, InputValue>> items) {
  InputList out;
  for (const auto& [k, v] : items) out.emplace_back(k, v);
  return out;
}

// The one sentence expected for three different causes: a hook that does not handle the key, a
// native procedure with no hook, and an output that has no expression.
constexpr const char* kDefect =
    "Internal error: this is a defect in the engine, not a property of your question. Please report "
    "it with the question.";

}  // namespace

TEST_F(EngineSolve, UnknownCapability) {
  // Keys are matched exactly: neither another case nor a trailing space is forgiven, and the
  // message quotes the key as it was given.
  for (const char* key : {"", "T_SUM", "t_sum ", "nope"}) {
    Answer a = run(key, {});
    EXPECT_EQ(a.outcome, "INVALID_INPUT");
    EXPECT_EQ(a.message, "unknown capability '" + std::string(key) + "'");
  }
  // An answer refused this early has only the four basic fields in its JSON; solved_for, si and
  // the rest are left out, not written as null.
  EXPECT_EQ(answer_to_json(run("", {})),
            R"({"outcome":"INVALID_INPUT","message":"unknown capability ''","value":null,"unit":null})");
}

TEST_F(EngineSolve, SolvedAnswerInFull) {
  // b is given before a to show that si follows the caller's order and not the declared one. The
  // target "a" is an input, yet the answer is still solved for the primary output, total.
  Answer a = run("t_sum", in({{"b", IT("2")}, {"a", II(1)}}), "a");
  EXPECT_EQ(a.outcome, "SOLVED");
  EXPECT_EQ(g_seen_key, "t_sum");
  EXPECT_EQ(g_calls, 1);
  // The phrase is the meaning of the first declared output, len_out, even though the value and
  // target belong to total, the second one.
  EXPECT_EQ(answer_to_json(a),
            R"({"outcome":"SOLVED","message":"","value":3.0,"unit":"","solved_for":"total",)"
            R"("si":[["b",2.0],["a",1.0]],"values":[["len_out",2.5,"m"],["total",3.0,""]],)"
            R"("target":"total","phrase":"the length back","assumptions":["numbers add"],)"
            R"("name":"Test sum","equation":"total = a + b"})");
}

TEST_F(EngineSolve, UndeclaredInputsListWhatTheCapabilityTakes) {
  // Names are case-sensitive, so "A" is refused although "a" is declared. The list gives each
  // input as symbol and meaning, optional ones included.
  Answer a = run("t_cond", in({{"a", II(1)}, {"A", II(1)}}));
  EXPECT_EQ(a.outcome, "INVALID_INPUT");
  EXPECT_EQ(a.message, "'A' is not an input of t_cond. It takes: a (A), op (which).");
  // A procedure without inputs leaves the list empty, and the sentence keeps its full stop after
  // the colon.
  EXPECT_EQ(run("t_never", in({{"x", II(1)}})).message, "'x' is not an input of t_never. It takes: .");
  EXPECT_TRUE(run("t_never", in({{"x", II(1)}})).si.empty());
}

TEST_F(EngineSolve, PlainNumbersThatDoNotRead) {
  // Text is echoed in single quotes, while other JSON values are echoed as JSON without them. A
  // fraction is a readable form, as 3/4 is in ValuesWithUnits, but 1/0 has no value and is refused
  // as not being a number.
  const std::pair<InputValue, std::string> cases[] = {
      {IT("abc"), "a: 'abc' is not a number."},
      {IT(""), "a: '' is not a number."},
      {IT("1/0"), "a: '1/0' is not a number."},
      {IT("5kg"), "a: '5kg' is not a number."},
      {IJ("null"), "a: null is not a number."},
      {IJ("[1, 2]"), "a: [1, 2] is not a number."},
      {IJ("{\"v\": 1}"), "a: {\"v\": 1} is not a number."},
  };
  for (const auto& [v, msg] : cases) {
    Answer a = run("t_sum", in({{"a", v}, {"b", II(1)}}));
    EXPECT_EQ(a.outcome, "INVALID_INPUT");
    EXPECT_EQ(a.message, msg);
  }
  // Every case above was turned away before the hook ran.
  EXPECT_EQ(g_calls, 0);
}

TEST_F(EngineSolve, RequiredInputsAndTheExample) {
  // The missing symbols and their meanings are two parallel lists in declared order, and only
  // required inputs appear in them. The example is the procedure's structured_example text.
  Answer a = run("t_sum", {});
  EXPECT_EQ(a.outcome, "NEEDS_INPUT");
  EXPECT_EQ(a.message,
            "t_sum needs a, b (first value; second value). Example: solve('t_sum', a=1, b=2).");
  EXPECT_EQ(answer_to_json(a), R"({"outcome":"NEEDS_INPUT","message":")" + a.message +
                                   R"(","value":null,"unit":null})");
  // n = 2.5 would be refused as not whole, but that check comes after the one for missing inputs,
  // so the answer asks for a and says nothing of n.
  EXPECT_EQ(run("t_sum", in({{"b", II(1)}, {"n", IF(2.5)}})).message,
            "t_sum needs a (first value). Example: solve('t_sum', a=1, b=2).");
  EXPECT_EQ(g_calls, 0);
}

TEST_F(EngineSolve, FirstBadInputDecides) {
  // Undeclared names and unreadable values are found in one pass over the inputs in the order
  // given, so swapping the two inputs swaps the message.
  Answer a = run("t_sum", in({{"a", IT("x")}, {"zz", II(1)}}));
  EXPECT_EQ(a.message, "a: 'x' is not a number.");
  a = run("t_sum", in({{"zz", II(1)}, {"a", IT("x")}}));
  // The first 31 characters end just before "It takes:", so the test does not depend on the full
  // list of inputs in the model.
  EXPECT_EQ(a.message.substr(0, 31), "'zz' is not an input of t_sum. ");
}

TEST_F(EngineSolve, RepeatedInputKeepsItsFirstPlaceWithTheLastValue) {
  // The second a replaces 1 by 5 but stays in front of b, and the hook adds 5 + 2 = 7.
  Answer a = run("t_sum", in({{"a", II(1)}, {"b", II(2)}, {"a", II(5)}}));
  ASSERT_EQ(a.outcome, "SOLVED");
  EXPECT_EQ(a.si, (std::vector<SiEntry>{{"a", 5.0}, {"b", 2.0}}));
  EXPECT_EQ(g_seen.at("a"), CoercedInput::number(5.0));
  EXPECT_EQ(a.value, 7.0);
  // An optional input left out is neither in the arguments nor in si.
  EXPECT_EQ(g_seen.size(), 2u);
}

TEST_F(EngineSolve, CoercedInputsReachTheHookButNotSi) {
  // The choice " FAST " is trimmed and lowered to match "fast", and in "1,000" the comma is read
  // as a thousands separator, giving 1000.
  Answer a = run("t_sum", in({{"a", II(1)}, {"b", II(2)}, {"xs", IT("1 2")}, {"mode", IT(" FAST ")},
                             {"k", IT("1,000")}}));
  ASSERT_EQ(a.outcome, "SOLVED") << a.message;
  EXPECT_EQ(g_seen.at("xs"), CoercedInput::vector({1, 2}));
  EXPECT_EQ(g_seen.at("mode"), CoercedInput::text("fast"));
  EXPECT_EQ(g_seen.at("k"), CoercedInput::integer(1000));
  // Five inputs went in, but si lists only a and b: the vector, the choice and the integer are
  // passed to the hook alone.
  EXPECT_EQ(a.si.size(), 2u);
}

TEST_F(EngineSolve, CoercionRefusals) {
  // The required a and b are missing from each case, and the answer is still INVALID_INPUT: an
  // input that cannot be coerced is reported before missing ones. "5,0" is refused because its
  // comma does not set off a group of three digits, unlike "1,000".
  const std::pair<InputList, std::string> cases[] = {
      {in({{"xs", II(5)}}), "xs: 5 is not a list of numbers."},
      {in({{"xs", IT("1, x")}}), "xs: '1, x' is not a list of numbers."},
      {in({{"xs", IT("1 20, 1 350, 1 280")}}), "xs: '1 20, 1 350, 1 280' is not a list of numbers."},
      {in({{"k", IT("5,0")}}), "k: '5,0' is not a whole number."},
      {in({{"mode", IT("medium")}}), "mode: one of fast, slow; got 'medium'."},
      {in({{"k", IT("2.5")}}), "k: '2.5' is not a whole number."},
      {in({{"k", IJ("true")}}), "k: true is not a whole number."},
  };
  for (const auto& [inputs, msg] : cases) {
    Answer a = run("t_sum", inputs);
    EXPECT_EQ(a.outcome, "INVALID_INPUT");
    EXPECT_EQ(a.message, msg);
  }
}

TEST_F(EngineSolve, ValuesWithUnits) {
  // Adds one input after a and b, so its value in SI units is the third entry of si. If there are
  // not three entries it returns NaN, which equals nothing, so the caller's EXPECT_EQ fails
  // instead of reading past the end.
  auto si_of = [&](const char* name, InputValue v) {
    Answer a = run("t_sum", in({{"a", II(1)}, {"b", II(2)}, {name, std::move(v)}}));
    EXPECT_EQ(a.outcome, "SOLVED") << a.message;
    return a.si.size() == 3 ? a.si[2].value : std::nan("");
  };
  // 3 km becomes 3 * 1000 = 3000 m; spaces around the text and a missing space before the unit
  // make no difference.
  EXPECT_EQ(si_of("len", IT("3 km")), 3000.0);
  EXPECT_EQ(si_of("len", IT("  3km ")), 3000.0);
  // A number without a unit is taken to be in the kind's own unit already, here m.
  EXPECT_EQ(si_of("len", IT("2.5")), 2.5);
  EXPECT_EQ(si_of("len", II(5)), 5.0);
  // The exponent belongs to the number: 1e3 mm is 1000 mm, or 1 m. "2e mm", with no digits after
  // the e, is refused below.
  EXPECT_EQ(si_of("len", IT("1e3 mm")), 1.0);
  EXPECT_EQ(si_of("len", IT("2e3 mm")), 2.0);
  // A temperature gets the offset of the Celsius scale, 20 + 273.15 = 293.15 K.
  EXPECT_EQ(si_of("temp", IT("20 \u00B0C")), 293.15);
  EXPECT_EQ(si_of("temp", IT("20 degC")), 293.15);
  // The same text for a kind marked "difference" is only scaled, not shifted: a rise of 20 degrees
  // Celsius is 20 K.
  EXPECT_EQ(si_of("dt", IT("20 \u00B0C")), 20.0);
  EXPECT_EQ(si_of("odd", IT("3/4")), 0.75);  // a kind the model does not define: plain
  // Two different refusals: a known unit of the wrong dimension is named together with the unit
  // expected, while text that does not read as a number and a unit gets the general sentence.
  // Underscores in a kind's name are shown as spaces.
  const std::pair<InputList, std::string> bad[] = {
      {in({{"len", IT("3 kg")}}), "len is a length: its unit must be like m, not 'kg'."},
      {in({{"dt", IT("3 m")}}), "dt is a temperature difference: its unit must be like K, not 'm'."},
      {in({{"len", IT("km")}}), "len: 'km' is not a number and a unit of length (e.g. '3 m')."},
      {in({{"len", IT("3 furlong")}}),
       "len: '3 furlong' is not a number and a unit of length (e.g. '3 m')."},
      {in({{"len", IJ("true")}}), "len: true is not a number and a unit of length (e.g. '3 m')."},
      {in({{"len", IT("")}}), "len: '' is not a number and a unit of length (e.g. '3 m')."},
      {in({{"len", IT("2e mm")}}), "len: '2e mm' is not a number and a unit of length (e.g. '3 m')."},
      {in({{"len", IT("- 3 m")}}), "len: '- 3 m' is not a number and a unit of length (e.g. '3 m')."},
      {in({{"temp", IT("3 \u00B0C/s")}}),
       "temp: '3 \u00B0C/s' is not a number and a unit of temperature (e.g. '3 K')."},
  };
  for (const auto& [inputs, msg] : bad) {
    Answer a = run("t_sum", inputs);
    EXPECT_EQ(a.outcome, "INVALID_INPUT");
    EXPECT_EQ(a.message, msg);
  }
}

TEST_F(EngineSolve, WholeNumberInputs) {
  // n has the kind integer but the type number, so it is read as a plain number and checked for
  // wholeness later. That is why the message starts with the procedure's name and the answer
  // already has solved_for and three si entries, unlike k, whose type integer is refused during
  // coercion.
  for (InputValue v : {IF(2.5), IF(std::nan("")), IT("2.5")}) {
    Answer a = run("t_sum", in({{"a", II(1)}, {"b", II(2)}, {"n", v}}));
    EXPECT_EQ(a.outcome, "INVALID_INPUT");
    EXPECT_EQ(a.message, "Test sum: n must be a whole number.");
    EXPECT_EQ(a.solved_for, "total");
    EXPECT_EQ(a.si.size(), 3u);
  }
  EXPECT_EQ(run("t_sum", in({{"a", II(1)}, {"b", II(2)}, {"n", IT("inf")}})).outcome, "INVALID_INPUT");
  // An infinite float passes the whole-number check although the text "inf" does not, and a
  // negative whole number is accepted as well.
  EXPECT_EQ(run("t_sum", in({{"a", II(1)}, {"b", II(2)}, {"n", IF(INFINITY)}})).outcome, "SOLVED");
  EXPECT_EQ(run("t_sum", in({{"a", II(1)}, {"b", II(2)}, {"n", IT("-4")}})).outcome, "SOLVED");
}

TEST_F(EngineSolve, Conditions) {
  // The conditions are tried in declared order and the first that fails is named: 0 breaks both a
  // > 0 and a >= 1, and only a > 0 is reported. 5 + 1e-13 counts as equal to 5, so != has a small
  // tolerance. For 7 the root of -1 is not real, and for 8 the root is 0, which "!=" rejects too.
  // NaN fails the first comparison it meets.
  const std::pair<double, std::string> cases[] = {
      {0, "the condition a > 0 does not hold for these inputs"},
      {10, "the condition a < 10 does not hold for these inputs"},
      {0.5, "the condition a >= 1 does not hold for these inputs"},
      {9.5, "the condition a <= 9 does not hold for these inputs"},
      {5, "the condition a != 5 does not hold for these inputs"},
      {5 + 1e-13, "the condition a != 5 does not hold for these inputs"},
      {7, "the condition sqrt(a - 8) is real does not hold for these inputs"},
      {8, "the condition sqrt(a - 8) is real does not hold for these inputs"},
      {std::nan(""), "the condition a > 0 does not hold for these inputs"},
  };
  for (const auto& [a, msg] : cases) {
    Answer ans = run("t_cond", in({{"a", IF(a)}}));
    EXPECT_EQ(ans.outcome, "INVALID_INPUT");
    EXPECT_EQ(ans.message, "Test conditions: " + msg + ".");
  }
  // t_cond has no input b, so the hook needs ready-made rows here. The value 9 meets every
  // condition: 9 - 9 = 0 satisfies "<=", and the root of 9 - 8 is 1.
  g_outputs = {{"y", J("1"), ""}};
  EXPECT_EQ(run("t_cond", in({{"a", IF(9)}})).outcome, "SOLVED");
  // A condition with the op "==" is reported as not holding even though its diff is exactly 0.
  EXPECT_EQ(run("t_never", {}).message, "Never: the condition 1 == 1 does not hold for these inputs.");
  // z is bound to nothing, so the diff cannot be evaluated, and that counts as a condition that
  // does not hold.
  EXPECT_EQ(run("t_unbound", {}).message, "Unbound: the condition z > 0 does not hold for these inputs.");
}

TEST_F(EngineSolve, HookOutcomes) {
  InputList ok = in({{"a", II(1)}, {"b", II(2)}});
  g_mode = HookMode::Refuse;
  Answer a = run("t_sum", ok);
  // A refusal by the hook is treated as a fault of the inputs: its reason is put after the
  // procedure's name, and solved_for and si are kept.
  EXPECT_EQ(answer_to_json(a),
            R"({"outcome":"INVALID_INPUT","message":"Test sum: a must be positive.","value":null,)"
            R"("unit":null,"solved_for":"total","si":[["a",1.0],["b",2.0]]})");
  g_mode = HookMode::NotHandled;
  a = run("t_sum", ok);
  EXPECT_EQ(a.outcome, "INTERNAL_ERROR");
  EXPECT_EQ(a.message, kDefect);
  // An unhandled key is a defect of the engine, so nothing about the question is returned, not
  // even si.
  EXPECT_EQ(answer_to_json(a), std::string(R"({"outcome":"INTERNAL_ERROR","message":")") + kDefect +
                                   R"(","value":null,"unit":null})");
  // A copy, because the shared pack has to keep its hook for the other tests.
  ModelPack hookless = *pack;
  hookless.native_hook = nullptr;
  g_mode = HookMode::Solve;
  EXPECT_EQ(solve(hookless, "t_sum", ok, std::nullopt).message, kDefect);
}

TEST_F(EngineSolve, ResultAcceptance) {
  InputList ok = in({{"a", II(1)}, {"b", II(2)}});
  // The limit itself is still accepted. The next double above 1e-9 is not, which pins the bound
  // exactly.
  g_residual = 1e-9;
  EXPECT_EQ(run("t_sum", ok).outcome, "SOLVED");
  g_residual = std::nextafter(1e-9, 1.0);
  Answer a = run("t_sum", ok);
  EXPECT_EQ(a.outcome, "INTERNAL_ERROR");
  // NaN compares false with everything, so a check written as "residual > limit" would let it
  // through. It has to be rejected like a residual that is too large.
  g_residual = std::nan("");
  a = run("t_sum", ok);
  EXPECT_EQ(a.outcome, "INTERNAL_ERROR");
  EXPECT_EQ(a.message, "I computed a value but it did not pass the checks, so I am not showing it.");
  EXPECT_FALSE(a.value.has_value());
  EXPECT_TRUE(a.values.empty());
  // Only the value and the rows are withheld; si, the assumptions and the equation stay in the
  // answer. The unit is the empty text here and not null, since the procedure is already known.
  EXPECT_EQ(answer_to_json(a),
            R"({"outcome":"INTERNAL_ERROR","message":"I computed a value but it did not pass the )"
            R"(checks, so I am not showing it.","value":null,"unit":"","solved_for":"total",)"
            R"("si":[["a",1.0],["b",2.0]],"target":"total","phrase":"the length back",)"
            R"("assumptions":["numbers add"],"name":"Test sum","equation":"total = a + b"})");
}

TEST_F(EngineSolve, PrimaryValueOnlyFromAFiniteNumberRow) {
  InputList ok = in({{"a", II(1)}, {"b", II(2)}});
  // 1e400 is beyond the range of a double, and the others are not numbers in JSON, the quoted 3
  // and true included. The answer is still SOLVED and keeps both rows; only the single value is
  // left empty.
  for (const char* v : {"1e400", "[1]", "\"3\"", "null", "true"}) {
    g_outputs = {{"total", J(v), ""}, {"extra", J("1"), ""}};
    Answer a = run("t_sum", ok);
    EXPECT_EQ(a.outcome, "SOLVED");
    EXPECT_FALSE(a.value.has_value()) << v;
    EXPECT_EQ(a.values.size(), 2u);
  }
  g_outputs = {{"extra", J("1"), ""}};
  EXPECT_FALSE(run("t_sum", ok).value.has_value());
  // An integer too long for a double to hold exactly still gives a value, the nearest double.
  g_outputs = {{"total", J("12345678901234567890"), ""}};
  EXPECT_EQ(run("t_sum", ok).value, 12345678901234567890.0);
  // Rows keep the procedure's order; an undeclared name gets no unit and keeps its place.
  g_outputs = {{"extra", J("[1, 2.50]"), ""}, {"total", J("-0.0"), ""}, {"len_out", J("1e3"), ""}};
  Answer a = run("t_sum", ok);
  // Rows are written with the hook's own number text, so 2.50 and 1e3 are not reformatted, and the
  // minus sign of -0.0 is kept in the value as well.
  EXPECT_EQ(answer_to_json(a),
            R"({"outcome":"SOLVED","message":"","value":-0.0,"unit":"","solved_for":"total",)"
            R"("si":[["a",1.0],["b",2.0]],"values":[["extra",[1,2.50],""],["total",-0.0,""],)"
            R"(["len_out",1e3,"m"]],"target":"total","phrase":"the length back",)"
            R"("assumptions":["numbers add"],"name":"Test sum","equation":"total = a + b"})");
  EXPECT_EQ(a.values[2].unit, "m");
}

// Whatever unit the hook leaves in a row, the Answer's is the declared output's: none for a plain
// number or an undeclared row, the kind's own otherwise; also in a record where no output has a
// unit at all.
TEST_F(EngineSolve, RowUnitsComeFromTheDeclaredKinds) {
  // The units are wrong on purpose: "kg" on a plain number, none on a length, and "m" on a row
  // that is not declared.
  g_outputs = {{"total", J("3"), "kg"}, {"len_out", J("1"), ""}, {"extra", J("2"), "m"}};
  Answer sum = run("t_sum", in({{"a", II(1)}, {"b", II(2)}}));
  ASSERT_EQ(sum.outcome, "SOLVED");
  ASSERT_EQ(sum.values.size(), 3u);
  EXPECT_EQ(sum.values[0].unit, "");
  EXPECT_EQ(sum.values[1].unit, "m");
  EXPECT_EQ(sum.values[2].unit, "");
  // Two rows named y are both kept; rows are not merged by name.
  g_outputs = {{"y", J("1"), "stale"}, {"other", J("2"), "m"}, {"y", J("3"), ""}};
  Answer plain = run("t_cond", in({{"a", II(9)}}));
  ASSERT_EQ(plain.outcome, "SOLVED") << plain.message;
  ASSERT_EQ(plain.values.size(), 3u);
  for (const ValueRow& row : plain.values) EXPECT_EQ(row.unit, "") << row.name;
  EXPECT_EQ(plain.unit, "");
}

TEST_F(EngineSolve, ProceduresGivenByExpressions) {
  // 3 km is converted to 3000 m before the expression 2 * a is evaluated, which gives 6000 m.
  Answer a = run("t_expr", in({{"a", IT("3 km")}}));
  ASSERT_EQ(a.outcome, "SOLVED") << a.message;
  EXPECT_EQ(a.value, 6000.0);
  EXPECT_EQ(a.unit, "m");
  ASSERT_EQ(a.values.size(), 2u);
  EXPECT_EQ(a.values[1].value.text(), "0.0");  // a negative zero is written as zero
  // The text "1 2" reads as a vector for t_sum, whose hook takes it, but a procedure given by
  // expressions refuses vector inputs.
  EXPECT_EQ(run("t_expr", in({{"a", II(1)}, {"xs", IT("1 2")}})).message,
            "xs: a vector input is not supported by this build.");
  EXPECT_EQ(run("t_expr", in({{"a", II(1)}, {"mode", IT("y")}})).message, "mode: one of x; got 'y'.");
  // The outputs are evaluated in declared order, and each call here stops at a later one. For a =
  // -4 the first, y, is the root of a negative number.
  Answer neg = run("t_expr_bad", in({{"a", II(-4)}}));
  EXPECT_EQ(neg.message, "Bad expressions: y has no real value for these inputs.");
  // For a = 1, y is 1 and tiny is 10^-400, which a double can only hold as zero, so the message
  // gives the order of magnitude instead.
  Answer tiny = run("t_expr_bad", in({{"a", II(1)}}));
  EXPECT_EQ(tiny.message,
            "Bad expressions: with these inputs, tiny comes out at about 1e-400, smaller than the "
            "smallest number this program can represent (about 1e-308): it is effectively zero.");
  // For a = 0.001, y is about 0.032 and tiny is 10^-0.4, about 0.4. Both are fine, so evaluation
  // reaches the output that has no expression.
  Answer missing = run("t_expr_bad", in({{"a", IF(0.001)}}));
  EXPECT_EQ(missing.outcome, "INTERNAL_ERROR");
  EXPECT_EQ(missing.message, kDefect);
}

// A procedure that panics stops its own computation alone: at the thread's edge it answers as a
// computation that stopped, and the thread (this one or another) goes on solving.
TEST_F(EngineSolve, PanicAnswersAtTheThreadEdge) {
  InputList ok = in({{"a", II(1)}, {"b", II(2)}});
  for (HookMode mode : {HookMode::Panic, HookMode::OutOfRange}) {
    g_mode = mode;
    // solve does not catch exceptions itself; the wrapper at the thread's edge is what turns them
    // into an answer.
    EXPECT_THROW(run("t_sum", ok), std::exception);
    Answer a = answer_at_thread_edge([&] { return run("t_sum", ok); });
    // Neither the exception's text nor anything about the procedure is passed on to the reader.
    EXPECT_EQ(answer_to_json(a),
              R"({"outcome":"INTERNAL_ERROR","message":"This computation stopped unexpectedly. )"
              R"(Try other inputs.","value":null,"unit":null})");
  }
  // The same thread solves again once the mode is back, so the panic left nothing behind that
  // blocks the next call.
  g_mode = HookMode::Solve;
  EXPECT_EQ(answer_at_thread_edge([&] { return run("t_sum", ok); }).value, 3.0);

  std::string seen;
  // The worker sets g_mode in its own copy of the cell. It writes seen, which the main thread
  // reads only after join, so the two never touch it at the same time.
  std::thread worker([&] {
    g_mode = HookMode::Panic;
    // The general form of the wrapper takes a handler that builds the result from the exception,
    // here its text.
    seen = run_at_thread_edge([&] { return answer_to_json(run("t_sum", ok)); },
                              [](const std::exception& p) { return std::string(p.what()); });
    g_mode = HookMode::Solve;
    seen += " / " + answer_at_thread_edge([&] { return run("t_sum", ok); }).outcome;
  });
  worker.join();
  EXPECT_EQ(seen, "already mutably borrowed / SOLVED");
}

}  // namespace engine_solve_test
