#pragma once
// The 18 native procedures of statistical process control, capability, six sigma and acceptance
// sampling. Each is a compute function named after its capability key, taking one runtime value
// per declared input in declaration order, and its run wrapper `run_<key>` (the generic
// run_checked with the key's recomputation).
#include "pack/native.h"
#include "procedures/common/procedure.h"

namespace ie {

// Variables charts (variables_charts.cpp).
ComputeResult ie_xbar_r_limits(PyValue grand_mean, PyValue mean_range, PyValue subgroup_size);
ComputeResult ie_xbar_s_limits(PyValue grand_mean, PyValue mean_sd, PyValue subgroup_size);
ComputeResult ie_sigma_from_range(PyValue mean_range, PyValue subgroup_size);

// Fraction-defective charts (fraction_defective_charts.cpp).
ComputeResult ie_p_chart_limits(PyValue p_bar, PyValue sample_size);
ComputeResult ie_np_chart_limits(PyValue p_bar, PyValue sample_size);
ComputeResult ie_p_chart_from_samples(PyValue defectives, PyValue sample_size);

// Count charts (count_charts.cpp).
ComputeResult ie_c_chart_limits(PyValue c_bar);
ComputeResult ie_u_chart_limits(PyValue u_bar, PyValue units);

// Capability and performance indices (capability_indices.cpp).
ComputeResult ie_process_capability(PyValue usl, PyValue lsl, PyValue mean, PyValue sd);
ComputeResult ie_process_performance(PyValue data, PyValue usl, PyValue lsl);
ComputeResult ie_cpm_taguchi(PyValue usl, PyValue lsl, PyValue mean, PyValue sd, PyValue target);

// Fraction nonconforming of a normal process (fraction_nonconforming.cpp).
ComputeResult ie_fraction_nonconforming(PyValue mean, PyValue sd, PyValue lsl, PyValue usl);

// Time-weighted charts (time_weighted_charts.cpp).
ComputeResult ie_ewma_limits(PyValue target, PyValue sigma, PyValue smoothing, PyValue limit_sigma,
                             PyValue sample_number);
ComputeResult ie_tabular_cusum(PyValue data, PyValue target, PyValue k, PyValue h);

// Average run length of a Shewhart chart (average_run_length.cpp).
ComputeResult ie_arl_shewhart(PyValue shift, PyValue subgroup_size, PyValue limit_sigma);

// Six-sigma measures (six_sigma.cpp).
ComputeResult ie_dpmo_sigma_level(PyValue defects, PyValue units, PyValue opportunities);
ComputeResult ie_rolled_throughput_yield(PyValue yields);

// Single sampling plans (acceptance_sampling.cpp).
ComputeResult ie_acceptance_sampling(PyValue sample_size, PyValue acceptance_number,
                                     PyValue fraction_defective, PyValue lot_size);
// P(X <= c) for X ~ Binomial(n, p): c an int, n an int, p a float.
PyResult binomial_accept(const PyValue& c, const PyValue& n, const PyValue& p);

// The run wrappers.
qz::NativeOutcome run_ie_acceptance_sampling(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_arl_shewhart(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_c_chart_limits(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_cpm_taguchi(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_dpmo_sigma_level(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_ewma_limits(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_fraction_nonconforming(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_np_chart_limits(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_p_chart_from_samples(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_p_chart_limits(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_process_capability(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_process_performance(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_rolled_throughput_yield(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_sigma_from_range(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_tabular_cusum(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_u_chart_limits(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_xbar_r_limits(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_xbar_s_limits(ComputeResult result, const qz::ArgMap& args);

}  // namespace ie
