// The band a measure has to lie in, as an inspector or a drawing writes it: a range after a verb of
// requirement ("must weigh between 340 and 360 g", "have to measure 3.95 to 4.05 mm", "the print
// allows 11.94 to 12.06 mm") is the lower and the upper limit, as a range told as the tolerance is.
// A range with the question's one unit of measure after it ("between 7.90 and 8.10 mm") reads as
// the plain range does, as does a nominal with its unit before the plus-or-minus ("32 mm ± 0.05");
// the everyday units of a fill and a pressure ("ml", "psi") are units of measure like "mL" and
// "bar". One bound so required ("must hold at least 250 g", "the minimum allowed is 2.0 mm") is
// the lower or the upper limit alone. A range no requirement or limit word heads ("cans weigh
// between 340 and 360 g") is what the measure does, no limit; a requirement beside bounds that are
// no limits (the lowest and highest demand) places nothing; limits in a unit other than the one
// the process is measured in are not placed.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_required_band_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kRequiredBands[] = {
    {"The pins have to measure between 3.95 and 4.05 mm. The lathe makes them 4.01 mm on average with a standard deviation of 0.015 mm. What fraction is out of tolerance?",
     "ie_fraction_nonconforming", R"({"lsl":3.95,"usl":4.05,"mean":4.01,"sd":0.015})", nullptr},
    {"Cans must weigh between 340 and 360 g. The line runs at a mean of 352 g with a standard deviation of 3 g. Cp and Cpk?",
     "ie_process_capability", R"({"lsl":340,"usl":360,"mean":352,"sd":3})", nullptr},
    {"The print allows 11.94 to 12.06 mm. Our mean is 12.01 mm with a standard deviation of 0.018 mm. Cpk?",
     "ie_process_capability", R"({"lsl":11.94,"usl":12.06,"mean":12.01,"sd":0.018})", nullptr},
};
const Written kRangesWithTheirUnit[] = {
    {"The specification is between 7.90 and 8.10 mm; the mean is 8.02 mm and the standard deviation 0.025 mm. Cpk?",
     "ie_process_capability", R"({"lsl":7.9,"usl":8.1,"mean":8.02,"sd":0.025})", nullptr},
    {"Line pressure spec is 60 to 80 psi; the regulator holds 71 psi on average with a standard deviation of 2 psi. Cpk?",
     "ie_process_capability", R"({"lsl":60,"usl":80,"mean":71,"sd":2})", nullptr},
    {"LSL 40 psi and USL 55 psi; mean 47.5 psi, standard deviation 1.5 psi. What are Cp and Cpk?",
     "ie_process_capability", R"({"lsl":40,"usl":55,"mean":47.5,"sd":1.5})", nullptr},
    {"Dosing limits are 248 to 256 ml. The pump doses 252.5 ml on average with a standard deviation of 1.1 ml. What fraction is out of spec?",
     "ie_fraction_nonconforming", R"({"lsl":248,"usl":256,"mean":252.5,"sd":1.1})", nullptr},
    {"Syrup fill: LSL 995 ml, USL 1,010 ml, mean 1,003 ml, standard deviation 2.4 ml. Cpk?",
     "ie_process_capability", R"({"lsl":995,"usl":1010,"mean":1003,"sd":2.4})", nullptr},
};
const Written kNominalsWithTheirUnit[] = {
    {"Bore diameter is 32 mm ± 0.05; the process mean is 32.01 and sigma = 0.012. Cp and Cpk?",
     "ie_process_capability", R"({"lsl":31.95,"usl":32.05,"mean":32.01,"sd":0.012})", nullptr},
    {"Is the capper capable? Torque is 2.0 Nm +/- 0.4 Nm, mean 2.1 Nm, standard deviation 0.09 Nm. Give Cp and Cpk.",
     "ie_process_capability", R"({"lsl":1.6,"usl":2.4,"mean":2.1,"sd":0.09})", nullptr},
};
const Written kRequiredBounds[] = {
    {"Jars must hold at least 250 g. The filler averages 254 g with a standard deviation of 1.6 g. What share of jars are underfilled?",
     "ie_fraction_nonconforming", R"({"lsl":250,"mean":254,"sd":1.6})", nullptr},
    {"Each parcel must weigh at most 20 kg. Parcels average 18.2 kg with a standard deviation of 0.9 kg. What fraction is overweight?",
     "ie_fraction_nonconforming", R"({"usl":20,"mean":18.2,"sd":0.9})", nullptr},
    {"The minimum allowed thickness is 2.0 mm; the coating averages 2.3 mm with a standard deviation of 0.12 mm. What fraction falls below?",
     "ie_fraction_nonconforming", R"({"lsl":2.0,"mean":2.3,"sd":0.12})", nullptr},
};
const Written kNoLimits[] = {
    {"Jars hold at least 250 g. The filler averages 254 g with a standard deviation of 1.6 g. What share of jars are underfilled?",
     "ie_fraction_nonconforming", R"({"mean":254,"sd":1.6})", "250"},
    {"Cans weigh between 340 and 360 g. The line runs at a mean of 352 g with a standard deviation of 3 g. Cp and Cpk?",
     "ie_process_capability", R"({"mean":352,"sd":3})", "340 and 360"},
    {"The caterer must plan for between 80 and 140 guests, uniformly likely; each meal costs $6 and sells for $15, and leftovers are thrown away. How many meals should be made?",
     "ie_newsvendor_uniform", R"({"price":15,"cost":6,"salvage":0})", "80 and 140"},
    {"Bore diameter is 32 mm ± 0.05; the process mean is 0.105 ft and sigma = 0.00004 ft. Cp and Cpk?",
     "ie_process_capability", R"({})", "0.05"},
    {"Spec is 100 to 120 psi. The mean is 112 kPa and the standard deviation 2.5 kPa. Cpk?",
     "ie_process_capability", R"({"mean":112,"sd":2.5})", "100 to 120"},
};
// clang-format on

TEST(AskRequiredBand, ARangeAfterAVerbOfRequirementGivesBothLimits) {
  testing::written_failures(std::span<const Written>(kRequiredBands), true, "required bands");
}

TEST(AskRequiredBand, ARangeWithItsUnitOfMeasureReadsAsThePlainRange) {
  testing::written_failures(std::span<const Written>(kRangesWithTheirUnit), true, "ranges with their unit");
}

TEST(AskRequiredBand, ANominalWithItsUnitGivesTheLimitsOfItsTolerance) {
  testing::written_failures(std::span<const Written>(kNominalsWithTheirUnit), true, "nominals with their unit");
}

TEST(AskRequiredBand, ABoundAfterAVerbOfRequirementIsThatLimit) {
  testing::written_failures(std::span<const Written>(kRequiredBounds), true, "required bounds");
}

TEST(AskRequiredBand, ARangeNoLimitWordHeadsPlacesNoLimit) {
  testing::written_failures(std::span<const Written>(kNoLimits), true, "ranges that are no limits");
}

}  // namespace
}  // namespace ask_required_band_test
}  // namespace ie
