// A nominal with a tolerance in percent ("220 uF ±10%", "470 ohm +/- 2%") gives limits a share of
// the nominal either side of it: 10% of 220 is 22, so the limits are 198 and 242, never 210 and 230.
// A tolerance in the nominal's own unit ("80 mm ± 0.2 mm") still gives the nominal minus and plus it.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_percent_tolerance_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kPercentTolerances[] = {
    {"Capacitors are rated 220 uF ±10%. Mean 226 uF, standard deviation 6 uF. What fraction is out of tolerance?",
     "ie_fraction_nonconforming", R"({"lsl":198,"usl":242,"mean":226,"sd":6})", nullptr},
    {"Resistors: 470 ohm +/- 2%, process mean 472 ohm, sd 3 ohm. Cpk?",
     "ie_process_capability", R"({"lsl":460.6,"usl":479.4,"mean":472,"sd":3})", nullptr},
    {"The nominal is 50 g ± 4% and the fill averages 50.6 g with a standard deviation of 0.5 g. Cp and Cpk?",
     "ie_process_capability", R"({"lsl":48,"usl":52,"mean":50.6,"sd":0.5})", nullptr},
};
// Guard: a tolerance in the nominal's unit.
const Written kUnitTolerances[] = {
    {"Shaft length 80 mm ± 0.2 mm, mean 80.05 mm, sd 0.04 mm. Cpk?",
     "ie_process_capability", R"({"lsl":79.8,"usl":80.2,"mean":80.05,"sd":0.04})", nullptr},
};
// clang-format on

TEST(AskPercentTolerance, APercentToleranceIsAShareOfTheNominal) {
  testing::written_failures(std::span<const Written>(kPercentTolerances), true, "percent tolerances");
}

TEST(AskPercentTolerance, AToleranceInTheNominalsUnitIsAddedAsWritten) {
  testing::written_failures(std::span<const Written>(kUnitTolerances), true, "unit tolerances");
}

}  // namespace
}  // namespace ask_percent_tolerance_test
}  // namespace ie
