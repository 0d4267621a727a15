#pragma once
// The 4 native procedures of work measurement: the work-sampling and time-study sample sizes,
// the standard time from a time study, and overall equipment effectiveness. Each is a compute
// function named after its capability key, taking one runtime value per declared input in
// declaration order, and its run wrapper `run_<key>` (the generic run_checked with the key's
// recomputation).
#include "pack/native.h"
#include "procedures/common/procedure.h"

namespace ie {

// Sample sizes (sample_sizes.cpp).
ComputeResult ie_work_sampling_sample_size(PyValue proportion, PyValue accuracy, PyValue confidence);
ComputeResult ie_time_study_sample_size(PyValue mean, PyValue sd, PyValue accuracy, PyValue confidence);

// Standard time (standard_time.cpp).
ComputeResult ie_standard_time(PyValue observed_times, PyValue rating, PyValue allowance, PyValue basis);

// Overall equipment effectiveness (oee.cpp).
ComputeResult ie_oee(PyValue planned_time, PyValue downtime, PyValue ideal_cycle_time, PyValue total_count,
                     PyValue good_count);

// The run wrappers.
qz::NativeOutcome run_ie_oee(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_standard_time(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_time_study_sample_size(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_work_sampling_sample_size(ComputeResult result, const qz::ArgMap& args);

}  // namespace ie
