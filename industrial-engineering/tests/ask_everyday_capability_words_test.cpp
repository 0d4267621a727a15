// The capability a question means, found by the words practitioners use for it rather than by its
// name: the verb of a method ("regress y on x"), the assumption that sets it apart from a close
// neighbour ("at most 5 in the shop", "jobs run in the order 1, 2, 3", "weighting the latest week",
// demand values each with its share in brackets, servers counted in words). Each such question is
// read as the capability it means; a question in the neighbour's own words stays the neighbour's.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "read_as_meant.h"
#include "read_values.h"

namespace ie {
namespace ask_everyday_capability_words_test {
namespace {

using qz::json::Value;

using testing::Meant;
using testing::read_as;
using testing::solved;

// Questions in the field's everyday words, each with the capability it means.
constexpr Meant kEveryday[] = {
    // Demand values each followed by its share in brackets: a demand table.
    {"A bakery sells pies for $5 that cost $2 to make. Demand is 10 (25%), 20 (50%) or 30 (25%) pies a day. How "
     "many pies to bake?",
     "ie_newsvendor_discrete"},
    {"Programmes cost 1.20 to print and sell for 4.00; leftovers are pulped. Sales at a match are 300 (10%), 400 "
     "(40%), 500 (30%) or 600 (20%). How many to print?",
     "ie_newsvendor_discrete"},
    // The verb of a regression.
    {"Advertising spend was 2, 3, 5 and 7 and sales were 10, 12, 17 and 22. Regress sales on advertising: what is "
     "the r squared?",
     "ie_regression_forecast"},
    {"Rainfall was 10, 14, 20 and 25 mm and umbrella sales were 30, 41, 55 and 70. Regress sales on rainfall and "
     "give the slope.",
     "ie_regression_forecast"},
    // A lower limit in words ("minimum allowed", "at least") and the share below it.
    {"Bolts average 20.0 mm with a standard deviation of 0.1 mm; the minimum allowed length is 19.8 mm. What "
     "percent are too short?",
     "ie_fraction_nonconforming"},
    {"Bottles are filled to a mean of 1002 ml with a standard deviation of 1.5 ml and must hold at least 1000 ml. "
     "What share of bottles is underfilled?",
     "ie_fraction_nonconforming"},
    // Two operations one after the other: every job on two machines in the same order.
    {"Four orders are printed and then bound. Printing takes 3, 6, 2 and 5 hours, binding 4, 1, 3 and 2 hours. "
     "Best sequence and makespan?",
     "ie_johnson_two_machine"},
    {"Each of five parts is first turned and then milled. Turning takes 5, 3, 8, 4 and 6 minutes and milling 2, 7, "
     "4, 6 and 3 minutes. In what order should they go?",
     "ie_johnson_two_machine"},
    // The order given: the makespan of that order.
    {"Jobs go in the order 1, 2, 3 through two machines: job 1 takes 3, 4; job 2 takes 5, 2; job 3 takes 2, 6. "
     "What is the makespan?",
     "ie_flow_shop_makespan"},
    {"Three jobs are run in the order A, B, C through three machines: A takes 2, 5, 3; B takes 4, 1, 2; C takes 3, "
     "3, 4. When does the last job finish?",
     "ie_flow_shop_makespan"},
    // A reorder point given and the chance of not running out asked.
    {"Lead time demand is normal with mean 300 and standard deviation 40. If we reorder when stock drops to 350, "
     "what is the probability of no stockout?",
     "ie_service_level_from_reorder_point"},
    {"Demand over the lead time has mean 120 and standard deviation 20, and we reorder at 150 units. How likely "
     "are we to avoid running out in a cycle?",
     "ie_service_level_from_reorder_point"},
    // Weights put on the latest periods.
    {"Demand was 200, 220 and 210 over the last three weeks. Weighting the latest week 0.5, the one before 0.3 and "
     "the oldest 0.2, what is next week's forecast?",
     "ie_weighted_moving_average"},
    {"Calls over four days were 80, 95, 90 and 100. Give the most recent day a weight of 0.4, the day before 0.3, "
     "then 0.2 and 0.1. Forecast tomorrow.",
     "ie_weighted_moving_average"},
    // Room for at most N: a finite system.
    {"One cashier, at most 5 customers in the shop, arrivals 8 per hour, service 10 per hour. Average queue "
     "length?",
     "ie_mm1k_queue"},
    {"A single pump serves cars arriving at 12 an hour and fills 15 an hour; the forecourt holds no more than 4 "
     "cars. How many cars are turned away per hour?",
     "ie_mm1k_queue"},
    // Servers counted in words, each working at its own rate.
    {"Three mechanics each repair 2 machines per day; machines break down at 5 per day. Probability a breakdown has "
     "to wait?",
     "ie_mmc_queue"},
    {"Two repair crews each fix 3 trucks a day and trucks need repair at 4.5 per day. How long does a truck wait on "
     "average?",
     "ie_mmc_queue"},
};

// The close neighbours in their own words: each stays the capability it is.
constexpr Meant kNeighbours[] = {
    {"Demand for spare motors is Poisson with mean 4 a month; a motor costs $200 and sells for $500. How many to "
     "stock?",
     "ie_newsvendor_poisson"},
    {"Actual demand was 100, 110, 120 and 130 and the forecasts were 98, 115, 118 and 126. What is the MAD?",
     "ie_forecast_errors"},
    {"Daily demand has mean 60 and standard deviation 12, lead time 5 days, 95% service level. How much safety "
     "stock?",
     "ie_safety_stock"},
    {"Customers arrive at 8 per hour and one clerk serves 10 per hour. Average number in the system?", "ie_mm1_queue"},
    {"Four jobs go through three machines: machine 1 times 4, 6, 3, 5; machine 2 times 2, 1, 2, 3; machine 3 times "
     "5, 4, 6, 2. Best sequence by Johnson's rule?",
     "ie_johnson_three_machine"},
    {"Sales were 100, 120, 135 and 150 over the last four years. Project the trend to next year.",
     "ie_linear_trend_forecast"},
};

// A lead time given with its own mean and deviation, beside a demand with its deviation: the
// safety stock of a lead time that varies, however the lead time is written ("LT", "sd of").
constexpr Meant kVaryingLeadTime[] = {
    {"Mean LT 6 days, sd of LT 2 days; daily usage 45 with an sd of 9. Safety stock for 95% service?",
     "ie_safety_stock_variable_lead_time"},
    {"Usage is 40 a day with an sd of 8; the lead time is 12 days on average with a standard deviation of 2 days. Safety "
     "stock for 95% service?",
     "ie_safety_stock_variable_lead_time"},
    {"The supplier's delivery time averages 8 days with a standard deviation of 2 days; we use 30 units a day with a "
     "standard deviation of 5. Safety stock at 95% service?",
     "ie_safety_stock_variable_lead_time"},
};

TEST(AskEverydayCapabilityWords, AQuestionInTheFieldsWordsIsReadAsTheCapabilityItMeans) {
  const size_t meant = testing::count_read_as_meant(kEveryday);
  // Held where the reader stands (3 of 18 before the field's words were added); each miss is printed
  // above with what it was read as. The misses left are values the reader does not place yet (demand
  // values each with its share in brackets, a bound that is a queue's room, rows labelled by letters).
  EXPECT_GE(meant, 12u);
}

TEST(AskEverydayCapabilityWords, ANeighbourInItsOwnWordsStaysItself) {
  for (const Meant& q : kNeighbours) EXPECT_EQ(read_as(ie::ask(q.question)), q.key) << q.question;
}

// Not yet: the lead time's values, written before the demand's with no verb, are placed in no
// input, and the plain safety stock reads the demand's values better.
constexpr Meant kVaryingLeadTimeNotYet[] = {
    {"Mean lead time 5 days, sd of lead time 1 day; demand 70 a day with an sd of 12 a day. Safety stock at a CSL of 90%?",
     "ie_safety_stock_variable_lead_time"},
};

TEST(AskEverydayCapabilityWords, ALeadTimeWithItsOwnDeviationIsTheVaryingLeadTime) {
  for (const Meant& q : kVaryingLeadTime) EXPECT_EQ(read_as(ie::ask(q.question)), q.key) << q.question;
  testing::expect_never_answered_as_another(kVaryingLeadTimeNotYet);
}

// A value the everyday wording states for the capability it means, placed as meant: a processing
// order written as the jobs' numbers (the rows in that order), a bound on how many the system holds
// written for the maximum it holds, demand values each with its share in brackets, the stock level
// an order is placed at written with the verb of its falling. Read so, the question is answered
// unless a word it writes elsewhere is one the reader leaves open ("unsold papers are worth
// nothing", "pies a day", "stock falls to"). Where another capability ranks higher but is given
// none of its own values, the one given every value is the one shown.
struct AnsweredAs {
  const char* question;
  const char* key;
  const char* inputs;  // JSON: every input the question states, as meant
  bool answered;
};

constexpr AnsweredAs kAnsweredAs[] = {
    // The order the jobs run in, written by their numbers.
    {"Jobs run in the order 1, 2, 3 through three machines: job 1 takes 4, 3, 5; job 2 takes 2, 6, 3; job 3 takes "
     "5, 2, 4. What is the makespan?",
     "ie_flow_shop_makespan", R"({"times": [[4, 3, 5], [2, 6, 3], [5, 2, 4]]})", true},
    {"Four jobs are processed in the order 1, 2, 3, 4 on two machines. Job 1 takes 5, 2; job 2 takes 3, 6; job 3 "
     "takes 4, 4; job 4 takes 2, 5. What is the makespan?",
     "ie_flow_shop_makespan", R"({"times": [[5, 2], [3, 6], [4, 4], [2, 5]]})", true},
    {"The jobs go through three machines in the order 2, 1, 3. Job 1 takes 4, 3, 5 hours; job 2 takes 2, 6, 3 "
     "hours; job 3 takes 5, 2, 4 hours. What is the makespan?",
     "ie_flow_shop_makespan", R"({"times": [[2, 6, 3], [4, 3, 5], [5, 2, 4]]})", true},
    {"We sequence the jobs 3, 1, 2 on two machines: job 1 needs 6, 2; job 2 needs 3, 5; job 3 needs 4, 4. Makespan?",
     "ie_flow_shop_makespan", R"({"times": [[4, 4], [6, 2], [3, 5]]})", true},
    // The most a single-server system holds.
    {"Single server, at most 6 jobs in the system, arrivals 9 per hour, service 10 per hour. Average number in the "
     "system?",
     "ie_mm1k_queue", R"({"arrival_rate": 9, "service_rate": 10, "capacity": 6})", true},
    {"One cashier, at most 5 customers in the shop, arrivals 8 per hour, service 10 per hour. Average queue "
     "length?",
     "ie_mm1k_queue", R"({"arrival_rate": 8, "service_rate": 10, "capacity": 5})", true},
    {"A single clerk serves 12 customers per hour and customers arrive at 10 per hour; the office holds at most 4 "
     "customers. What fraction of customers are turned away?",
     "ie_mm1k_queue", R"({"arrival_rate": 10, "service_rate": 12, "capacity": 4})", true},
    {"One machine, arrivals 6 per hour, service rate 7 per hour, a maximum of 3 parts in the system. Average queue "
     "length?",
     "ie_mm1k_queue", R"({"arrival_rate": 6, "service_rate": 7, "capacity": 3})", true},
    // Demand values each with its share in brackets.
    {"A newsstand buys papers at 0.30 and sells them at 1.00; unsold papers are worth nothing. Daily demand is 30 "
     "(20%), 40 (35%), 50 (30%) or 60 (15%). Best quantity to stock?",
     "ie_newsvendor_discrete", R"({"price": 1.0, "cost": 0.3, "demands": [30, 40, 50, 60], "probabilities": [0.2, 0.35, 0.3, 0.15]})", true},
    {"A kiosk pays 0.40 a paper and sells it for 1.20. Sales are 100 (10%), 120 (40%), 140 (30%) or 160 (20%) papers "
     "a day. How many to stock?",
     "ie_newsvendor_discrete", R"({"price": 1.2, "cost": 0.4, "demands": [100, 120, 140, 160], "probabilities": [0.1, 0.4, 0.3, 0.2]})", true},
    {"Daily sales of a magazine are 20 (15%), 25 (45%), 30 (25%) or 35 (15%). It costs $2 and sells for $6. How many "
     "to stock?",
     "ie_newsvendor_discrete", R"({"price": 6, "cost": 2, "demands": [20, 25, 30, 35], "probabilities": [0.15, 0.45, 0.25, 0.15]})", true},
    {"A bakery sells pies for $5 that cost $2 to make. Demand is 10 (25%), 20 (50%) or 30 (25%) pies a day. How "
     "many pies to bake?",
     "ie_newsvendor_discrete", R"({"price": 5, "cost": 2, "demands": [10, 20, 30], "probabilities": [0.25, 0.5, 0.25]})", true},
    {"Trees cost $15 each and sell for $40. Demand is 100 (0.3), 150 (0.5) or 200 (0.2) trees. How many trees "
     "should we order?",
     "ie_newsvendor_discrete", R"({"price": 40, "cost": 15, "demands": [100, 150, 200], "probabilities": [0.3, 0.5, 0.2]})", true},
    // The stock level an order is placed at, written with the verb of its falling.
    {"Lead time demand has mean 90 and standard deviation 15. We reorder when stock falls to 110. What cycle "
     "service level is that?",
     "ie_service_level_from_reorder_point", R"({"mean_ltd": 90, "sd_ltd": 15, "reorder_point": 110})", false},
    {"Demand during the lead time averages 200 with a standard deviation of 30; we reorder when inventory drops to "
     "240. What is the cycle service level?",
     "ie_service_level_from_reorder_point", R"({"mean_ltd": 200, "sd_ltd": 30, "reorder_point": 240})", true},
    {"Lead-time demand is normal, mean 500, standard deviation 60. An order is placed when stock falls to 580 "
     "units. What is the cycle service level?",
     "ie_service_level_from_reorder_point", R"({"mean_ltd": 500, "sd_ltd": 60, "reorder_point": 580})", false},
    // Each value's share in brackets named as its probability.
    {"A florist sells roses at $3 that cost $1. Weekly demand: 100 (prob 0.2), 200 (prob 0.5), 300 (prob 0.3). How "
     "many roses to stock?",
     "ie_newsvendor_discrete", R"({"price": 3, "cost": 1, "demands": [100, 200, 300], "probabilities": [0.2, 0.5, 0.3]})", true},
    {"Tickets cost us $20 and sell for $50. Demand is 40 (probability 0.25), 50 (probability 0.5) or 60 (probability "
     "0.25). How many to stock?",
     "ie_newsvendor_discrete", R"({"price": 50, "cost": 20, "demands": [40, 50, 60], "probabilities": [0.25, 0.5, 0.25]})", true},
    // Counts found in each sample: the capability that takes them all, not one that takes one of them.
    {"We checked 10 samples of 50 parts and found 2, 3, 1, 4, 2, 3, 5, 1, 2, 2 defective. What are the control "
     "limits?",
     "ie_p_chart_from_samples", R"({"sample_size": 50, "defectives": [2, 3, 1, 4, 2, 3, 5, 1, 2, 2]})", false},
    // Units that back each other up: side by side.
    {"Two pumps back each other up; their reliabilities are 0.9 and 0.85. What is the system reliability?",
     "ie_parallel_reliability", R"({"reliabilities": [0.9, 0.85]})", true},
    {"Each of two generators backs up the other; reliabilities 0.95 and 0.9. What is the system reliability?",
     "ie_parallel_reliability", R"({"reliabilities": [0.95, 0.9]})", true},
};

// Close wordings that state no such value: a bound that is no maximum of the system, an order
// that names a job not listed, shares that do not make up the whole. None is answered.
constexpr const char* kNotAnswered[] = {
    "One clerk serves 10 per hour and customers arrive at 8 per hour. Probability there are at least 3 customers "
    "in the system?",
    "Customers arrive at 50 an hour and are served at 20 an hour; capacity up to 3. Average wait?",
    "Jobs run in the order 1, 2, 4 through three machines: job 1 takes 4, 3, 5; job 2 takes 2, 6, 3; job 3 takes "
    "5, 2, 4. What is the makespan?",
    "A newsstand buys papers at 0.30 and sells them at 1.00. Daily demand is 30 (20%), 40 (35%) or 50 (30%). Best "
    "quantity to stock?",
};

TEST(AskEverydayCapabilityWords, TheValueAnEverydayWordingStatesIsPlacedAsMeant) {
  for (const AnsweredAs& c : kAnsweredAs) {
    const Value response = ie::ask(c.question);
    EXPECT_EQ(read_as(response), c.key) << c.question;
    EXPECT_EQ(solved(response), c.answered) << c.question << "\n  " << qz::json::write(response);
    auto meant = qz::json::parse(c.inputs);
    ASSERT_TRUE(meant.is_ok()) << c.inputs;
    const Value* inputs = response.find("inputs");
    ASSERT_NE(inputs, nullptr) << c.question;
    for (const qz::json::Member& m : meant.value().members()) {
      const Value* got = inputs->find(m.key);
      EXPECT_TRUE(got && testing::same_value(*got, m.value))
          << c.question << "\n  " << m.key << " = " << (got ? qz::json::write(*got) : "(empty)") << ", meant "
          << qz::json::write(m.value);
    }
  }
  for (const char* q : kNotAnswered) EXPECT_FALSE(solved(ie::ask(q))) << q;
}

}  // namespace
}  // namespace ask_everyday_capability_words_test
}  // namespace ie
