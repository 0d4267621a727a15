// A rate written as the things that hold or measure what is used, then what they hold, then the
// period ("9,600 tins of primer a year", "60 litres of milk a day") is the rate of those holders or
// measures, as "9,600 tins a year" is. Two such rates for one input leave it empty.
#include <gtest/gtest.h>

#include <span>

#include "meant_cases.h"

namespace ie {
namespace ask_contents_at_a_rate_test {
namespace {

using testing::MeantCase;

// clang-format off
const MeantCase kContentsAtARate[] = {
    // A holder whose word is a verb or a unit as well ("tins", "cans", "bags").
    {"The body shop goes through 9,600 tins of primer a year; each order costs $50 to place and holding a tin for a year costs $2. Economic order quantity?",
     "ie_eoq", R"({"demand":9600,"order_cost":50,"holding_cost":2})"},
    {"We go through 12k cans of lacquer a year, an order costs $80 to raise and a can costs $1.20 a year to hold. Economic order quantity?",
     "ie_eoq", R"({"demand":12000,"order_cost":80,"holding_cost":1.2})"},
    {"The site uses 30 bags of cement a day, the supplier needs 5 days to deliver and we keep no safety stock. At what stock level do we reorder?",
     "ie_reorder_point", R"({"demand_rate":30,"lead_time":5,"safety_stock":0})"},
    // A measure of the contents.
    {"The kitchen uses 60 litres of milk a day and the dairy takes 2 days to deliver; we hold no safety stock. When should we reorder?",
     "ie_reorder_point", R"({"demand_rate":60,"lead_time":2,"safety_stock":0})"},
    // Guards. The holders alone, and a holder the reader knew before, read as they were.
    {"The body shop goes through 9,600 tins a year; each order costs $50 to place and holding a tin for a year costs $2. Economic order quantity?",
     "ie_eoq", R"({"demand":9600,"order_cost":50,"holding_cost":2})"},
    {"The site uses 30 bags a day, the supplier needs 5 days to deliver and we keep no safety stock. At what stock level do we reorder?",
     "ie_reorder_point", R"({"demand_rate":30,"lead_time":5,"safety_stock":0})"},
    {"We use 3,000 boxes of gloves a year, an order costs $40 and holding a box costs $1.50 a year. Economic order quantity?",
     "ie_eoq", R"({"demand":3000,"order_cost":40,"holding_cost":1.5})"},
    // Two rates of different contents: neither is the one rate of use.
    {"The site uses 30 bags of cement a day and 20 bags of sand a day, the supplier needs 5 days to deliver and we keep no safety stock. At what stock level do we reorder?",
     "ie_reorder_point", R"({"demand_rate":50,"lead_time":5,"safety_stock":0})", false},
};
// clang-format on

TEST(AskContentsAtARate, AHolderOfContentsPerPeriodIsARate) {
  EXPECT_EQ(testing::failed_meant_cases(std::span<const MeantCase>(kContentsAtARate), false), 0u);
}

}  // namespace
}  // namespace ask_contents_at_a_rate_test
}  // namespace ie
