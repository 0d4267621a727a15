// The dispatch table of the scheduling family: each procedure's declared inputs in the model
// document's order with the defaults of the optional ones, its compute function and its run
// wrapper.
#include "procedures/common/families.h"
#include "procedures/common/run_checked.h"
#include "procedures/scheduling/scheduling.h"

namespace ie {

namespace {

// The order of these entries is the contract: ie_dispatching_rule takes one value per entry, in
// this order. The first two are both lists of numbers, so swapping them would still pass the
// checks for many inputs and quietly sequence the jobs wrongly.
constexpr InputSpec kIeDispatchingRuleInputs[] = {
    required("processing_times"),
    required("due_dates"),
    required("rule")};
constexpr InputSpec kIeEddSequenceInputs[] = {
    required("processing_times"),
    required("due_dates")};
constexpr InputSpec kIeFlowShopMakespanInputs[] = {
    required("times")};
constexpr InputSpec kIeJohnsonThreeMachineInputs[] = {
    required("machine1_times"),
    required("machine2_times"),
    required("machine3_times")};
constexpr InputSpec kIeJohnsonTwoMachineInputs[] = {
    required("machine1_times"),
    required("machine2_times")};
// Due dates are required here because the schedule is built in due-date order and check_jobs lets
// None through without refusing it.
constexpr InputSpec kIeMooreHodgsonInputs[] = {
    required("processing_times"),
    required("due_dates")};
// Left out, due_dates arrives as None: check_jobs keeps it, and sequence_metrics returns before
// the lateness and tardiness measures.
constexpr InputSpec kIeSptSequenceInputs[] = {
    required("processing_times"),
    optional_none("due_dates")};

}  // namespace

// A const at namespace scope has internal linkage by default; these declarations come first so
// that the definitions below get external linkage and can be named from other source files.
extern const Procedure kIeDispatchingRule;
extern const Procedure kIeEddSequence;
extern const Procedure kIeFlowShopMakespan;
extern const Procedure kIeJohnsonThreeMachine;
extern const Procedure kIeJohnsonTwoMachine;
extern const Procedure kIeMooreHodgson;
extern const Procedure kIeSptSequence;

// The constant and its wrapper refer to each other: the wrapper's address is taken here from its
// declaration in scheduling.h, and its body below passes this constant on.
const Procedure kIeDispatchingRule =
    make_procedure<ie_dispatching_rule>("ie_dispatching_rule", kIeDispatchingRuleInputs, run_ie_dispatching_rule);
const Procedure kIeEddSequence =
    make_procedure<ie_edd_sequence>("ie_edd_sequence", kIeEddSequenceInputs, run_ie_edd_sequence);
const Procedure kIeFlowShopMakespan =
    make_procedure<ie_flow_shop_makespan>("ie_flow_shop_makespan", kIeFlowShopMakespanInputs, run_ie_flow_shop_makespan);
const Procedure kIeJohnsonThreeMachine =
    make_procedure<ie_johnson_three_machine>("ie_johnson_three_machine", kIeJohnsonThreeMachineInputs, run_ie_johnson_three_machine);
const Procedure kIeJohnsonTwoMachine =
    make_procedure<ie_johnson_two_machine>("ie_johnson_two_machine", kIeJohnsonTwoMachineInputs, run_ie_johnson_two_machine);
const Procedure kIeMooreHodgson =
    make_procedure<ie_moore_hodgson>("ie_moore_hodgson", kIeMooreHodgsonInputs, run_ie_moore_hodgson);
const Procedure kIeSptSequence =
    make_procedure<ie_spt_sequence>("ie_spt_sequence", kIeSptSequenceInputs, run_ie_spt_sequence);

// Each wrapper must name the constant of its own key, since a mix-up would still compile: the
// wrappers share one signature and the constants one type.
qz::NativeOutcome run_ie_dispatching_rule(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeDispatchingRule);
}
qz::NativeOutcome run_ie_edd_sequence(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeEddSequence);
}
qz::NativeOutcome run_ie_flow_shop_makespan(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeFlowShopMakespan);
}
qz::NativeOutcome run_ie_johnson_three_machine(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeJohnsonThreeMachine);
}
qz::NativeOutcome run_ie_johnson_two_machine(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeJohnsonTwoMachine);
}
qz::NativeOutcome run_ie_moore_hodgson(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeMooreHodgson);
}
qz::NativeOutcome run_ie_spt_sequence(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeSptSequence);
}

// The array is static because the returned span only points at it; a plain local would be gone on
// return. A new procedure must also be entered here to be part of the family.
std::span<const Procedure* const> scheduling_procedures() {
  static const Procedure* const table[] = {
      &kIeDispatchingRule,
      &kIeEddSequence,
      &kIeFlowShopMakespan,
      &kIeJohnsonThreeMachine,
      &kIeJohnsonTwoMachine,
      &kIeMooreHodgson,
      &kIeSptSequence,
  };
  // The span takes its length from the array, so adding an entry needs no separate count.
  return table;
}

}  // namespace ie
