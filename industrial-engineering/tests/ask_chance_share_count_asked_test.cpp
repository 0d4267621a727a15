// A result asked for by what it means, in everyday words: a chance ("odds", "how likely",
// "probability") of the event the result is the chance of (lasting, getting through without a
// failure, a lot being accepted), a share ("what share", "what fraction") of what the result is a
// share of (the lots accepted), or "how many" of the things the result counts, with a word of need
// (units side by side, people taking calls, spot checks, cycles to time); and the containers in a
// kanban loop by that name.
// Guard rows: the chance of the event's negation where no result is that chance (running out,
// beside the chance of not running out), the chance of failing, which is not the chance of lasting,
// a count of the persons served (callers), of the things the values count (clips) and of things
// done with what the capability says nothing of (bins thrown away).
#include <gtest/gtest.h>

#include "asked_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_chance_share_count_asked_test {
namespace {

using Row = ie::testing::AskedRow;

const Row kChanceRows[] = {
    // The chance of lasting: getting through a time without failing.
    {"A relay has a constant failure rate of 0.0004 per hour. What are the odds it gets through 1,200 hours without "
     "failing?",
     "ie_exponential_reliability", "reliability"},
    {"An encoder's failure rate is constant at 0.00025 an hour. How likely is it to make it through 900 hours without "
     "a failure?",
     "ie_exponential_reliability", "reliability"},
    // The chance, or the share, of a lot being accepted.
    {"We inspect a sample of 60 from each lot of 3,000 and accept when 2 or fewer are defective. Lots arrive 3% "
     "defective. What are the odds a lot gets accepted?",
     "ie_acceptance_sampling", "probability_accept"},
    {"Each lot of 1,500 gets a sample of 40, accepted on 1 or fewer defectives; incoming quality is 2.5% defective. "
     "What share of lots get accepted?",
     "ie_acceptance_sampling", "probability_accept"},

    // Guard row. Running out is the negation of the chance the capability gives (no stock-out in a cycle).
    {"Our reorder point is 620, lead-time demand averages 500 with a standard deviation of 80. How likely is a "
     "stock-out in a cycle?",
     "ie_service_level_from_reorder_point", nullptr},
};

TEST(AskChanceShareCountAsked, ChancesAndSharesAskedByTheirEvent) { ie::testing::expect_asked(kChanceRows); }

// Guard: the chance of failing is read as the chance of failing, whatever else the reading lacks.
TEST(AskChanceShareCountAsked, TheChanceOfFailingIsNotTheChanceOfLasting) {
  const char* question =
      "A relay has a constant failure rate of 0.0004 per hour. What is the chance it fails within 1,200 hours?";
  const qz::json::Value r = ie::ask(question);
  EXPECT_EQ(ie::testing::text_member(r, "target"), "unreliability") << qz::json::write(r).substr(0, 600);
}

const Row kCountRows[] = {
    // Units side by side.
    {"Each unit is 92% reliable. How many units must run in parallel to reach 0.9995 overall?", "ie_redundancy_needed",
     "components"},
    {"One fan works 85% of the time. How many fans should we install side by side for 99.9% overall?",
     "ie_redundancy_needed", "components"},
    // People taking calls.
    {"We get 150 calls an hour, each lasting 4 minutes on average, and 80% must be answered within 20 seconds. How "
     "many people do we need on the phones?",
     "ie_erlang_c_staffing", "servers"},
    // Spot checks and cycles to time.
    {"The cranes seem to sit idle about 25% of the time. How many random spot checks do we need to estimate that "
     "within 5 percentage points at 95% confidence?",
     "ie_work_sampling_sample_size", "sample_size"},
    {"A trial timing averaged 40 seconds with a standard deviation of 6 seconds. How many cycles should we observe to be "
     "within 5% at 95% confidence?",
     "ie_time_study_sample_size", "sample_size"},

    // Guard rows. The persons a count of servers serves ask for another result.
    {"Calls come in at 150 an hour, each lasting 4 minutes on average, and 80% must be answered within 20 seconds. "
     "How many callers must wait?",
     "ie_erlang_c_staffing", nullptr},
    // The things a stated value counts are not the containers decided.
    {"Assembly takes 240 clips an hour, a tote carries 30 clips and a round trip takes 1.5 hours. How many clips "
     "should we keep circulating?",
     "ie_kanban_count", nullptr},
    // What is done with them is nothing the capability says of them.
    {"Packing uses 90 brackets an hour, a bin holds 45 brackets, a bin takes 2 hours to come back and we keep a 10% "
     "cushion. How many bins should we throw away?",
     "ie_kanban_count", nullptr},
};

TEST(AskChanceShareCountAsked, CountsAskedByTheThingsNeeded) { ie::testing::expect_asked(kCountRows); }

// An everyday name of a result: the containers in the loop.
const Row kNamedRows[] = {
    {"Packing uses 90 brackets an hour, a bin holds 45 brackets, a bin takes 2 hours to come back and we keep a 10% "
     "cushion. Bins in the loop?",
     "ie_kanban_count", "kanbans"},
};

TEST(AskChanceShareCountAsked, ContainersInTheLoop) { ie::testing::expect_asked(kNamedRows); }

}  // namespace
}  // namespace ask_chance_share_count_asked_test
}  // namespace ie
