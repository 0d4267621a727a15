#pragma once
// The 2 native procedures of break-even analysis: the break-even point of one product (with the
// volume for a target profit) and the break-even revenue of a sales mix. Each is a compute
// function named after its capability key, taking one runtime value per declared input in
// declaration order, and its run wrapper `run_<key>` (the generic run_checked with the key's
// recomputation).
#include "pack/native.h"
#include "procedures/common/procedure.h"

namespace ie {

ComputeResult ie_break_even(PyValue fixed_cost, PyValue price, PyValue variable_cost,
                            PyValue target_profit);
ComputeResult ie_multiproduct_break_even(PyValue fixed_cost, PyValue prices, PyValue variable_costs,
                                         PyValue sales_mix);

qz::NativeOutcome run_ie_break_even(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_multiproduct_break_even(ComputeResult result, const qz::ArgMap& args);

}  // namespace ie
