// The re-solve budget of a figure set: counts, work allowance, and the figure entry
// that reads a request's budget and ms and reuses the thread's last answer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figure_test_model.h"
#include "figures/budget.h"
#include "figures/builders.h"
#include "figures/candidates.h"
#include "figures/entries.h"
#include "engine/last_answer.h"
#include "lib/input_from_json.h"

namespace qz::fig {
namespace {

using test::FigureTestModel;

FigureTestModel one_number_model() {
  FigureTestModel m("t_square", {test::input("x", "number", "the input")}, {test::output("y", "the square")}, "y");
  m.compute = [](const InputList& in) -> std::optional<std::vector<ValueRow>> {
    double x = test::number_of(in, "x");
    return std::vector<ValueRow>{test::row("y", json::Value::number(x * x), "m")};
  };
  return m;
}

TEST(FigureBudget, BudgetClampAndCaps) {
  FigureTestModel m = one_number_model();
  FigureEnv env = m.env();
  auto begin = [&](std::optional<uint64_t> b, std::optional<double> ms = std::nullopt) {
    return FigureBudget::begin(m.pack, m.key(), std::nullopt, b, ms, env);
  };
  EXPECT_EQ(begin(std::nullopt).budget, 400u);
  EXPECT_EQ(begin(0).budget, 1u);
  EXPECT_EQ(begin(1000).budget, 400u);
  FigureBudget b = begin(5, 2.0);
  b.base_work = 20000;
  EXPECT_EQ(b.count_cap(), 400u);  // ms given and a heavy base solve
  EXPECT_EQ(b.total_allowance(), 225u * 20000u);
  b.ms.reset();
  EXPECT_EQ(b.count_cap(), 5u);
  // Without a hint the budget counts solves and the window bounds their work, whatever the
  // user's solve took.
  EXPECT_EQ(b.total_allowance(), kWindowWork);
  b.base_work = UINT64_MAX / 2;
  EXPECT_EQ(b.total_allowance(), kWindowWork);
}

TEST(FigureBudget, MeasuringSolveAndLimitedSolves) {
  FigureTestModel m = one_number_model();
  FigureEnv env = m.env();
  InputList in{{"x", InputValue::of_text("2")}};
  FigureBudget b = FigureBudget::begin(m.pack, m.key(), std::nullopt, 1, std::nullopt, env);
  EXPECT_EQ(solves_left(b), 1u);  // before any solve: the cap left
  ASSERT_TRUE(solve_within_budget(b, in));
  EXPECT_EQ(b.base_work, 2000u);  // 10 units measured, never below 2000
  EXPECT_EQ(b.solves_started, 1u);
  EXPECT_EQ(b.limited_solves, 0u);
  EXPECT_FALSE(solve_within_budget(b, in));  // the one solve was the measuring one
  EXPECT_EQ(m.solves, 1);
  // Starting from a cached answer, budget 1 leaves one limited re-solve of 1.5 x base work.
  FigureBudget c = FigureBudget::begin(m.pack, m.key(), std::nullopt, 1, std::nullopt, env);
  c.base_work = 2000;
  m.work_per_solve = 2999;
  ASSERT_TRUE(solve_within_budget(c, in));
  EXPECT_EQ(c.limited_solves, 1u);
  EXPECT_EQ(c.limited_work, 2999u);
  EXPECT_EQ(work_limit, kNoWorkLimit);
  // A solve past its allowance is marked exceeded and gives no answer.
  FigureBudget d = FigureBudget::begin(m.pack, m.key(), std::nullopt, 10, std::nullopt, env);
  d.base_work = 2000;
  m.compute = [](const InputList&) -> std::optional<std::vector<ValueRow>> {
    work_exceeded = true;  // as a counted operation past the limit would
    return std::nullopt;
  };
  EXPECT_FALSE(solve_within_budget(d, in));
  EXPECT_TRUE(d.exceeded);
  EXPECT_FALSE(work_exceeded);
}

// The work window ends a set of solves too heavy for the count to: each solve of 400,000 units
// leaves room for 19 more in the window, and exactly those 19 are made, whatever they took.
TEST(FigureBudget, TheWorkWindowEndsTheSet) {
  FigureTestModel m = one_number_model();
  FigureEnv env = m.env();
  InputList in{{"x", InputValue::of_text("2")}};
  m.work_per_solve = kWindowWork / 20;
  FigureBudget b = FigureBudget::begin(m.pack, m.key(), std::nullopt, std::nullopt, std::nullopt, env);
  ASSERT_TRUE(solve_within_budget(b, in));
  EXPECT_EQ(solves_left(b), 19u);
  for (int k = 0; k < 19; ++k) EXPECT_TRUE(solve_within_budget(b, in)) << k;
  EXPECT_EQ(solves_left(b), 0u);
  EXPECT_FALSE(solve_within_budget(b, in));
  EXPECT_EQ(m.solves, 20);
}

// Where the set weighs its solves (a sweep closing in on its curve) and the request names no
// budget, a solve counts against the count by its work: a whole one for kWholeSolveWork or more,
// else that share of one, never less than one part in kSolveParts. A count of 2 leaves one solve
// after the measuring one: as eight cheap ones when weighed, one when not, or when the request
// named its budget; solves as heavy as a whole one count whole.
TEST(FigureBudget, AWeighedSolveCountsItsShareOfTheCount) {
  FigureTestModel m = one_number_model();
  FigureEnv env = m.env();
  InputList in{{"x", InputValue::of_text("2")}};
  struct Case {
    uint64_t work;
    bool weighed;
    int made;  // the solves after the measuring one
    bool named = false;
  };
  for (const Case& c : {Case{10, true, static_cast<int>(kSolveParts)}, Case{10, false, 1},
                        Case{kWholeSolveWork, true, 1}, Case{kWholeSolveWork / 2, true, 2}, Case{10, true, 1, true}}) {
    m.work_per_solve = c.work;
    m.solves = 0;
    FigureBudget b = FigureBudget::begin(m.pack, m.key(), std::nullopt, c.named ? std::optional<uint64_t>{2} : std::nullopt,
                                         std::nullopt, env);
    b.budget = 2;  // the count, named or not
    ASSERT_TRUE(solve_within_budget(b, in));  // the measuring solve
    b.weighed = c.weighed;
    int made = 0;
    while (made < 100 && solve_within_budget(b, in)) ++made;
    EXPECT_EQ(made, c.made) << c.work << (c.weighed ? " weighed" : "");
    EXPECT_EQ(b.solves_started, 2u) << c.work;
    EXPECT_FALSE(b.may_start()) << c.work;
  }
}

// A solve so heavy that the work window holds fewer than ten more of it starts no re-solve; one
// just light enough is planned by the window.
TEST(FigureBudget, AHeavySolveStartsNoReSolve) {
  FigureTestModel m = one_number_model();
  FigureEnv env = m.env();
  InputList in{{"x", InputValue::of_text("2")}};
  for (uint64_t work : {kWindowWork / 10 + 1, kWindowWork / 10}) {
    m.work_per_solve = work;
    m.solves = 0;
    FigureBudget b = FigureBudget::begin(m.pack, m.key(), std::nullopt, std::nullopt, std::nullopt, env);
    ASSERT_TRUE(solve_within_budget(b, in));  // the measuring solve
    const bool heavy = work > kWindowWork / 10;
    EXPECT_EQ(solves_left(b), heavy ? 0u : 9u) << work;
    EXPECT_EQ(solve_within_budget(b, in).has_value(), !heavy) << work;
    EXPECT_EQ(m.solves, heavy ? 1 : 2) << work;
  }
}

// Reading a long list costs what the counted operations do not see: a solve of 80,000 values that
// counts 10 operations is charged as 8,000,000, and starts no re-solve.
TEST(FigureBudget, ALongListIsChargedForItsReading) {
  FigureTestModel m = one_number_model();
  FigureEnv env = m.env();
  json::Value list = json::Value::array();
  for (int i = 0; i < 80000; ++i) list.push_back(json::Value::integer(i));
  auto shared = std::make_shared<const json::Value>(std::move(list));
  InputList in{{"x", InputValue::of_text("2")}, {"data", input_from_json(*shared, shared)}};
  EXPECT_EQ(input_work(in), (1 + 80000) * kWorkPerInputValue);
  EXPECT_EQ(input_work({{"t", InputValue::of_text("1, 2, 3, 4, 5")}}), 2 * kWorkPerInputValue);
  FigureBudget b = FigureBudget::begin(m.pack, m.key(), std::nullopt, std::nullopt, std::nullopt, env);
  b.least_solve_work = input_work(in);
  ASSERT_TRUE(solve_within_budget(b, {{"x", InputValue::of_text("2")}}));
  EXPECT_EQ(b.base_work, input_work(in));
  EXPECT_EQ(solves_left(b), 0u);
}

// Writing a long list of outputs costs what the counted operations do not see: a solve that
// counts 10 operations but answers with 80,000 values starts no re-solve, measured by the set or
// taken from the thread's last answer; one that answers with 800 values is light.
TEST(FigureBudget, ALongListOfOutputsIsChargedForItsWriting) {
  for (int n : {80000, 800}) {
    FigureTestModel m("t_sums", {test::input("x", "number", "the input")},
                      {test::output("y", "the last sum"), test::output("sums", "every sum")}, "y");
    m.compute = [n](const InputList& in) -> std::optional<std::vector<ValueRow>> {
      const double x = test::number_of(in, "x");
      json::Value sums = json::Value::array();
      for (int i = 0; i < n; ++i) sums.push_back(json::Value::number(x * i));
      return std::vector<ValueRow>{test::row("y", json::Value::number(x * n)), test::row("sums", std::move(sums))};
    };
    FigureEnv env = m.env();
    const bool heavy = n > 8000;
    FigureBudget b = FigureBudget::begin(m.pack, m.key(), std::nullopt, std::nullopt, std::nullopt, env);
    ASSERT_TRUE(solve_within_budget(b, {{"x", InputValue::of_text("2")}}));
    EXPECT_EQ(solves_left(b) == 0, heavy) << n << " values written, " << solves_left(b) << " solves left";
    const std::string req = R"({"key":"t_sums","inputs":{"x":"3"}})";
    auto parsed = std::make_shared<const json::Value>(json::parse(req).value());
    last_answer_store(parsed, m.solve(request_inputs(*parsed, 64)), 10, req);
    m.solves = 0;
    figures_json(m.pack, req, env);
    EXPECT_EQ(m.solves == 0, heavy) << n << " values written, " << m.solves << " re-solves from the last answer";
  }
}

// A figure request of the very text just solved takes that answer and that reading; another text
// of the same request (white space, a budget) finds the answer by its key; after another request
// was solved, neither.
TEST(FigureEntries, TheTextJustSolvedIsNotReadAgain) {
  FigureTestModel m = one_number_model();
  FigureEnv env = m.env();
  const std::string req = R"({"key":"t_square","inputs":{"x":"3"},"budget":1})";
  // As the solve entry stores it.
  auto store = [&](const std::string& text) {
    auto parsed = std::make_shared<const json::Value>(json::parse(text).value());
    last_answer_store(parsed, m.solve(request_inputs(*parsed, 64)), 10, text);
  };
  store(req);
  m.solves = 0;
  const std::string drawn = figures_json(m.pack, req, env);
  EXPECT_EQ(m.solves, 0);  // budget 1: the answer's own solve, taken from the last answer
  ASSERT_TRUE(last_answer_of_text(req).has_value());
  EXPECT_EQ(last_answer_of_text(req)->answer.values.size(), 1u);
  EXPECT_FALSE(last_answer_of_text(req + " ").has_value());
  EXPECT_EQ(figures_json(m.pack, R"({"key":"t_square", "inputs":{"x":"3"}, "budget":1})", env), drawn);
  EXPECT_EQ(m.solves, 0);
  store(R"({"key":"t_square","inputs":{"x":"4"}})");
  m.solves = 0;
  EXPECT_FALSE(last_answer_of_text(req).has_value());
  figures_json(m.pack, req, env);
  EXPECT_EQ(m.solves, 1);  // solved again, as the measuring solve
}

TEST(FigureEntries, RequestsAndTheLastAnswer) {
  FigureTestModel m = one_number_model();
  FigureEnv env = m.env();
  EXPECT_EQ(figures_json(m.pack, "not json", env), "[]");
  EXPECT_EQ(figures_json(m.pack, "{} x", env), "[]");
  EXPECT_EQ(m.solves, 0);
  // 65 inputs: 64 reach the builder; array elements that are not pairs give empty names or null.
  std::string many = "{\"inputs\":{";
  for (int i = 0; i < 65; ++i) many += (i ? ",\"x" : "\"x") + std::to_string(i) + "\":1";
  auto parsed = json::parse(many + "}}");
  EXPECT_EQ(request_inputs(parsed.value(), 64).size(), 64u);
  auto pairs = request_inputs(json::parse(R"({"inputs":[["q",3],["r"],7,[1,2]]})").value(), 64);
  ASSERT_EQ(pairs.size(), 4u);
  EXPECT_EQ(pairs[0].first, "q");
  EXPECT_TRUE(pairs[1].second.is_json() && pairs[1].second.as_json().is_null());
  EXPECT_EQ(pairs[2].first, "");
  EXPECT_TRUE(pairs[3].second.is_int());
  // The budget reaches the builder: with budget 1 and no last answer, only the measuring solve.
  const char* req = R"({"key":"t_square","inputs":{"x":"3"},"budget":1})";
  last_answer_clear();
  m.solves = 0;
  figures_json(m.pack, req, env);
  EXPECT_EQ(m.solves, 1);
  // A budget that is no whole number from 0 to 400 is refused, naming it, before anything is solved.
  for (const char* no_budget : {"1.0", "2.5", "\"1\"", "-1", "401", "null", "1e2", "18446744073709551616", "[3]"}) {
    m.solves = 0;
    const std::string request = std::string(R"({"key":"t_square","inputs":{"x":"3"},"budget":)") + no_budget + "}";
    auto answer = json::parse(figures_json(m.pack, request, env));
    ASSERT_TRUE(answer.is_ok() && answer.value().is_object()) << request;
    EXPECT_EQ(answer.value().find("outcome")->text(), "UNRECOGNIZED_FORMAT");
    EXPECT_EQ(answer.value().find("message")->text(),
              "not a figure request: \"budget\" must be a whole number of solves from 0 to 400; it is " +
                  json::write(json::parse(no_budget).value()))
        << request;
    EXPECT_EQ(m.solves, 0) << request;
  }
  // A request that gives one name twice is refused naming it, as the solve entry refuses it.
  for (const auto& [request, name] : std::vector<std::pair<std::string, std::string>>{
           {R"({"key":"t_square","budget":5,"budget":6,"inputs":{"x":"3"}})", "budget"},
           {R"({"key":"t_square","inputs":{"x":"3","x":"4"}})", "x"},
           {R"({"key":"t_square","inputs":[["x","3"],["x","4"]]})", "x"}}) {
    m.solves = 0;
    const std::string refusal = "not a figure request: the name \"" + name + "\" is given twice";
    auto answer = json::parse(figures_json(m.pack, request, env));
    ASSERT_TRUE(answer.is_ok() && answer.value().is_object()) << request;
    EXPECT_EQ(answer.value().find("outcome")->text(), "UNRECOGNIZED_FORMAT") << request;
    EXPECT_EQ(answer.value().find("message")->text(), refusal) << request;
    EXPECT_EQ(m.solves, 0) << request;
    EXPECT_EQ(json::parse(solved_figures_json(m.pack, request)).value().find("message")->text(), refusal) << request;
  }
  for (const char* admitted : {"0", "+400", "400"}) {
    const std::string request = std::string(R"({"key":"t_square","inputs":{"x":"3"},"budget":)") + admitted + "}";
    EXPECT_TRUE(figures_json(m.pack, request, env).starts_with("[")) << request;
  }
}

// A sweep whose solves run out before its curve is settled leaves the rest undrawn and says why:
// the places left are where the figure's share of the solves ran out, not where the curve cannot
// be drawn. A curve settled within its solves says nothing of the kind.
constexpr const char* kRanOut = " This figure's share of the solves ran out first.";

struct Drawn {
  std::string caption;
  int solves = 0;
};

// The sweep of a smooth curve that bends everywhere (no chord lies within a pixel over more than
// a few pixels), drawn as the last figure of a set with this budget.
Drawn bent_curve(uint64_t budget) {
  FigureTestModel m("t_bent", {test::input("x", "number", "the input")}, {test::output("y", "the output")}, "y");
  m.compute = [](const InputList& in) -> std::optional<std::vector<ValueRow>> {
    const double x = test::number_of(in, "x");
    return std::vector<ValueRow>{test::row("y", json::Value::number(std::sin(9 * x) + x * x))};
  };
  auto st = test::start(m, {{"x", InputValue::of_text("1.5")}}, budget);
  SweepCandidate cand = sweep_candidates(st->s.context.user_inputs, st->s.context.inputs).at(0);
  cand.series = st->s.context.series;
  const std::optional<FigureParts> parts = sweep_plot(st->s.budget, st->s.context, cand, 21, SweepShare::kAll);
  EXPECT_TRUE(parts) << budget;
  return {parts ? parts->caption : "", m.solves};
}

TEST(FigureRanOut, ACurveLeftUndrawnForWantOfSolvesSaysSo) {
  // Budgets too small to settle every bend: what is left undrawn is said, and why.
  for (uint64_t budget : {24, 30, 40, 60}) {
    const Drawn d = bent_curve(budget);
    ASSERT_NE(d.caption.find(" it is left undrawn."), std::string::npos) << budget << ": " << d.caption;
    EXPECT_NE(d.caption.find(std::string(" it is left undrawn.") + kRanOut), std::string::npos)
        << budget << ": " << d.caption;
  }
  // The whole budget settles it: nothing left, nothing said.
  const Drawn whole = bent_curve(400);
  EXPECT_EQ(whole.caption.find("left undrawn"), std::string::npos) << whole.caption;
  EXPECT_EQ(whole.caption.find(kRanOut), std::string::npos) << whole.caption;
  EXPECT_LT(whole.solves, 400) << whole.caption;
}

}  // namespace
}  // namespace qz::fig
