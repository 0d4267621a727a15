// A sum of money for one of the things the question names ("$21 per lamp", "$3 per valve per year")
// is an amount per unit, as "$21 a lamp" or "$21 per unit" is; a period that is no calendar unit
// ("per season") still leaves its value unread.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_money_per_named_thing_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kMoneyPerNamedThing[] = {
    {"We charge $55 per lamp, parts cost $21 per lamp and fixed costs are $13,600 a month. How many lamps a month to break even?",
     "ie_break_even", R"({"fixed_cost":13600,"price":55,"variable_cost":21})", nullptr},
    {"Rent is $6,000 a month; we sell each kite at $25 and the materials are $9 per kite. How many kites a month to break even?",
     "ie_break_even", R"({"fixed_cost":6000,"price":25,"variable_cost":9})", nullptr},
    {"We use 4,000 valves a year, an order costs $60 and holding runs $3 per valve per year. EOQ?",
     "ie_eoq", R"({"demand":4000,"order_cost":60,"holding_cost":3})", nullptr},
    // Guard: a period of no calendar length stays unread.
    {"Overheads are $900 per season, we charge $40 per unit and units cost $15 each to make. Break-even?",
     "ie_break_even", R"({"price":40,"variable_cost":15})", "900 per season"},
};
// clang-format on

TEST(AskMoneyPerNamedThing, MoneyForOneNamedThingIsAnAmountPerUnit) {
  testing::written_failures(std::span<const Written>(kMoneyPerNamedThing), true, "money per named thing");
}

}  // namespace
}  // namespace ask_money_per_named_thing_test
}  // namespace ie
