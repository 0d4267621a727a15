// Values that look like shares but are not the share an input takes:
// - "once in 25 cycles" is how often something happens, one in 25: the 25 is no probability, and no
//   share input takes it; a whole number written without a percent goes into a probability only
//   where the input's own name stands by it ("service level 95");
// - of two reliabilities, the one said of each unit ("each fan", "one valve", "a compressor") is
//   the component's and the one said of the whole ("the system", "overall", "sure at least one
//   works") is the target; where no words tell them apart, neither is placed.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_frequency_and_whole_shares_test {
namespace {

using qz::json::Value;
using testing::placed_value;
using testing::text_member;

// "once in N" beside a service level: N goes into no share input, and the reply is no answer.
TEST(AskFrequencyAndWholeShares, OnceInACountOfCyclesIsNoShare) {
  struct Row {
    const char* question;
    double count;  // the N of "once in N"
  };
  const Row kRows[] = {
      {"Daily demand for gauze rolls averages 30 with a standard deviation of 6, delivery takes 4 days, and we can "
       "accept running out once in 25 replenishment cycles. How much safety stock?",
       25},
      {"We can put up with a stock-out once in 10 order cycles. Weekly demand averages 500 units, sd 80, and delivery "
       "takes 2 weeks. Safety stock?",
       10},
  };
  for (const Row& row : kRows) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_NE(placed_value(r, "service_level"), std::optional<double>(row.count)) << row.question << "\n  " << message;
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
    EXPECT_NE(message.find("once in"), std::string::npos) << row.question << "\n  " << message;
  }
}

// Guards: a service level named by its own words keeps its value, a percent as well.
TEST(AskFrequencyAndWholeShares, AServiceLevelNamedByItsWordsIsKept) {
  struct Row {
    const char* question;
    double service_level;
  };
  const Row kRows[] = {
      {"Daily demand averages 30 with a standard deviation of 6, delivery takes 4 days, service level 95. Safety "
       "stock?",
       95},
      {"Daily demand averages 30 with a standard deviation of 6, delivery takes 4 days, and we aim for 95% service. "
       "Safety stock?",
       0.95},
      {"Weekly demand averages 500 units, sd 80, delivery takes 2 weeks and we order once every 3 weeks; cycle "
       "service level 98%. Safety stock?",
       0.98},
  };
  for (const Row& row : kRows) {
    const Value r = ask(row.question);
    EXPECT_EQ(placed_value(r, "service_level"), std::optional<double>(row.service_level))
        << row.question << "\n  " << text_member(r, "message");
  }
}

struct ReliabilityRow {
  const char* question;
  double target;     // the system's
  double component;  // one unit's
};

// The share said of one unit is the component's, the one said of the whole the target, in either order.
TEST(AskFrequencyAndWholeShares, TheShareOfOneUnitIsTheComponentsAndOfTheWholeTheTarget) {
  const ReliabilityRow kRows[] = {
      {"A single battery holds up 90% of the time; how many in parallel so we're 99.99% sure at least one holds?",
       0.9999, 0.9},
      {"We need to be 99.5% sure that at least one compressor starts. A compressor starts 75% of the time. How many "
       "in parallel?",
       0.995, 0.75},
      {"We need 99% overall. One valve works 70% of the time. How many valves in parallel?", 0.99, 0.7},
      {"Each relay closes 95% of the time; the circuit as a whole has to close 99.99% of the time. How many relays in "
       "parallel?",
       0.9999, 0.95},
      // One share told by its words tells the other.
      {"Every pump in the bank is 0.85 reliable. How many do we need in parallel so that water flows 99.9% of the "
       "time?",
       0.999, 0.85},
      // Guards: already read right, by the same words or by the inputs' names.
      {"Each fan works 85% of the time. How many fans side by side so the system works 99.5% of the time?", 0.995, 0.85},
      {"Target reliability 0.999, component reliability 0.9. How many in parallel?", 0.999, 0.9},
  };
  for (const ReliabilityRow& row : kRows) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_EQ(text_member(r, "capability"), "ie_redundancy_needed") << row.question;
    EXPECT_EQ(placed_value(r, "target_reliability"), std::optional<double>(row.target)) << row.question << "\n  " << message;
    EXPECT_EQ(placed_value(r, "component_reliability"), std::optional<double>(row.component))
        << row.question << "\n  " << message;
  }
}

// Two shares no words tell apart: neither is placed by the order it is written in.
TEST(AskFrequencyAndWholeShares, TwoSharesNoWordsTellApartAreNotPlaced) {
  const char* const kQuestions[] = {
      "Parts that work 90% of the time, and 99.9% wanted: how many components in parallel?",
      "Redundancy needed for 80% and 99%?",
  };
  for (const char* q : kQuestions) {
    const Value r = ask(q);
    const std::string message = text_member(r, "message");
    EXPECT_EQ(placed_value(r, "target_reliability"), std::nullopt) << q << "\n  " << message;
    EXPECT_EQ(placed_value(r, "component_reliability"), std::nullopt) << q << "\n  " << message;
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << q << "\n  " << message;
  }
}

}  // namespace
}  // namespace ask_frequency_and_whole_shares_test
}  // namespace ie
