#pragma once
// The native procedure of capacity: utilisation and efficiency of a resource against its design
// and effective capacity. A compute function named after its capability key, taking one runtime
// value per declared input in declaration order, and its run wrapper `run_<key>`.
#include "pack/native.h"
#include "procedures/common/procedure.h"

namespace ie {

// utilization.cpp
ComputeResult ie_capacity_utilization(PyValue design_capacity, PyValue effective_capacity,
                                      PyValue actual_output);

qz::NativeOutcome run_ie_capacity_utilization(ComputeResult result, const qz::ArgMap& args);

}  // namespace ie
