// A decision or a quantity asked for the way a planner says it: the order that gets every job out
// soonest, where to build, how big each run should be, how many to hold, how many before the money
// comes in, how far off the forecasts have been, how big a cushion to keep. A near-miss that asks
// for something else (the order that finishes last, the dearest site, units for a profit target)
// stays refused.
#include <gtest/gtest.h>

#include "asked_rows.h"

namespace ie {
namespace ask_decisions_asked_in_everyday_words_test {

using Row = ie::testing::AskedRow;

// The sequence of a two-machine flow shop, asked as the order that finishes all of the jobs soonest.
const Row kOrderOfJobs[] = {
    {"Five panels are cut and then painted. Cutting takes 4, 7, 3, 6 and 5 hours; painting takes 6, 2, 5, 4 and 3 "
     "hours. Which order finishes all five soonest?",
     "ie_johnson_two_machine", "sequence"},
    {"Three frames are cut and then painted. Cutting takes 5, 2 and 7 hours; painting takes 3, 6 and 4 hours. What "
     "order finishes all three soonest?",
     "ie_johnson_two_machine", "sequence"},
    {"Five panels are cut and then painted. Cutting takes 4, 7, 3, 6 and 5 hours; painting takes 6, 2, 5, 4 and 3 "
     "hours. Which order finishes all five last?",
     "ie_johnson_two_machine", nullptr},
};

// The best site, asked as which of the alternatives costs least or comes out ahead, whatever the
// question calls them ("depot", "city").
const Row kWhichAlternative[] = {
    {"Fixed cost per year: depot A 150 000, depot B 110 000, depot C 70 000; variable cost per unit 9, 12 and 17. At "
     "12 000 units a year, which depot costs least?",
     "ie_location_cost_volume", "best_site"},
    {"Fixed cost per year: depot A 150 000, depot B 110 000, depot C 70 000; variable cost per unit 9, 12 and 17. At "
     "12 000 units a year, which depot costs most?",
     "ie_location_cost_volume", nullptr},
    {"Weights: cost 0.4, access 0.35, zoning 0.25. Scores - Leeds: 7, 6, 8; Derby: 8, 7, 5. Which city comes out "
     "ahead?",
     "ie_factor_rating", "best_site"},
    {"Weights: cost 0.4, access 0.35, zoning 0.25. Scores - Leeds: 7, 6, 8; Derby: 8, 7, 5. Which city comes out "
     "behind?",
     "ie_factor_rating", nullptr},
};

// The run size of a production lot, asked as how big each run should be.
const Row kRunSize[] = {
    {"We make our own labels: the press could make 80,000 rolls a year, we use 20,000 rolls a year, a setup costs "
     "$300 and holding a roll costs $0.50 per year. How big should each run be?",
     "ie_epq", "Q"},
    {"We make our own labels: the press could make 80,000 rolls a year, we use 20,000 rolls a year, a setup costs "
     "$300 and holding a roll costs $0.50 per year. How big should each production run be?",
     "ie_epq", "Q"},
    {"We make our own labels: the press could make 80,000 rolls a year, we use 20,000 rolls a year, a setup costs "
     "$300 and holding a roll costs $0.50 per year. How big should each warehouse be?",
     "ie_epq", nullptr},
};

// The stock of a single selling season, asked as how many to hold.
const Row kHold[] = {
    {"Spare pumps: demand is Poisson with mean 6 for the season. A pump costs $2k, we sell it for $3.5k, and any "
     "left over goes back to the supplier for $1k. How many should we hold?",
     "ie_newsvendor_poisson", "Q"},
    {"Spare pumps: demand is Poisson with mean 6 for the season. A pump costs $2k, we sell it for $3.5k, and any "
     "left over goes back to the supplier for $1k. How many to hold?",
     "ie_newsvendor_poisson", "Q"},
    {"Spare pumps: demand is Poisson with mean 6 for the season. A pump costs $2k, we sell it for $3.5k, and any "
     "left over goes back to the supplier for $1k. How many did we hold?",
     "ie_newsvendor_poisson", nullptr},
};

// The break-even volume, asked as how many before the business makes money; with a profit target
// stated, the same words do not tell the break-even volume from the volume for that profit.
const Row kBeforeMakingMoney[] = {
    {"Fixed costs are $5,000 a month. Candles sell for $12 and the wax costs $5 a candle. How many candles a month "
     "before we make money?",
     "ie_break_even", "break_even_units"},
    {"Fixed costs are $8,400 a month. Lamps sell for $15 and the parts cost $8 a lamp. How many lamps a month "
     "before we are making money?",
     "ie_break_even", "break_even_units"},
    {"A firm sells a lamp for $50 a unit. Variable cost is $30 per unit. Fixed costs are $120,000 per year. The "
     "owners want a profit of $40,000. How many units must be sold?",
     "ie_break_even", nullptr},
};

// The safety stock, asked as the cushion or the buffer to keep.
const Row kCushion[] = {
    {"Daily demand for the gasket averages 30 (sd 6) and the lead time is 4 days. How big a cushion do we need for "
     "95% cycle service?",
     "ie_safety_stock", "safety_stock"},
    {"Daily demand for the gasket averages 30 (sd 6) and the lead time is 4 days. What buffer do we need for 95% "
     "cycle service?",
     "ie_safety_stock", "safety_stock"},
    {"Daily demand for the gasket averages 30 (sd 6) and the lead time is 4 days. How big a warehouse do we need "
     "for 95% cycle service?",
     "ie_safety_stock", nullptr},
};

// The forecast error, asked as how far off the forecasts have been; a forecast asked as what to
// plan for or expect.
const Row kForecasts[] = {
    {"We forecast 200, 220, 210 and 240 units and actual sales were 190, 230, 205 and 250 units. How far off have "
     "our forecasts been?",
     "ie_forecast_errors", "mad"},
    {"We forecast 200, 220, 210 and 240 units and actual sales were 190, 230, 205 and 250 units. How far off were "
     "the forecasts?",
     "ie_forecast_errors", "mad"},
    {"We forecast 200, 220, 210 and 240 units and actual sales were 190, 230, 205 and 250 units. How far off were "
     "the squared errors?",
     "ie_forecast_errors", nullptr},
    {"Weights 1, 2 and 3 for the three weeks, oldest first; sales were 80, 95 and 90. What should we plan for next "
     "week?",
     "ie_weighted_moving_average", "forecast"},
    {"Weights 1, 2 and 3 for the three weeks, oldest first; sales were 70, 64 and 75. What should we plan for?",
     "ie_weighted_moving_average", "forecast"},
};

// The reorder point, asked as the stock level at which to place an order.
const Row kReorderLevel[] = {
    {"We use roughly 40 filters a day and the supplier takes 5 days to deliver. At what stock level should we place "
     "an order?",
     "ie_reorder_point", "reorder_point"},
};

TEST(AskDecisionsAskedInEverydayWords, TheOrderThatFinishesAllOfThemSoonest) { ie::testing::expect_asked(kOrderOfJobs); }
TEST(AskDecisionsAskedInEverydayWords, WhichOfTheAlternativesCostsLeast) { ie::testing::expect_asked(kWhichAlternative); }
TEST(AskDecisionsAskedInEverydayWords, HowBigEachRunShouldBe) { ie::testing::expect_asked(kRunSize); }
TEST(AskDecisionsAskedInEverydayWords, HowManyToHold) { ie::testing::expect_asked(kHold); }
TEST(AskDecisionsAskedInEverydayWords, HowManyBeforeMakingMoney) { ie::testing::expect_asked(kBeforeMakingMoney); }
TEST(AskDecisionsAskedInEverydayWords, ACushionOrABufferIsTheSafetyStock) { ie::testing::expect_asked(kCushion); }
TEST(AskDecisionsAskedInEverydayWords, HowFarOffAndWhatToPlanFor) { ie::testing::expect_asked(kForecasts); }
TEST(AskDecisionsAskedInEverydayWords, TheStockLevelToPlaceAnOrderAt) { ie::testing::expect_asked(kReorderLevel); }

}  // namespace ask_decisions_asked_in_everyday_words_test
}  // namespace ie
