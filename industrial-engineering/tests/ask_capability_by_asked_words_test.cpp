// The capability a question means, found by what it asks in the field's everyday words rather than by
// a word its values happen to share with another capability's name: a count of the question's own
// things ("three relays", "the last three months", "between the two") is no "three machines" or
// "two machines"; a result asked for by one of its everyday names, word for word ("how efficient are
// we", "average flow time", "how many boxes should circulate"), is read as that result's capability
// where no other capability's result is asked by such a name. A count that is part of a capability's
// name ("three machines") still names it, and a question that asks for nothing a capability gives is
// not answered.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "read_as_meant.h"

namespace ie {
namespace ask_capability_by_asked_words_test {
namespace {

using qz::json::Value;

using testing::Meant;
using testing::read_as;
using testing::solved;

// Questions as planners, supervisors and students write them, each with the capability it means.
constexpr Meant kAskedInFieldWords[] = {
    // A count of the question's own things.
    {"Walk-ins over the past six weeks were 140, 152, 138, 160, 171 and 165. Averaging the last three weeks, how "
     "many should we plan for next week?",
     "ie_moving_average_forecast"},
    {"Three relays in series at 0.97, 0.99 and 0.95. R_sys?", "ie_series_reliability"},
    {"Three orders go through sawing, sanding and finishing in that order: order A takes 3, 2, 4; order B 5, 1, 3; "
     "order C 2, 4, 2 hours. When is everything done?",
     "ie_flow_shop_makespan"},
    {"Assembly draws 200 clips an hour, each box holds 50 and a box takes 2 hours to come back full from the "
     "moulding shop. How many boxes should circulate between the two?",
     "ie_kanban_count"},
    // A result asked for by one of its everyday names.
    {"Our depot holds 8k pallets and ships 1,000 pallets a day. Average flow time of a pallet?", "ie_littles_law"},
    {"Our bakery can turn out 900 loaves a day by design, realistically 800, and we baked 720 today. How efficient "
     "are we?",
     "ie_capacity_utilization"},
    {"Five welds in a chain, R = 0.999, 0.998, 0.997, 0.999 and 0.996. R_system?", "ie_series_reliability"},
};

// Not yet: the words that tell these from their neighbours are not read yet. Each is printed, and
// none may be answered as another capability.
constexpr Meant kNotYet[] = {
    {"Orders over the past five months were 410, 395, 430, 452 and 447. Averaging the last three months, what should "
     "we expect next month?",
     "ie_moving_average_forecast"},
    {"Calls per day this week: 120, 135, 128, 140, 150. Taking the average of the last two days, how many calls "
     "tomorrow?",
     "ie_moving_average_forecast"},
    {"Two seals one after the other, rated 0.98 and 0.96. R_system?", "ie_series_reliability"},
    {"The lab has 60 samples in process and finishes 20 samples a day. Average flow time of a sample?",
     "ie_littles_law"},
};

// A count that is part of the capability's own name names it still.
constexpr Meant kCountsOfTheName[] = {
    {"Four jobs go through three machines: machine 1 takes 4, 6, 3 and 5 hours, machine 2 takes 2, 1, 2 and 3 "
     "hours, machine 3 takes 5, 4, 6 and 2 hours. In what order should they run to finish soonest?",
     "ie_johnson_three_machine"},
    {"Five jobs go through two machines: machine 1 takes 4, 7, 3, 6 and 5 hours and machine 2 takes 6, 2, 5, 8 and "
     "4 hours. What sequence finishes soonest?",
     "ie_johnson_two_machine"},
    {"Our first two units took 100 and 85 hours. What learning rate is that?", "ie_learning_rate_from_two_units"},
};

// Questions that ask for nothing a capability gives, or give it nothing: never answered.
constexpr const char* kAskingNothing[] = {
    "We have three loading bays and two forklifts. What do you make of that?",
    "How many boxes should circulate between the two?",
    "Our depot holds 8k pallets. Average flow time of a pallet?",
};

TEST(AskCapabilityByAskedWords, AQuestionIsReadAsTheCapabilityItsAskedWordsMean) {
  for (const Meant& q : kAskedInFieldWords) {
    const Value response = ie::ask(q.question);
    EXPECT_EQ(read_as(response), q.key) << q.question;
  }
}

TEST(AskCapabilityByAskedWords, NotYetReadIsNeverAnsweredAsAnother) {
  testing::expect_never_answered_as_another(kNotYet);
}

TEST(AskCapabilityByAskedWords, ACountOfTheCapabilitysOwnNameStillNamesIt) {
  for (const Meant& q : kCountsOfTheName) EXPECT_EQ(read_as(ie::ask(q.question)), q.key) << q.question;
}

TEST(AskCapabilityByAskedWords, AQuestionAskingNothingIsNotAnswered) {
  for (const char* q : kAskingNothing) EXPECT_FALSE(solved(ie::ask(q))) << q;
}

}  // namespace
}  // namespace ask_capability_by_asked_words_test
}  // namespace ie
