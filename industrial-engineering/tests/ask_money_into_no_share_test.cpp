// A sum of money is no share. A value written with a currency ("$40 each", "$3 per unit per year")
// never goes into an input that takes a share, a ratio or a probability (a holding rate as a
// fraction of the price, a sales mix), however near that input's words it stands: the input is left
// empty. A share written as one ("22% of price") is placed as before.
#include <gtest/gtest.h>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_money_into_no_share_test {
namespace {

using Case = testing::MeantCase;

// clang-format off
const Case kCases[] = {
    {"Price list: $40 each for fewer than 50, $38 for 50 to 149, $36.50 for 150 and over. Annual demand 1,800 and ordering cost $65. What's the best order quantity?",
     "ie_eoq_quantity_discount", R"({"demand": 1800, "order_cost": 65, "break_quantities": [0, 50, 150], "unit_prices": [40, 38, 36.5]})", false},
    {"Prices: $25 each for fewer than 100, $23 for 100 to 499, $21 for 500 and over. Annual demand 4,000 and ordering cost $80. Best order quantity?",
     "ie_eoq_quantity_discount", R"({"demand": 4000, "order_cost": 80, "break_quantities": [0, 100, 500], "unit_prices": [25, 23, 21]})", false},
    // A carrying cost in dollars is no fraction of the price, whichever price it would be of.
    {"Carrying cost is $3 per unit per year, annual demand 2,000, order cost $45, price $12 under 100 and $11 from 100 up. What is the best order quantity with the discount?",
     "ie_eoq_quantity_discount", R"({"demand": 2000, "order_cost": 45, "break_quantities": [0, 100], "unit_prices": [12, 11]})", false},
    // A share written as one stays placed.
    {"Quantity discounts: $18 a bag up to 299 bags, $17 from 300 bags. Annual demand 6,000, order cost $90, holding 22% of price a year. Lot size?",
     "ie_eoq_quantity_discount", R"({"demand": 6000, "order_cost": 90, "holding_rate": 0.22, "break_quantities": [0, 300], "unit_prices": [18, 17]})", true},
    {"Quantity discount EOQ: $5 per unit under 500, $4.80 from 500. Demand 10,000 a year, ordering cost $40, holding rate 25%. Order quantity?",
     "ie_eoq_quantity_discount", R"({"demand": 10000, "order_cost": 40, "holding_rate": 0.25, "break_quantities": [0, 500], "unit_prices": [5, 4.8]})", true},
};
// clang-format on

TEST(AskMoneyIntoNoShare, AValueWrittenWithACurrencyGoesIntoNoShare) {
  EXPECT_EQ(testing::failed_meant_cases(kCases, false), 0u);
}

}  // namespace
}  // namespace ask_money_into_no_share_test
}  // namespace ie
