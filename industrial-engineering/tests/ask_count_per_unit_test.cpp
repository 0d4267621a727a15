// A count of things in each unit: "900 valves, each with 7 threads that can be cut wrong", "each call
// has 5 chances for an error", "3 things that can go wrong on each" give the count per unit an input
// takes ("defect opportunities per unit"). The things "each" names are the units counted, by the noun
// after "each" or the count before it; a count "each" says of a thing another input counts (the
// defects), a measure ("each weighing 7 kg") or a count beside inputs of money stays unplaced.
#include <gtest/gtest.h>

#include "json/json.h"
#include "lib/reader.h"
#include "written_inputs.h"

namespace ie {
namespace ask_count_per_unit_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kCountsPerUnit[] = {
    {"We built 900 valves, each with 7 threads that can be cut wrong, and found 25 defects. Sigma level?",
     "ie_dpmo_sigma_level", R"({"units":900,"opportunities":7,"defects":25})", nullptr},
    {"Our clinic handled 6,000 bookings; each booking has 4 chances to go wrong, and we logged 90 errors. What is "
     "the DPMO?",
     "ie_dpmo_sigma_level", R"({"units":6000,"opportunities":4,"defects":90})", nullptr},
    {"We inspected 500 panels with 4 rivets that can work loose on each, and found 30 defects. DPMO?",
     "ie_dpmo_sigma_level", R"({"units":500,"opportunities":4,"defects":30})", nullptr},
    // Guards: "each" of the defects, a measure of each unit, and a count of each thing beside money.
    {"We inspected 500 panels and found 30 defects, each with 4 rivets. DPMO?",
     "ie_dpmo_sigma_level", R"({"units":500,"defects":30})", "4 rivets"},
    {"We built 900 valves, each weighing 7 kg, and found 25 defects. Sigma level?",
     "ie_dpmo_sigma_level", R"({"units":900,"defects":25})", "7 kg"},
    {"Lamps sell for $20 each and cost $12 each to make; fixed costs are $4,000 a month, and each lamp has 3 bulbs. "
     "Break-even quantity?",
     "ie_break_even", R"({"price":20,"variable_cost":12,"fixed_cost":4000})", "3 bulbs"},
};
// clang-format on

TEST(AskCountPerUnit, ACountInEachUnitIsTheCountPerUnit) {
  testing::written_failures(kCountsPerUnit, true, "counts per unit");
}

}  // namespace
}  // namespace ask_count_per_unit_test
}  // namespace ie
