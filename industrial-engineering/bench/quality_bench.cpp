// Solving each quality capability's worked example from the request's JSON text to the Answer's
// JSON text: the request read, inputs read and coerced, the dispatcher, the procedure run twice
// (the self-check), the residual, and the Answer written.
#include <benchmark/benchmark.h>

#include <string>

#include "solve_bench_util.h"

namespace {

using ie::bench::SolveRequest;

// A constant table pairs a label with a complete request, and the initializer at the end registers
// it before main. Several inputs are chosen where the outcome turns. In ie_p_chart_from_samples
// the 43 defectives in 1000 give a mean of 0.043 and a three-sigma upper limit near 0.104, so the
// fifth sample, 12 in 100, lies outside. In ie_tabular_cusum the upper sum, adding each value less
// 10.5 and held at zero, reaches 4.4 at the thirteenth value and 6.4 at the last, passing h = 5
// only there.
const SolveRequest kRequests[] = {
    {"ie_xbar_r_limits",
     R"({"key": "ie_xbar_r_limits", "inputs": {"grand_mean": 50, "mean_range": 2, "subgroup_size": 5}})"},
    {"ie_xbar_s_limits",
     R"({"key": "ie_xbar_s_limits", "inputs": {"grand_mean": 50, "mean_sd": 0.9, "subgroup_size": 5}})"},
    {"ie_sigma_from_range",
     R"({"key": "ie_sigma_from_range", "inputs": {"mean_range": 2, "subgroup_size": 5}})"},
    {"ie_p_chart_limits",
     R"({"key": "ie_p_chart_limits", "inputs": {"p_bar": 0.04, "sample_size": 100}})"},
    {"ie_np_chart_limits",
     R"({"key": "ie_np_chart_limits", "inputs": {"p_bar": 0.04, "sample_size": 100}})"},
    {"ie_p_chart_from_samples",
     R"({"key": "ie_p_chart_from_samples", "inputs": {"defectives": [3, 5, 2, 4, 12, 3, 4, 2, 5, 3], "sample_size": 100}})"},
    {"ie_c_chart_limits",
     R"({"key": "ie_c_chart_limits", "inputs": {"c_bar": 9}})"},
    {"ie_u_chart_limits",
     R"({"key": "ie_u_chart_limits", "inputs": {"u_bar": 1.5, "units": 10}})"},
    {"ie_process_capability",
     R"({"key": "ie_process_capability", "inputs": {"usl": 10.5, "lsl": 9.5, "mean": 10.1, "sd": 0.12}})"},
    {"ie_process_performance",
     R"({"key": "ie_process_performance", "inputs": {"data": [10.1, 9.9, 10.2, 10.0, 10.3, 9.8, 10.1, 10.0], "usl": 10.6, "lsl": 9.4}})"},
    {"ie_cpm_taguchi",
     R"({"key": "ie_cpm_taguchi", "inputs": {"usl": 10.6, "lsl": 9.4, "mean": 10.1, "sd": 0.1, "target": 10}})"},
    {"ie_fraction_nonconforming",
     R"({"key": "ie_fraction_nonconforming", "inputs": {"mean": 10.1, "sd": 0.12, "lsl": 9.7, "usl": 10.5}})"},
    {"ie_ewma_limits",
     R"({"key": "ie_ewma_limits", "inputs": {"target": 10, "sigma": 1, "smoothing": 0.1, "limit_sigma": 2.7, "sample_number": 1}})"},
    {"ie_tabular_cusum",
     R"({"key": "ie_tabular_cusum", "inputs": {"data": [9.45, 7.99, 9.29, 11.66, 12.16, 10.18, 8.04, 11.46, 9.2, 10.34, 11.8, 12.2, 11.9, 12.5], "target": 10, "k": 0.5, "h": 5}})"},
    {"ie_arl_shewhart",
     R"({"key": "ie_arl_shewhart", "inputs": {"shift": 1, "subgroup_size": 5}})"},
    {"ie_dpmo_sigma_level",
     R"({"key": "ie_dpmo_sigma_level", "inputs": {"defects": 21, "units": 500, "opportunities": 8}})"},
    {"ie_rolled_throughput_yield",
     R"({"key": "ie_rolled_throughput_yield", "inputs": {"yields": [0.95, 0.98, 0.9, 0.99]}})"},
    {"ie_acceptance_sampling",
     R"({"key": "ie_acceptance_sampling", "inputs": {"sample_size": 50, "acceptance_number": 1, "fraction_defective": 0.02, "lot_size": 2000}})"},
};

// This has to stay below the table: objects in one source file that need run-time initialization
// get it in order of definition, so moving it up could register requests not yet constructed.
const bool kRegistered = [] {
  // The table has static storage, so its strings last through the benchmark run without a further
  // copy here.
  ie::bench::register_solves(kRequests);
  return true;
}();

}  // namespace
