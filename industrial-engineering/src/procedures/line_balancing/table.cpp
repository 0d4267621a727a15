// The dispatch table of the line-balancing family: each procedure's declared inputs in the model
// document's order with the defaults of the optional ones, its compute function and its run
// wrapper.
#include "procedures/common/families.h"
#include "procedures/common/run_checked.h"
#include "procedures/line_balancing/line_balancing.h"

namespace ie {

namespace {

constexpr InputSpec kIeLargestCandidateRuleInputs[] = {
    required("task_times"),
    required("precedence"),
    required("cycle_time")};
// Same order as the parameters of ie_line_efficiency, cycle_time ahead of stations; a change to
// one belongs in the other too.
constexpr InputSpec kIeLineEfficiencyInputs[] = {
    required("task_times"),
    required("cycle_time"),
    required("stations")};
constexpr InputSpec kIeRankedPositionalWeightInputs[] = {
    required("task_times"),
    required("precedence"),
    required("cycle_time")};
// Left out, total_task_time reaches ie_takt_time as None, which then returns cycle_time and
// output_rate without the two station counts.
constexpr InputSpec kIeTaktTimeInputs[] = {
    required("available_time"),
    required("demand"),
    optional_none("total_task_time")};

}  // namespace

// A const at namespace scope has internal linkage unless first declared extern; these declarations
// give the definitions below external linkage, so other source files can name them.
extern const Procedure kIeLargestCandidateRule;
extern const Procedure kIeLineEfficiency;
extern const Procedure kIeRankedPositionalWeight;
extern const Procedure kIeTaktTime;

// Entry and wrapper refer to each other: the entry is built with its run wrapper, and the wrapper
// passes the same entry to run_checked. A new procedure needs both, plus its input list and a row
// in the table at the end.
const Procedure kIeLargestCandidateRule =
    make_procedure<ie_largest_candidate_rule>("ie_largest_candidate_rule", kIeLargestCandidateRuleInputs, run_ie_largest_candidate_rule);
const Procedure kIeLineEfficiency =
    make_procedure<ie_line_efficiency>("ie_line_efficiency", kIeLineEfficiencyInputs, run_ie_line_efficiency);
const Procedure kIeRankedPositionalWeight =
    make_procedure<ie_ranked_positional_weight>("ie_ranked_positional_weight", kIeRankedPositionalWeightInputs, run_ie_ranked_positional_weight);
const Procedure kIeTaktTime =
    make_procedure<ie_takt_time>("ie_takt_time", kIeTaktTimeInputs, run_ie_takt_time);

// The result arrives already computed, as a value or an error, and is moved on with the arguments
// it came from.
qz::NativeOutcome run_ie_largest_candidate_rule(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeLargestCandidateRule);
}
qz::NativeOutcome run_ie_line_efficiency(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeLineEfficiency);
}
qz::NativeOutcome run_ie_ranked_positional_weight(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeRankedPositionalWeight);
}
qz::NativeOutcome run_ie_takt_time(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeTaktTime);
}

std::span<const Procedure* const> line_balancing_procedures() {
  // Static, because the returned span only points at the array: a local one would be gone once the
  // function returns.
  static const Procedure* const table[] = {
      &kIeLargestCandidateRule,
      &kIeLineEfficiency,
      &kIeRankedPositionalWeight,
      &kIeTaktTime,
  };
  return table;
}

}  // namespace ie
