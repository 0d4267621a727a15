// The dispatch table of the learning family: each procedure's declared inputs in the model
// document's order with the defaults of the optional ones, its compute function and its run
// wrapper.
#include "procedures/common/families.h"
#include "procedures/common/run_checked.h"
#include "procedures/learning/learning.h"

namespace ie {

namespace {

// Inputs reach the compute function by position, so each of these arrays must keep the order of
// that function's parameters. They are all PyValue, and a swapped pair would still compile.
constexpr InputSpec kIeLearningCurveCumulativeAverageInputs[] = {
    required("first_unit_time"),
    required("learning_rate"),
    required("units")};
// The two lists pair up by index. That their lengths match is checked in ie_learning_curve_fit,
// since an entry here declares one input on its own.
constexpr InputSpec kIeLearningCurveFitInputs[] = {
    required("units"),
    required("times")};
constexpr InputSpec kIeLearningCurveTotalInputs[] = {
    required("first_unit_time"),
    required("learning_rate"),
    required("units")};
// The last name is singular, as this model times one unit, and it matches the name
// ie_learning_curve_unit gives check_curve for the count.
constexpr InputSpec kIeLearningCurveUnitInputs[] = {
    required("first_unit_time"),
    required("learning_rate"),
    required("unit")};
// Each unit number is followed by its own time, the order in which ie_learning_rate_from_two_units
// takes them.
constexpr InputSpec kIeLearningRateFromTwoUnitsInputs[] = {
    required("unit1"),
    required("time1"),
    required("unit2"),
    required("time2")};

}  // namespace

// A const at namespace scope has internal linkage by default; declaring these extern first gives
// the definitions below external linkage.
extern const Procedure kIeLearningCurveCumulativeAverage;
extern const Procedure kIeLearningCurveFit;
extern const Procedure kIeLearningCurveTotal;
extern const Procedure kIeLearningCurveUnit;
extern const Procedure kIeLearningRateFromTwoUnits;

// The constant and its wrapper refer to each other: the wrapper, declared in learning.h, is stored
// here and defined further down, where it passes this constant to run_checked.
const Procedure kIeLearningCurveCumulativeAverage =
    make_procedure<ie_learning_curve_cumulative_average>("ie_learning_curve_cumulative_average", kIeLearningCurveCumulativeAverageInputs, run_ie_learning_curve_cumulative_average);
const Procedure kIeLearningCurveFit =
    make_procedure<ie_learning_curve_fit>("ie_learning_curve_fit", kIeLearningCurveFitInputs, run_ie_learning_curve_fit);
const Procedure kIeLearningCurveTotal =
    make_procedure<ie_learning_curve_total>("ie_learning_curve_total", kIeLearningCurveTotalInputs, run_ie_learning_curve_total);
const Procedure kIeLearningCurveUnit =
    make_procedure<ie_learning_curve_unit>("ie_learning_curve_unit", kIeLearningCurveUnitInputs, run_ie_learning_curve_unit);
const Procedure kIeLearningRateFromTwoUnits =
    make_procedure<ie_learning_rate_from_two_units>("ie_learning_rate_from_two_units", kIeLearningRateFromTwoUnitsInputs, run_ie_learning_rate_from_two_units);

// The result arrives already computed and is moved on; the wrapper adds only the constant of its
// own procedure, which must be the one that produced the result.
qz::NativeOutcome run_ie_learning_curve_cumulative_average(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeLearningCurveCumulativeAverage);
}
qz::NativeOutcome run_ie_learning_curve_fit(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeLearningCurveFit);
}
qz::NativeOutcome run_ie_learning_curve_total(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeLearningCurveTotal);
}
qz::NativeOutcome run_ie_learning_curve_unit(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeLearningCurveUnit);
}
qz::NativeOutcome run_ie_learning_rate_from_two_units(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeLearningRateFromTwoUnits);
}

std::span<const Procedure* const> learning_procedures() {
  // Static, because the returned span only points at this array and must outlive the call. A new
  // procedure also needs its entry here to be in the span.
  static const Procedure* const table[] = {
      &kIeLearningCurveCumulativeAverage,
      &kIeLearningCurveFit,
      &kIeLearningCurveTotal,
      &kIeLearningCurveUnit,
      &kIeLearningRateFromTwoUnits,
  };
  return table;
}

}  // namespace ie
