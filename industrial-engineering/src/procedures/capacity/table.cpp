// The dispatch table of the capacity family: each procedure's declared inputs in the model
// document's order with the defaults of the optional ones, its compute function and its run
// wrapper.
#include "procedures/common/families.h"
#include "procedures/common/run_checked.h"
#include "procedures/capacity/capacity.h"

namespace ie {

namespace {

constexpr InputSpec kIeCapacityUtilizationInputs[] = {
    required("design_capacity"),
    required("effective_capacity"),
    required("actual_output")};

}  // namespace

extern const Procedure kIeCapacityUtilization;

const Procedure kIeCapacityUtilization =
    make_procedure<ie_capacity_utilization>("ie_capacity_utilization", kIeCapacityUtilizationInputs, run_ie_capacity_utilization);

qz::NativeOutcome run_ie_capacity_utilization(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeCapacityUtilization);
}

std::span<const Procedure* const> capacity_procedures() {
  static const Procedure* const table[] = {
      &kIeCapacityUtilization,
  };
  return table;
}

}  // namespace ie
