// The dispatch table of the work-measurement family: each procedure's declared inputs in the model
// document's order with the defaults of the optional ones, its compute function and its run
// wrapper.
#include "procedures/common/families.h"
#include "procedures/common/run_checked.h"
#include "procedures/work_measurement/work_measurement.h"

namespace ie {

namespace {

// Entries follow the parameter order of ie_oee. Each parameter there is a PyValue, so a swapped
// pair still compiles: a planned time of 480 and a downtime of 60 exchanged would arrive as T =
// 60, D = 480 and be refused.
constexpr InputSpec kIeOeeInputs[] = {
    required("planned_time"),
    required("downtime"),
    required("ideal_cycle_time"),
    required("total_count"),
    required("good_count")};
constexpr InputSpec kIeStandardTimeInputs[] = {
    required("observed_times"),
    required("rating"),
    required("allowance"),
    required("basis")};
// Order matters silently here: with mean 10, sd 2 and accuracy 0.05 the factor on z^2 is (2 /
// 0.5)^2 = 16, but with mean and sd exchanged it is (10 / 0.1)^2 = 10000, with no error.
constexpr InputSpec kIeTimeStudySampleSizeInputs[] = {
    required("mean"),
    required("sd"),
    required("accuracy"),
    required("confidence")};
constexpr InputSpec kIeWorkSamplingSampleSizeInputs[] = {
    required("proportion"),
    required("accuracy"),
    required("confidence")};

}  // namespace

// A namespace-scope const has internal linkage by default; these earlier extern declarations give
// the definitions below external linkage.
extern const Procedure kIeOee;
extern const Procedure kIeStandardTime;
extern const Procedure kIeTimeStudySampleSize;
extern const Procedure kIeWorkSamplingSampleSize;

const Procedure kIeOee =
    make_procedure<ie_oee>("ie_oee", kIeOeeInputs, run_ie_oee);
const Procedure kIeStandardTime =
    make_procedure<ie_standard_time>("ie_standard_time", kIeStandardTimeInputs, run_ie_standard_time);
const Procedure kIeTimeStudySampleSize =
    make_procedure<ie_time_study_sample_size>("ie_time_study_sample_size", kIeTimeStudySampleSizeInputs, run_ie_time_study_sample_size);
const Procedure kIeWorkSamplingSampleSize =
    make_procedure<ie_work_sampling_sample_size>("ie_work_sampling_sample_size", kIeWorkSamplingSampleSizeInputs, run_ie_work_sampling_sample_size);

// The wrapper and its record refer to each other: kIeOee holds this function, declared in the
// header, and this function hands kIeOee back to run_checked.
qz::NativeOutcome run_ie_oee(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeOee);
}
qz::NativeOutcome run_ie_standard_time(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeStandardTime);
}
qz::NativeOutcome run_ie_time_study_sample_size(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeTimeStudySampleSize);
}
qz::NativeOutcome run_ie_work_sampling_sample_size(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeWorkSamplingSampleSize);
}

std::span<const Procedure* const> work_measurement_procedures() {
  // Static because the returned span owns nothing: it views this array after the call returns.
  static const Procedure* const table[] = {
      &kIeOee,
      &kIeStandardTime,
      &kIeTimeStudySampleSize,
      &kIeWorkSamplingSampleSize,
  };
  return table;
}

}  // namespace ie
