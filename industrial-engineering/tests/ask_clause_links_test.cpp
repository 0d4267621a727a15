// How a clause's name reaches its value when a user types the worked questions their own way: a
// choice after "comes to" or "amounts to" as after "=", a list named as the capability's own
// documents name it ("prices = [...]") whatever sign goes with the money beside it, a year pointed
// at by "next" or "last" whose number is a value and not the year's label ("total demand next year
// 1200"), and "its" pointing back at the thing the clause before it names ("first unit number 1,
// its time 100": the time of the first unit).
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_clause_links_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
// A choice closing its clause after a verb of amounting with its "to", as after "equals".
const Written kChoicesAfterAmounting[] = {
    {"MTBF confidence bounds: total test time comes to 5000, number of failures comes to 2, confidence level comes to 0.95 and test type comes to failure.",
     "ie_mtbf_confidence", R"({"total_time":5000,"failures":2,"confidence":0.95,"test":"failure"})", nullptr},
    {"Confidence bounds on MTBF with total test time amounts to 8000, number of failures amounts to 3, confidence level amounts to 0.9, test type amounts to time.",
     "ie_mtbf_confidence", R"({"total_time":8000,"failures":3,"confidence":0.9,"test":"time"})", nullptr},
    // A word that is none of the choices is named, never guessed.
    {"Confidence bounds on MTBF with total test time comes to 8000, number of failures comes to 3, confidence level comes to 0.9, test type comes to loser.",
     "ie_mtbf_confidence", R"({"total_time":8000,"failures":3,"confidence":0.9})", nullptr},
};

// A list named with "=" as the capability's documents name it, where the money beside it is
// written with its currency sign.
const Written kListsNamedAsDocumented[] = {
    {"EOQ with quantity discounts with annual demand = 1200, ordering cost = $100, holding cost rate = 0.25, breaks = [0, 300, 600], prices = [20, 19, 18.5].",
     "ie_eoq_quantity_discount", R"({"demand":1200,"order_cost":100,"holding_rate":0.25,"break_quantities":[0,300,600],"unit_prices":[20,19,18.5]})", nullptr},
    {"EOQ with quantity discounts with annual demand = 2400, ordering cost = $80, holding cost rate = 0.2, breaks = [0, 500, 1000], prices = [10, 9.5, 9].",
     "ie_eoq_quantity_discount", R"({"demand":2400,"order_cost":80,"holding_rate":0.2,"break_quantities":[0,500,1000],"unit_prices":[10,9.5,9]})", nullptr},
};

// A year that "next" points at is named by it: the number after it is a value, not its label.
const Written kYearPointedAt[] = {
    {"Seasonal indices with demand by year and season [[80, 85, 105, 110], [70, 85, 85, 120], [80, 93, 82, 98]], total demand next year 1200.",
     "ie_seasonal_index", R"({"data":[[80,85,105,110],[70,85,85,120],[80,93,82,98]],"next_year_total":1200})", nullptr},
    {"Seasonal indices with demand by year and season [[80, 85, 105, 110], [70, 85, 85, 120], [80, 93, 82, 98]], total demand for next year 1500.",
     "ie_seasonal_index", R"({"data":[[80,85,105,110],[70,85,85,120],[80,93,82,98]],"next_year_total":1500})", nullptr},
    {"Seasonal indices with demand by year and season [[80, 85, 105, 110], [70, 85, 85, 120]], expected total demand next year 1,000.",
     "ie_seasonal_index", R"({"data":[[80,85,105,110],[70,85,85,120]],"next_year_total":1000})", nullptr},
};

// "its" points back at the thing the clause before it names: its time is the time of that unit,
// in any order of the pairs.
const Written kItsValues[] = {
    {"Learning rate from two units with first unit number 1, its time 100, second unit number 8, its time 51.2.",
     "ie_learning_rate_from_two_units", R"({"unit1":1,"time1":100,"unit2":8,"time2":51.2})", nullptr},
    {"Learning rate from two units with first unit number is 5, its time is 60, second unit number is 20, its time is 43.2.",
     "ie_learning_rate_from_two_units", R"({"unit1":5,"time1":60,"unit2":20,"time2":43.2})", nullptr},
    {"Learning rate from two units: first unit number 2, its time 80, second unit number 16, its time 51.2.",
     "ie_learning_rate_from_two_units", R"({"unit1":2,"time1":80,"unit2":16,"time2":51.2})", nullptr},
    {"Learning rate from two units with second unit number 8, its time 51.2, first unit number 1, its time 100.",
     "ie_learning_rate_from_two_units", R"({"unit1":1,"time1":100,"unit2":8,"time2":51.2})", nullptr},
    // An "its" that no clause before it names leaves every "its" of the question unsure: no time is
    // placed, not even the one after a clause that names its unit.
    {"Learning rate from two units with its time = 51.2, second unit number = 8, its time = 100, first unit number = 1.",
     "ie_learning_rate_from_two_units", R"({"unit1":1,"unit2":8})", nullptr},
};
// clang-format on

void failures(std::span<const Written> table) { testing::written_failures(table, true); }

TEST(AskClauseLinks, AChoiceAfterComesToOrAmountsToIsPlacedAsAfterEquals) { failures(kChoicesAfterAmounting); }
TEST(AskClauseLinks, AListNamedAsTheDocumentsNameItGoesToItsInput) { failures(kListsNamedAsDocumented); }
TEST(AskClauseLinks, ANumberAfterAYearPointedAtIsAValue) { failures(kYearPointedAt); }
TEST(AskClauseLinks, ItsPointsBackAtTheThingOfTheClauseBefore) { failures(kItsValues); }

}  // namespace
}  // namespace ask_clause_links_test
}  // namespace ie
