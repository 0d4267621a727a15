// The answer leads with the result the question asks for: where that is not the result a capability
// is solved for first (the wait in the queue of a queue solved for the number in it), the answer's
// value, unit and solved_for are the asked result's, and every other result stays listed. Words
// naming nothing the capability gives ("what road are we on?") ask for no result at all.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "answered_rows.h"
#include "asked_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_answer_leads_test {

struct LeadRow {
  const char* question;
  const char* key;
  const char* asked;  // the result the answer must lead with
  double value;       // its value
  size_t listed;      // how many results the answer lists
};

const LeadRow kLeads[] = {
    {"Customers arrive at 10 an hour and a single clerk serves 12 an hour. How long does a customer spend in the "
     "system on average?",
     "ie_mm1_queue", "W", 0.5, 6},
    {"Trucks arrive at 10 an hour and one dock crew unloads 12 an hour. How long does a truck wait in line on average?",
     "ie_mm1_queue", "Wq", 0.416666666667, 6},
    {"Customers arrive at 10 an hour and a single clerk serves 12 an hour. What is the average number in the queue?",
     "ie_mm1_queue", "Lq", 4.16666666667, 6},
    {"Customers arrive at 10 an hour and a single clerk serves 12 an hour. What is the server utilization?",
     "ie_mm1_queue", "utilization", 0.833333333333, 6},
    {"Annual demand is 1200 units, each order costs $100 to place and holding costs $6 per unit per year. How many "
     "orders per year?",
     "ie_eoq", "orders_per_year", 6.0, 6},
    {"A product sells for $25, variable cost is $15 per unit and fixed costs are $40,000. What is the break-even "
     "revenue?",
     "ie_break_even", "break_even_revenue", 100000.0, 4},
    {"Three components in series with reliabilities 0.96, 0.985 and 0.99. What is the system unreliability?",
     "ie_series_reliability", "unreliability", 0.063856, 2},
    // The break-even point asked in money is the revenue, not the count of units.
    {"Fixed costs are $20,000, the price is $50 and the variable cost $30 per unit. What is the break-even point in "
     "dollars?",
     "ie_break_even", "break_even_revenue", 50000.0, 4},
    {"Fixed costs are 20,000 euros, the price is 50 euros and the variable cost 30 euros per unit. What is the "
     "break-even point in euros?",
     "ie_break_even", "break_even_revenue", 50000.0, 4},
    // Guard rows: the result solved for first, asked for, leads as it did.
    {"Annual demand is 1200 units, each order costs $100 to place and holding costs $6 per unit per year. What is the "
     "economic order quantity?",
     "ie_eoq", "Q", 200.0, 6},
    {"A product sells for $25, variable cost is $15 per unit and fixed costs are $40,000. What is the break-even point "
     "in units?",
     "ie_break_even", "break_even_units", 4000.0, 4},
    {"Three components in series with reliabilities 0.96, 0.985 and 0.99. What is the system reliability?",
     "ie_series_reliability", "reliability", 0.936144, 2},
};

TEST(AskAnswerLeads, TheAnswerLeadsWithTheResultAsked) {
  using ie::testing::text_member;
  size_t failed = 0;
  for (const LeadRow& row : kLeads) {
    const qz::json::Value r = ie::ask(row.question);
    const qz::json::Value* answer = r.find("answer");
    const qz::json::Value* value = answer ? answer->find("value") : nullptr;
    const qz::json::Value* values = answer ? answer->find("values") : nullptr;
    const bool leads = text_member(r, "outcome") == "SOLVED" && text_member(r, "capability") == row.key &&
                       text_member(r, "target") == row.asked && answer && text_member(*answer, "solved_for") == row.asked &&
                       value && value->is_number() && std::fabs(*value->as_double() - row.value) <= 1e-9 * std::fabs(row.value) &&
                       values && values->is_array() && values->size() == row.listed;
    if (leads) continue;
    ++failed;
    ADD_FAILURE() << row.question << "\n  want " << row.asked << " = " << row.value << ", got "
                  << qz::json::write(r).substr(0, 700);
  }
  std::printf("cases %zu, failed %zu\n", std::size(kLeads), failed);
}

using Row = ie::testing::AskedRow;

const Row kNamesNothing[] = {
    {"Unit 4 took 30 hours and unit 16 took 19.2 hours. What road are we on?", "ie_learning_rate_from_two_units", nullptr},
    {"Unit 4 took 30 hours and unit 16 took 19.2 hours. Which building is it?", "ie_learning_rate_from_two_units",
     nullptr},
    {"We sell cakes for $4 that cost $1.50 to bake; leftovers are thrown away. Daily demand is normal with mean 120 "
     "and standard deviation 20. What bakery is this?",
     "ie_newsvendor_normal", nullptr},
    // Guard rows: the result named, or a count of the things "how many" counts.
    {"Unit 4 took 30 hours and unit 16 took 19.2 hours. What is the learning rate?", "ie_learning_rate_from_two_units",
     "learning_rate"},
    {"We sell cakes for $4 that cost $1.50 to bake; leftovers are thrown away. Daily demand is normal with mean 120 "
     "and standard deviation 20. How many cakes should we bake?",
     "ie_newsvendor_normal", "Q"},
    {"90% learning, unit one needed 60 hrs. How long will the 25th one take?", "ie_learning_curve_unit", "unit_time"},
};

TEST(AskAnswerLeads, WordsNamingNothingAskForNoResult) { ie::testing::expect_asked(kNamesNothing); }

// A count asked per the period the fixed costs are stated per is the break-even count per that
// period; asked per another period, it is not answered.
const ie::testing::AnsweredRow kPerPeriod[] = {
    {"Each lamp sells for $40 and costs $15 in parts; rent and wages are $5,000 a month. How many lamps a month to "
     "break even?",
     "ie_break_even", "break_even_units", 200.0},
    {"A kit sells for $60 and costs $24 to make; fixed costs are $72,000 a year. How many kits a year do we need to "
     "sell to break even?",
     "ie_break_even", "break_even_units", 2000.0},
    {"Our bakery's fixed costs are $2,000 a week; a loaf sells for $5 and costs $1 to make. How many loaves a week "
     "before we break even?",
     "ie_break_even", "break_even_units", 500.0},
    // Guard row: no period asked.
    {"Each lamp sells for $40 and costs $15 in parts; rent and wages are $5,000 a month. How many lamps to break even?",
     "ie_break_even", "break_even_units", 200.0},
};

const Row kOtherPeriod[] = {
    {"A kit sells for $60 and costs $24 to make; fixed costs are $72,000 a year. How many kits a month to break even?",
     "ie_break_even", nullptr},
    {"Each lamp sells for $40 and costs $15 in parts; rent and wages are $5,000 a month. How many lamps a day to break "
     "even?",
     "ie_break_even", nullptr},
    {"Each lamp sells for $40 and costs $15 in parts; rent and wages are $5,000 a month. How many lamps per week to "
     "break even?",
     "ie_break_even", nullptr},
};

TEST(AskAnswerLeads, ACountAskedPerTheStatedPeriodIsAnswered) {
  size_t failed = 0;
  for (const auto& row : kPerPeriod) failed += !ie::testing::answered_as_meant(row);
  EXPECT_EQ(failed, 0u);
  ie::testing::expect_asked(kOtherPeriod);
}

}  // namespace ask_answer_leads_test
}  // namespace ie
