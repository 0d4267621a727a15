// Words of a question that change no value and no result asked: a verb of doing in its "-ing" form,
// with its particle or closing its clause after its object ("the chance of running out", "keep the
// press running"); a noun pointed back at by "this" or "that" that names no quantity, period or unit
// ("what does this policy cost": the plan the question has just stated); and a short form in
// capitals spelling the pieces of an input's name that holds a stated value ("DT" of downtime beside
// planned time and counts). None withholds the answer. A period pointed back at ("that quarter"), a
// short form spelling no input of the capability ("MTTR" beside OEE's values) and a participle
// naming the period of a rate ("8 per running week") keep their doubt.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include "answered_rows.h"

namespace ie {
namespace ask_pointed_and_doing_words_test {
namespace {

using testing::AnsweredRow;

// Parallel: 1 - 0.08 x 0.12 = 0.9904.
// Newsvendor, Poisson mean 8: critical ratio (30 - 12) / 30 = 0.6; P(X <= 8) = 0.5925 < 0.6 <= P(X <= 9)
// = 0.7166, so 9.
// Order quantity cost: 12 orders x $70 = 840 plus 500 / 2 x $2.40 = 600: 1,440.
// OEE: good x ideal cycle / planned time = 760 x 0.5 / 450.
const AnsweredRow kAnswered[] = {
    {"Two generators in parallel, either one can keep the press running. Reliabilities 0.92 and 0.88. System "
     "reliability?",
     "ie_parallel_reliability", "reliability", 1.0 - 0.08 * 0.12},
    {"Demand is Poisson with mean 8, we sell at 30 and buy at 12. What is the best stock level and the chance of "
     "running out?",
     "ie_newsvendor_poisson", "Q", 9.0},
    {"We buy 500 reels at a time and go through 6,000 a year. Each order costs $70 and a reel costs $2.40 per year to "
     "keep. What does this policy cost us a year?",
     "ie_inventory_total_cost", "total_cost", 1440.0},
    {"OEE? planned 450 min, DT 30 min, ideal CT 0.5 min, total 800 pcs, good 760", "ie_oee", "oee", 760.0 * 0.5 / 450.0},
};

const char* const kUnanswered[] = {
    ("We buy 500 reels at a time and go through 6,000 a year. Each order costs $70 and a reel costs $2.40 per year to "
     "keep. What does that quarter cost us?"),
    "OEE? planned 450 min, MTTR 30 min, ideal CT 0.5 min, total 800 pcs, good 760",
    "Demand is Poisson with mean 8 per running week, we sell at 30 and buy at 12. What is the best stock level?",
};

TEST(AskPointedAndDoingWords, AWordChangingNoValueWithholdsNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskPointedAndDoingWords, APeriodOrAnUnexplainedShortFormKeepsItsDoubt) { testing::expect_unanswered(kUnanswered); }

}  // namespace
}  // namespace ask_pointed_and_doing_words_test
}  // namespace ie
