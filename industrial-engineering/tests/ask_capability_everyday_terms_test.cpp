// The capability a question means, found by the plain words practitioners use for it when they
// name no method: "is the process capable", "how many side by side", "the least average wait",
// "totes circulating", "random spot checks", "what level should we top up to", "averaging the last
// 3 months", "how long does a customer spend", "roll off the line", "the tightest control". Each
// such question is read as the capability it means; a question in a neighbour's own words stays
// the neighbour's.
#include <gtest/gtest.h>

#include "meant_cases.h"

namespace ie {
namespace ask_capability_everyday_terms_test {
namespace {

using ie::testing::MeantCase;

// Questions that name no method, each in the everyday words of the capability it means.
const MeantCase kEverydayTerms[] = {
    {"Our filler must put 495 to 505 g in each pack. It averages 500.5 g with a standard deviation of 1.2 g. Is "
     "the filler capable of holding that?",
     "ie_process_capability", R"({"lsl": 495, "usl": 505, "mean": 500.5, "sd": 1.2})", false},
    {"Bore diameter spec is 25.00 to 25.10 mm; the process averages 25.04 mm with a standard deviation of 0.015 "
     "mm. Is this process capable?",
     "ie_process_capability", R"({"lsl": 25.0, "usl": 25.1, "mean": 25.04, "sd": 0.015})", true},
    {"The booth burns through 60 filters an hour. Totes of 15 take 5 hours to come back full, and as a rule we "
     "pad by 10%. How many totes should be circulating?",
     "ie_kanban_count", R"({"demand_rate": 60, "container_size": 15, "lead_time": 5, "safety_factor": 0.1})", false},
    {"Each sensor works 90% of the time. How many sensors must we fit side by side to reach 99.9% reliability?",
     "ie_redundancy_needed", R"({"component_reliability": 0.9, "target_reliability": 0.999})", false},
    {"Four print jobs need 5, 2, 8 and 3 hours. In what order should we run them to keep the average wait "
     "lowest?",
     "ie_spt_sequence", R"({"processing_times": [5, 2, 8, 3]})", true},
    {"Which of these stock items need the tightest control? Yearly usage value: 22,000; 900; 14,000; 3,100; 450; "
     "6,700.",
     "ie_abc_classification", R"({"annual_values": [22000, 900, 14000, 3100, 450, 6700]})", false},
    {"Customers take 360 gearboxes per shift and a shift has 420 working minutes. How often must a gearbox roll "
     "off the line?",
     "ie_takt_time", R"({"demand": 360, "available_time": 420})", false},
    {"About 25 trucks are in the yard at any time and 10 arrive each hour. How long does a truck spend in the "
     "yard?",
     "ie_littles_law", R"({"number_in_system": 25, "arrival_rate": 10})", false},
    {"On average 120 students are in the library and 30 come in each hour. How long does a student spend there?",
     "ie_littles_law", R"({"number_in_system": 120, "arrival_rate": 30})", false},
    {"The crane is busy about 60% of the time by our guess. How many random spot checks do we need to be within "
     "4 points either way at 95% confidence?",
     "ie_work_sampling_sample_size", R"({"proportion": 0.6, "accuracy": 0.04, "confidence": 0.95})", true},
    {"How many spot checks of the packers do we need to estimate their idle share within 3 points at 95% "
     "confidence? A first guess is 20%.",
     "ie_work_sampling_sample_size", R"({"proportion": 0.2, "accuracy": 0.03, "confidence": 0.95})", false},
    {"We check the storeroom every 2 weeks and orders arrive a week later. We use 30 boxes a week on average, "
     "standard deviation 8, and want a 95% chance of not running out. What level should we top up to?",
     "ie_order_up_to_level",
     R"({"mean_demand": 30, "sd_demand": 8, "review_period": 2, "lead_time": 1, "service_level": 0.95})", false},
    {"Averaging the last 3 months, what do we expect in May? Jan 410, Feb 385, Mar 420, Apr 400.",
     "ie_moving_average_forecast", R"({"data": [410, 385, 420, 400], "periods": 3})", false},
    {"Sales were 120, 135, 128, 140 and 150 over the last five weeks. Averaging the last 3 weeks, what should we "
     "expect next week?",
     "ie_moving_average_forecast", R"({"data": [120, 135, 128, 140, 150], "periods": 3})", false},
};

// Guard rows: a neighbour's own words keep the question the neighbour's.
const MeantCase kNeighboursKept[] = {
    {"A capability study gives a mean of 50.2 and a standard deviation of 0.3 against limits of 49 and 51. What "
     "percent of parts fall outside the limits?",
     "ie_fraction_nonconforming", R"({"mean": 50.2, "sd": 0.3, "lsl": 49, "usl": 51})", false},
    {"Process capability study: USL 10.5, LSL 9.5, mean 10.1, sd 0.12. What fraction is out of spec?",
     "ie_fraction_nonconforming", R"({"usl": 10.5, "lsl": 9.5, "mean": 10.1, "sd": 0.12})", true},
    {"Spec is 9.90 to 10.10 mm, the mean is 10.02 mm and the standard deviation 0.04 mm. What fraction of parts "
     "is out of spec?",
     "ie_fraction_nonconforming", R"({"lsl": 9.9, "usl": 10.1, "mean": 10.02, "sd": 0.04})", true},
    {"Two pumps run side by side with reliabilities 0.9 and 0.85. What is the system reliability?",
     "ie_parallel_reliability", R"({"reliabilities": [0.9, 0.85]})", true},
    {"Four jobs take 4, 6, 2 and 5 days and are due on days 5, 9, 3 and 10. Which order leaves the fewest jobs "
     "late?",
     "ie_moore_hodgson", R"({"processing_times": [4, 6, 2, 5], "due_dates": [5, 9, 3, 10]})", true},
    {"Sequence these jobs by the earliest due date rule: times 3, 5, 2 and due dates 6, 9, 4.", "ie_edd_sequence",
     R"({"processing_times": [3, 5, 2], "due_dates": [6, 9, 4]})", true},
    {"The observed times were 2.1, 2.3 and 2.2 minutes, the rating is 110% and allowances are 15%. What is the "
     "standard time?",
     "ie_standard_time", R"({"observed_times": [2.1, 2.3, 2.2], "rating": 1.1, "allowance": 0.15})", true},
    {"Weekly demand averages 200 with a standard deviation of 40 and the lead time is 2 weeks. How much safety "
     "stock for a 95% service level?",
     "ie_safety_stock", R"({"mean_demand": 200, "sd_demand": 40, "lead_time": 2, "service_level": 0.95})", true},
    {"We review the shelf every 3 weeks and delivery takes 1 week. Weekly use averages 80 with a standard "
     "deviation of 20 and we want 97% service. What should we top up to?",
     "ie_order_up_to_level",
     R"({"mean_demand": 80, "sd_demand": 20, "review_period": 3, "lead_time": 1, "service_level": 0.97})", true},
    {"Quarterly sales for two years were 80, 120, 150, 90, 85, 130, 160, 95. What is the seasonal index of each "
     "quarter?",
     "ie_seasonal_index", R"({})", false},
};

// The rows fix the inputs as well as the capability, with stated shares written as fractions:
// padding by 10% is a safety_factor of 0.1, and being within 4 points either way is an accuracy of
// 0.04. Times keep the unit the question uses, so a check every 2 weeks with orders a week later
// gives review_period 2 and lead_time 1. In the May forecast the row keeps all four months in
// data, oldest first, and the 3 goes into periods; January is not dropped from the list although
// it lies outside the three months averaged.
TEST(AskCapabilityEverydayTerms, AQuestionNamingNoMethodIsReadByItsEverydayTerms) {
  // The whole table is passed in one call and the expectation is on the count of failures, so a
  // single failing row is enough to fail the test. A new question needs only a new row in
  // kEverydayTerms, since the array is handed over as it stands and no row count is kept here.
  // EXPECT_EQ is non-fatal, so a failure here does not stop the tests that follow.
  EXPECT_EQ(ie::testing::failed_meant_cases(kEverydayTerms, false), 0u);
}

// This table is the counterweight to the one above, because the two share wording. "Side by side"
// means ie_redundancy_needed when a target of 99.9% is given and the number of sensors is asked,
// but ie_parallel_reliability when two pumps have known reliabilities of 0.9 and 0.85 and the
// system's is asked. Likewise "capability study" with a question about the percent outside the
// limits belongs to ie_fraction_nonconforming, and an order that leaves the fewest jobs late to
// ie_moore_hodgson, not to the shortest average wait. Widening an everyday term can therefore
// satisfy the first test and break this one, so run both after such a change.
TEST(AskCapabilityEverydayTerms, ANeighbourInItsOwnWordsStaysTheNeighbour) {
  // The same check with the same second argument as for the everyday terms, so the two tables are
  // held to one standard and differ only in their rows. The expected inputs again hold fractions
  // for percentages: a rating of 110% is 1.1 and allowances of 15% are 0.15. The seasonal index
  // row lists no inputs at all, although its question states eight quarterly sales, so what that
  // row spells out is the capability alone.
  EXPECT_EQ(ie::testing::failed_meant_cases(kNeighboursKept, false), 0u);
}

}  // namespace
}  // namespace ask_capability_everyday_terms_test
}  // namespace ie
