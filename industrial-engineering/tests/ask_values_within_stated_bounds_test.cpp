// Values told in running prose: one the words give to two inputs, where the capability's stated
// conditions admit the value in one of them only ("0 < alpha, beta <= 1": a trend of 25 a quarter
// is no smoothing constant), a trend stated per period of the data, and a count written as a word
// before the things it counts and their period ("a dozen drums a week") or before a unit of time and
// "later" ("a week later"), and a profit aimed at over the period its fixed costs are stated for.
#include <gtest/gtest.h>

#include <span>

#include "meant_cases.h"

namespace ie {
namespace ask_values_within_stated_bounds_test {
namespace {

using testing::MeantCase;

// clang-format off
const MeantCase kTrendPerPeriod[] = {
    // A starting trend is an amount per period of the data: "18 a quarter", "45 a week".
    {"Quarterly bookings were 310, 335, 362, 380 and 410. Apply Holt's method with alpha 0.4 and beta 0.25, an opening level of 300 and a trend of 18 a quarter. What is the forecast for next quarter?",
     "ie_holt_trend", R"({"data":[310,335,362,380,410],"alpha":0.4,"beta":0.25,"initial_level":300,"initial_trend":18})"},
    {"Weekly orders: 1,040, 1,090, 1,150, 1,180. Double exponential smoothing, alpha = 0.2, beta = 0.1, start the level at 1,000 and the trend at 45 a week. Forecast next week.",
     "ie_holt_trend", R"({"data":[1040,1090,1150,1180],"alpha":0.2,"beta":0.1,"initial_level":1000,"initial_trend":45})"},
    {"Monthly shipments were 640, 655, 690, 702, 730. Run Holt with a level constant of 0.3 and a trend constant of 0.2, an initial level of 620 and an initial trend of 15 units per month. What is the forecast 2 months ahead?",
     "ie_holt_trend", R"({"data":[640,655,690,702,730],"alpha":0.3,"beta":0.2,"initial_level":620,"initial_trend":15,"horizon":2})"},
    // Guard. A length of time is no amount per period: the periods ahead keep it.
    {"Holt's method, alpha 0.3 beta 0.2, the level starts at 150 and the trend at 6; monthly sales 158, 166, 171, 180. Forecast 3 months ahead.",
     "ie_holt_trend", R"({"data":[158,166,171,180],"alpha":0.3,"beta":0.2,"initial_level":150,"initial_trend":6,"horizon":3})"},
};

const MeantCase kOutsideTheStatedBounds[] = {
    // Named by a smoothing constant's words and the trend's alike, a value above 1 is the trend.
    {"Quarterly bookings were 310, 335, 362, 380 and 410. Apply Holt's method with alpha 0.4, an opening level of 300 and a trend of 25 a quarter. What is the forecast for next quarter?",
     "ie_holt_trend", R"({"data":[310,335,362,380,410],"alpha":0.4,"initial_level":300,"initial_trend":25})"},
    {"Website sign-ups ran 4,100, 4,350, 4,420, 4,700 over four months; try double exponential smoothing with alpha = 0.5, an opening level of 4,000 and a trend of 120 a month. Where will we be next month?",
     "ie_holt_trend", R"({"data":[4100,4350,4420,4700],"alpha":0.5,"initial_level":4000,"initial_trend":120})"},
    // Guards. A value both inputs admit stays unplaced.
    {"Quarterly bookings were 310, 335, 362, 380 and 410. Apply Holt's method with alpha 0.4, an opening level of 300 and a trend of 0.2 a quarter. What is the forecast for next quarter?",
     "ie_holt_trend", R"({"data":[310,335,362,380,410],"alpha":0.4,"initial_level":300})", false},
    // A value its own name gives to one input stays in it, out of bounds or not: the answer then
    // says the value is not allowed, and the value goes into no other input.
    {"Weekly orders: 1,040, 1,090, 1,150, 1,180. Double exponential smoothing with alpha = 0.2 and beta = 1.4, start the level at 1,000 and the trend at 45 a week. Forecast next week.",
     "ie_holt_trend", R"({"data":[1040,1090,1150,1180],"alpha":0.2,"beta":1.4,"initial_level":1000,"initial_trend":45})", false},
    {"Our learning curve: the first pump took 120 hours and the rate is 0.85. How long will the 16th pump take?",
     "ie_learning_curve_unit", R"({"first_unit_time":120,"learning_rate":0.85,"unit":16})"},
};

const MeantCase kCountWordOfARate[] = {
    // A count written in words before the things and a period is a rate, as its digits would be.
    {"We use about a dozen drums of solvent a week, 50 weeks a year. Each order costs $75 to place and holding a drum costs $30 a year. How many drums per order?",
     "ie_eoq", R"({"demand":600,"order_cost":75,"holding_cost":30})"},
    {"The ward goes through eight boxes of gloves a day, the supplier takes 3 days to deliver and we keep 10 boxes as safety stock. At what stock level do we reorder?",
     "ie_reorder_point", R"({"demand_rate":8,"lead_time":3,"safety_stock":10})"},
    {"Our garden shop sells ten pallets of mulch per week, 52 weeks a year; an order costs $90 to place and holding a pallet costs $12 a year. Best order size?",
     "ie_eoq", R"({"demand":520,"order_cost":90,"holding_cost":12})"},
    // Guards. Half a dozen is no dozen; a count word with no period after its things is no rate.
    {"We use half a dozen drums of solvent a week, 50 weeks a year. Each order costs $75 to place and holding a drum costs $30 a year. How many drums per order?",
     "ie_eoq", R"({"demand":300,"order_cost":75,"holding_cost":30})", false},
    {"We bought twelve drums of solvent last spring. Each order costs $75 to place and holding a drum costs $30 a year. How many drums per order?",
     "ie_eoq", R"({"order_cost":75,"holding_cost":30})", false},
};

const MeantCase kCountWordOfATimeLater[] = {
    // How long after something happens, written in words: a length of time.
    {"We count the bolt bin every 4 weeks and the order arrives two weeks later. Weekly use averages 30 with a standard deviation of 8, and we want a 95% chance of no stockout before the next delivery. What should we order up to?",
     "ie_order_up_to_level", R"({"mean_demand":30,"sd_demand":8,"review_period":4,"lead_time":2,"service_level":0.95})"},
    {"We use 25 filters a day; the supplier delivers three days after we call, and we keep 40 filters as safety stock. At what stock level do we reorder?",
     "ie_reorder_point", R"({"demand_rate":25,"lead_time":3,"safety_stock":40})"},
    {"We count the bolt bin every 4 weeks and what we order shows up a week later. Weekly use averages 30 with a standard deviation of 8, and we want a 95% chance of no stockout before the next delivery. What should we order up to?",
     "ie_order_up_to_level", R"({"mean_demand":30,"sd_demand":8,"review_period":4,"lead_time":1,"service_level":0.95})"},
    // Guard. A rate's period before "after" stays the rate's.
    {"We sell 20 lamps a day after the summer sale. Each order costs $40 and holding a lamp costs $3 a year. What is the economic order quantity?",
     "ie_eoq", R"({"order_cost":40,"holding_cost":3})", false},
};

const MeantCase kProfitOfAPeriod[] = {
    // A profit aimed at per month beside fixed costs per month.
    {"Fixed costs: $60k/mo; price $75 each; variable cost $45/unit; target profit $15k/mo. Units per month needed?",
     "ie_break_even", R"({"fixed_cost":60000,"price":75,"variable_cost":45,"target_profit":15000})"},
    {"Our overheads are $12,000 a month, each lamp sells for $40 and costs $22 to make. How many lamps a month for a profit of $6,000 a month?",
     "ie_break_even", R"({"fixed_cost":12000,"price":40,"variable_cost":22,"target_profit":6000})"},
    // Guards. A profit per year beside costs per month is no monthly profit of that amount.
    {"Overheads are $12,000 a month, each lamp sells for $40 and costs $22 to make. How many lamps a month for a profit of $72,000 a year?",
     "ie_break_even", R"({"fixed_cost":12000,"price":40,"variable_cost":22,"target_profit":6000})", false},
    {"Overheads are $12,000 a month, each lamp sells for $40 and costs $22 to make. How many lamps a month for a profit of $6,000?",
     "ie_break_even", R"({"fixed_cost":12000,"price":40,"variable_cost":22,"target_profit":6000})"},
};

const MeantCase kBoundsOfTheNamedPeriod[] = {
    // Bounds of demand in the one period the clause names ("this year", "this month") are its
    // lowest and highest, where the bounds take no rate.
    {"Pumpkins cost us $4 and sell for $11; leftovers fetch $1 each. Demand this year should land anywhere between 800 and 1,400, every number equally likely. How many pumpkins do we buy?",
     "ie_newsvendor_uniform", R"({"price":11,"cost":4,"salvage":1,"low":800,"high":1400})"},
    {"We pay $6 a calendar and sell at $15, and unsold ones are pulped for $0.50. Demand this month will be uniform between 200 and 350. How many calendars should we print?",
     "ie_newsvendor_uniform", R"({"price":15,"cost":6,"salvage":0.5,"low":200,"high":350})"},
    // Guards. A rate's period written after the bounds, other than the clause's or the same, stays
    // as it was read: the bounds are left unplaced.
    {"We pay $6 a calendar and sell at $15, and unsold ones are pulped for $0.50. Demand this year will be uniform between 200 and 350 a month. How many calendars should we print?",
     "ie_newsvendor_uniform", R"({"price":15,"cost":6,"salvage":0.5})", false},
    {"We pay $6 a calendar and sell at $15, and unsold ones are pulped for $0.50. This year demand will be uniform between 200 and 350 a week. How many calendars should we print?",
     "ie_newsvendor_uniform", R"({"price":15,"cost":6,"salvage":0.5})", false},
};

const MeantCase kGreekInitials[] = {
    // Where a method writes two smoothing constants as Greek letters, their Latin initials written
    // as names ("a=0.3 b=0.1") stand for them.
    {"Monthly bookings 220, 236, 251, 270. Holt's with a=0.3 b=0.1, initial level 210 and initial trend 12. Forecast next month.",
     "ie_holt_trend", R"({"data":[220,236,251,270],"alpha":0.3,"beta":0.1,"initial_level":210,"initial_trend":12})"},
    {"double exp smoothing on weekly calls 95 99 104 110 113: b = 0.25, a = 0.45, level starts at 90, trend at 4. next week?",
     "ie_holt_trend", R"({"data":[95,99,104,110,113],"alpha":0.45,"beta":0.25,"initial_level":90,"initial_trend":4})"},
    // Guards. Letters in a run of three are labels of a list; one letter alone beside a method
    // of one smoothing constant names nothing.
    {"Monthly bookings 220, 236, 251, 270. Holt's with a=0.3 b=0.1 c=0.2, initial level 210 and initial trend 12. Forecast next month.",
     "ie_holt_trend", R"({"data":[220,236,251,270],"initial_level":210,"initial_trend":12})", false},
    {"Monthly bookings 220, 236, 251, 270. Simple exponential smoothing with a=0.3. Forecast next month.",
     "ie_exponential_smoothing", R"({"data":[220,236,251,270]})", false},
};

const MeantCase kJoinedByPlusSign[] = {
    // "+" between an item's values joins them as "plus" does.
    {"depot x is $200k/yr fixed + $5/crate, depot y $150k/yr + $7/crate, volume 40k crates a year. which is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs":[200000,150000],"variable_costs":[5,7],"volume":40000})"},
    {"Option A runs $450k a year fixed + $12 per unit, option B $380k a year + $15 per unit, option C $600k a year + $9 per unit; we plan 25,000 units a year. Which site is cheapest?",
     "ie_location_cost_volume", R"({"fixed_costs":[450000,380000,600000],"variable_costs":[12,15,9],"volume":25000})"},
    // Guard. "+" joining the fields of one item and not of the next leaves the items unequal.
    {"depot x is $200k/yr fixed + $5/crate, depot y $150k/yr, $7/crate and a $20k/yr lease, volume 40k crates a year. which is cheaper?",
     "ie_location_cost_volume", R"({"volume":40000})", false},
};

const MeantCase kCountAfterTheItems[] = {
    // A count of the things the items' money is per, after the items, is no item cut short: the
    // items are placed (the count, named by no input's words, is left to the volume's own rules).
    {"Warehouse North costs $200k a year fixed plus $5 a crate, Warehouse South $150k a year plus $7 a crate, and we ship 40k crates a year. Which is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs":[200000,150000],"variable_costs":[5,7]})"},
    {"Plant one: $90k per year fixed plus $14 a unit, plant two $60k per year plus $18 a unit, and we sell 9,000 units a year. Which plant is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs":[90000,60000],"variable_costs":[14,18],"volume":9000})"},
    // Guard. A value of no count after the items is an item cut short: nothing is placed.
    {"Warehouse North costs $200k a year fixed plus $5 a crate, Warehouse South $150k a year plus $7 a crate, Warehouse East 250k. Which is cheaper?",
     "ie_location_cost_volume", R"({})", false},
};
// clang-format on

TEST(AskValuesWithinStatedBounds, AStartingTrendIsPerPeriodOfTheData) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kTrendPerPeriod), false), 0u);
}

TEST(AskValuesWithinStatedBounds, AValueOutsideOneInputsBoundsGoesToTheOther) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kOutsideTheStatedBounds), false), 0u);
}

TEST(AskValuesWithinStatedBounds, ACountWordBeforeThingsAndAPeriodIsARate) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kCountWordOfARate), false), 0u);
}

TEST(AskValuesWithinStatedBounds, ACountWordBeforeAUnitOfTimeLaterIsALengthOfTime) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kCountWordOfATimeLater), false), 0u);
}

TEST(AskValuesWithinStatedBounds, AProfitAimedAtIsOfThePeriodOfTheCosts) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kProfitOfAPeriod), false), 0u);
}

TEST(AskValuesWithinStatedBounds, BoundsOfTheOnePeriodTheClauseNamesAreTheLowestAndHighest) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kBoundsOfTheNamedPeriod), false), 0u);
}

TEST(AskValuesWithinStatedBounds, LatinInitialsOfTwoGreekLettersNameTheirInputs) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kGreekInitials), false), 0u);
}

TEST(AskValuesWithinStatedBounds, APlusSignJoinsAnItemsValuesAsPlusDoes) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kJoinedByPlusSign), false), 0u);
}

TEST(AskValuesWithinStatedBounds, ACountOfTheThingsAfterTheItemsIsNoItemCutShort) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kCountAfterTheItems), false), 0u);
}

}  // namespace
}  // namespace ask_values_within_stated_bounds_test
}  // namespace ie
