// Questions whose values carry a period word, a subunit or scale word, a bound or a range, a
// currency after "=", or name one input twice, as users wrote them. Each value is placed as its
// words mean it exactly, or left unplaced and named, and the question is then not answered.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "read_values.h"

namespace ie {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

struct Case {
  const char* question;
  const char* placed;    // members the inputs must hold, as the words mean them
  const char* absent;    // inputs, separated by spaces, that must hold no value
  const char* unread;    // text the message must name as not placed, or empty
  bool solved;           // whether the question is answered
};

std::vector<std::string> words_of(const char* text) {
  std::vector<std::string> out;
  std::string cur;
  for (const char* c = text;; ++c) {
    if (*c == ' ' || *c == '\0') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
      if (*c == '\0') break;
    } else {
      cur.push_back(*c);
    }
  }
  return out;
}

void check(const Case& c) {
  const Value r = ask(c.question);
  SCOPED_TRACE(std::string(c.question) + "\n  -> " + qz::json::write(r));
  const Value* inputs = r.find("inputs");
  ASSERT_NE(inputs, nullptr);
  const Value placed = std::move(qz::json::parse(c.placed)).value();
  for (const qz::json::Member& m : placed.members()) {
    const Value* got = inputs->find(m.key);
    EXPECT_TRUE(got && testing::same_value(*got, m.value)) << m.key;
  }
  for (const std::string& a : words_of(c.absent)) EXPECT_EQ(inputs->find(a), nullptr) << a;
  if (*c.unread) {
    EXPECT_NE(text_of(r.find("message")).find(c.unread), std::string::npos) << c.unread;
  }
  EXPECT_EQ(text_of(r.find("outcome")) == "SOLVED", c.solved);
}

// clang-format off
TEST(AskValueWordsFaults, PeriodWordsAreReadExactlyOrNamed) {
  const Case kCases[] = {
      // A half-year is 6 months: 600 a half-year is 1200 a year (Q = sqrt(2 * 1200 * 100 / 6) = 200).
      {"EOQ with half-yearly demand 600, order cost 100, holding cost 6", R"({"demand":1200.0})", "", "", true},
      {"EOQ with semi-annual demand 600, order cost 100, holding cost 6", R"({"demand":1200.0})", "", "", true},
      {"EOQ with semiannual demand 600, order cost 100, holding cost 6", R"({"demand":1200.0})", "", "", true},
      {"EOQ with six-monthly demand 600, order cost 100, holding cost 6", R"({"demand":1200.0})", "", "", true},
      {"EOQ with demand 600 every six months, order cost 100, holding cost 6", R"({"demand":1200.0})", "", "", true},
      {"EOQ with semi-monthly demand 50, order cost 100, holding cost 6", R"({"demand":1200.0})", "", "", true},
      // Twice a period or every two: the reader cannot tell which.
      {"EOQ with bi-monthly demand 600, order cost 100, holding cost 6", "{}", "demand", "'600'", false},
      {"EOQ with bimonthly demand 600, order cost 100, holding cost 6", "{}", "demand", "'600'", false},
      {"EOQ with biannual demand 600, order cost 100, holding cost 6", "{}", "demand", "'600'", false},
      {"EOQ with tri-annual demand 600, order cost 100, holding cost 6", "{}", "demand", "'600'", false},
      {"EOQ with biweekly demand 600, order cost 100, holding cost 6", "{}", "demand", "'600'", false},
      {"EOQ with bi-weekly demand 600, order cost 100, holding cost 6", "{}", "demand", "'600'", false},
      // A fortnight is two weeks, which no whole number of make a year.
      {"EOQ with fortnightly demand 600, order cost 100, holding cost 6", "{}", "demand", "'600'", false},
      {"EOQ with demand 600 every two weeks, order cost 100, holding cost 6", "{}", "demand", "'600 every two weeks'", false},
      // ... but converts exactly into weeks and days: 140 a fortnight is 70 a week, 3 days 3/7 week.
      {"Reorder point with fortnightly demand 140 and lead time 3 days", R"({"demand_rate":70.0})", "", "", true},
      // The same words before a holding cost, whose period is the year.
      {"EOQ with annual demand 1200, order cost 100, half-yearly holding cost 3", R"({"holding_cost":6.0})", "", "", true},
      {"EOQ with annual demand 1200, order cost 100, biannual holding cost 3", "{}", "holding_cost", "'3'", false},
      {"EOQ with annual demand 1200, order cost 100, biweekly holding cost 3", "{}", "holding_cost", "'3'", false},
  };
  for (const Case& c : kCases) check(c);
}

TEST(AskValueWordsFaults, SubunitAndScaleWordsAreReadExactlyOrNamed) {
  const Case kCases[] = {
      // Cents are no amount of the model's money: never 45.
      {"EOQ with annual demand 1200, order cost 100, holding cost 45¢ per unit per year", "{}", "holding_cost", "'45¢",
       false},
      {"Number of kanban containers: container size 50, demand rate 400 per hour, replenishment lead time 0.25, "
       "safety factor 10 p.c.", R"({"safety_factor":0.1})", "", "", true},
      // GNU units: grand = 1000 US$.
      {"EOQ with annual demand 1200, setup costs 2 grand per order, holding cost 6", R"({"order_cost":2000.0})", "", "",
       true},
      {"EOQ with demand 50 grand a month, order cost 100, holding cost 6", R"({"demand":600000.0})", "", "", true},
      // A time joined to its unit before the name: the 3 is the lead time in days, never the demand.
      {"Reorder point with daily demand 45 and a 3-day lead time", R"({"demand_rate":45.0,"lead_time":3.0})", "", "",
       true},
      // A rate per 8 hours is 12 per hour, never 96 per hour.
      {"M/M/1 queue with 96 arrivals per 8-hour shift and a service rate of 15 per hour. What is the utilization?",
       R"({"arrival_rate":12.0,"service_rate":15.0})", "", "", true},
      // Two shifts of 8 hours are never 8.
      {"Takt time with available time of two shifts of 8 hours and demand of 480 units per day", "{}", "available_time",
       "'8 hours'", false},
  };
  for (const Case& c : kCases) check(c);
}

TEST(AskValueWordsFaults, BoundsAndRangesAreNoValues) {
  const Case kCases[] = {
      {"EOQ with demand at least 1200 per year, order cost 100, holding cost 6", "{}", "demand", "'1200 per year'", false},
      {"EOQ with demand up to 1200 per year, order cost 100, holding cost 6", "{}", "demand", "'1200 per year'", false},
      {"EOQ with demand no more than 1200 per year, order cost 100, holding cost 6", "{}", "demand", "'1200", false},
      {"EOQ with demand of 1200 or more per year, order cost 100, holding cost 6", "{}", "demand", "'1200", false},
      {"Reorder point with daily demand 40 and lead time = 3-5 days", R"({"demand_rate":40.0})", "lead_time", "'3-5 days'",
       false},
      {"Reorder point with daily demand 40 and lead time between 3 and 5 days", R"({"demand_rate":40.0})", "lead_time",
       "'3 and 5 days'", false},
      {"Reorder point with daily demand 40 and lead time = 3 to 5 days", R"({"demand_rate":40.0})", "lead_time", "'3",
       false},
      {"Reorder point with daily demand 40 and lead time = 3 business days", R"({"demand_rate":40.0})", "lead_time",
       "'3 business days'", false},
  };
  for (const Case& c : kCases) check(c);
}

TEST(AskValueWordsFaults, AnInputIsNamedOnceAndACurrencyAfterEqualsReadsAsElsewhere) {
  const Case kCases[] = {
      // The carrying cost is the holding cost: named twice with two values, neither is placed.
      {"Economic order quantity with carrying cost = 6, annual demand = 1200, holding cost = 100.",
       R"({"demand":1200.0})", "order_cost holding_cost", "'6'", false},
      {"Economic order quantity with carrying cost = 9.", R"({"holding_cost":9.0})", "order_cost", "", false},
      {"Economic order quantity with annual demand = 1200, ordering cost = 100, carrying cost = 6.",
       R"({"demand":1200.0,"order_cost":100.0,"holding_cost":6.0})", "", "", true},
      {"Break-even point with fixed costs = $10,000, selling price = $25, variable cost per unit = $15.",
       R"({"fixed_cost":10000.0,"price":25.0,"variable_cost":15.0})", "", "", true},
      {"What is the inventory turnover if cost of goods sold = $2.5M and average inventory = 400000?",
       R"({"cost_of_goods_sold":2500000.0})", "", "", true},
      {"What is the inventory turnover if cost of goods sold = USD 2.5M and average inventory = 400000?",
       R"({"cost_of_goods_sold":2500000.0})", "", "", true},
      {"What is the inventory turnover if cost of goods sold = ₹5 lakh and average inventory = 40000?",
       R"({"cost_of_goods_sold":500000.0})", "", "", true},
  };
  for (const Case& c : kCases) check(c);
}
// clang-format on

}  // namespace
}  // namespace ie
