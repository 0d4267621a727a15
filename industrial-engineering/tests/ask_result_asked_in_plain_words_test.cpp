// A result asked for in the plain words people use for it rather than by its name: the share below
// a lower limit asked as what falls short or comes out underweight, the jobs a schedule leaves late
// asked as the ones we let slip, the best location asked as the point that keeps the total
// tonne-km lowest, the reorder point asked with the thing reordered named after the verb, the wait
// in line asked as the time one customer waits, the number in the system asked of the place the
// question says the things spend their time in, and a result asked as where we are or stand on it. The same ways of asking for something the capability
// does not give stay unanswered. Also: the break-even count asked first with the period it is
// counted per ("how many ... each month just to cover costs"), a result's symbol set equal to the
// unknown ("R_sys = ?"), the ABC classes asked as the items that deserve the closest watch, and next
// year's total asked as how it splits across the quarters.
#include <gtest/gtest.h>

#include "asked_rows.h"

namespace ie {
namespace ask_result_asked_in_plain_words_test {

using Row = ie::testing::AskedRow;

// The share under a lower limit, asked by what it means for the things made.
const Row kShareShort[] = {
    {"The breaking load has to be at least 900 kg, there's no upper limit. The process averages 960 kg with a "
     "standard deviation of 25 kg. What fraction of the hooks fall short?",
     "ie_fraction_nonconforming", "below_lsl"},
    {"The lower limit is 250 g and there is no upper limit. The process averages 254 g with a std dev of 1.6 g. What "
     "percent of bottles come out underweight?",
     "ie_fraction_nonconforming", "below_lsl"},
    // Guards: the same way of asking for what no share under a limit is.
    {"The lower limit is 250 g and there is no upper limit. The process averages 254 g with a std dev of 1.6 g. What "
     "percent of bottles come out sticky?",
     "ie_fraction_nonconforming", nullptr},
    {"The breaking load has to be at least 900 kg, there's no upper limit. The process averages 960 kg with a "
     "standard deviation of 25 kg. What fraction of the hooks fall off the truck?",
     "ie_fraction_nonconforming", nullptr},
};

// The jobs a schedule that keeps the fewest late leaves late, asked as the ones let slip.
const Row kLetSlip[] = {
    {"We want as few late jobs as possible. Jobs need 3, 5, 2 and 4 days and are due on day 6, 9, 4 and 8. Which jobs "
     "do we let slip?",
     "ie_moore_hodgson", "late_jobs"},
    {"Moore-Hodgson on five jobs: times 2, 6, 3, 5 and 4 hours, due at 5, 10, 7, 16 and 9 hours. Which ones should we "
     "let slip?",
     "ie_moore_hodgson", "late_jobs"},
    // Guard: jobs asked for by another thing done to them.
    {"We want as few late jobs as possible. Jobs need 3, 5, 2 and 4 days and are due on day 6, 9, 4 and 8. Which jobs "
     "do we let go?",
     "ie_moore_hodgson", nullptr},
};

// The best location, asked as the point that keeps the total weighted distance lowest.
const Row kPointKeepingDistanceLowest[] = {
    {"Customers sit at (0, 0), (8, 3), (5, 10) and (1, 7) and take 120, 80, 200 and 50 tonnes a year, straight-line "
     "distance. Where's the point that keeps the total tonne-km lowest?",
     "ie_weber_location", "x"},
    {"Straight-line distance: plants at (2, 2), (14, 5) and (7, 11) with weights 6, 4 and 5. Which point keeps the "
     "total weighted distance lowest?",
     "ie_weber_location", "x"},
    // Guard: a point that keeps something lowest that no location gives.
    {"Customers sit at (0, 0), (8, 3), (5, 10) and (1, 7) and take 120, 80, 200 and 50 tonnes a year, straight-line "
     "distance. Where's the point that keeps the total rent lowest?",
     "ie_weber_location", nullptr},
};

// The reorder point asked with the things reordered named after the verb.
const Row kReorderTheThings[] = {
    {"We use about 75 cartons a day, delivery takes 3 days and we keep 120 spare as a rule. At what inventory level "
     "should we reorder cartons?",
     "ie_reorder_point", "reorder_point"},
    {"At what stock level should we reorder the filters? We go through roughly 40 a day, the supplier takes 6 days to "
     "deliver, and we keep 100 spare as a rule.",
     "ie_reorder_point", "reorder_point"},
    {"We go through roughly 60 a day, the supplier takes 5 days to deliver, and we keep 150 spare as a rule. At what "
     "stock level should we reorder bales?",
     "ie_reorder_point", "reorder_point"},
    // Guard: the same level asked for another act than reordering.
    {"We use about 75 cartons a day, delivery takes 3 days and we keep 120 spare as a rule. At what inventory level "
     "should we stop selling cartons?",
     "ie_reorder_point", nullptr},
};

// A result asked as where we are, or stand, on it.
const Row kWhereWeAreOnIt[] = {
    {"The press is designed for 90 parts an hour, effective capacity 75, actual output 66. Where are we on "
     "utilisation?",
     "ie_capacity_utilization", "utilization"},
    {"The press is designed for 90 parts an hour, effective capacity 75, actual output 66. Where do we stand on "
     "efficiency?",
     "ie_capacity_utilization", "efficiency"},
    // Guard: where we are on something the capability does not give.
    {"The press is designed for 90 parts an hour, effective capacity 75, actual output 66. Where are we on "
     "overtime?",
     "ie_capacity_utilization", nullptr},
};

// The number in the system asked of the place the question says the things spend their time in.
const Row kInThePlaceStated[] = {
    {"We finish 40 claims a day and a claim spends 6 days in the office. How many claims are in the office at any "
     "one time?",
     "ie_littles_law", "number_in_system"},
    {"We close 25 files a week and a file spends 3 weeks in the archive. How many files are in the archive at any one "
     "time?",
     "ie_littles_law", "number_in_system"},
    // Guards: a place the question never said the things spend their time in.
    {"We finish 40 claims a day and a claim spends 6 days in the office. How many claims are in the mail at any "
     "one time?",
     "ie_littles_law", nullptr},
    {"We close 25 files a week and a file spends 3 weeks in the archive. How many files are in the shredder at any one "
     "time?",
     "ie_littles_law", nullptr},
};

// The wait in line asked as the time one of those served waits.
const Row kTimeOneWaits[] = {
    {"A one-person help line gets 10 calls an hour (Poisson) and each call takes 4 minutes on average "
     "(exponential). What is the average time a caller waits in line?",
     "ie_mm1_queue", "Wq"},
    {"One ticket window, customers arrive at 24 an hour (Poisson), a sale takes 2 minutes on average (exponential). "
     "Find the average time a customer waits in line.",
     "ie_mm1_queue", "Wq"},
    // Guard: the time one of them spends doing something the queue does not measure.
    {"One ticket window, customers arrive at 24 an hour (Poisson), a sale takes 2 minutes on average (exponential). "
     "Find the average time a customer spends parking.",
     "ie_mm1_queue", nullptr},
};

// The break-even volume asked first, with the period it is counted per and perhaps "just" before
// what the count is for ("how many do we have to sell each month just to cover costs").
const Row kCountPerPeriodToCover[] = {
    {"How many kites do we have to sell each month to cover our costs? The studio rent is $2,400 a month, kites sell for "
     "$14 each and cost $5 to make.",
     "ie_break_even", "break_even_units"},
    {"How many pizzas must I sell each week just to cover my costs? The oven lease and wages are $3,300 a week; a "
     "pizza goes for $12 and its ingredients cost $4.50.",
     "ie_break_even", "break_even_units"},
    {"Fixed costs are $9,000 a month, each lamp sells for $45 and costs $20 to build. How many lamps do we need to "
     "sell each month just to break even?",
     "ie_break_even", "break_even_units"},
    // Guard: the count asked for something no result of the capability is.
    {"How many kites do we have to sell each month just to pay the landlord? The studio rent is $2,400 a month, kites "
     "sell for $14 each and cost $5 to make.",
     "ie_break_even", nullptr},
};

// A result asked by its symbol with an equals sign and the question mark after it.
const Row kSymbolEqualsAsked[] = {
    {"2-out-of-4 system, each unit R = 0.9. R_sys = ?", "ie_k_out_of_n_reliability", "reliability"},
    {"3-out-of-4 system, each unit R = 0.97. Reliability of the system = ?", "ie_k_out_of_n_reliability", "reliability"},
    // Guard: a symbol of no result of the capability.
    {"2-out-of-4 system, each unit R = 0.9. MTTR = ?", "ie_k_out_of_n_reliability", nullptr},
};

// The A items of an ABC classification asked for as the ones that deserve the closest watch.
const Row kTheItemsToWatch[] = {
    {"Which of our products deserve the closest watch? Annual spend per product is 36,000, 2,500, 14,000, 700, 5,200 and 900 "
     "dollars.",
     "ie_abc_classification", "classes"},
    {"ABC analysis of the annual usage values of our 7 stock items: $41,000, $6,300, $19,000, $2,200, $800, "
     "$12,500 and $1,400. Which of these items deserve the most attention?",
     "ie_abc_classification", "classes"},
    // Guard: the same items asked for by what no class says.
    {"ABC analysis of the annual usage values of our 7 stock items: $41,000, $6,300, $19,000, $2,200, $800, "
     "$12,500 and $1,400. Which ones deserve a discount?",
     "ie_abc_classification", nullptr},
};

// Next year's expected total asked as how it splits across the seasons.
const Row kTotalSplitAcrossSeasons[] = {
    {"Quarterly ice-cream sales over two years: 2023 was 300, 900, 1,200 and 400; 2024 was 340, 960, 1,300 and 420. "
     "Next year we expect 3,200 in total. How does that split across the quarters?",
     "ie_seasonal_index", "forecasts"},
    {"Bookings by quarter, 2022: 50, 80, 110, 60; 2023: 54, 86, 118, 62. If next year totals 400 bookings, how "
     "should it split across the quarters?",
     "ie_seasonal_index", "forecasts"},
    // Guard: a split across something no result of the capability is per.
    {"Quarterly ice-cream sales over two years: 2023 was 300, 900, 1,200 and 400; 2024 was 340, 960, 1,300 and 420. "
     "Next year we expect 3,200 in total. How does that split across the warehouses?",
     "ie_seasonal_index", nullptr},
};

TEST(AskResultAskedInPlainWords, ThePlaceStatedIsTheSystem) { ie::testing::expect_asked(kInThePlaceStated); }
TEST(AskResultAskedInPlainWords, TheWaitInLineIsTheTimeOneWaits) { ie::testing::expect_asked(kTimeOneWaits); }
TEST(AskResultAskedInPlainWords, TheShareUnderALowerLimitIsWhatFallsShort) { ie::testing::expect_asked(kShareShort); }
TEST(AskResultAskedInPlainWords, TheJobsLeftLateAreTheOnesLetSlip) { ie::testing::expect_asked(kLetSlip); }
TEST(AskResultAskedInPlainWords, TheBestLocationKeepsTheTotalDistanceLowest) {
  ie::testing::expect_asked(kPointKeepingDistanceLowest);
}
TEST(AskResultAskedInPlainWords, TheReorderPointIsAskedWithTheThingsReordered) { ie::testing::expect_asked(kReorderTheThings); }
TEST(AskResultAskedInPlainWords, AResultIsAskedAsWhereWeAreOnIt) { ie::testing::expect_asked(kWhereWeAreOnIt); }

TEST(AskResultAskedInPlainWords, TheBreakEvenCountIsAskedPerPeriodFirst) { ie::testing::expect_asked(kCountPerPeriodToCover); }
TEST(AskResultAskedInPlainWords, AResultIsAskedByItsSymbolEqualsWhat) { ie::testing::expect_asked(kSymbolEqualsAsked); }
TEST(AskResultAskedInPlainWords, TheAItemsAreTheOnesToWatch) { ie::testing::expect_asked(kTheItemsToWatch); }
TEST(AskResultAskedInPlainWords, NextYearsTotalSplitsAcrossTheSeasons) { ie::testing::expect_asked(kTotalSplitAcrossSeasons); }

}  // namespace ask_result_asked_in_plain_words_test
}  // namespace ie
