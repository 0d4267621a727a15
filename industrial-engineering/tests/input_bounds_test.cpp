// Every list and matrix input of the model is bounded in each dimension, and its refusal says the
// bound: one past it is refused with "{input} takes at most {n} values" (or "rows", or "values
// in a row"), while the bound itself passes that check. A new list input without a bound fails
// the coverage test until its bound is written into the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/answer.h"
#include "figures/entries.h"
#include "ie_test_util.h"
#include "json/json.h"
#include "lib/model.h"
#include "py_literal.h"

namespace {

using qz::json::Value;

// Names which count a bound limits: the items of a flat list, the rows of a matrix, or the items
// inside one row. The choice decides how resized grows an input and which unit refusal_text ends
// with.
enum class Dim { Values, Rows, RowValues };

// One limit of one input. A matrix limited in both directions takes two entries with the same key
// and input, as stage_reliabilities and times do. key and input are plain C strings, so comparing
// two entries needs a std::string on one side; a bare == would compare addresses.
struct Bound {
  const char* key;
  const char* input;
  Dim dim;
  // The largest count still admitted. The tests send this count and this count plus one, so it has
  // to equal the model's limit exactly, not just lie near it.
  int64_t most;
};

// clang-format off
const Bound kBounds[] = {
    {"ie_multiproduct_break_even", "prices", Dim::Values, 200},
    {"ie_multiproduct_break_even", "variable_costs", Dim::Values, 200},
    {"ie_multiproduct_break_even", "sales_mix", Dim::Values, 200},
    {"ie_weighted_moving_average", "data", Dim::Values, 10000},
    {"ie_weighted_moving_average", "weights", Dim::Values, 1000},
    {"ie_moving_average_forecast", "data", Dim::Values, 10000},
    {"ie_exponential_smoothing", "data", Dim::Values, 10000},
    {"ie_holt_trend", "data", Dim::Values, 10000},
    {"ie_linear_trend_forecast", "data", Dim::Values, 10000},
    {"ie_regression_forecast", "x", Dim::Values, 100000},
    {"ie_regression_forecast", "y", Dim::Values, 100000},
    {"ie_seasonal_index", "data", Dim::Rows, 100},
    {"ie_forecast_errors", "actual", Dim::Values, 100000},
    {"ie_forecast_errors", "forecast", Dim::Values, 100000},
    {"ie_tracking_signal", "actual", Dim::Values, 100000},
    {"ie_tracking_signal", "forecast", Dim::Values, 100000},
    {"ie_abc_classification", "annual_values", Dim::Values, 1000},
    {"ie_eoq_quantity_discount", "break_quantities", Dim::Values, 50},
    {"ie_eoq_quantity_discount", "unit_prices", Dim::Values, 50},
    {"ie_newsvendor_discrete", "demands", Dim::Values, 200},
    {"ie_newsvendor_discrete", "probabilities", Dim::Values, 200},
    {"ie_learning_curve_fit", "units", Dim::Values, 10000},
    {"ie_learning_curve_fit", "times", Dim::Values, 10000},
    {"ie_line_efficiency", "task_times", Dim::Values, 1000},
    {"ie_ranked_positional_weight", "task_times", Dim::Values, 300},
    {"ie_ranked_positional_weight", "precedence", Dim::Rows, 44850},
    {"ie_largest_candidate_rule", "task_times", Dim::Values, 300},
    {"ie_largest_candidate_rule", "precedence", Dim::Rows, 44850},
    {"ie_center_of_gravity", "x", Dim::Values, 10000},
    {"ie_center_of_gravity", "y", Dim::Values, 10000},
    {"ie_center_of_gravity", "weights", Dim::Values, 10000},
    {"ie_rectilinear_location", "x", Dim::Values, 10000},
    {"ie_rectilinear_location", "y", Dim::Values, 10000},
    {"ie_rectilinear_location", "weights", Dim::Values, 10000},
    {"ie_weber_location", "x", Dim::Values, 10000},
    {"ie_weber_location", "y", Dim::Values, 10000},
    {"ie_weber_location", "weights", Dim::Values, 10000},
    {"ie_factor_rating", "weights", Dim::Values, 100},
    {"ie_factor_rating", "scores", Dim::Rows, 500},
    {"ie_location_cost_volume", "fixed_costs", Dim::Values, 100},
    {"ie_location_cost_volume", "variable_costs", Dim::Values, 100},
    {"ie_p_chart_from_samples", "defectives", Dim::Values, 500},
    {"ie_process_performance", "data", Dim::Values, 10000},
    {"ie_rolled_throughput_yield", "yields", Dim::Values, 200},
    {"ie_tabular_cusum", "data", Dim::Values, 10000},
    {"ie_parallel_reliability", "reliabilities", Dim::Values, 500},
    {"ie_series_parallel_reliability", "stage_reliabilities", Dim::Rows, 500},
    {"ie_series_parallel_reliability", "stage_reliabilities", Dim::RowValues, 500},
    {"ie_series_reliability", "reliabilities", Dim::Values, 500},
    {"ie_system_failure_rate", "failure_rates", Dim::Values, 1000},
    {"ie_weibull_median_rank_regression", "failure_times", Dim::Values, 1000},
    {"ie_spt_sequence", "processing_times", Dim::Values, 500},
    {"ie_spt_sequence", "due_dates", Dim::Values, 500},
    {"ie_moore_hodgson", "processing_times", Dim::Values, 500},
    {"ie_moore_hodgson", "due_dates", Dim::Values, 500},
    {"ie_edd_sequence", "processing_times", Dim::Values, 500},
    {"ie_edd_sequence", "due_dates", Dim::Values, 500},
    {"ie_dispatching_rule", "processing_times", Dim::Values, 500},
    {"ie_dispatching_rule", "due_dates", Dim::Values, 500},
    {"ie_johnson_two_machine", "machine1_times", Dim::Values, 500},
    {"ie_johnson_two_machine", "machine2_times", Dim::Values, 500},
    {"ie_johnson_three_machine", "machine1_times", Dim::Values, 500},
    {"ie_johnson_three_machine", "machine2_times", Dim::Values, 500},
    {"ie_johnson_three_machine", "machine3_times", Dim::Values, 500},
    {"ie_flow_shop_makespan", "times", Dim::Rows, 500},
    {"ie_flow_shop_makespan", "times", Dim::RowValues, 500},
    {"ie_standard_time", "observed_times", Dim::Values, 10000},
};
// clang-format on

// The worked example's inputs as a JSON object.
Value example_inputs(const qz::ProcedureRecord& rec) {
  // The record keeps its example as a Python literal, so it is turned into a JSON request first.
  // EXPECT is used rather than ASSERT because ASSERT can only leave a function that returns void;
  // the fallback "{}" then lets the function finish with an empty object.
  std::optional<std::string> request = ie::testing::PyLiteralToJson(rec.structured_example).request();
  EXPECT_TRUE(request.has_value()) << rec.key;
  auto parsed = qz::json::parse(request.value_or("{}"));
  EXPECT_TRUE(parsed.is_ok()) << rec.key;
  const Value* inputs = parsed.value().find("inputs");
  // The found member belongs to the local parse result, so it is returned as a copy and not as a
  // pointer.
  return inputs ? *inputs : Value::object();
}

// The example's inputs with `input` resized to `count` in the bound's dimension, its items (or
// rows) copies of the example's first.
std::string resized(const qz::ProcedureRecord& rec, const Bound& b, int64_t count) {
  // A private copy, so that growing one input leaves the other inputs at the example's own values
  // and lengths.
  Value inputs = example_inputs(rec);
  Value* list = nullptr;
  // list points into the members of inputs, so it holds only as long as no member is added. The
  // branch below appends and therefore takes the pointer anew from the last member.
  for (qz::json::Member& m : inputs.members())
    if (m.key == b.input) list = &m.value;
  if (!list) {  // an optional list the example leaves out: one value for each of the first list's
    // The example must have at least one input, and its first must be a list, since that value is
    // copied under the missing name. The check below reports the case where it is not a list.
    inputs.append(b.input, inputs.members().front().value);
    list = &inputs.members().back().value;
  }
  // The first item is what gets repeated, so an empty list would leave nothing to copy.
  EXPECT_TRUE(list->is_array() && !list->items().empty()) << rec.key << " " << b.input;
  if (b.dim == Dim::RowValues) {
    // The number of rows stays as in the example and only their width changes, so a refusal can
    // come from the row width alone. For stage_reliabilities one past the bound, each row gets 501
    // copies of its own first value.
    for (Value& row : list->items()) row = Value::array(std::vector<Value>(count, row.items().front()));
  } else {
    *list = Value::array(std::vector<Value>(count, list->items().front()));
  }
  return qz::json::write(inputs);
}

// Builds the refusal without the capability's name and the closing period, which the caller adds.
// The entry for data of ie_seasonal_index gives "data takes at most 100 rows", and the second
// entry for times gives "times takes at most 500 values in a row".
std::string refusal_text(const Bound& b) {
  const char* unit = b.dim == Dim::Values ? " values" : b.dim == Dim::Rows ? " rows" : " values in a row";
  return std::string(b.input) + " takes at most " + std::to_string(b.most) + unit;
}

// Compares the model with the table in both directions: the lookup finds an input without an
// entry, and the final count finds an entry whose input the model no longer has.
TEST(InputBounds, EveryListAndMatrixInputOfTheModelHasABound) {
  // A set of pairs, so the two entries of a matrix bounded in both directions count once, just as
  // the model lists that input once.
  std::set<std::pair<std::string, std::string>> bounded;
  for (const Bound& b : kBounds) bounded.emplace(b.key, b.input);
  size_t lists = 0;
  for (const qz::ProcedureRecord& rec : ie::ie_model().procedures) {
    for (const qz::ProcedureInput& in : rec.inputs) {
      if (in.type != "vector" && in.type != "matrix") continue;
      ++lists;
      EXPECT_TRUE(bounded.contains({rec.key, in.symbol})) << rec.key << " " << in.symbol << " has no bound";
    }
  }
  // With each list of the model found above, a larger table means an entry naming a capability or
  // input that is gone or is no longer a vector or matrix.
  EXPECT_EQ(lists, bounded.size());
}

TEST(InputBounds, OnePastTheBoundIsRefusedWithTheBoundAndTheBoundItselfIsNot) {
  for (const Bound& b : kBounds) {
    SCOPED_TRACE(std::string(b.key) + " " + b.input);
    const qz::ProcedureRecord* rec = qz::find_procedure(ie::ie_model().procedures, b.key);
    // ASSERT ends the test here, because rec is dereferenced in the lines that follow.
    ASSERT_NE(rec, nullptr);
    qz::Answer over = ie::testing::solve_with(b.key, resized(*rec, b, b.most + 1));
    EXPECT_EQ(over.outcome, "INVALID_INPUT");
    // The whole message is compared, so the name, the number, the unit and the period must all
    // agree. For prices, 201 values are sent and the text must end in "prices takes at most 200
    // values."
    EXPECT_EQ(over.message, rec->name + ": " + refusal_text(b) + ".");
    qz::Answer at = ie::testing::solve_with(b.key, resized(*rec, b, b.most));
    // At the bound the request need not be solved. Only one list was resized, so its partner may
    // differ in length, and repeated values may break a rule such as increasing demands; the
    // answer just must not be the size refusal.
    EXPECT_EQ(at.message.find(" takes at most "), std::string::npos) << at.message;
  }
}

// The request bound lies above every admitted request: a capability's list inputs all at their
// bounds (a matrix's rows at their widest: seasons 366 a year, one score a factor, a pair of tasks)
// hold no more values than a request may.
TEST(InputBounds, EveryCapabilityAtAllItsBoundsFitsTheRequestBound) {
  // Row widths for matrices that have no RowValues entry in kBounds. The 44850 rows of precedence
  // are the pairs of 300 tasks, 300 x 299 / 2, each holding 2 numbers.
  const std::map<std::pair<std::string, std::string>, int64_t> widest_row = {
      {{"ie_seasonal_index", "data"}, 366}, {{"ie_factor_rating", "scores"}, 100},
      {{"ie_ranked_positional_weight", "precedence"}, 2}, {{"ie_largest_candidate_rule", "precedence"}, 2}};
  std::map<std::string, int64_t> values;
  for (const Bound& b : kBounds) {
    // A row-width entry is a factor of its matrix's Rows entry, picked up below, and must not be
    // added as a term of its own.
    if (b.dim == Dim::RowValues) continue;
    int64_t width = 1;
    if (b.dim == Dim::Rows) {
      for (const Bound& w : kBounds)
        if (w.dim == Dim::RowValues && std::string(w.key) == b.key && std::string(w.input) == b.input) width = w.most;
      // A width given in widest_row replaces one found in kBounds.
      if (auto it = widest_row.find({b.key, b.input}); it != widest_row.end()) width = it->second;
      // A width still at 1 means that a matrix has neither a RowValues entry nor one in
      // widest_row, and its total would be counted far too low.
      EXPECT_GT(width, 1) << b.key << " " << b.input << ": the width of its rows";
    }
    // Lists of one capability add up: ie_factor_rating gives 100 weights plus 500 x 100 scores,
    // 50100 values, and ie_flow_shop_makespan gives 500 x 500 = 250000.
    values[b.key] += b.most * width;
  }
  // A capability without lists has no entry in values; the index operator then creates one at 0.
  // Counting rec.inputs in full also adds one for each list itself, so the total leans slightly
  // high.
  for (const qz::ProcedureRecord& rec : ie::ie_model().procedures) {
    // Its numbers and texts beside the lists, each one value.
    int64_t total = values[rec.key] + static_cast<int64_t>(rec.inputs.size());
    EXPECT_LE(total, static_cast<int64_t>(ie::ie_model().most_request_values)) << rec.key;
  }
}

// The bounds that keep one request within its time: each matrix is at its row bound with the
// widest rows it takes, and it is answered, figures included.
TEST(InputBounds, MatricesAtTheirRowBoundAreAnswered) {
  // Writes n numbers from first to first + 12 in a scrambled order: row(3, 1) gives "[1, 8, 2]".
  auto row = [](int n, int first) {
    std::string s = "[";
    for (int j = 0; j < n; ++j) s += (j ? ", " : "") + std::to_string(first + (j * 7) % 13);
    return s + "]";
  };
  // The starting number runs through 1 to 5, so neighbouring rows differ: rows(2, 3) gives "[[1,
  // 8, 2], [2, 9, 3]]".
  auto rows = [&](int r, int c) {
    std::string s = "[";
    for (int i = 0; i < r; ++i) s += (i ? ", " : "") + row(c, 1 + i % 5);
    return s + "]";
  };
  // Lists each pair i < j of 300 tasks, 44850 in all, which is exactly the row bound. Since the
  // lower number comes first in each pair, the precedence has no cycle.
  std::string pairs = "[";
  for (int i = 1; i <= 300; ++i)
    for (int j = i + 1; j <= 300; ++j) pairs += (pairs.size() > 1 ? ", [" : "[") + std::to_string(i) + ", " + std::to_string(j) + "]";
  pairs += "]";
  // The times lie between 1 and 13, so each task fits the cycle time of 20 sent with them.
  const std::string tasks = row(300, 1);
  const std::pair<const char*, std::string> requests[] = {
      {"ie_seasonal_index", R"({"data": )" + rows(100, 366) + R"(, "next_year_total": 1000})"},
      {"ie_factor_rating", R"({"weights": )" + row(100, 1) + R"(, "scores": )" + rows(500, 100) + "}"},
      {"ie_largest_candidate_rule", R"({"task_times": )" + tasks + R"(, "precedence": )" + pairs + R"(, "cycle_time": 20})"},
  };
  for (const auto& [key, inputs] : requests) {
    SCOPED_TRACE(key);
    std::string request = std::string(R"({"key": ")") + key + R"(", "inputs": )" + inputs + "}";
    std::string answer = qz::solve_json(ie::ie_model(), request);
    // Only the start of the answer is compared, and a failure prints at most 300 characters, since
    // an answer at these sizes can be very long.
    EXPECT_TRUE(answer.starts_with(R"({"outcome":"SOLVED")")) << answer.substr(0, 300);
    // The size floor tells drawn figures from an empty or very short reply without fixing their
    // content.
    EXPECT_GE(qz::figures_json(ie::ie_model(), request).size(), 1000u);
  }
}

}  // namespace
