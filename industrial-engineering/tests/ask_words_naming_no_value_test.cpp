// Words a question writes that name no quantity, period, unit or choice of the capability read, and
// so change no value: a production line a capacity, a run size or a redundancy is about ("the
// stamping line", "keep the line powered"), "past" saying which periods a series was taken over
// ("over the past five weeks"), and a period after "every" saying how often a control chart's
// sample is drawn ("each shift we inspect 150"). They withhold no answer. The same words where they
// can change a value keep their doubt: the line a queue's customers wait in (the queue, not the
// system), a total over several past periods that no input takes as it stands, and "every shift"
// beside an amount used where the capability takes a rate.
// A time result asked in a unit of time ("how many hours a year is it down") is in the unit its
// record counts it in, not the period it is per.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_words_naming_no_value_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

// Efficiency: 648 / 720 = 0.9.
// EPQ: sqrt(2 x 30,000 x 250 / (2 x (1 - 30,000 / 120,000))) = sqrt(10,000,000) = 3,162.27766...
// Two in parallel: 1 - 0.05 x 0.1 = 0.995.
// Moving averages of the last three: (430 + 420 + 445) / 3 = 431.666...; (120 + 135 + 150) / 3 = 135.
// p chart: 0.04 + 3 sqrt(0.04 x 0.96 / 150) = 0.04 + 3 x 0.016 = 0.088.
// np chart: 80 x 0.05 + 3 sqrt(80 x 0.05 x 0.95) = 4 + 3 sqrt(3.8) = 9.84807...
// Downtime: 8 / (400 + 8) x 8,760 = 171.7647... hours a year, / 24 = 7.15686... days a year.
const AnsweredRow kAnswered[] = {
    {"The assembly line is rated at 800 units a day by design and 720 effective; it made 648 yesterday. Efficiency?",
     "ie_capacity_utilization", "efficiency", 0.9},
    {"We use 30,000 brackets a year and the stamping line could make 120,000 a year. Setup is $250 and holding a "
     "bracket costs $2 a year. Economic run size?",
     "ie_epq", "Q", 3162.2776601683795},
    {"Two generators in parallel, either one can keep the line powered. Reliabilities 0.95 and 0.9. System reliability?",
     "ie_parallel_reliability", "reliability", 0.995},
    {"Calls to the help desk over the past five weeks were 410, 395, 430, 420 and 445. Forecast next week with a "
     "3-week moving average.",
     "ie_moving_average_forecast", "forecast", 1295.0 / 3.0},
    {"Sales of the past three months were 120, 135 and 150. What is the 3-month moving average forecast for next month?",
     "ie_moving_average_forecast", "forecast", 135.0},
    {"Each shift we inspect 150 castings and about 4% are defective on average. p chart limits?", "ie_p_chart_limits",
     "ucl", 0.088},
    {"Every shift we pull 80 bearings and on average 5% are defective. np chart limits?", "ie_np_chart_limits", "ucl",
     4.0 + 3.0 * 1.9493588689617927},
    {"How many hours a year is the machine down? MTBF 400 hours, MTTR 8 hours.", "ie_availability", "downtime_per_year",
     8.0 / 408.0 * 8760.0},
    // The line a queue's customers stand in is the queue, a result of its own beside the system's:
    // how long it is, is how many stand in it.
    {"Customers arrive 10 an hour and one clerk serves 12 an hour (exponential). How long is the line?", "ie_mm1_queue",
     "Lq", (10.0 / 12.0) * (10.0 / 12.0) / (1.0 - 10.0 / 12.0)},
};

// Guard rows: the word can change a value here, and the question stays unanswered.
const char* const kUnanswered[] = {
    // The line a queue's customers stand in, measured otherwise than by how many stand in it.
    "Customers arrive 10 an hour and one clerk serves 12 an hour (exponential). How long is the line in metres?",
    // A total over two past weeks is no demand per day.
    "Demand over the past 2 weeks was 700 units and the lead time is 3 days. Reorder point?",
    // A use every shift is a rate per shift, a period of no stated length.
    "Every shift we use 120 bolts and the supplier takes 3 days to deliver. Reorder point?",
    // The downtime is counted per year; asked per month, the period differs.
    "How many hours a month is the machine down? MTBF 400 hours, MTTR 8 hours.",
};

TEST(AskWordsNamingNoValue, AWordNamingNoValueWithholdsNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskWordsNamingNoValue, TheSameWordWhereItCanChangeAValueKeepsItsDoubt) {
  testing::expect_unanswered(kUnanswered);
}

// The message names the unit the result is counted in: downtime is hours per year, not years.
TEST(AskWordsNamingNoValue, ATimeResultPerAPeriodIsNotSaidToBeInThatPeriod) {
  const Value r = ask("How many minutes a year is the machine down? MTBF 400 hours, MTTR 8 hours.");
  EXPECT_EQ(text_member(r, "message").find("in years"), std::string::npos) << text_member(r, "message");
}

}  // namespace
}  // namespace ask_words_naming_no_value_test
}  // namespace ie
