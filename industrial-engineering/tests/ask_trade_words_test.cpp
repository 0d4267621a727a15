// The capability a question means, found by the words of the trade the question is asked in rather
// than by the method's name: the people or places that serve counted ("two pharmacists", "4
// check-in desks"), a cushion of stock against one fixed lead time, each demand with its chance,
// products with their shares of the takings, two units with their times, a price for each size of
// order, one quantity set against another. Each is read as the capability it means; a question a
// neighbour reads in its own words stays the neighbour's, and one two capabilities read alike is
// never answered as the wrong one.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "read_as_meant.h"

namespace ie {
namespace ask_trade_words_test {
namespace {

using qz::json::Value;

using testing::Meant;
using testing::read_as;
using testing::solved;

// Questions in a trade's own words, each with the capability it means.
constexpr Meant kTradeWords[] = {
    // Several who serve, counted, each at its own rate: the queue of several servers.
    {"Two pharmacists each fill 9 prescriptions an hour and customers come in at 14 an hour. How long does a "
     "customer wait before being served?",
     "ie_mmc_queue"},
    {"Four nurses at the walk-in clinic each see 3 patients an hour; patients show up at 10 an hour. Average time "
     "waiting to be seen?",
     "ie_mmc_queue"},
    // A cushion of stock against demand that varies, the lead time fixed.
    {"We sell about 80 kettles a day, give or take a standard deviation of 15, and the supplier always takes 6 "
     "days. How big a cushion of stock do we need for a 98% service level?",
     "ie_safety_stock"},
    {"Daily usage of gloves: mean 400 boxes, std dev 70 boxes. Replenishment lead time 3 days. Safety stock for a "
     "90% service level?",
     "ie_safety_stock"},
    // Each demand with its chance: a demand table, not a Poisson mean.
    {"Fish costs us $4 a kilo and sells for $11. Demand on a market day is 30 kg with probability 0.25, 45 kg with "
     "0.5 and 60 kg with 0.25; leftover fish is binned. How many kilos should we buy?",
     "ie_newsvendor_discrete"},
    {"Each wreath costs 9 to make and sells for 25. We sell 100 wreaths with probability 0.2, 150 with 0.5 and 200 "
     "with 0.3. How many wreaths should we make?",
     "ie_newsvendor_discrete"},
    // Several products with their shares of the takings: the sales-mix break-even.
    {"The cafe sells coffee at $4 and cake at $6, costing $1 and $2.50 to make; coffee is 70% of takings and cake "
     "30%. Rent and wages are $9,000 a month. What sales do we need to break even?",
     "ie_multiproduct_break_even"},
    // Two units with their times: the learning rate they show.
    {"Unit 3 took 62 hours to assemble and unit 12 took 44 hours. What learning rate are we on?",
     "ie_learning_rate_from_two_units"},
    // A price for each size of order: the quantity discount.
    {"The supplier charges $12 a box below 500 boxes, $11.40 from 500 and $11 from 2,000. We use 8,000 boxes a "
     "year, each order costs $75 to place and holding costs 25% of the price a year. How many boxes per order?",
     "ie_eoq_quantity_discount"},
};

// Not yet: read otherwise, though never answered as another capability. The chance of waiting asked
// of the thing that waits by its own name ("a fan") is no everyday name of the result yet; a unit
// written as an ordinal with no noun after it ("our 40th"), and a price break written as a range
// ("1,000 to 4,999"), are placed in no input, nor is a product's share written with the verb of its
// takings ("brings in 55% of revenue"); and nothing yet tells one quantity set against another (a
// regression on a driver) by the words of its trade.
constexpr Meant kTradeWordsNotYet[] = {
    {"Two models: the Basic sells at 200 with variable cost 120, the Pro at 350 with variable cost 190. Basic brings "
     "in 55% of revenue and Pro 45%. Fixed costs 120,000 a year. Break-even revenue?",
     "ie_multiproduct_break_even"},
    {"We keep 3 ticket windows open; fans turn up at 50 an hour and each window serves 20 an hour. What is the "
     "chance a fan has to wait?",
     "ie_mmc_queue"},
    {"Our 10th trailer cost $5,200 in labour and our 40th cost $3,900. What learning percentage is that?",
     "ie_learning_rate_from_two_units"},
    {"Gaskets are $2.00 each for orders under 1,000, $1.80 for 1,000 to 4,999 and $1.70 for 5,000 or more. Annual "
     "usage 20,000, ordering cost $40, carrying rate 20% a year. Best order size?",
     "ie_eoq_quantity_discount"},
    {"Flyers handed out per week were 200, 300, 400 and 500, and new members were 12, 17, 21 and 27. How many new "
     "members should 350 flyers bring?",
     "ie_regression_forecast"},
    {"Outside temperature was 5, 10, 15 and 20 degrees and heating bills were 420, 350, 270 and 190. What bill "
     "should we expect at 12 degrees?",
     "ie_regression_forecast"},
};

// The close neighbours in their own words, and questions two capabilities read alike: each stays
// the neighbour, or is never answered as another capability.
constexpr Meant kGuards[] = {
    {"One barber cuts 3 heads an hour and customers walk in at 2 an hour. How long does a customer wait?",
     "ie_mm1_queue"},
    {"A single ticket window serves 25 fans an hour; fans arrive at 20 an hour. Average wait in line?",
     "ie_mm1_queue"},
    {"Daily usage averages 400 boxes with a std dev of 70; lead time averages 3 days with a standard deviation of 1 "
     "day. Safety stock for a 90% service level?",
     "ie_safety_stock_variable_lead_time"},
    {"Demand for the spare pump is Poisson with a mean of 3 a year; each costs $900 and sells for $2,000. How many "
     "should we stock?",
     "ie_newsvendor_poisson"},
    {"Tickets sell at $25, each attendee costs us $9, and the hall costs $4,000 a night. How many tickets to break "
     "even?",
     "ie_break_even"},
    {"The first unit took 90 hours and we learn at 85%. How long will unit 8 take?", "ie_learning_curve_unit"},
    {"We use 12,000 bearings a year, an order costs $30 to place and holding one costs $1.50 a year. How many per "
     "order?",
     "ie_eoq"},
    {"Sales over the last five years were 120, 135, 149, 160 and 178. Project next year on the trend.",
     "ie_linear_trend_forecast"},
};

TEST(AskTradeWords, AQuestionInItsTradesWordsIsReadAsTheCapabilityItMeans) {
  EXPECT_EQ(testing::count_read_as_meant(kTradeWords), std::size(kTradeWords));
}

TEST(AskTradeWords, AQuestionNotYetReadAsItsCapabilityIsNeverAnsweredAsAnother) {
  testing::expect_never_answered_as_another(kTradeWordsNotYet);
}

TEST(AskTradeWords, ANeighbourInItsOwnWordsIsNeverAnsweredAsAnother) {
  for (const Meant& q : kGuards) {
    const Value response = ie::ask(q.question);
    EXPECT_FALSE(solved(response) && read_as(response) != q.key) << q.question << "\n  answered as " << read_as(response);
    EXPECT_EQ(read_as(response), q.key) << q.question;
  }
}

}  // namespace
}  // namespace ask_trade_words_test
}  // namespace ie
