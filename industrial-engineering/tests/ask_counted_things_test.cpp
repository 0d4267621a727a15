// A value written with the things it counts ("20 subgroups", "1,500 units", "5 samples") counts
// those things: it is never an amount per one of them ("observations per subgroup", "defect
// opportunities per unit", "items in every sample"), however near that input's words stand. The
// count of samples of a control chart is not the size of each, nor the units inspected the
// opportunities in each unit.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_counted_things_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kCountsOfThings[] = {
    {"We took 20 subgroups of size 5; the grand mean is 50.1 and R-bar is 2.3. What are the X-bar chart limits?",
     "ie_xbar_r_limits", R"({"grand_mean":50.1,"mean_range":2.3,"subgroup_size":5})", nullptr},
    {"We found 60 defects in 1,500 units. DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":60,"units":1500})", nullptr},
    {"p chart: defectives in 5 samples were 3, 6, 2, 4, 5. Limits?",
     "ie_p_chart_from_samples", R"({"defectives":[3,6,2,4,5]})", nullptr},
    {"We pulled 15 samples and counted the defectives in each: 2, 0, 3, 1, 4, 2, 1, 0, 2, 3, 1, 2, 0, 1, 2. p chart limits?",
     "ie_p_chart_from_samples", R"({"defectives":[2,0,3,1,4,2,1,0,2,3,1,2,0,1,2]})", nullptr},
    // The amount per thing written as such stays where it goes.
    {"X-bar and R chart: 30 subgroups of 5 observations, grand mean 10.2 and average range 0.6. Control limits?",
     "ie_xbar_r_limits", R"({"grand_mean":10.2,"mean_range":0.6,"subgroup_size":5})", nullptr},
    {"Inspected 400 units with 5 opportunities per unit and found 18 defects. DPMO and sigma level?",
     "ie_dpmo_sigma_level", R"({"defects":18,"units":400,"opportunities":5})", nullptr},
    {"Number of defectives in 8 samples of 50: 3, 6, 2, 4, 5, 1, 0, 2. p chart?",
     "ie_p_chart_from_samples", R"({"defectives":[3,6,2,4,5,1,0,2],"sample_size":50})", nullptr},
};
// clang-format on

TEST(AskCountedThings, ACountOfThingsIsNeverTheAmountPerOneOfThem) {
  testing::written_failures(std::span<const Written>(kCountsOfThings), true, "counts of things");
}

}  // namespace
}  // namespace ask_counted_things_test
}  // namespace ie
