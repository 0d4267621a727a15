// The wording doubts name only a word that can change a value. A verb after its subject ("how many
// should we stock"), a verb of the capability's own name in another form ("balance" of line
// balancing), a verb of another capability's keyword whose other words are this one's ("estimate"
// of the learning rate a fit gives), a count joined to the thing it counts ("three-period" of a
// three-period average), the preposition that joins a placed value ("within 4 points" of an
// accuracy, "at 3,000 h" of the time a reliability is asked at), a noun of the capability's own
// terms ("in line" of a waiting line) and the next period of a forecast whose values are stated in
// it change nothing; the same words where they do change a value still raise the doubt.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_value_free_words_test {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

const AnsweredRow kAnswered[] = {
    // Unit times halving each doubling by 0.8: the log-log fit is exact, b = log2 0.8.
    {"Times for units 1, 2, 4 and 8 were 50, 40, 32 and 25.6 hours. Estimate the learning rate.", "ie_learning_curve_fit",
     "learning_rate", 0.8},
    // n = z(0.975)^2 x 0.25 x 0.75 / 0.04^2 = 450.17, rounded up.
    {"Machines seem idle about 25% of the time. How many observations are needed to be within 4 percentage points at "
     "95% confidence?",
     "ie_work_sampling_sample_size", "sample_size", 451.0},
    // Erlang C with a = 2.5, c = 3: P(wait) / (c mu - lambda), in hours.
    {"3 tellers, each serving 18 customers an hour, and customers arrive at 45 per hour. Average wait in line?",
     "ie_mmc_queue", "Wq", 0.07802746566791512},
    // The inventory position is on hand + on order: S = 150 x 3 + z(0.95) x 30 x sqrt 3.
    {"We review stock every 2 weeks and lead time is 1 week. Weekly demand averages 150 with a standard deviation of 30 "
     "a week. For a 95% cycle service level, what is the order-up-to level with 400 on hand plus on order?",
     "ie_order_up_to_level", "order_up_to_level", 535.4691015868168},
};

// A question and a doubt its message must not hold, whatever else the reading lacks.
struct Worded {
  const char* question;
  const char* doubt;
};

const Worded kUndoubted[] = {
    // The time a reliability is asked at, not a reliability.
    {"Weibull with shape 2 and characteristic life 8,000 h. Reliability at 3,000 h?", "closer to the result"},
    // A period of 500 h is a time of 500 h, the failure-free time the capability takes.
    {"Weibull with shape 2, characteristic life 8,000 h and a failure-free period of 500 h. Reliability at 3,000 h?",
     "asks about 'period'"},
    {"Balance the assembly line by ranked positional weight, cycle 12 minutes: tasks 1 to 4 take 6, 5, 4 and 7 minutes; "
     "1 precedes 2 and 3, 2 and 3 precede 4.",
     "asks about 'balance'"},
    {"Using a three-period moving average, forecast the next value from 410, 395, 430, 420, 405, 440.",
     "asks about 'three'"},
    {"Demand for a spare pump over the winter is Poisson with mean 6. The pump costs $200, we sell it at $500 and a "
     "leftover returns $50. How many should we stock?",
     "'stock'"},
    {"Double exponential smoothing on monthly demand of 210, 225, 240 and 250 with alpha 0.5 and beta 0.2; start the "
     "level at 200 and the trend at 10. What do we expect next month?",
     "asks about 'month'"},
};

// A word that can change a value: the question is not answered, and the doubt names it.
const Worded kStillDoubted[] = {
    // A rate per shift where the queue's rates are per hour and the shift's length is not given.
    {"One clerk serves 12 customers an hour; customers arrive at 60 per shift. Average wait in the queue?", "per shift"},
    // A forecast for a month of demand stated by the week.
    {"Double exponential smoothing on weekly demand of 210, 225, 240 and 250 with alpha 0.5 and beta 0.2; start the "
     "level at 200 and the trend at 10. What do we expect next month?",
     "'month'"},
    // A verb of another capability's keyword whose other words this capability lacks.
    {"Estimate the learning rate: MTBF 400 h and MTTR 8 h.", "'estimate'"},
    // An addition the capability does not make.
    {"What is the availability with MTBF 400 h plus 20 h and MTTR 8 h?", "'plus'"},
};

TEST(AskValueFreeWords, AWordThatChangesNoValueRaisesNoDoubt) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
  for (const Worded& row : kUndoubted) {
    const std::string message = text_member(ask(row.question), "message");
    EXPECT_EQ(message.find(row.doubt), std::string::npos) << row.question << "\n  " << message;
  }
}

TEST(AskValueFreeWords, AWordThatCanChangeAValueIsStillADoubt) {
  for (const Worded& row : kStillDoubted) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
    EXPECT_NE(message.find(row.doubt), std::string::npos) << row.question << "\n  " << message;
  }
}

}  // namespace ask_value_free_words_test
}  // namespace ie
