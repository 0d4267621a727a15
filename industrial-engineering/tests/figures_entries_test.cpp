// The engine's JSON entries on the model: the solve entry's answer text and the thread's last
// answer, which the figure entry reuses only for the very same request.
#include <gtest/gtest.h>

#include "engine/last_answer.h"
#include "figure_test_util.h"
#include "engine/solve.h"
#include "figures/entries.h"
#include "figures/labels.h"
#include "json/json.h"
#include "lib/model.h"

namespace {

const char* kEoq = R"({"key":"ie_eoq","inputs":{"demand":"1200","order_cost":"100","holding_cost":"6"}})";

// How many solves a figure set makes with the user's inputs unchanged.
struct CountingEnv {
  int own_solves = 0;
  int solves = 0;
  qz::InputList own;
  qz::fig::FigureEnv env = qz::fig::FigureEnv::standard();
  explicit CountingEnv(qz::InputList user) : own(std::move(user)) {
    env.solver = [this](const qz::ModelPack& m, std::string_view k, const qz::InputList& in,
                        const std::optional<std::string>& t) {
      ++solves;
      bool same = in.size() == own.size();
      for (size_t i = 0; same && i < in.size(); ++i)
        same = in[i].first == own[i].first && qz::fig::input_value_text(in[i].second) == qz::fig::input_value_text(own[i].second);
      own_solves += same;
      return qz::solve(m, k, in, t);
    };
  }
};

qz::InputList eoq_inputs() {
  return {{"demand", qz::InputValue::of_text("1200")},
          {"order_cost", qz::InputValue::of_text("100")},
          {"holding_cost", qz::InputValue::of_text("6")}};
}

TEST(FigureEntries, SolveEntryAnswerTextAndCell) {
  const qz::ModelPack& model = ie::ie_model();
  std::string object_form = qz::solve_json(model, kEoq);
  EXPECT_TRUE(object_form.starts_with("{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":200.0,")) << object_form;
  std::string array_form = qz::solve_json(
      model, R"({"key":"ie_eoq","inputs":[["demand","1200"],["order_cost","100"],["holding_cost","6"]]})");
  EXPECT_EQ(array_form, object_form);
  auto cached = qz::last_answer_find(qz::json::parse(R"({"key":"ie_eoq","inputs":[["demand","1200"],["order_cost","100"],["holding_cost","6"]]})").value());
  ASSERT_TRUE(cached);
  EXPECT_GT(cached->second, 0u);
  // Not JSON: the request error, and the cell keeps its answer.
  std::string err = qz::solve_json(model, "hello");
  EXPECT_TRUE(err.starts_with("{\"outcome\":\"UNRECOGNIZED_FORMAT\",\"message\":\"not a JSON request: ")) << err;
  qz::solve_json(model, kEoq);
  qz::solve_json(model, "hello");
  EXPECT_TRUE(qz::last_answer_find(qz::json::parse(kEoq).value()));
  // {} answers INVALID_INPUT for the empty key and empties the cell.
  EXPECT_TRUE(qz::solve_json(model, "{}").starts_with(
      "{\"outcome\":\"INVALID_INPUT\",\"message\":\"unknown capability ''\""));
  EXPECT_FALSE(qz::last_answer_find(qz::json::parse(kEoq).value()));
  // A target that is a number is ignored.
  EXPECT_EQ(qz::solve_json(model, R"({"key":"ie_eoq","inputs":{"demand":"1200","order_cost":"100","holding_cost":"6"},"target":3})"),
            object_form);
}

TEST(FigureEntries, FiguresReuseTheLastAnswerOfTheSameRequest) {
  const qz::ModelPack& model = ie::ie_model();
  CountingEnv after_solve(eoq_inputs());
  qz::solve_json(model, kEoq);
  std::string reused = qz::figures_json(model, kEoq, after_solve.env);
  EXPECT_EQ(after_solve.own_solves, 0);  // the user's answer came from the cell
  // Members reordered and "budget" added: the same cache key.
  CountingEnv reordered(eoq_inputs());
  qz::figures_json(model, R"({"budget":400,"inputs":{"demand":"1200","order_cost":"100","holding_cost":"6"},"key":"ie_eoq"})",
                   reordered.env);
  EXPECT_EQ(reordered.own_solves, 0);
  // Inputs reordered: another key, so the set solves the request itself first.
  CountingEnv other(eoq_inputs());
  qz::figures_json(model, R"({"key":"ie_eoq","inputs":{"order_cost":"100","demand":"1200","holding_cost":"6"}})", other.env);
  EXPECT_EQ(other.solves > 0, true);
  // After a solve that did not end SOLVED nothing is reused, and the figures are the same.
  qz::solve_json(model, R"({"key":"ie_eoq","inputs":{"demand":"-1"}})");
  CountingEnv fresh(eoq_inputs());
  EXPECT_EQ(qz::figures_json(model, kEoq, fresh.env), reused);
  EXPECT_GE(fresh.own_solves, 1);
  auto figures = qz::json::parse(reused);
  ASSERT_TRUE(figures.is_ok());
  EXPECT_GE(figures.value().items().size(), 1u);
}

// A figure set started from the last answer draws what it draws without it, a sweep that spends
// every solve left included (a sawtooth of some forty teeth).
TEST(FigureEntries, FiguresFromTheLastAnswerAreTheFiguresWithoutIt) {
  const qz::ModelPack& model = ie::ie_model();
  for (const char* request : {kEoq, R"({"key":"ie_redundancy_needed","inputs":{"target_reliability":"0.9999",)"
                                    R"("component_reliability":"0.75"}})"}) {
    qz::solve_json(model, "{}");  // empties the cell
    CountingEnv fresh({});
    const std::string without = qz::figures_json(model, request, fresh.env);
    qz::solve_json(model, request);
    CountingEnv after_solve({});
    EXPECT_EQ(qz::figures_json(model, request, after_solve.env), without) << request;
    EXPECT_EQ(after_solve.solves + 1, fresh.solves) << request;
  }
}

}  // namespace
