// Values of a stock question as planners write them in running prose: the period of a demand named
// before what it is the demand for ("weekly demand for hinges averages 60"), a deviation written in
// brackets after the mean it belongs to ("averages 30 (sd 8)"), and what is left at closing said to
// be worth nothing ("pies left at closing are thrown away with no value"), and price breaks written
// quantity first ("under 500 units $12.00 each, 500 or more $11.40"). Each value goes into its one
// input; the near misses beside them keep their reading.
#include <gtest/gtest.h>

#include "asked_rows.h"
#include "written_inputs.h"

namespace ie {
namespace ask_stock_values_in_prose_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
// The period word opens the name, and "for" (with its article) and the things the demand is for
// stand between the name and its value: the period is the demand's all the same, its mean and
// deviation said as a distribution's ("is normal with mean 75") as well.
const Written kPeriodBeforeTheThings[] = {
    {"Weekly demand for hinges averages 60 with a standard deviation of 14, and the lead time is 3 weeks. Safety stock for a 97% cycle service level?",
     "ie_safety_stock", R"({"mean_demand":60,"sd_demand":14,"lead_time":3,"service_level":0.97})", nullptr},
    {"Monthly usage for the blue paint averages 400 with a standard deviation of 80; the lead time is 2 months. Safety stock for a 95% cycle service level?",
     "ie_safety_stock", R"({"mean_demand":400,"sd_demand":80,"lead_time":2,"service_level":0.95})", nullptr},
    {"Daily demand for our solvent averages 35 with a standard deviation of 7 and the supplier takes 6 days to deliver. How much safety stock for 99% cycle service?",
     "ie_safety_stock", R"({"mean_demand":35,"sd_demand":7,"lead_time":6,"service_level":0.99})", nullptr},
    {"Daily sales for the cleaner are normal with mean 75 and standard deviation 20; the lead time is 4 days. Safety stock for a 90% cycle service level?",
     "ie_safety_stock", R"({"mean_demand":75,"sd_demand":20,"lead_time":4,"service_level":0.9})", nullptr},
};
// Guards: a period written after the value reads as before; a pronoun after "for" names no thing of
// the demand's name, and a period in another clause is no period of this one.
const Written kPeriodBeforeTheThingsGuards[] = {
    {"Demand for hinges averages 60 a week with a standard deviation of 14 a week, and the lead time is 3 weeks. Safety stock for a 97% cycle service level?",
     "ie_safety_stock", R"({"mean_demand":60,"sd_demand":14,"lead_time":3,"service_level":0.97})", nullptr},
    {"Hinges are restocked weekly; demand for them averages 60 with a standard deviation of 14 and the lead time is 3 days. Safety stock for a 97% cycle service level?",
     "ie_safety_stock", R"({"mean_demand":60,"sd_demand":14,"service_level":0.97})", "3 days"},
};

// A bracket right after a value that holds a name and a number of its own is that other value, not a
// qualifier of the first.
const Written kNamedValueInBrackets[] = {
    {"Daily demand averages 30 (sd 8) and the lead time is 5 days. Safety stock for a 98% cycle service level?",
     "ie_safety_stock", R"({"mean_demand":30,"sd_demand":8,"lead_time":5,"service_level":0.98})", nullptr},
    {"Weekly demand averages 210 (standard deviation 45); the lead time is 2 weeks. How much safety stock for 95% cycle service?",
     "ie_safety_stock", R"({"mean_demand":210,"sd_demand":45,"lead_time":2,"service_level":0.95})", nullptr},
    {"Daily demand is 90 (std dev = 20) and the lead time is 3 days. Safety stock for a 99% cycle service level?",
     "ie_safety_stock", R"({"mean_demand":90,"sd_demand":20,"lead_time":3,"service_level":0.99})", nullptr},
};
// Guards: a bracket whose number is said of something else ("over 8 stores", "in 2025") still leaves
// the value before it unread.
const Written kNamedValueInBracketsGuards[] = {
    {"Daily demand averages 30 (over 8 stores), the standard deviation is 6 and the lead time is 5 days. Safety stock for a 98% cycle service level?",
     "ie_safety_stock", R"({"sd_demand":6,"service_level":0.98})", "30"},
    {"Daily demand averages 30 (in 2025) with a standard deviation of 6 and the lead time is 5 days. Safety stock for a 98% cycle service level?",
     "ie_safety_stock", R"({"sd_demand":6,"service_level":0.98})", "30"},
};

// What is left at closing ("left at the end of the day", "left at closing") is the leftover the
// salvage value is of: said to be worth nothing, it is a salvage of 0.
const Written kLeftWorthNothing[] = {
    {"Each pie costs $3 to make and sells for $8; pies left at the end of the day are thrown away with no value. Daily demand is normal with mean 70 and standard deviation 15. How many pies should we make?",
     "ie_newsvendor_normal", R"({"price":8,"cost":3,"mean_demand":70,"sd_demand":15,"salvage":0})", nullptr},
    {"Sandwiches cost $2.10 to make and sell for $5.50, and any left at closing go in the bin with no value. Daily demand is normal with mean 180 and standard deviation 35. How many should we make?",
     "ie_newsvendor_normal", R"({"price":5.5,"cost":2.1,"mean_demand":180,"sd_demand":35,"salvage":0})", nullptr},
    {"Each pie costs $3 to make and sells for $8; pies left at closing are thrown away. Daily demand is normal with mean 70 and standard deviation 15. How many pies should we make?",
     "ie_newsvendor_normal", R"({"price":8,"cost":3,"mean_demand":70,"sd_demand":15,"salvage":0})", nullptr},
};
// Guards: a thing thrown away that is no leftover of the stock ("the box") is no salvage, nor is
// "left" written as a side.
const Written kLeftWorthNothingGuards[] = {
    {"Each pie costs $3 to make and sells for $8; the box is thrown away with no value. Daily demand is normal with mean 70 and standard deviation 15. How many pies should we make?",
     "ie_newsvendor_normal", R"({"price":8,"cost":3,"mean_demand":70,"sd_demand":15})", nullptr},
    {"Each pie costs $3 to make and sells for $8; the tray on the left is thrown away with no value. Daily demand is normal with mean 70 and standard deviation 15. How many pies should we make?",
     "ie_newsvendor_normal", R"({"price":8,"cost":3,"mean_demand":70,"sd_demand":15})", nullptr},
};
// Price breaks written quantity first, each tier's quantities and then its price ("under 500 units
// $12.00 each, 500 or more $11.40", "0-99 cases $30, 100-399 $28.50, 400+ $27", "up to 199 @ $9.00").
const Written kQuantityFirstPriceBreaks[] = {
    {"Quantity discounts: 0-99 cases $30, 100-399 $28.50, 400+ $27. Annual demand is 3,000 cases, $45 per order, holding 25% of the price a year. Best order size?",
     "ie_eoq_quantity_discount", R"({"demand":3000,"order_cost":45,"holding_rate":0.25,"break_quantities":[0,100,400],"unit_prices":[30,28.5,27]})", nullptr},
    {"Discounts: up to 199 @ $9.00, 200-599 @ $8.70, 600+ @ $8.40. Annual demand 5,000, order cost $40, holding 24% of the price per year. Best order quantity?",
     "ie_eoq_quantity_discount", R"({"demand":5000,"order_cost":40,"holding_rate":0.24,"break_quantities":[0,200,600],"unit_prices":[9,8.7,8.4]})", nullptr},
    {"Price list: under 500 units $12.00 each, 500 or more $11.40, 2,000 or more $11.00. We use 6,000 a year, an order costs $80 and holding is 20% of the price per year. Order quantity?",
     "ie_eoq_quantity_discount", R"({"demand":6000,"order_cost":80,"holding_rate":0.2,"break_quantities":[0,500,2000],"unit_prices":[12,11.4,11]})", nullptr},
    {"The supplier offers a quantity discount: up to 149 boxes it's $6.50 a box, 150 to 499 boxes $6.20, and 500 boxes or more $5.90. We go through 4,000 boxes a year, an order costs $35 and holding is 22% of the price per year. What order quantity?",
     "ie_eoq_quantity_discount", R"({"demand":4000,"order_cost":35,"holding_rate":0.22,"break_quantities":[0,150,500],"unit_prices":[6.5,6.2,5.9]})", nullptr},
};
// Guards: tiers whose prices do not fall as the quantities rise, or that do not join up, are left to
// the form; a list written price first reads as before.
const Written kQuantityFirstPriceBreaksGuards[] = {
    {"Price list: under 500 units $12.00 each, 500 or more $12.40, 2,000 or more $11.00. We use 6,000 a year, an order costs $80 and holding is 20% of the price per year. Order quantity?",
     "ie_eoq_quantity_discount", R"({"demand":6000,"order_cost":80,"holding_rate":0.2})", nullptr},
    {"Price list: under 500 units $12.00 each, 800 or more $11.40. We use 6,000 a year, an order costs $80 and holding is 20% of the price per year. Order quantity?",
     "ie_eoq_quantity_discount", R"({"demand":6000,"order_cost":80,"holding_rate":0.2})", nullptr},
    {"Quantity discounts: $20 a unit below 300, $19 for 300 and above, $18 for 900 and above; demand 5,000 a year, $40 per order, holding 20% of the price a year.",
     "ie_eoq_quantity_discount", R"({"demand":5000,"order_cost":40,"holding_rate":0.2,"break_quantities":[0,300,900],"unit_prices":[20,19,18]})", nullptr},
};
// A count of things ("7,500 units") is no fraction of a price: beside a holding rate that shares its
// words ("annual"), it is the demand.
const Written kCountIsNoFraction[] = {
    {"Annual need 7,500 units, an order costs $40, carrying cost 20% a year of the price. Prices: $6.00 each under 500 units, $5.70 each for 500 or more. Best order quantity?",
     "ie_eoq_quantity_discount", R"({"demand":7500,"order_cost":40,"holding_rate":0.2,"break_quantities":[0,500],"unit_prices":[6,5.7]})", nullptr},
    {"Quantity discount: $12 each below 200 units and $11.50 each from 200 units up. Annual usage is 3,600 units, each order costs $55 and carrying runs 22% of the price per year. Order size?",
     "ie_eoq_quantity_discount", R"({"demand":3600,"order_cost":55,"holding_rate":0.22,"break_quantities":[0,200],"unit_prices":[12,11.5]})", nullptr},
};
// Guard: a number that counts nothing it names stays named alike and unplaced.
const Written kCountIsNoFractionGuards[] = {
    {"Annual need 7,500, an order costs $40, carrying cost 20% a year of the price. Prices: $6.00 each under 500 units, $5.70 each for 500 or more. Best order quantity?",
     "ie_eoq_quantity_discount", R"({"order_cost":40,"holding_rate":0.2,"break_quantities":[0,500],"unit_prices":[6,5.7]})", "7,500"},
};
// clang-format on

TEST(AskStockValuesInProse, APeriodNamedBeforeTheThingsOfTheDemand) {
  testing::written_failures(kPeriodBeforeTheThings, true, "period before the things");
  testing::written_failures(kPeriodBeforeTheThingsGuards, true, "period before the things guards");
}

TEST(AskStockValuesInProse, ANamedValueInBracketsAfterAnother) {
  testing::written_failures(kNamedValueInBrackets, true, "named value in brackets");
  testing::written_failures(kNamedValueInBracketsGuards, true, "named value in brackets guards");
}

TEST(AskStockValuesInProse, WhatIsLeftSaidToBeWorthNothing) {
  testing::written_failures(kLeftWorthNothing, true, "left worth nothing");
  testing::written_failures(kLeftWorthNothingGuards, true, "left worth nothing guards");
}

TEST(AskStockValuesInProse, PriceBreaksWrittenQuantityFirst) {
  testing::written_failures(kQuantityFirstPriceBreaks, true, "quantity-first price breaks");
  testing::written_failures(kQuantityFirstPriceBreaksGuards, true, "quantity-first price breaks guards");
}

TEST(AskStockValuesInProse, ACountOfThingsIsNoFractionOfAPrice) {
  testing::written_failures(kCountIsNoFraction, true, "count is no fraction");
  testing::written_failures(kCountIsNoFractionGuards, true, "count is no fraction guards");
}

}  // namespace
}  // namespace ask_stock_values_in_prose_test
}  // namespace ie
