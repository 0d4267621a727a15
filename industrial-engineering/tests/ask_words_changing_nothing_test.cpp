// A word that cannot change any value is no reason to withhold an answer; a word that can still is.
// A count word that is the count of the values listed or a count already placed ("three
// operations" beside three yields), a distribution the capability itself assumes ("Poisson"
// arrivals of an M/G/1 queue), a participle of the capability's own term ("serving" of service,
// "backordered" of backorders), a word standing as a verb ("Estimate the EOQ"), the period a
// forecast is asked for where the values are stated in it ("next week" of weekly demand) and the
// word that says which period a value is of where the other values are per that period ("last
// month" beside capacities a month) change nothing; a count that is no count of what is listed, a
// distribution the capability does not assume, a forecast's period the values are not stated in and
// a period the other values are not per ("last quarter" beside capacities a month) do.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_words_changing_nothing_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

const AnsweredRow kAnswered[] = {
    // Three yields over three operations: 0.97 x 0.94 x 0.99.
    {"Three operations have yields of 0.97, 0.94 and 0.99. Rolled throughput yield over the three?",
     "ie_rolled_throughput_yield", "rty", 0.902682},
    {"Yields of 0.97, 0.94 and 0.99 across three operations: what's the RTY?", "ie_rolled_throughput_yield", "rty",
     0.902682},
    // The count placed as n: (1/0.002)(1 + 1/2 + 1/3).
    {"Three identical blowers in active parallel, each with a failure rate of 0.002 per hour. System MTTF?",
     "ie_parallel_mttf", "mttf", 916.6666666666666},
    // Two stages listed, two units each: (1 - 0.2 x 0.1)(1 - 0.3 x 0.05).
    {"Two stages in series, each with two units in parallel: 0.8 and 0.9 in stage 1, 0.7 and 0.95 in stage 2. "
     "System reliability?",
     "ie_series_parallel_reliability", "reliability", 0.9653},
    // Poisson arrivals are the M/G/1 queue's own: rho = 2/3, Lq = 4 (1/36 + 1/9) / (2/3), Wq = Lq / 2 h.
    {"Trucks arrive at 2 per hour (Poisson); unloading takes 20 minutes on average with a standard deviation of 10 "
     "minutes. Mean wait in the queue?",
     "ie_mg1_queue", "Wq", 5.0 / 12.0},
    // Backordered shortages are the model's backorders: Q = sqrt(2 x 2400 x 50 / 4 x 16 / 12).
    {"Shortages are backordered: demand 2400 per year, ordering cost $50, holding cost $4 per unit per year, backorder "
     "cost $12 per unit per year. What is the optimal order quantity?",
     "ie_eoq_backorders", "Q", 282.842712474619},
    // A verb that opens the request names nothing: sqrt(2 x 2400 x 50 / 4); 400 / 408.
    {"Estimate the EOQ for annual demand 2400, ordering cost $50 and holding cost $4 per unit per year.", "ie_eoq", "Q",
     244.94897427831782},
    {"Estimate the availability: MTBF 400 h and MTTR 8 h.", "ie_availability", "availability", 400.0 / 408.0},
    // The forecast's next period is the period the demand is stated in: 40, 40, 40.8, 41.24, 42.392.
    {"Exponential smoothing with alpha 0.2 on weekly demand of 40, 44, 43 and 47: forecast for next week?",
     "ie_exponential_smoothing", "forecast", 42.392},
    // The word that says which month the output is of, the month the capacities are per: 1,620 /
    // 2,000.
    {"Design capacity is 2,000 units a month, effective capacity 1,800 a month, and last month we actually made "
     "1,620. Utilization?",
     "ie_capacity_utilization", "utilization", 0.81},
};

// A word the doubts must no longer name, whatever else the reading lacks.
struct Undoubted {
  const char* question;
  const char* word;
};

const Undoubted kUndoubted[] = {
    {"3 clerks, each serving 10 customers an hour; customers arrive at 24 per hour. What is the average wait in the "
     "queue?",
     "serving"},
    // A verb between its subject and its object, though a capability's name writes it ("average run
    // length").
    {"The kiln runs three shifts, 6,000 operating hours a year; MTBF is 400 h and MTTR 8 h. Expected downtime per "
     "year?",
     "runs"},
};

// A word that can change a value: the question is not answered, and the doubt names it.
const Undoubted kStillDoubted[] = {
    // Four operations, three yields listed.
    {"Yields of 0.97, 0.94 and 0.99 across four operations: what's the RTY?", "operations"},
    // Three stages, two listed.
    {"Three stages in series, each with two units in parallel: 0.8 and 0.9 in stage 1, 0.7 and 0.95 in stage 2. "
     "System reliability?",
     "three"},
    // Arrivals the M/G/1 queue does not assume.
    {"Trucks arrive at 2 per hour (lognormal); unloading takes 20 minutes on average with a standard deviation of 10 "
     "minutes. Mean wait in the queue?",
     "lognormal"},
    {"Trucks arrive at 2 per hour (gamma); unloading takes 20 minutes on average with a standard deviation of 10 "
     "minutes. Mean wait in the queue?",
     "gamma"},
    // A verb that names another capability with the rest of its name ("estimate learning rate").
    {"Estimate the learning rate: MTBF 400 h and MTTR 8 h.", "estimate"},
    // A count in words no input took, beside an optional count left at its default.
    {"X-bar chart with 3 sigma limits watched by five inspectors: what is the in-control ARL, with delta = 0?", "five"},
    {"X-bar chart with 3 sigma limits watched by five inspectors, and the mean shifts by 1.5 sigma. ARL?", "five"},
    {"In-control ARL with no shift (shift = 0), 3-sigma limits, across four presses?", "four"},
    // An output over a week or a quarter beside capacities per month.
    {"Design capacity is 2,000 units a month, effective capacity 1,800 a month, and last quarter we actually made "
     "5,000. Utilization?",
     "last"},
    {"Design capacity is 2,000 units a month, effective capacity 1,800 a month, and last week we actually made 405. "
     "Utilization?",
     "last"},
    // A cost of goods sold of one period, where no other value is of a period: the period is the
    // question's, and which one it is stays a doubt.
    {"COGS was $900k last quarter and average inventory $450k. Turns?", "last"},
    // A forecast for a month of demand stated by the week.
    {"Exponential smoothing with alpha 0.2 on weekly demand of 40, 44, 43 and 47: forecast for next month?", "month"},
};

TEST(AskWordsChangingNothing, AWordThatChangesNoValueWithholdsNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
  for (const Undoubted& row : kUndoubted) {
    const std::string message = text_member(ask(row.question), "message");
    EXPECT_EQ(message.find(std::string("'") + row.word + "'"), std::string::npos) << row.question << "\n  " << message;
  }
}

TEST(AskWordsChangingNothing, AWordThatCanChangeAValueIsStillADoubt) {
  for (const Undoubted& row : kStillDoubted) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
    EXPECT_NE(message.find(std::string("'") + row.word + "'"), std::string::npos) << row.question << "\n  " << message;
  }
}

}  // namespace
}  // namespace ask_words_changing_nothing_test
}  // namespace ie
