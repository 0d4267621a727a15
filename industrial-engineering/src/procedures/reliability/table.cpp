// The dispatch table of the reliability family: each procedure's declared inputs in the model
// document's order with the defaults of the optional ones, its compute function and its run
// wrapper.
#include "procedures/common/families.h"
#include "procedures/common/run_checked.h"
#include "procedures/reliability/reliability.h"

namespace ie {

namespace {

// The entries stand in the order of the compute function's parameters, which receives one value
// per entry in declaration order, so reordering an array shifts values into the wrong parameters.
// The default year of 8760 hours is 365 days of 24 hours. These arrays have static storage, so
// they outlast any use of the table.
constexpr InputSpec kIeAvailabilityInputs[] = {
    required("mtbf"),
    required("mttr"),
    optional_float("hours_per_year", 8760.0)};
constexpr InputSpec kIeExponentialReliabilityInputs[] = {
    required("failure_rate"),
    required("time")};
// k comes before n. With the two exchanged, a 2-out-of-3 system would arrive as k = 3, n = 2 and
// be refused because k must not exceed n, while k = n would pass unnoticed.
constexpr InputSpec kIeKOutOfNReliabilityInputs[] = {
    required("component_reliability"),
    required("k"),
    required("n")};
// Leaving out test selects the time-terminated plan: 5 failures then give 2 * 5 + 2 = 12 degrees
// of freedom for the lower bounds, against 10 for "failure". The default has to stay one of the
// two strings ie_mtbf_confidence accepts.
constexpr InputSpec kIeMtbfConfidenceInputs[] = {
    required("total_time"),
    required("failures"),
    required("confidence"),
    optional_str("test", "time")};
constexpr InputSpec kIeParallelMttfInputs[] = {
    required("failure_rate"),
    required("n")};
// One list holds all components, so a single entry serves systems of any size: 0.9 and 0.8 in
// parallel fail together with 0.1 * 0.2 = 0.02.
constexpr InputSpec kIeParallelReliabilityInputs[] = {
    required("reliabilities")};
// Both inputs pass the same check for a fraction, so an exchange would raise no error: a target of
// 0.99 with components of 0.9 needs 2 of them, the reverse only 1.
constexpr InputSpec kIeRedundancyNeededInputs[] = {
    required("target_reliability"),
    required("component_reliability")};
// A nested list, one row per stage: rows (0.9, 0.9) and (0.8, 0.8) give 0.99 * 0.96 = 0.9504.
constexpr InputSpec kIeSeriesParallelReliabilityInputs[] = {
    required("stage_reliabilities")};
constexpr InputSpec kIeSeriesReliabilityInputs[] = {
    required("reliabilities")};
// The default of 2 units means one operating and one standby, for which the sum in
// ie_standby_redundancy is 1 + lambda t. It is an integer because units is checked as a whole
// number.
constexpr InputSpec kIeStandbyRedundancyInputs[] = {
    required("failure_rate"),
    required("time"),
    optional_int("units", 2)};
// An omitted time has no number put in its place, so the compute function must tell that case from
// a given time.
constexpr InputSpec kIeSystemFailureRateInputs[] = {
    required("failure_rates"),
    optional_none("time")};
constexpr InputSpec kIeWeibullMedianRankRegressionInputs[] = {
    required("failure_times")};
// A location of 0.0 reduces the three-parameter Weibull distribution to the usual one with shape
// and scale.
constexpr InputSpec kIeWeibullReliabilityInputs[] = {
    required("shape"),
    required("scale"),
    required("time"),
    optional_float("location", 0.0)};

}  // namespace

// A const object at namespace scope has internal linkage unless it was first declared extern.
// These declarations give the definitions below external linkage, so other source files can refer
// to them by name.
extern const Procedure kIeAvailability;
extern const Procedure kIeExponentialReliability;
extern const Procedure kIeKOutOfNReliability;
extern const Procedure kIeMtbfConfidence;
extern const Procedure kIeParallelMttf;
extern const Procedure kIeParallelReliability;
extern const Procedure kIeRedundancyNeeded;
extern const Procedure kIeSeriesParallelReliability;
extern const Procedure kIeSeriesReliability;
extern const Procedure kIeStandbyRedundancy;
extern const Procedure kIeSystemFailureRate;
extern const Procedure kIeWeibullMedianRankRegression;
extern const Procedure kIeWeibullReliability;

// Procedures and run wrappers refer to each other; the wrappers' declarations in reliability.h let
// their addresses be taken here before their bodies appear. The compute function, key string,
// input array and wrapper of a definition must all belong to one procedure, and a mistaken key
// string still compiles.
const Procedure kIeAvailability =
    make_procedure<ie_availability>("ie_availability", kIeAvailabilityInputs, run_ie_availability);
const Procedure kIeExponentialReliability =
    make_procedure<ie_exponential_reliability>("ie_exponential_reliability", kIeExponentialReliabilityInputs, run_ie_exponential_reliability);
const Procedure kIeKOutOfNReliability =
    make_procedure<ie_k_out_of_n_reliability>("ie_k_out_of_n_reliability", kIeKOutOfNReliabilityInputs, run_ie_k_out_of_n_reliability);
const Procedure kIeMtbfConfidence =
    make_procedure<ie_mtbf_confidence>("ie_mtbf_confidence", kIeMtbfConfidenceInputs, run_ie_mtbf_confidence);
const Procedure kIeParallelMttf =
    make_procedure<ie_parallel_mttf>("ie_parallel_mttf", kIeParallelMttfInputs, run_ie_parallel_mttf);
const Procedure kIeParallelReliability =
    make_procedure<ie_parallel_reliability>("ie_parallel_reliability", kIeParallelReliabilityInputs, run_ie_parallel_reliability);
const Procedure kIeRedundancyNeeded =
    make_procedure<ie_redundancy_needed>("ie_redundancy_needed", kIeRedundancyNeededInputs, run_ie_redundancy_needed);
const Procedure kIeSeriesParallelReliability =
    make_procedure<ie_series_parallel_reliability>("ie_series_parallel_reliability", kIeSeriesParallelReliabilityInputs, run_ie_series_parallel_reliability);
const Procedure kIeSeriesReliability =
    make_procedure<ie_series_reliability>("ie_series_reliability", kIeSeriesReliabilityInputs, run_ie_series_reliability);
const Procedure kIeStandbyRedundancy =
    make_procedure<ie_standby_redundancy>("ie_standby_redundancy", kIeStandbyRedundancyInputs, run_ie_standby_redundancy);
const Procedure kIeSystemFailureRate =
    make_procedure<ie_system_failure_rate>("ie_system_failure_rate", kIeSystemFailureRateInputs, run_ie_system_failure_rate);
const Procedure kIeWeibullMedianRankRegression =
    make_procedure<ie_weibull_median_rank_regression>("ie_weibull_median_rank_regression", kIeWeibullMedianRankRegressionInputs, run_ie_weibull_median_rank_regression);
const Procedure kIeWeibullReliability =
    make_procedure<ie_weibull_reliability>("ie_weibull_reliability", kIeWeibullReliabilityInputs, run_ie_weibull_reliability);

// Every wrapper has the same signature and differs only in the Procedure it hands on, so the
// compiler cannot notice a wrong pairing. The result is taken by value and moved into run_checked,
// which leaves nothing to use afterwards.
qz::NativeOutcome run_ie_availability(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeAvailability);
}
qz::NativeOutcome run_ie_exponential_reliability(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeExponentialReliability);
}
qz::NativeOutcome run_ie_k_out_of_n_reliability(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeKOutOfNReliability);
}
qz::NativeOutcome run_ie_mtbf_confidence(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeMtbfConfidence);
}
qz::NativeOutcome run_ie_parallel_mttf(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeParallelMttf);
}
qz::NativeOutcome run_ie_parallel_reliability(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeParallelReliability);
}
qz::NativeOutcome run_ie_redundancy_needed(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeRedundancyNeeded);
}
qz::NativeOutcome run_ie_series_parallel_reliability(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeSeriesParallelReliability);
}
qz::NativeOutcome run_ie_series_reliability(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeSeriesReliability);
}
qz::NativeOutcome run_ie_standby_redundancy(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeStandbyRedundancy);
}
qz::NativeOutcome run_ie_system_failure_rate(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeSystemFailureRate);
}
qz::NativeOutcome run_ie_weibull_median_rank_regression(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeWeibullMedianRankRegression);
}
qz::NativeOutcome run_ie_weibull_reliability(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeWeibullReliability);
}

// A new procedure becomes part of the family only through an entry here; its definition alone
// compiles but is not returned.
std::span<const Procedure* const> reliability_procedures() {
  // Static because the returned span holds only a pointer and a length, which would dangle if the
  // array ended with the call. The span takes its length from the array, so no count needs
  // updating.
  static const Procedure* const table[] = {
      &kIeAvailability,
      &kIeExponentialReliability,
      &kIeKOutOfNReliability,
      &kIeMtbfConfidence,
      &kIeParallelMttf,
      &kIeParallelReliability,
      &kIeRedundancyNeeded,
      &kIeSeriesParallelReliability,
      &kIeSeriesReliability,
      &kIeStandbyRedundancy,
      &kIeSystemFailureRate,
      &kIeWeibullMedianRankRegression,
      &kIeWeibullReliability,
  };
  return table;
}

}  // namespace ie
