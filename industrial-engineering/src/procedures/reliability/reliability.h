#pragma once
// The 13 native procedures of reliability: series, parallel and mixed structures, redundancy,
// k-out-of-n and standby systems, exponential and Weibull life models, availability, MTBF
// confidence limits and the Weibull fit of failure times. Each is a compute function named after
// its capability key, taking one runtime value per declared input in declaration order, and its
// run wrapper `run_<key>` (the generic run_checked with the key's recomputation).
#include "pack/native.h"
#include "procedures/common/procedure.h"

namespace ie {

// The chi-square distribution function with 2k degrees of freedom at x, and its inverse at the
// probability p (mtbf_confidence.cpp).
PyResult chi2_cdf(const PyValue& x, const PyValue& k);
PyResult chi2_quantile(const PyValue& p, const PyValue& k);

// Series, parallel and mixed structures (structures.cpp).
ComputeResult ie_series_reliability(PyValue reliabilities);
ComputeResult ie_parallel_reliability(PyValue reliabilities);
ComputeResult ie_series_parallel_reliability(PyValue stage_reliabilities);
ComputeResult ie_redundancy_needed(PyValue target_reliability, PyValue component_reliability);

// k-out-of-n and standby redundancy (redundancy.cpp).
ComputeResult ie_k_out_of_n_reliability(PyValue component_reliability, PyValue k, PyValue n);
ComputeResult ie_standby_redundancy(PyValue failure_rate, PyValue time, PyValue units);

// Life models (life_models.cpp).
ComputeResult ie_exponential_reliability(PyValue failure_rate, PyValue time);
ComputeResult ie_weibull_reliability(PyValue shape, PyValue scale, PyValue time, PyValue location);
ComputeResult ie_system_failure_rate(PyValue failure_rates, PyValue time);
ComputeResult ie_parallel_mttf(PyValue failure_rate, PyValue n);

// Availability (availability.cpp), MTBF confidence limits (mtbf_confidence.cpp) and the Weibull
// fit (weibull_fit.cpp).
ComputeResult ie_availability(PyValue mtbf, PyValue mttr, PyValue hours_per_year);
ComputeResult ie_mtbf_confidence(PyValue total_time, PyValue failures, PyValue confidence, PyValue test);
ComputeResult ie_weibull_median_rank_regression(PyValue failure_times);

// The run wrappers.
qz::NativeOutcome run_ie_availability(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_exponential_reliability(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_k_out_of_n_reliability(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_mtbf_confidence(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_parallel_mttf(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_parallel_reliability(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_redundancy_needed(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_series_parallel_reliability(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_series_reliability(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_standby_redundancy(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_system_failure_rate(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_weibull_median_rank_regression(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_weibull_reliability(ComputeResult result, const qz::ArgMap& args);

}  // namespace ie
