// Price breaks told the way suppliers quote them: the first tier up to its last quantity ("$5 each
// up to 499, $4.50 from 500"), the quantity after a few words of what is ordered ("$2.00 a unit for
// orders under 1,000 and $1.90 a unit for 1,000 or more"). A first tier that ends where the next
// starts ("up to 500, ... from 500") leaves open which price 500 gets: the tiers fill nothing.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_price_tier_ends_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kTierEnds[] = {
    {"Bolts are $0.80 each up to 999, $0.72 from 1,000 and $0.65 from 5,000. Annual demand is 40,000, ordering cost $60 and holding 20% of price. What order quantity?",
     "ie_eoq_quantity_discount", R"({"demand":40000,"order_cost":60,"holding_rate":0.2,"break_quantities":[0,1000,5000],"unit_prices":[0.8,0.72,0.65]})", nullptr},
    {"Quantity discount: $12 a unit up to 199 units, $11 from 200 units. Demand 2,400 a year, $50 an order, holding 25% of price.",
     "ie_eoq_quantity_discount", R"({"demand":2400,"order_cost":50,"holding_rate":0.25,"break_quantities":[0,200],"unit_prices":[12,11]})", nullptr},
    {"The supplier charges $3.00 a unit for orders under 500 and $2.80 a unit for 500 or more. We use 12,000 a year, an order costs $45 and holding is 20% of price a year. Order quantity with the discount?",
     "ie_eoq_quantity_discount", R"({"demand":12000,"order_cost":45,"holding_rate":0.2,"break_quantities":[0,500],"unit_prices":[3.0,2.8]})", nullptr},
    {"Boxes cost $25 a box for orders below 100 boxes and $23 a box for orders of 100 or more. Demand is 1,500 boxes a year, ordering cost $40, holding 30% of price. Best quantity?",
     "ie_eoq_quantity_discount", R"({"demand":1500,"order_cost":40,"holding_rate":0.3,"break_quantities":[0,100],"unit_prices":[25,23]})", nullptr},
    // A first tier ending where the next starts: which price 500 gets is not said.
    {"Quantity discount: $12 a unit up to 500, $11 from 500. Demand 2,400 a year, $50 an order, holding 25% of price.",
     "ie_eoq_quantity_discount", R"({"demand":2400,"order_cost":50,"holding_rate":0.25})", nullptr},
};
// clang-format on

TEST(AskPriceTierEnds, TiersToldByTheirEndsAndAfterWhatIsOrderedLand) {
  testing::written_failures(std::span<const Written>(kTierEnds), true, "price tier ends");
}

}  // namespace
}  // namespace ask_price_tier_ends_test
}  // namespace ie
