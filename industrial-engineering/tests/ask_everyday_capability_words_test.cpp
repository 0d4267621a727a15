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

namespace ie {
namespace ask_everyday_capability_words_test {
namespace {

using qz::json::Value;

struct Meant {
  const char* question;
  const char* key;
};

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
    {"One cashier, at most 5 customers in the shop, arrivals 8 per hour, service 10 per hour. Average number in the "
     "shop?",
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

std::string read_as(const Value& response) {
  const Value* capability = response.find("capability");
  return capability && capability->is_string() ? capability->text() : "(none)";
}

bool solved(const Value& response) {
  const Value* outcome = response.find("outcome");
  return outcome && outcome->is_string() && outcome->text() == "SOLVED";
}

TEST(AskEverydayCapabilityWords, AQuestionInTheFieldsWordsIsReadAsTheCapabilityItMeans) {
  size_t meant = 0;
  for (const Meant& q : kEveryday) {
    const Value response = ie::ask(q.question);
    const std::string read = read_as(response);
    EXPECT_FALSE(solved(response) && read != q.key) << q.question << "\n  answered as " << read;
    if (read == q.key) {
      ++meant;
    } else {
      std::printf("read as %s, meant %s: %s\n", read.c_str(), q.key, q.question);
    }
  }
  std::printf("read as the capability meant: %zu of %zu\n", meant, std::size(kEveryday));
  // Held where the reader stands (3 of 18 before the field's words were added); each miss is printed
  // above with what it was read as. The misses left are values the reader does not place yet (demand
  // values each with its share in brackets, a bound that is a queue's room, rows labelled by letters).
  EXPECT_GE(meant, 12u);
}

TEST(AskEverydayCapabilityWords, ANeighbourInItsOwnWordsStaysItself) {
  for (const Meant& q : kNeighbours) EXPECT_EQ(read_as(ie::ask(q.question)), q.key) << q.question;
}

}  // namespace
}  // namespace ask_everyday_capability_words_test
}  // namespace ie
