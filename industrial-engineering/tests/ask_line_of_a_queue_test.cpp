// "Stand in line" and "how long is the line" asked of a queue are its waiting results: the time spent
// standing in line is the wait in queue Wq, and how long the line is (or how many wait in it) is the
// number in queue Lq, never the time or number in the whole system. A "line" the question qualifies
// otherwise (a production line, a line measured in metres) names no such result and stays held.
#include <gtest/gtest.h>

#include <string>

#include "answered_with_inputs.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_line_of_a_queue_test {
namespace {

using qz::json::Value;
using testing::text_member;

// clang-format off
const testing::AnsweredWithTarget kAsked[] = {
    {{"One ticket window: people arrive at about 18 an hour and the clerk serves 25 an hour. How long do people "
      "stand in line on average?",
      "ie_mm1_queue", R"({"arrival_rate":18,"service_rate":25})"}, "Wq"},
    {{"Two agents at the desk, each serving 15 travellers an hour, and travellers come at 24 an hour. How long "
      "does a traveller stand in line?",
      "ie_mmc_queue", R"({"arrival_rate":24,"service_rate":15,"servers":2})"}, "Wq"},
    {{"A single dock: trucks arrive at 6 an hour and the crew unloads 9 an hour. How long is the line on average?",
      "ie_mm1_queue", R"({"arrival_rate":6,"service_rate":9})"}, "Lq"},
    {{"Three clerks each serve 12 an hour and 30 parcels arrive an hour. How many parcels are waiting in line?",
      "ie_mmc_queue", R"({"arrival_rate":30,"service_rate":12,"servers":3})"}, "Lq"},
};

// A line the question qualifies as something else than the queue: held back.
const char* const kStillHeld[] = {
    "A single dock: trucks arrive at 6 an hour and the crew unloads 9 an hour. How long is the production line?",
    "One ticket window: people arrive at about 18 an hour and the clerk serves 25 an hour. How long is the line in "
    "metres?",
};
// clang-format on

TEST(AskLineOfAQueue, StandingInLineAndTheLinesLengthAreTheQueuesWaitingResults) {
  EXPECT_EQ(testing::answered_off_target(kAsked), 0u);
}

TEST(AskLineOfAQueue, ALineQualifiedOtherwiseStaysHeld) {
  for (const char* q : kStillHeld) {
    const Value r = ask(q);
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << q << "\n  " << qz::json::write(r).substr(0, 400);
  }
}

}  // namespace
}  // namespace ask_line_of_a_queue_test
}  // namespace ie
