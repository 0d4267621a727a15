// Numbers as users write them: thousands separators in a question, an impossible value in the
// wording of a documented question, and shares typed as percentages into a form's number inputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ie_test_util.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace {

using qz::json::Value;

using testing::text_of;

std::string inputs_of(const Value& response) {
  const Value* v = response.find("inputs");
  return v ? qz::json::write(*v) : std::string();
}

// "$10,000" states ten thousand, never ten: the reading and the answer both use the whole number.
// A comma followed by a space, and a list in brackets, are read as before.
TEST(UserNumbers, ThousandsSeparatorsStateOneNumber) {
  struct Case {
    const char* question;
    const char* key;
    const char* inputs;   // as the reader places them
    const char* outcome;
  };
  const Case cases[] = {
      {"Break-even point with fixed cost $10,000, price $25 per unit and variable cost $15 per unit", "ie_break_even",
       R"({"fixed_cost":10000.0,"price":25.0,"variable_cost":15.0})", nullptr},
      {"Inventory turnover with cost of goods sold $2,000,000 and average inventory $400,000",
       "ie_inventory_turnover", R"({"cost_of_goods_sold":2000000.0,"average_inventory":400000.0})", "SOLVED"},
      {"What is the inventory turnover if cost of goods sold is $2,500,000 and average inventory is $500,000?",
       "ie_inventory_turnover", R"({"cost_of_goods_sold":2500000.0,"average_inventory":500000.0})", "SOLVED"},
      {"If the first airplane needed 45,000 labour hours and the learning rate is 0.85, how many hours will the 4th "
       "plane need?",
       "ie_learning_curve_unit", R"({"first_unit_time":45000.0,"learning_rate":0.85})", nullptr},
      // Documented wording with the list written without spaces: the bracketed list is read as before.
      {"ABC classification with values = [500,12000,300,8000,200], a cutoff = 0.7, b cutoff = 0.9.",
       "ie_abc_classification", R"({"a_share":0.7,"annual_values":"[500,12000,300,8000,200]","b_share":0.9})",
       "SOLVED"},
  };
  for (const Case& c : cases) {
    const Value response = ie::ask(c.question);
    SCOPED_TRACE(std::string(c.question) + "\n  -> " + qz::json::write(response));
    EXPECT_EQ(text_of(response, "capability"), c.key);
    EXPECT_EQ(inputs_of(response), c.inputs);
    if (c.outcome) {
      EXPECT_EQ(text_of(response, "outcome"), c.outcome);
    }
  }
  // "1, 200" stays two numbers: the demand is not 1200.
  const Value spaced = ie::ask("Inventory turnover with cost of goods sold $2, 000 and average inventory $400");
  EXPECT_NE(inputs_of(spaced).find("\"cost_of_goods_sold\":2.0"), std::string::npos) << qz::json::write(spaced);
}

// A documented question with an impossible value is worded like the solved one: its values are
// read and the procedure says what is wrong with them, with no choice of one capability offered.
TEST(UserNumbers, AnImpossibleValueInADocumentedQuestionGetsTheProceduresRefusal) {
  const std::pair<const char*, const char*> cases[] = {
      {"Economic order quantity with annual demand = 1200, ordering cost = 100, carrying cost = 0.",
       "Economic order quantity (EOQ): holding_cost must be positive."},
      {"Learning curve unit time with first unit time = 100, learning rate = 1.8, unit number = 8.",
       "learning_rate must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"Number of kanbans with demand = 100, replenishment time = 2, container capacity = 0.",
       "Number of kanbans: container_size must be positive."},
  };
  for (const auto& [question, refusal] : cases) {
    const Value response = ie::ask(question);
    SCOPED_TRACE(std::string(question) + "\n  -> " + qz::json::write(response));
    EXPECT_EQ(text_of(response, "outcome"), "INVALID_INPUT");
    EXPECT_EQ(text_of(response, "reading"), "form");
    EXPECT_NE(text_of(response, "message").find(refusal), std::string::npos);
    EXPECT_EQ(response.find("alternatives"), nullptr);
  }
}

// The refusals advise "write 95% or 0.95", and a form sends every value as text: "95%" is 0.95.
TEST(UserNumbers, PercentTextsSolveAsTheirShare) {
  struct Case {
    const char* key;
    const char* as_percent;
    const char* as_share;
  };
  const Case cases[] = {
      {"ie_safety_stock", R"({"mean_demand":"50","sd_demand":"12","lead_time":"9","service_level":"95%"})",
       R"({"mean_demand":"50","sd_demand":"12","lead_time":"9","service_level":"0.95"})"},
      {"ie_abc_classification", R"({"annual_values":"[500, 12000, 300, 8000, 200]","a_share":"70%"})",
       R"({"annual_values":"[500, 12000, 300, 8000, 200]","a_share":"0.7"})"},
      {"ie_mtbf_confidence", R"({"total_time":"10000","failures":"4","confidence":"90 %","test":"time"})",
       R"({"total_time":"10000","failures":"4","confidence":"0.9","test":"time"})"},
      {"ie_standard_time",
       R"({"observed_times":"[4.2, 4.5, 4.0, 4.3, 4.5]","rating":"110%","allowance":"15%","basis":"job"})",
       R"({"observed_times":"[4.2, 4.5, 4.0, 4.3, 4.5]","rating":"1.1","allowance":"0.15","basis":"job"})"},
      {"ie_kanban_count", R"({"demand_rate":"100","lead_time":"2","container_size":"20","safety_factor":"10%"})",
       R"({"demand_rate":"100","lead_time":"2","container_size":"20","safety_factor":"0.1"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.as_percent);
    const qz::Answer percent = testing::solve_with(c.key, c.as_percent);
    const qz::Answer share = testing::solve_with(c.key, c.as_share);
    EXPECT_EQ(percent.outcome, "SOLVED") << percent.message;
    EXPECT_EQ(testing::value_texts(percent), testing::value_texts(share));
  }
  // What is not a number without the "%" is not one with it.
  const qz::Answer refused =
      testing::solve_with("ie_safety_stock", R"({"mean_demand":"50","sd_demand":"12","lead_time":"9","service_level":"95%%"})");
  EXPECT_EQ(refused.outcome, "INVALID_INPUT");
  EXPECT_EQ(refused.message, "service_level='95%%' is not a number.");
  // An impossible share is still the procedure's to refuse, in the procedure's words.
  const qz::Answer above =
      testing::solve_with("ie_safety_stock", R"({"mean_demand":"50","sd_demand":"12","lead_time":"9","service_level":"120%"})");
  EXPECT_EQ(above.outcome, "INVALID_INPUT");
  EXPECT_NE(above.message.find("(write 95% or 0.95)"), std::string::npos) << above.message;
}

}  // namespace
}  // namespace ie
