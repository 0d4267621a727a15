// Values named with "=" in any order: the order of the clauses tells nothing, so a list goes into
// the input its name names whether it is written first or last, and a name that counts its thing
// ("machine 2 times") is named by its number as by its words. A clause that points back ("its
// time") names what stands before it, and stays unplaced where nothing does.
#include <gtest/gtest.h>

#include "written_inputs.h"

namespace ie {
namespace ask_clause_order_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
// Lists named by a number inside their name, the later machine written first.
const Written kNumberedNames[] = {
    {"Johnson's rule with machine 2 times = [4, 7, 3, 6], machine 1 times = [6, 2, 8, 5].",
     "ie_johnson_two_machine", R"({"machine1_times":[6,2,8,5],"machine2_times":[4,7,3,6]})", nullptr},
    {"Sequence five jobs through two machines by Johnson's rule: machine 2 times = [3, 6, 4, 2, 7], "
     "machine 1 times = [5, 1, 9, 3, 10].",
     "ie_johnson_two_machine", R"({"machine1_times":[5,1,9,3,10],"machine2_times":[3,6,4,2,7]})", nullptr},
    {"Johnson's rule with machine 1 times = [9, 4, 6], machine 2 times = [2, 8, 5], please.",
     "ie_johnson_two_machine", R"({"machine1_times":[9,4,6],"machine2_times":[2,8,5]})", nullptr},
    {"Johnson's rule for three machines with machine 2 times = [2, 1, 3], machine 3 times = [7, 9, 5], "
     "machine 1 times = [8, 6, 4].",
     "ie_johnson_three_machine", R"({"machine1_times":[8,6,4],"machine2_times":[2,1,3],"machine3_times":[7,9,5]})", nullptr},
};

// The same names written before their lists without "=", with a colon, "of" or nothing between.
const Written kNumberedNamesBeforeLists[] = {
    {"Johnson's rule: machine 2 times [4, 7, 3, 6] and machine 1 times [6, 2, 8, 5].",
     "ie_johnson_two_machine", R"({"machine1_times":[6,2,8,5],"machine2_times":[4,7,3,6]})", nullptr},
    {"Johnson's rule. Machine 2 times: 4, 7, 3, 6. Machine 1 times: 6, 2, 8, 5.",
     "ie_johnson_two_machine", R"({"machine1_times":[6,2,8,5],"machine2_times":[4,7,3,6]})", nullptr},
    {"Johnson's rule with machine 2 times of 4, 7, 3, 6 and machine 1 times of 6, 2, 8, 5.",
     "ie_johnson_two_machine", R"({"machine1_times":[6,2,8,5],"machine2_times":[4,7,3,6]})", nullptr},
};

// Lists named as the capability's documents name them, written before the values they go with.
const Written kListsNamedFirst[] = {
    {"EOQ with quantity discounts with prices = [8, 7.6, 7.2], breaks = [0, 500, 1000], holding cost rate = 0.25, "
     "ordering cost = 60, annual demand = 3000.",
     "ie_eoq_quantity_discount",
     R"({"unit_prices":[8,7.6,7.2],"break_quantities":[0,500,1000],"holding_rate":0.25,"order_cost":60,"demand":3000})", nullptr},
    {"EOQ with quantity discounts with annual demand = 2000, prices = [12, 11.5, 11], ordering cost = 40, "
     "breaks = [0, 250, 750], holding cost rate = 0.2.",
     "ie_eoq_quantity_discount",
     R"({"unit_prices":[12,11.5,11],"break_quantities":[0,250,750],"holding_rate":0.2,"order_cost":40,"demand":2000})", nullptr},
    {"Newsvendor with discrete demand with probs = [0.1, 0.4, 0.3, 0.2], demand values = [10, 20, 30, 40], "
     "unit cost = 5, selling price = 12.",
     "ie_newsvendor_discrete", R"({"probabilities":[0.1,0.4,0.3,0.2],"demands":[10,20,30,40],"cost":5,"price":12})", nullptr},
    {"Newsvendor with discrete demand with salvage value = 2, probs = [0.3, 0.5, 0.2], unit cost = 4, "
     "demand values = [60, 80, 100], selling price = 9.",
     "ie_newsvendor_discrete",
     R"({"probabilities":[0.3,0.5,0.2],"demands":[60,80,100],"cost":4,"price":9,"salvage":2})", nullptr},
};

// The same names written right before their lists, without "=".
const Written kListsNamedFirstWithoutEquals[] = {
    {"Newsvendor with discrete demand: probs [0.1, 0.4, 0.5], demand values [10, 20, 30], unit cost 5, selling price 12.",
     "ie_newsvendor_discrete", R"({"probabilities":[0.1,0.4,0.5],"demands":[10,20,30],"cost":5,"price":12})", nullptr},
    {"Newsvendor with discrete demand with probs [0.2, 0.5, 0.3] and demand values [40, 50, 60], selling price 10, "
     "unit cost 6.",
     "ie_newsvendor_discrete", R"({"probabilities":[0.2,0.5,0.3],"demands":[40,50,60],"cost":6,"price":10})", nullptr},
};

// "its" before the clause it points back to points at nothing: the times stay unplaced.
const Written kPointingBackToNothing[] = {
    {"Learning rate from two units with its time = 30, second unit number = 4, its time = 50, first unit number = 1.",
     "ie_learning_rate_from_two_units", R"({"unit1":1,"unit2":4})", nullptr},
};
// clang-format on

TEST(AskClauseOrder, ListsNamedByANumberInTheirName) { testing::written_failures(kNumberedNames, true, "numbered names"); }

TEST(AskClauseOrder, ListsAfterANameThatCountsItsThing) {
  testing::written_failures(kNumberedNamesBeforeLists, true, "numbered names before lists");
}

TEST(AskClauseOrder, ListsNamedBeforeTheOtherValues) { testing::written_failures(kListsNamedFirst, true, "lists named first"); }

TEST(AskClauseOrder, ListsNamedFirstWithoutEquals) {
  testing::written_failures(kListsNamedFirstWithoutEquals, true, "lists named first without =");
}

TEST(AskClauseOrder, ItsBeforeWhatItNamesPlacesNothing) {
  testing::written_failures(kPointingBackToNothing, true, "pointing back to nothing");
}

}  // namespace
}  // namespace ask_clause_order_test
}  // namespace ie
