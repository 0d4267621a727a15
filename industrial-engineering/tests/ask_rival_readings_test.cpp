// A capability that takes inputs of the same kinds as the one read, and whose name words the
// question does not write, is a reason to withhold the answer only where it reads the question as
// well: where it takes the stated values as fully and gives a result the question asks for, its
// answer would be another value. Where it leaves stated values unread, lacks values it needs, or
// gives no result the question asks for, the values and the asked result fit one capability alone,
// and the missing name word ("constant" of a reorder point, "processing" of a shortest processing
// time sequence) changes nothing. That holds where the question asks for a result and writes a
// keyword or an everyday term of the capability, and no other capability read takes its values as
// fully.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "answer_output.h"
#include "answered_with_inputs.h"
#include "json/json.h"
#include "lib/reader.h"
#include "same_inputs.h"

namespace ie {
namespace ask_rival_readings_test {
namespace {

using qz::json::Value;
using testing::text_member;

using Answered = testing::AnsweredWithInputs;

// clang-format off
const Answered kAnswered[] = {
    // ROP = d L + SS = 120 x 3 + 40.
    {"d = 120/day, L = 3 days, SS = 40. ROP?",
     "ie_reorder_point", R"({"demand_rate":120,"lead_time":3,"safety_stock":40})", "reorder_point", 400.0},
    // 35 x 6 + 30.
    {"We sell 35 a day, lead time is 6 days, safety stock 30 units. ROP?",
     "ie_reorder_point", R"({"demand_rate":35,"lead_time":6,"safety_stock":30})", "reorder_point", 240.0},
    // Shortest first: 2, 3, 4, 5, 7, 9 finish at 2, 5, 9, 14, 21, 30; mean 81 / 6.
    {"Six jobs are queued at the grinder needing 7, 3, 9, 2, 5 and 4 hours. In what order should we run them to keep "
     "the average flow time lowest?",
     "ie_spt_sequence", R"({"processing_times":[7,3,9,2,5,4]})", "mean_flow_time", 13.5},
    // 2, 4, 6, 9 finish at 2, 6, 12, 21; mean 41 / 4.
    {"Jobs needing 6, 2, 9 and 4 hours wait at one lathe. In what order should we run them to keep the average flow "
     "time lowest?",
     "ie_spt_sequence", R"({"processing_times":[6,2,9,4]})", "mean_flow_time", 10.25},
    // A sentence opened by a verb asks as a question does.
    {"Classify these five items by annual dollar usage: $30,000, $2,000, $12,000, $500 and $5,500. Class A closes at "
     "70% of value and class B at 90%.",
     "ie_abc_classification", R"({"annual_values":[30000,2000,12000,500,5500],"a_share":0.7,"b_share":0.9})", nullptr,
     0.0},
};

// The other capability reads the same values into a result the question asks for: its answer would
// be another value, and the question does not say which is meant.
const char* const kStillWithheld[] = {
    // Series or parallel: "any one of them keeps it working" is not read.
    "Three sensors with reliabilities 0.9, 0.95 and 0.8; any one of them keeps the alarm working. Reliability of the "
    "set?",
    "Four pumps with reliabilities 0.9, 0.85, 0.95 and 0.8 keep the plant running. System reliability?",
    // Centre of gravity or rectilinear distance: the aisles are not said.
    "Where should the depot go? Shops at (1,2), (6,3) and (4,8) take 100, 300 and 200 loads a month.",
    // Largest candidate or ranked positional weight.
    "Balance the line, cycle time 40 s: tasks 1 to 4 take 20, 15, 25 and 10 s; 1 precedes 2, 2 precedes 3, 3 "
    "precedes 4.",
    // A heading over the values asks for nothing: the words that would say which value is which
    // are the values' own, and the other capability's doubt stays.
    "Defects per million opportunities: 5 defects, 800 units inspected, 4 defect opportunities per unit.",
};
// clang-format on

TEST(AskRivalReadings, ACapabilityThatCannotReadTheQuestionWithholdsNoAnswer) {
  EXPECT_EQ(testing::answered_otherwise(kAnswered, 1e-10), 0u);
}

TEST(AskRivalReadings, ACapabilityThatReadsTheSameValuesIntoAnotherAnswerStillWithholdsIt) {
  testing::expect_unanswered(kStillWithheld);
}

}  // namespace
}  // namespace ask_rival_readings_test
}  // namespace ie
