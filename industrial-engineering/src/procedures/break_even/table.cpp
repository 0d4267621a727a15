// The dispatch table of the break-even family: each procedure's declared inputs in the model
// document's order with the defaults of the optional ones, its compute function and its run
// wrapper.
#include "procedures/break_even/break_even.h"
#include "procedures/common/families.h"
#include "procedures/common/run_checked.h"

namespace ie {

namespace {

constexpr InputSpec kIeBreakEvenInputs[] = {
    required("fixed_cost"),
    required("price"),
    required("variable_cost"),
    optional_none("target_profit")};
constexpr InputSpec kIeMultiproductBreakEvenInputs[] = {
    required("fixed_cost"),
    required("prices"),
    required("variable_costs"),
    required("sales_mix")};

}  // namespace

extern const Procedure kIeBreakEven;
extern const Procedure kIeMultiproductBreakEven;

const Procedure kIeBreakEven =
    make_procedure<ie_break_even>("ie_break_even", kIeBreakEvenInputs, run_ie_break_even);
const Procedure kIeMultiproductBreakEven =
    make_procedure<ie_multiproduct_break_even>("ie_multiproduct_break_even", kIeMultiproductBreakEvenInputs, run_ie_multiproduct_break_even);

qz::NativeOutcome run_ie_break_even(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeBreakEven);
}
qz::NativeOutcome run_ie_multiproduct_break_even(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeMultiproductBreakEven);
}

std::span<const Procedure* const> break_even_procedures() {
  static const Procedure* const table[] = {
      &kIeBreakEven,
      &kIeMultiproductBreakEven,
  };
  return table;
}

}  // namespace ie
