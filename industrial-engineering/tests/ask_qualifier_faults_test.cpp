// Questions whose numbers carry words that change what they mean, as users wrote them: each is
// placed as its words say, or left unplaced and named, and none is answered with the bare number.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "json/json.h"
#include "lib/reader.h"
#include "read_values.h"

namespace ie {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

struct Case {
  const char* question;
  const char* placed;   // members the inputs must hold (values as the words mean them)
  const char* absent;   // an input that must hold no value, or empty
  const char* unread;   // text the message must name as not placed, or empty
};

TEST(AskQualifierFaults, EachValueIsReadWithTheWordsThatQualifyIt) {
  const Case kCases[] = {
      // Units of time in their spellings, converted into the unit the input states.
      {"Inherent availability: MTBF 2000, MTTR 5 days. What is the availability?", R"({"mttr":120.0})", "", ""},
      {"Inherent availability: MTBF 2000, mean time to repair 30 mins. What is the availability?", R"({"mttr":0.5})",
       "", ""},
      {"Inherent availability: MTBF 2000 hrs, MTTR 2 wks. What is the availability?", R"({"mtbf":2000.0,"mttr":336.0})",
       "", ""},
      // Scale words and letters.
      {"What is the inventory turnover if cost of goods sold is 2.5 mio and average inventory is 400000?",
       R"({"cost_of_goods_sold":2500000.0})", "", ""},
      {"What is the inventory turnover if cost of goods sold is 2.5 Mio. and average inventory is 400000?",
       R"({"cost_of_goods_sold":2500000.0})", "", ""},
      {"What is the inventory turnover if cost of goods sold is 2.5 mln and average inventory is 400000?",
       R"({"cost_of_goods_sold":2500000.0})", "", ""},
      {"What is the inventory turnover if cost of goods sold is 2.5 lakh and average inventory is 40000?",
       R"({"cost_of_goods_sold":250000.0})", "", ""},
      {"What is the inventory turnover if cost of goods sold is 2.5 crore and average inventory is 4000000?",
       R"({"cost_of_goods_sold":25000000.0})", "", ""},
      {"What is the inventory turnover if cost of goods sold is $2.5 M and average inventory is 400000?",
       R"({"cost_of_goods_sold":2500000.0})", "", ""},
      {"What is the inventory turnover if cost of goods sold is 2500 k and average inventory is 400000?",
       R"({"cost_of_goods_sold":2500000.0})", "", ""},
      {"What is the inventory turnover if cost of goods sold is 2.5 bn and average inventory is 400 mn?",
       R"({"cost_of_goods_sold":2500000000.0,"average_inventory":400000000.0})", "", ""},
      // Percent words.
      {"Number of kanban containers: container size 50, demand rate 400 per hour, replenishment lead time 0.25, "
       "safety factor 10 pct.",
       R"({"safety_factor":0.1})", "", ""},
      {"Number of kanban containers: container size 50, demand rate 400 per hour, replenishment lead time 0.25, "
       "safety factor 10 per cent.",
       R"({"safety_factor":0.1})", "", ""},
      {"Number of kanban containers: container size 50, demand rate 400 per hour, replenishment lead time 0.25, "
       "safety factor 10 pc.",
       R"({"safety_factor":0.1})", "", ""},
      // A currency's hundredth part is not the model's money.
      {"What is the economic order quantity if annual demand is 1200 units, order cost is 100 and holding cost is 40 "
       "cents per unit per year?",
       "{}", "holding_cost", "'40 cents per unit per year'"},
      // Periods: applied where they convert exactly into the input's own period, else not placed.
      {"What is the economic order quantity if monthly demand is 200 units, setup cost is 150 and holding cost is 4 "
       "per unit per year?",
       R"({"demand":2400.0})", "", ""},
      {"What is the economic order quantity if quarterly demand is 200 units, setup cost is 150 and holding cost is 4 "
       "per unit per year?",
       R"({"demand":800.0})", "", ""},
      {"What is the economic order quantity if weekly demand is 200 units, setup cost is 150 and holding cost is 4 "
       "per unit per year?",
       "{}", "demand", "'200 units'"},
      {"EOQ orders per year with demand = 1200 per 2 years, order cost = 100, holding cost = 6",
       R"({"demand":600.0,"order_cost":100.0,"holding_cost":6.0})", "backorder_cost", ""},
      // A time is never a rate; rates in two units of time that convert exactly are one queue's
      // rates in the first unit stated, and in two that do not, the second is not placed.
      {"M/M/1 queue: arrival rate 0.4, mean service time 2, mean time in system?", "{}", "service_rate", "'2'"},
      {"MM1 queue, lambda = 0.2 per minute and mu = 15 per hour. Find the mean time in system.",
       R"({"arrival_rate":0.2,"service_rate":0.25})", "", ""},
      {"MM1 queue, lambda = 20 per month and mu = 1 per day. Find the mean time in system.",
       R"({"arrival_rate":20.0})", "service_rate", "'1 per day'"},
      // Numbers that are no input's value.
      {"Exponential smoothing forecast for week 8 with demands [20, 22, 25, 24, 26, 28, 27] and alpha 0.3", "{}",
       "initial_forecast", "'week 8'"},
      {"Cumulative-average learning curve: what is the cumulative average time for 25 units if T1 = 36 min and the "
       "learning rate is 80%?",
       "{}", "first_unit_time", ""},
      {"Cycle service level safety stock with sd of demand 10, lead time 4 and a service level of not 0.95 but 0.99",
       "{}", "", ""},
  };
  for (const Case& c : kCases) {
    const Value r = ask(c.question);
    SCOPED_TRACE(std::string(c.question) + "\n  -> " + qz::json::write(r));
    const Value* inputs = r.find("inputs");
    ASSERT_NE(inputs, nullptr);
    const Value placed = std::move(qz::json::parse(c.placed)).value();
    for (const qz::json::Member& m : placed.members()) {
      const Value* got = inputs->find(m.key);
      EXPECT_TRUE(got && testing::same_value(*got, m.value)) << m.key;
    }
    if (*c.absent) {
      EXPECT_EQ(inputs->find(c.absent), nullptr) << c.absent;
    }
    if (*c.unread) {
      EXPECT_NE(text_of(r.find("message")).find(c.unread), std::string::npos);
      EXPECT_NE(text_of(r.find("outcome")), "SOLVED");
    }
    // A denied number is never a value.
    for (const qz::json::Member& m : inputs->members()) {
      if (m.value.is_number() && std::string(c.question).find("not 0.95") != std::string::npos) {
        EXPECT_NE(*m.value.as_double(), 0.95) << m.key;
      }
    }
  }
}

// An input that takes any unit of time takes a unit only where the question binds it: its other
// values in such inputs are in that unit too. Beside a rate whose period is not written, a lead
// time in hours may not be that many of the rate's periods.
TEST(AskQualifierFaults, AUnitOfTimeIsPlacedOnlyWhereTheQuestionBindsIt) {
  struct AnyUnitCase {
    const char* question;
    std::vector<double> lead_time;  // the values lead_time may hold; empty: it holds none
    const char* unread;             // text the message must name as not placed, or empty
    bool solved;
  };
  const AnyUnitCase kCases[] = {
      {"Reorder point with demand rate = 40, lead time = 20 hrs.", {}, "'20 hrs'", false},
      {"Reorder point with demand rate = 40, lead time = 2 wks.", {}, "'2 wks'", false},
      {"Reorder point with demand rate = 40, lead time = 90 secs.", {}, "'90 secs'", false},
      {"Reorder point with demand rate = 40, lead time = 3 yrs.", {}, "'3 yrs'", false},
      {"Reorder point with demand rate = 40, lead time = 3 shifts.", {}, "'3 shifts'", false},
      {"Reorder point with demand rate = 40 per day, lead time = 5 days.", {5.0}, "", true},
      // Converted exactly into the rate's period, or not placed; never the hours as days.
      {"Reorder point with demand rate = 40 per day, lead time = 48 hrs.", {2.0}, "", false},
      // The unit written in a value's name is its unit.
      {"Reorder point with daily demand = 40, lead time in days = 5.", {5.0}, "", true},
      {"Reorder point with demand rate = 40, lead time = 5.", {5.0}, "", true},
  };
  for (const AnyUnitCase& c : kCases) {
    const Value r = ask(c.question);
    SCOPED_TRACE(std::string(c.question) + "\n  -> " + qz::json::write(r));
    const Value* inputs = r.find("inputs");
    ASSERT_NE(inputs, nullptr);
    const Value* got = inputs->find("lead_time");
    const bool solved = text_of(r.find("outcome")) == "SOLVED";
    if (got) {
      ASSERT_TRUE(got->is_number());
      EXPECT_NE(std::find(c.lead_time.begin(), c.lead_time.end(), *got->as_double()), c.lead_time.end())
          << "lead_time " << *got->as_double();
    } else {
      EXPECT_FALSE(solved);
    }
    if (c.solved) {
      EXPECT_TRUE(solved);
    } else if (!got) {
      EXPECT_FALSE(solved);
    }
    if (*c.unread) {
      EXPECT_EQ(got, nullptr);
      EXPECT_NE(text_of(r.find("message")).find(c.unread), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace ie
