// Questions whose numbers carry words that change what they mean, as users wrote them: each is
// placed as its words say, or left unplaced and named, and none is answered with the bare number.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "json/json.h"
#include "lib/reader.h"
#include "python_reference.h"
#include "read_values.h"
#include "tally.h"
#include "test_seed.h"

namespace ie {
namespace ask_qualifier_faults_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

// The inputs hold every member of `placed`, a JSON object of the values as the words mean them.
void expect_placed(const Value& inputs, const char* placed) {
  const Value meant = std::move(qz::json::parse(placed)).value();
  for (const qz::json::Member& m : meant.members()) {
    const Value* got = inputs.find(m.key);
    EXPECT_TRUE(got && testing::same_value(*got, m.value)) << m.key;
  }
}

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
      {"Number of kanban containers: container size 50, demand rate 400 per hour, replenishment lead time 0.25 hours, "
       "safety factor 10 pct.",
       R"({"safety_factor":0.1})", "", ""},
      {"Number of kanban containers: container size 50, demand rate 400 per hour, replenishment lead time 0.25 hours, "
       "safety factor 10 per cent.",
       R"({"safety_factor":0.1})", "", ""},
      {"Number of kanban containers: container size 50, demand rate 400 per hour, replenishment lead time 0.25 hours, "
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
      {"Cumulative-average learning curve: what is the cumulative average time for 25 units if Tq = 36 min and the "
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
    expect_placed(*inputs, c.placed);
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

// Values that carry a period word, a subunit or scale word, a bound or a range, a currency after
// "=", or name one input twice: each is placed as its words mean it exactly, or left unplaced and
// named, and the question is then not answered.
struct WordsCase {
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

void check_words(const WordsCase& c) {
  const Value r = ask(c.question);
  SCOPED_TRACE(std::string(c.question) + "\n  -> " + qz::json::write(r));
  const Value* inputs = r.find("inputs");
  ASSERT_NE(inputs, nullptr);
  expect_placed(*inputs, c.placed);
  for (const std::string& a : words_of(c.absent)) EXPECT_EQ(inputs->find(a), nullptr) << a;
  if (*c.unread) {
    EXPECT_NE(text_of(r.find("message")).find(c.unread), std::string::npos) << c.unread;
  }
  EXPECT_EQ(text_of(r.find("outcome")) == "SOLVED", c.solved);
}

// clang-format off
TEST(AskValueWordsFaults, PeriodWordsAreReadExactlyOrNamed) {
  const WordsCase kCases[] = {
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
      // A fortnight is 14 days or 2 weeks, written as a period or as a time.
      {"Reorder point with demand 140 per fortnight and lead time 3 days", R"({"demand_rate":140.0})", "", "", true},
      {"Reorder point with lead time 3 days and demand 140 per fortnight", R"({"demand_rate":10.0})", "", "", true},
      {"Reorder point with daily demand 40 and lead time 1 fortnight", R"({"lead_time":14.0})", "", "", true},
      {"Reorder point with weekly demand 40 and lead time 2 fortnights", R"({"lead_time":4.0})", "", "", true},
      {"EOQ with demand 600 per fortnight, order cost 100, holding cost 6", "{}", "demand", "'600 per fortnight'", false},
      // The same words before a holding cost, whose period is the year.
      {"EOQ with annual demand 1200, order cost 100, half-yearly holding cost 3", R"({"holding_cost":6.0})", "", "", true},
      {"EOQ with annual demand 1200, order cost 100, biannual holding cost 3", "{}", "holding_cost", "'3'", false},
      {"EOQ with annual demand 1200, order cost 100, biweekly holding cost 3", "{}", "holding_cost", "'3'", false},
  };
  for (const WordsCase& c : kCases) check_words(c);
}

TEST(AskValueWordsFaults, SubunitAndScaleWordsAreReadExactlyOrNamed) {
  const WordsCase kCases[] = {
      // Cents are no amount of the model's money: never 45.
      {"EOQ with annual demand 1200, order cost 100, holding cost 45¢ per unit per year", "{}", "holding_cost", "'45¢",
       false},
      {"Number of kanban containers: container size 50, demand rate 400 per hour, replenishment lead time 0.25 hours, "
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
      // A scale written in brackets, after the number or in its name, is never left out: 9 (in
      // thousands) is not 9.
      {"Break-even point: fixed cost = 9000 (in thousands), price = 15, variable cost = 6.", "{}", "fixed_cost", "'9000 (in thousands)'",
       false},
      {"Break-even point: fixed cost (in thousands) = 9, price = 15, variable cost = 6.", "{}", "fixed_cost", "'9'", false},
      {"Break-even point: fixed cost = 9 ($ thousands), price = 15, variable cost = 6.", "{}", "fixed_cost",
       "'9 ($ thousands)'", false},
      {"Break-even point: fixed cost ($000) = 9, price = 15, variable cost = 6.", "{}", "fixed_cost", "'9'", false},
      {"Break-even point: fixed cost ('000) = 9, price = 15, variable cost = 6.", "{}", "fixed_cost", "'9'", false},
      {"Break-even point: fixed cost (in millions) = 9, price = 15, variable cost = 6.", "{}", "fixed_cost", "'9'", false},
      {"Break-even point: fixed cost ($k) = 9, price = 15, variable cost = 6.", "{}", "fixed_cost", "'9'", false},
      {"Break-even point: fixed cost = 9 (x1000), price = 15, variable cost = 6.", "{}", "fixed_cost", "'9 (x1000)'", false},
      {"Break-even point: fixed cost = 9 (K), price = 15, variable cost = 6.", "{}", "fixed_cost", "'9 (K)'", false},
      {"Break-even point: fixed cost (in mn) = 9, price = 15, variable cost = 6.", "{}", "fixed_cost", "'9'", false},
      // Nor a percent: "(in %)" after a cost says the number is a share of something unnamed.
      {"Break-even point: fixed cost = 9000, price = 15, variable cost = 40 (in %).", "{}", "variable_cost", "'40 (in %)'",
       false},
      // A letter alone in brackets is a symbol's name, not a scale.
      {"Tabular CUSUM with data 10, 12, 9, 14, target 10, reference value (k) = 0.5 and decision interval (h) = 4.",
       R"({"k":0.5})", "", "", false},
      // Two shifts of 8 hours are never 8: they are 16 hours, and the reading says how it formed them.
      {"Takt time with available time of two shifts of 8 hours and demand of 480 units per day",
       R"({"available_time":16,"demand":480})", "", "2 x 8 hours = 16 hours", true},
  };
  for (const WordsCase& c : kCases) check_words(c);
}

// A count of shifts says how many, not how long: without the length of a shift it is no time
// available, and the takt it would give is never answered.
TEST(AskValueWordsFaults, ACountOfShiftsIsNoTimeAvailable) {
  const WordsCase kCases[] = {
      {"Takt time for 1,000 units a week if we run 2 shifts?", R"({"demand":1000})", "available_time", "", false},
      {"Takt time: demand 600 units per day, available time 3 shifts.", R"({"demand":600})", "available_time", "", false},
      {"What takt time do we need for 400 units over 5 shifts?", R"({"demand":400})", "available_time", "", false},
      {"The line works 2 shifts and customers take 960 units. What is the takt time?", R"({"demand":960})",
       "available_time", "", false},
  };
  for (const WordsCase& c : kCases) check_words(c);
}

// The output a plant or a desk actually gives, told by the verb of its work.
TEST(AskValueWordsFaults, ActualOutputIsToldByTheVerbOfTheWork) {
  const WordsCase kCases[] = {
      {"Design capacity is 600 calls a day and effective capacity 540 a day; we answered 495 calls a day. What is the "
       "efficiency?",
       R"({"design_capacity":600,"effective_capacity":540,"actual_output":495})", "", "", true},
      {"The desk's design capacity is 300 claims a day and its effective capacity 250 a day; it handled 240 a day. "
       "How efficient is it?",
       R"({"design_capacity":300,"effective_capacity":250,"actual_output":240})", "", "", true},
  };
  for (const WordsCase& c : kCases) check_words(c);
}

TEST(AskValueWordsFaults, BoundsAndRangesAreNoValues) {
  const WordsCase kCases[] = {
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
      {"EOQ with annual demand 10,000 to 20,000, order cost 100, holding cost 6", "{}", "demand", "'10,000 to 20,000'",
       false},
      // A calendar in brackets after the number is the number's as it is right after it.
      {"Reorder point with demand rate = 280 (per week), lead time = 5 (business days).", R"({"demand_rate":280.0})",
       "lead_time", "'5 (business days)'", false},
      {"Reorder point with demand rate = 280 (per week), lead time = 5 (working days).", R"({"demand_rate":280.0})",
       "lead_time", "'5 (working days)'", false},
      // "over", "under" and "beyond" say the value is not the number ...
      {"EOQ with annual demand of over 1200, order cost 100, holding cost 6", "{}", "demand", "'1200'", false},
      {"EOQ with annual demand beyond 1200, order cost 100, holding cost 6", "{}", "demand", "'1200'", false},
      {"EOQ with annual demand 1200, order cost 100, holding cost under 6", "{}", "holding_cost", "'6'", false},
      // ("nearly 1200" is 1200 as nearly as "roughly 1200" is.)
      {"EOQ with annual demand nearly 1200, order cost 100, holding cost 6", R"({"demand":1200.0})", "", "", true},
      {"Reorder point with daily demand 40 and a lead time of over 2 weeks", R"({"demand_rate":40.0})", "lead_time",
       "'2 weeks'", false},
      // ... but "over" before a length of time says how long.
      {"Moving average forecast over 3 periods for demand 120, 130, 110, 140, 150.", R"({"periods":3})", "", "", true},
  };
  for (const WordsCase& c : kCases) check_words(c);
}

TEST(AskValueWordsFaults, AnInputIsNamedOnceAndACurrencyAfterEqualsReadsAsElsewhere) {
  const WordsCase kCases[] = {
      // The carrying cost is the holding cost: named twice with two values, neither is placed.
      {"Economic order quantity with carrying cost = 6, annual demand = 1200, holding cost = 100.",
       R"({"demand":1200.0})", "order_cost holding_cost", "'6'", false},
      {"Economic order quantity with carrying cost = 9.", R"({"holding_cost":9.0})", "order_cost", "", false},
      {"Economic order quantity with annual demand = 1200, ordering cost = 100, carrying cost = 6.",
       R"({"demand":1200.0,"order_cost":100.0,"holding_cost":6.0})", "", "", true},
      // The ordering cost is the order cost: named twice with two values, neither is placed.
      {"Economic order quantity with ordering cost = 50, annual demand = 1200, order cost = 100, holding cost = 6.",
       R"({"demand":1200.0,"holding_cost":6.0})", "order_cost", "'50'", false},
      {"Economic order quantity with order cost = 100, annual demand = 1200, ordering cost = 50, holding cost = 6.",
       R"({"demand":1200.0,"holding_cost":6.0})", "order_cost", "'100'", false},
      {"Break-even point with fixed costs = $10,000, selling price = $25, variable cost per unit = $15.",
       R"({"fixed_cost":10000.0,"price":25.0,"variable_cost":15.0})", "", "", true},
      {"What is the inventory turnover if cost of goods sold = $2.5M and average inventory = 400000?",
       R"({"cost_of_goods_sold":2500000.0})", "", "", true},
      {"What is the inventory turnover if cost of goods sold = USD 2.5M and average inventory = 400000?",
       R"({"cost_of_goods_sold":2500000.0})", "", "", true},
      {"What is the inventory turnover if cost of goods sold = ₹5 lakh and average inventory = 40000?",
       R"({"cost_of_goods_sold":500000.0})", "", "", true},
  };
  for (const WordsCase& c : kCases) check_words(c);
}
// clang-format on

// A range written with numbers in groups of three ("10,000 to 20,000", "1,250.5 to 2,000") is no
// value, as "1000 to 2000" is not: the ranges are drawn and written by python3's grouping format,
// after a name, after "=", and with a unit, and no question holding one is answered.
TEST(AskValueWordsFaults, ARangeOfGroupedNumbersIsNoValue) {
  const uint64_t seed = qz::testing::test_seed("QZ_GROUPED_RANGE_SEED", 55);
  const std::string script = "import random\nrandom.seed(" + std::to_string(seed) +
                             ")\n"
                             "for _ in range(40):\n"
                             "    lo = random.randrange(1000, 10**7)\n"
                             "    hi = lo + random.randrange(1, 10**6)\n"
                             "    frac = random.random() < 0.3\n"
                             "    print(f'{lo:,}.5 to {hi:,}' if frac else f'{lo:,} to {hi:,}')\n";
  const std::optional<std::vector<std::string>> ranges = qz::testing::run_python(script);
  ASSERT_TRUE(ranges && ranges->size() == 40);
  const char* shapes[] = {
      "EOQ with annual demand {R}, order cost 100, holding cost 6.",
      "EOQ with annual demand = {R}, order cost = 100, holding cost = 6.",
      "Reorder point with demand {R} per week and lead time 2 weeks.",
      "Break-even units with fixed costs ${R}, price 25 and variable cost 15.",
  };
  qz::testing::Tally tally(12);
  for (const std::string& range : *ranges) {
    for (const char* shape : shapes) {
      std::string q = shape;
      q.replace(q.find("{R}"), 3, range);
      const Value r = ask(q);
      tally(text_of(r.find("outcome")) != "SOLVED", q + "\n  a range, answered: " + qz::json::write(r).substr(0, 300));
    }
  }
  tally.report("a range of grouped numbers");
}

}  // namespace
}  // namespace ask_qualifier_faults_test
}  // namespace ie
