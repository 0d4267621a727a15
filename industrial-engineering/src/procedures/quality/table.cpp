// The dispatch table of the quality family: each procedure's declared inputs in the model
// document's order with the defaults of the optional ones, its compute function and its run
// wrapper.
#include "procedures/common/families.h"
#include "procedures/common/run_checked.h"
#include "procedures/quality/quality.h"

namespace ie {

namespace {

// Binds each quality calculation to a text key, a list of argument names and a wrapper, and hands
// the bound entries out as one span. An entry and its wrapper refer to each other: the entry
// stores the wrapper, and the wrapper passes the entry on to run_checked along with the computed
// result and the arguments. The input lists are positional, so their order has to agree with the
// parameters of the compute function. Adding a procedure takes an input list, an extern
// declaration, a definition, a wrapper and a row in the table at the end.
constexpr InputSpec kIeAcceptanceSamplingInputs[] = {
    required("sample_size"),
    required("acceptance_number"),
    required("fraction_defective"),
    required("lot_size")};
// The defaults differ in type as well as value: the subgroup size falls back to the int 1, the
// limit width to the float 3.0. A call that gives only the shift therefore describes individual
// observations with three-sigma limits.
constexpr InputSpec kIeArlShewhartInputs[] = {
    required("shift"),
    optional_int("subgroup_size", 1),
    optional_float("limit_sigma", 3.0)};
constexpr InputSpec kIeCChartLimitsInputs[] = {
    required("c_bar")};
// The same four leading names as the process capability inputs, in the same order, with the target
// added last.
constexpr InputSpec kIeCpmTaguchiInputs[] = {
    required("usl"),
    required("lsl"),
    required("mean"),
    required("sd"),
    required("target")};
constexpr InputSpec kIeDpmoSigmaLevelInputs[] = {
    required("defects"),
    required("units"),
    required("opportunities")};
// Unlike the run-length inputs, limit_sigma has no default here. For target 0, sigma 1, smoothing
// 0.2, limit_sigma 3 and sample 1, the half-width is 3 x sqrt((0.2 / 1.8) x (1 - 0.8^2)) = 0.6,
// against 3 x sqrt(0.2 / 1.8) = 1 in the steady state.
constexpr InputSpec kIeEwmaLimitsInputs[] = {
    required("target"),
    required("sigma"),
    required("smoothing"),
    required("limit_sigma"),
    required("sample_number")};
// Each specification limit may be left out, which lets a one-sided specification be stated; an
// omitted one defaults to none, not to a number. The lower limit comes first here, while the
// capability lists put usl first, so the lists can't be copied from one another.
constexpr InputSpec kIeFractionNonconformingInputs[] = {
    required("mean"),
    required("sd"),
    optional_none("lsl"),
    optional_none("usl")};
constexpr InputSpec kIeNpChartLimitsInputs[] = {
    required("p_bar"),
    required("sample_size")};
// Differs from the p chart limits inputs only in the first entry: defectives in place of an
// already known p_bar.
constexpr InputSpec kIePChartFromSamplesInputs[] = {
    required("defectives"),
    required("sample_size")};
constexpr InputSpec kIePChartLimitsInputs[] = {
    required("p_bar"),
    required("sample_size")};
constexpr InputSpec kIeProcessCapabilityInputs[] = {
    required("usl"),
    required("lsl"),
    required("mean"),
    required("sd")};
// Takes the observations themselves where the process capability inputs take a mean and a standard
// deviation.
constexpr InputSpec kIeProcessPerformanceInputs[] = {
    required("data"),
    required("usl"),
    required("lsl")};
constexpr InputSpec kIeRolledThroughputYieldInputs[] = {
    required("yields")};
constexpr InputSpec kIeSigmaFromRangeInputs[] = {
    required("mean_range"),
    required("subgroup_size")};
// k and h are in the units of the data, not multiples of sigma, because the compute function adds
// and compares them directly. With target 10 and k 0.5, a first observation of 12 gives an upper
// sum of 12 - 10.5 = 1.5 and a lower sum of max(0, 9.5 - 12) = 0.
constexpr InputSpec kIeTabularCusumInputs[] = {
    required("data"),
    required("target"),
    required("k"),
    required("h")};
constexpr InputSpec kIeUChartLimitsInputs[] = {
    required("u_bar"),
    required("units")};
// The compute function accepts subgroup sizes from 2 to 10 only; that range is checked there, not
// in this list.
constexpr InputSpec kIeXbarRLimitsInputs[] = {
    required("grand_mean"),
    required("mean_range"),
    required("subgroup_size")};
constexpr InputSpec kIeXbarSLimitsInputs[] = {
    required("grand_mean"),
    required("mean_sd"),
    required("subgroup_size")};

}  // namespace

// A const object at namespace scope has internal linkage by default. These earlier extern
// declarations give the definitions below external linkage, so other source files can refer to
// them; dropping one would make its entry local to this file.
extern const Procedure kIeAcceptanceSampling;
extern const Procedure kIeArlShewhart;
extern const Procedure kIeCChartLimits;
extern const Procedure kIeCpmTaguchi;
extern const Procedure kIeDpmoSigmaLevel;
extern const Procedure kIeEwmaLimits;
extern const Procedure kIeFractionNonconforming;
extern const Procedure kIeNpChartLimits;
extern const Procedure kIePChartFromSamples;
extern const Procedure kIePChartLimits;
extern const Procedure kIeProcessCapability;
extern const Procedure kIeProcessPerformance;
extern const Procedure kIeRolledThroughputYield;
extern const Procedure kIeSigmaFromRange;
extern const Procedure kIeTabularCusum;
extern const Procedure kIeUChartLimits;
extern const Procedure kIeXbarRLimits;
extern const Procedure kIeXbarSLimits;

// The compute function is a template argument, fixed at compile time, while the key, inputs and
// wrapper are ordinary arguments. The wrapper can be named before its body appears because it is
// already declared.
const Procedure kIeAcceptanceSampling =
    make_procedure<ie_acceptance_sampling>("ie_acceptance_sampling", kIeAcceptanceSamplingInputs, run_ie_acceptance_sampling);
const Procedure kIeArlShewhart =
    make_procedure<ie_arl_shewhart>("ie_arl_shewhart", kIeArlShewhartInputs, run_ie_arl_shewhart);
const Procedure kIeCChartLimits =
    make_procedure<ie_c_chart_limits>("ie_c_chart_limits", kIeCChartLimitsInputs, run_ie_c_chart_limits);
const Procedure kIeCpmTaguchi =
    make_procedure<ie_cpm_taguchi>("ie_cpm_taguchi", kIeCpmTaguchiInputs, run_ie_cpm_taguchi);
const Procedure kIeDpmoSigmaLevel =
    make_procedure<ie_dpmo_sigma_level>("ie_dpmo_sigma_level", kIeDpmoSigmaLevelInputs, run_ie_dpmo_sigma_level);
// All five parameters of ie_ewma_limits are PyValue, so swapping two names in the input list would
// still compile and would feed values to the wrong parameters.
const Procedure kIeEwmaLimits =
    make_procedure<ie_ewma_limits>("ie_ewma_limits", kIeEwmaLimitsInputs, run_ie_ewma_limits);
const Procedure kIeFractionNonconforming =
    make_procedure<ie_fraction_nonconforming>("ie_fraction_nonconforming", kIeFractionNonconformingInputs, run_ie_fraction_nonconforming);
const Procedure kIeNpChartLimits =
    make_procedure<ie_np_chart_limits>("ie_np_chart_limits", kIeNpChartLimitsInputs, run_ie_np_chart_limits);
const Procedure kIePChartFromSamples =
    make_procedure<ie_p_chart_from_samples>("ie_p_chart_from_samples", kIePChartFromSamplesInputs, run_ie_p_chart_from_samples);
const Procedure kIePChartLimits =
    make_procedure<ie_p_chart_limits>("ie_p_chart_limits", kIePChartLimitsInputs, run_ie_p_chart_limits);
const Procedure kIeProcessCapability =
    make_procedure<ie_process_capability>("ie_process_capability", kIeProcessCapabilityInputs, run_ie_process_capability);
const Procedure kIeProcessPerformance =
    make_procedure<ie_process_performance>("ie_process_performance", kIeProcessPerformanceInputs, run_ie_process_performance);
const Procedure kIeRolledThroughputYield =
    make_procedure<ie_rolled_throughput_yield>("ie_rolled_throughput_yield", kIeRolledThroughputYieldInputs, run_ie_rolled_throughput_yield);
const Procedure kIeSigmaFromRange =
    make_procedure<ie_sigma_from_range>("ie_sigma_from_range", kIeSigmaFromRangeInputs, run_ie_sigma_from_range);
const Procedure kIeTabularCusum =
    make_procedure<ie_tabular_cusum>("ie_tabular_cusum", kIeTabularCusumInputs, run_ie_tabular_cusum);
const Procedure kIeUChartLimits =
    make_procedure<ie_u_chart_limits>("ie_u_chart_limits", kIeUChartLimitsInputs, run_ie_u_chart_limits);
const Procedure kIeXbarRLimits =
    make_procedure<ie_xbar_r_limits>("ie_xbar_r_limits", kIeXbarRLimitsInputs, run_ie_xbar_r_limits);
const Procedure kIeXbarSLimits =
    make_procedure<ie_xbar_s_limits>("ie_xbar_s_limits", kIeXbarSLimitsInputs, run_ie_xbar_s_limits);

// The result arrives by value and is moved on, so it must not be read after the call. This and the
// wrappers below share one signature and differ only in the entry they pass; naming a neighbour's
// entry would compile and pair the result with another procedure.
qz::NativeOutcome run_ie_acceptance_sampling(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeAcceptanceSampling);
}
qz::NativeOutcome run_ie_arl_shewhart(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeArlShewhart);
}
qz::NativeOutcome run_ie_c_chart_limits(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeCChartLimits);
}
qz::NativeOutcome run_ie_cpm_taguchi(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeCpmTaguchi);
}
qz::NativeOutcome run_ie_dpmo_sigma_level(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeDpmoSigmaLevel);
}
qz::NativeOutcome run_ie_ewma_limits(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeEwmaLimits);
}
qz::NativeOutcome run_ie_fraction_nonconforming(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeFractionNonconforming);
}
qz::NativeOutcome run_ie_np_chart_limits(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeNpChartLimits);
}
qz::NativeOutcome run_ie_p_chart_from_samples(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIePChartFromSamples);
}
qz::NativeOutcome run_ie_p_chart_limits(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIePChartLimits);
}
qz::NativeOutcome run_ie_process_capability(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeProcessCapability);
}
qz::NativeOutcome run_ie_process_performance(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeProcessPerformance);
}
qz::NativeOutcome run_ie_rolled_throughput_yield(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeRolledThroughputYield);
}
qz::NativeOutcome run_ie_sigma_from_range(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeSigmaFromRange);
}
qz::NativeOutcome run_ie_tabular_cusum(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeTabularCusum);
}
qz::NativeOutcome run_ie_u_chart_limits(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeUChartLimits);
}
qz::NativeOutcome run_ie_xbar_r_limits(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeXbarRLimits);
}
qz::NativeOutcome run_ie_xbar_s_limits(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeXbarSLimits);
}

// The span doesn't own its elements. It stays valid after the return because the array is static,
// and it holds addresses, so building it reads no entry's contents.
std::span<const Procedure* const> quality_procedures() {
  // Rows follow the alphabetical order of the keys. A procedure defined above but left out here
  // still compiles, yet callers of this function won't receive it.
  static const Procedure* const table[] = {
      &kIeAcceptanceSampling,
      &kIeArlShewhart,
      &kIeCChartLimits,
      &kIeCpmTaguchi,
      &kIeDpmoSigmaLevel,
      &kIeEwmaLimits,
      &kIeFractionNonconforming,
      &kIeNpChartLimits,
      &kIePChartFromSamples,
      &kIePChartLimits,
      &kIeProcessCapability,
      &kIeProcessPerformance,
      &kIeRolledThroughputYield,
      &kIeSigmaFromRange,
      &kIeTabularCusum,
      &kIeUChartLimits,
      &kIeXbarRLimits,
      &kIeXbarSLimits,
  };
  // The span takes its length from the array type, so a new row needs no separate count.
  return table;
}

}  // namespace ie
