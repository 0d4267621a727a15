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

// A list written with thousands separators is the list the user sees, in a solve request as in a
// question: "[1,000, 2,000, 3,000]" is three values, never six pieces of them.
TEST(UserNumbers, ListsWithThousandsSeparatorsSolveAsWritten) {
  struct Case {
    const char* key;
    const char* grouped;  // inputs as the user writes them
    const char* plain;    // the same values without separators
    const char* headline; // when given, the first output's value
  };
  // Exponential smoothing, F1 = x1, F(t+1) = F(t) + 0.2 (x(t) - F(t)), worked in exact fractions:
  // 1000, 1000, 1200, 1560 and 1200, 1200, 1230, 1284.
  const Case cases[] = {
      {"ie_exponential_smoothing", R"({"data":"[1,000, 2,000, 3,000]","alpha":0.2})",
       R"({"data":"[1000, 2000, 3000]","alpha":0.2})", "forecast=1560.0"},
      {"ie_exponential_smoothing", R"({"data":"1,200, 1,350, 1,500","alpha":0.2})",
       R"({"data":"1200, 1350, 1500","alpha":0.2})", "forecast=1284.0"},
      {"ie_exponential_smoothing", R"({"data":"1,000,2,000,3,000","alpha":0.2})",
       R"({"data":"[1000, 2000, 3000]","alpha":0.2})", nullptr},
      {"ie_exponential_smoothing", R"({"data":"100,200,300","alpha":0.2})", R"({"data":"[100, 200, 300]","alpha":0.2})",
       "forecast=156.0"},
      {"ie_abc_classification", R"({"annual_values":"90,000; 15,000; 5,000; 2,000"})",
       R"({"annual_values":[90000, 15000, 5000, 2000]})", nullptr},
      {"ie_abc_classification", R"({"annual_values":["90,000", "15,000", "5,000", "2,000"]})",
       R"({"annual_values":[90000, 15000, 5000, 2000]})", nullptr},
      {"ie_factor_rating", R"({"weights":"0.5, 0.5","scores":"[[1,000, 2], [3, 4,000]]"})",
       R"({"weights":[0.5, 0.5],"scores":[[1000, 2], [3, 4000]]})", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.grouped);
    const qz::Answer grouped = testing::solve_with(c.key, c.grouped);
    const qz::Answer plain = testing::solve_with(c.key, c.plain);
    EXPECT_EQ(grouped.outcome, "SOLVED") << grouped.message;
    EXPECT_EQ(testing::value_texts(grouped), testing::value_texts(plain));
    if (c.headline) {
      ASSERT_FALSE(grouped.values.empty());
      EXPECT_EQ(testing::value_texts(grouped)[0], c.headline);
    }
  }
}

TEST(UserNumbers, QuestionListsReadThousandsSeparatorsAsListInputsDo) {
  const std::pair<const char*, const char*> cases[] = {
      {"ABC analysis with values = [90,000, 15,000, 5,000, 2,000]", R"({"annual_values":[90000,15000,5000,2000]})"},
      {"ABC analysis with values = [90,000,15,000,5,000,2,000]", R"({"annual_values":[90000,15000,5000,2000]})"},
      {"ABC analysis with values = [100,200,300]", R"({"annual_values":[100,200,300]})"},
      {"Simple exponential smoothing with data 1,000,2,000,3,000 and alpha 0.2",
       R"({"data":[1000.0,2000.0,3000.0],"alpha":0.2})"},
      // Numbers joined by commas alone after a list input's name are that list, not a piece of a number.
      {"Simple exponential smoothing with data = 1,2,3,4 and alpha = 0.2", R"({"data":[1.0,2.0,3.0,4.0],"alpha":0.2})"},
  };
  for (const auto& [question, inputs] : cases) {
    const Value response = ie::ask(question);
    SCOPED_TRACE(std::string(question) + "\n  -> " + qz::json::write(response));
    EXPECT_EQ(inputs_of(response), inputs);
  }
  // The documented wording with separators answers as the documented question does.
  const Value grouped = ie::ask("ABC classification with values = [90,000, 15,000, 4,000, 60,000, 2,500, 12,000, 1,500, "
                                "800, 30,000, 6,000].");
  const Value plain = ie::ask("ABC classification with values = [90000, 15000, 4000, 60000, 2500, 12000, 1500, 800, "
                              "30000, 6000].");
  EXPECT_EQ(text_of(grouped, "outcome"), "SOLVED") << qz::json::write(grouped);
  ASSERT_NE(grouped.find("answer"), nullptr);
  ASSERT_NE(plain.find("answer"), nullptr);
  EXPECT_EQ(qz::json::write(*grouped.find("answer")->find("values")),
            qz::json::write(*plain.find("answer")->find("values")));
}

// A number written with a space group, a decimal comma or another grouping is not read whole, and
// no piece of it is placed: the reading names the text it left and nothing is solved from it.
TEST(UserNumbers, APieceOfANumberIsNeverPlaced) {
  struct Case {
    const char* question;
    const char* left;      // the input that stays empty
    const char* written;   // the text the reading says it did not read
  };
  const Case cases[] = {
      {"EOQ with annual demand 1 200 300, order cost 100, holding cost 6", "demand", "1 200 300"},
      {"EOQ orders per year with demand 1 200 300, order cost 100, holding cost 6", "demand", "1 200 300"},
      {"EOQ orders per year with demand 1\u202F200\u202F300, order cost 100, holding cost 6", "demand", "1\u202F200\u202F300"},
      {"EOQ orders per year with demand = 1 200 300, order cost = 100, holding cost = 6", "demand", "1 200 300"},
      {"EOQ orders per year with demand 12,00, order cost 100, holding cost 6", "demand", "12,00"},
      {"EOQ orders per year with demand 1,20,000, order cost 100, holding cost 6", "demand", "1,20,000"},
      {"Break-even point with fixed cost 1,20,000, price 25 per unit and variable cost 15 per unit", "fixed_cost",
       "1,20,000"},
      {"Simple exponential smoothing forecast with alpha 0,3 and data 10, 12, 14", "alpha", "0,3"},
      {"Simple exponential smoothing forecast with alpha = 0,3 and data 10, 12, 14", "alpha", "0,3"},
  };
  for (const Case& c : cases) {
    const Value response = ie::ask(c.question);
    SCOPED_TRACE(std::string(c.question) + "\n  -> " + qz::json::write(response));
    const Value* inputs = response.find("inputs");
    ASSERT_NE(inputs, nullptr);
    EXPECT_EQ(inputs->find(c.left), nullptr);
    EXPECT_NE(text_of(response, "outcome"), "SOLVED");
    EXPECT_NE(text_of(response, "message").find("'" + std::string(c.written) + "' is not read as a number"),
              std::string::npos);
  }
  // A zero-width space inside "1200" shows nothing: the number read is the 1200 the user sees.
  const Value hidden = ie::ask("EOQ orders per year with demand 12\u200B00, order cost 100, holding cost 6");
  EXPECT_EQ(text_of(hidden, "outcome"), "SOLVED") << qz::json::write(hidden);
  EXPECT_EQ(inputs_of(hidden), R"({"demand":1200.0,"order_cost":100.0,"holding_cost":6.0})");
}

}  // namespace
}  // namespace ie
