// Two capabilities taking inputs of the same kinds, where the question's words leave out the word
// that tells them apart, are told apart by the values it states: Little's law needs no spread of
// service times, which an M/G/1 queue cannot do without; jobs with no due dates are sequenced for
// flow time, not for the count of late jobs; a yearly usage, a cost per order and a cost to hold a
// unit for a year are an order quantity's, none of them a queue's. Guard rows keep the doubt where
// the stated values fit both readings alike (a depot placed among stores at grid points, with no
// kind of distance written), and keep the capability that takes every value where its own values
// are stated.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_told_by_stated_values_test {
namespace {

using ie::testing::MeantCase;
using qz::json::Value;

struct ToldByValues {
  const char* question;
  const char* key;  // the capability the stated values fit
};

const ToldByValues kToldByValues[] = {
    {"At any given time there are about 30 trucks in the yard, and we check in 12 trucks an hour. How long does a "
     "truck spend in the yard on average?",
     "ie_littles_law"},
    {"At any one time about 45 guests are in the spa, and we welcome 15 guests an hour. How long does a guest stay "
     "on average?",
     "ie_littles_law"},
    {"Six orders wait at the saw: 14, 6, 22, 9, 3 and 11 minutes of cutting. Which do I cut first so the orders "
     "spend the least time waiting on average?",
     "ie_spt_sequence"},
    {"Four repairs on the bench need 25, 10, 40 and 15 minutes. Which do I start first so customers spend the "
     "least time waiting on average?",
     "ie_spt_sequence"},
    {"The kitchen goes through about 2,400 sacks of flour a year. Every purchase costs $35 in paperwork and "
     "delivery, and storing one sack for a year runs $1.50. How many sacks should we buy each time?",
     "ie_eoq"},
    {"Our print shop goes through about 1,200 toner cartridges a year. Every purchase costs $25 in paperwork and "
     "delivery, and storing one cartridge for a year runs $2. How many cartridges should we buy each time?",
     "ie_eoq"},
};

// Guard rows: the same values fit both readings (no kind of distance written), so the question
// stays unanswered with the doubt named.
constexpr const char* kStillNotToldApart[] = {
    "Where should the depot go? Stores at (3,6), (8,1) and (2,9) take weekly loads of 120, 80 and 200.",
    "Where should we put the new warehouse? Our four shops sit at (1, 5), (7, 2), (4, 8) and (9, 6) on the map "
    "and take 300, 200, 500 and 100 pallets a month.",
};

// Guard rows: where the values of the other capability are stated, it keeps the question.
const MeantCase kOwnValuesStated[] = {
    {"Calls arrive 10 an hour, each takes 4 minutes on average with a standard deviation of 3 minutes. How long "
     "does a caller wait in the queue?",
     "ie_mg1_queue", R"({"arrival_rate": 10, "mean_service_time": 0.0666666666666667, "sd_service_time": 0.05})"},
    {"Five jobs wait at the press; they take 6, 3, 8, 2 and 5 hours and are due at hours 9, 4, 20, 6 and 14. How "
     "many can be finished on time at most?",
     "ie_moore_hodgson", R"({"processing_times": [6, 3, 8, 2, 5], "due_dates": [9, 4, 20, 6, 14]})"},
    {"Our depot uses around 3,600 tyres a year. Each order we place costs $50 in admin and shipping, and keeping "
     "one tyre in stock for a year costs $4. How many tyres should we order at a time?",
     "ie_eoq", R"({"demand": 3600, "order_cost": 50, "holding_cost": 4})"},
};

std::string message_of(const Value& response) {
  const Value* message = response.find("message");
  return message && message->is_string() ? message->text() : std::string();
}

TEST(AskToldByStatedValues, TheStatedValuesChooseBetweenCapabilitiesOfTheSameInputs) {
  size_t failed = 0;
  for (const ToldByValues& c : kToldByValues) {
    const Value response = ie::ask(c.question);
    const Value* key = response.find("capability");
    const std::string text = message_of(response);
    const bool read = key && key->is_string() && key->text() == c.key;
    const bool told = text.find("which tells this capability from") == std::string::npos;
    if (read && told) continue;
    ++failed;
    ADD_FAILURE() << c.question << "\n  " << (key && key->is_string() ? key->text() : "") << "\n  " << text;
  }
  std::printf("cases %zu, failed %zu\n", std::size(kToldByValues), failed);
}

TEST(AskToldByStatedValues, ValuesThatFitBothLeaveTheQuestionUnanswered) {
  for (const char* q : kStillNotToldApart) {
    const Value response = ie::ask(q);
    const Value* outcome = response.find("outcome");
    EXPECT_FALSE(outcome && outcome->is_string() && outcome->text() == "SOLVED") << q;
    EXPECT_NE(message_of(response).find("which tells this capability from"), std::string::npos) << q;
  }
}

TEST(AskToldByStatedValues, TheOtherCapabilityKeepsAQuestionStatingItsOwnValues) {
  EXPECT_EQ(ie::testing::failed_meant_cases(kOwnValuesStated, true), 0u);
}

}  // namespace
}  // namespace ask_told_by_stated_values_test
}  // namespace ie
