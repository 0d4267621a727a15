// The verbs a question writes the units and the defects of a DPMO with: units are built, shipped,
// sent or handled as well as inspected ("we shipped 6,000 parcels"), and defects are logged,
// flagged, caught or recorded as well as found ("the auditors flagged 27 errors"). Each value goes
// to the input its verb names, the opportunities per unit staying where their own words put them.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_defect_verbs_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kDefectVerbs[] = {
    {"We shipped 6,000 parcels, each with 5 fields that can be keyed wrong, and logged 45 errors. DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":45,"units":6000,"opportunities":5})", nullptr},
    {"The clinic handled 3,000 claims, each has 10 fields that can be wrong, and the auditors flagged 27 defects. DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":27,"units":3000,"opportunities":10})", nullptr},
    {"We built 1,500 harnesses, each with 6 places where a defect can occur, and caught 18 defects at final test. "
     "DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":18,"units":1500,"opportunities":6})", nullptr},
    {"We sent 4,000 statements, each of which can go wrong in 3 ways, and recorded 24 defects. What is the DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":24,"units":4000,"opportunities":3})", nullptr},
};

// Guard rows: two counts of units, one shipped and one built, leave the units unplaced.
const Written kTwoCounts[] = {
    {"We shipped 5,000 orders and built 4,800 boards, each with 4 ways to go wrong, and found 30 defects. DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":30,"opportunities":4})", nullptr},
};
// clang-format on

TEST(AskDefectVerbs, UnitsAndDefectsGoWhereTheirVerbsPutThem) {
  testing::written_failures(std::span<const Written>(kDefectVerbs), true, "defect verbs");
}

TEST(AskDefectVerbs, TwoCountsOfUnitsStayUnplaced) {
  testing::written_failures(std::span<const Written>(kTwoCounts), true, "two counts of units");
}

}  // namespace
}  // namespace ask_defect_verbs_test
}  // namespace ie
