// Solving each queueing and reliability capability's worked example from the request's JSON text
// to the Answer's JSON text (request read, inputs coerced, procedure run twice for the self-check,
// residual, Answer written). Goal: the staffing and server-cost examples within 50 us median each.
#include <benchmark/benchmark.h>

#include <string>

#include "solve_bench_util.h"

namespace {

using ie::bench::SolveRequest;

const SolveRequest kRequests[] = {
    {"ie_erlang_c_staffing",
     R"({"key": "ie_erlang_c_staffing", "inputs": {"arrival_rate": 100, "service_rate": 12, "target_time": 0.0333, "target_level": 0.8}})"},
    {"ie_littles_law",
     R"({"key": "ie_littles_law", "inputs": {"arrival_rate": 12, "time_in_system": 0.5}})"},
    {"ie_md1_queue",
     R"({"key": "ie_md1_queue", "inputs": {"arrival_rate": 2, "service_rate": 3}})"},
    {"ie_mg1_queue",
     R"({"key": "ie_mg1_queue", "inputs": {"arrival_rate": 0.5, "mean_service_time": 1.5, "sd_service_time": 1}})"},
    {"ie_mm1_queue",
     R"({"key": "ie_mm1_queue", "inputs": {"arrival_rate": 2, "service_rate": 3}})"},
    {"ie_mm1k_queue",
     R"({"key": "ie_mm1k_queue", "inputs": {"arrival_rate": 4, "service_rate": 5, "capacity": 3}})"},
    {"ie_mmc_queue",
     R"({"key": "ie_mmc_queue", "inputs": {"arrival_rate": 10, "service_rate": 4, "servers": 3}})"},
    {"ie_queue_server_cost",
     R"({"key": "ie_queue_server_cost", "inputs": {"arrival_rate": 20, "service_rate": 6, "server_cost_rate": 25, "waiting_cost_rate": 40}})"},
    // The long scans: 497 candidate counts, and a load of 1500 whose 119 candidates (up to 1619
    // servers) take their probability from the Erlang B recursion.
    {"ie_queue_server_cost/max_servers_500",
     R"({"key": "ie_queue_server_cost", "inputs": {"arrival_rate": 20, "service_rate": 6, "server_cost_rate": 25, "waiting_cost_rate": 40, "max_servers": 500}})"},
    {"ie_erlang_c_staffing/load_1500",
     R"({"key": "ie_erlang_c_staffing", "inputs": {"arrival_rate": 1500, "service_rate": 1, "target_time": 0.1, "target_level": 0.99999999}})"},
    {"ie_availability",
     R"({"key": "ie_availability", "inputs": {"mtbf": 500, "mttr": 20}})"},
    {"ie_exponential_reliability",
     R"({"key": "ie_exponential_reliability", "inputs": {"failure_rate": 0.0002, "time": 1000}})"},
    {"ie_k_out_of_n_reliability",
     R"({"key": "ie_k_out_of_n_reliability", "inputs": {"component_reliability": 0.9, "k": 2, "n": 3}})"},
    {"ie_mtbf_confidence",
     R"({"key": "ie_mtbf_confidence", "inputs": {"total_time": 10000, "failures": 4, "confidence": 0.9, "test": "time"}})"},
    {"ie_parallel_mttf",
     R"({"key": "ie_parallel_mttf", "inputs": {"failure_rate": 0.001, "n": 2}})"},
    {"ie_parallel_reliability",
     R"({"key": "ie_parallel_reliability", "inputs": {"reliabilities": [0.9, 0.8]}})"},
    {"ie_redundancy_needed",
     R"({"key": "ie_redundancy_needed", "inputs": {"target_reliability": 0.999, "component_reliability": 0.9}})"},
    {"ie_series_parallel_reliability",
     R"({"key": "ie_series_parallel_reliability", "inputs": {"stage_reliabilities": [[0.9, 0.9], [0.8, 0.8], [0.95, 0.95]]}})"},
    {"ie_series_reliability",
     R"({"key": "ie_series_reliability", "inputs": {"reliabilities": [0.95, 0.98, 0.99]}})"},
    {"ie_standby_redundancy",
     R"({"key": "ie_standby_redundancy", "inputs": {"failure_rate": 0.001, "time": 1000}})"},
    {"ie_system_failure_rate",
     R"({"key": "ie_system_failure_rate", "inputs": {"failure_rates": [0.0001, 0.0002, 5e-05], "time": 1000}})"},
    {"ie_weibull_median_rank_regression",
     R"({"key": "ie_weibull_median_rank_regression", "inputs": {"failure_times": [16, 34, 53, 75, 93, 120]}})"},
    {"ie_weibull_reliability",
     R"({"key": "ie_weibull_reliability", "inputs": {"shape": 2, "scale": 1000, "time": 500}})"},
};

// Registration happens as a side effect of initializing this constant, so the object file must be
// linked into the benchmark program itself; a linker may drop it from a static library when
// nothing refers to it. Keep it after the table, which must be constructed first.
const bool kRegistered = [] {
  // The whole array is passed, so a new row in the table is registered without any change here.
  ie::bench::register_solves(kRequests);
  // The value carries no result: it is true whatever registration did, and serves only to
  // initialize the constant.
  return true;
}();

}  // namespace
