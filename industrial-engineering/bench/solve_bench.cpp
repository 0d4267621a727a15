// Solving each inventory capability from the request's JSON text to the Answer's JSON text: the
// request read, inputs read and coerced, the dispatcher, the procedure run twice (the
// self-check), the residual, and the Answer written. Goal: the median solve of ie_eoq within
// 2 microseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "solve_bench_util.h"

namespace {

using ie::bench::SolveRequest;

// Each entry pairs a benchmark name with the complete request text. Only the JSON decides what is
// solved: the name merely labels the result, and nothing here compares it with the "key" inside
// the JSON, so a renamed or copied entry needs both edited. The timing loop does not test the
// outcome either; a request that fails still yields a time, and shows itself only in the label,
// which is the answer's text up to its first comma.
const SolveRequest kRequests[] = {
    {"ie_eoq", R"({"key": "ie_eoq", "inputs": {"demand": 1200, "order_cost": 100, "holding_cost": 6}})"},
    {"ie_eoq_backorders",
     R"({"key": "ie_eoq_backorders", "inputs": {"demand": 1200, "order_cost": 100, "holding_cost": 6, "backorder_cost": 18}})"},
    {"ie_eoq_quantity_discount",
     R"({"key": "ie_eoq_quantity_discount", "inputs": {"demand": 5000, "order_cost": 49, "holding_rate": 0.2, "break_quantities": [0, 1000, 2000], "unit_prices": [5.0, 4.8, 4.75]}})"},
    {"ie_epq",
     R"({"key": "ie_epq", "inputs": {"demand": 12000, "production_rate": 48000, "order_cost": 400, "holding_cost": 3}})"},
    {"ie_inventory_total_cost",
     R"({"key": "ie_inventory_total_cost", "inputs": {"demand": 1200, "order_cost": 100, "holding_cost": 6, "order_quantity": 300}})"},
    {"ie_inventory_turnover",
     R"({"key": "ie_inventory_turnover", "inputs": {"cost_of_goods_sold": 1.2e+06, "average_inventory": 150000}})"},
    {"ie_kanban_count",
     R"({"key": "ie_kanban_count", "inputs": {"demand_rate": 100, "lead_time": 2, "container_size": 20, "safety_factor": 0.1}})"},
    {"ie_abc_classification",
     R"({"key": "ie_abc_classification", "inputs": {"annual_values": [90000, 15000, 4000, 60000, 2500, 12000, 1500, 800, 30000, 6000]}})"},
    {"ie_safety_stock",
     R"({"key": "ie_safety_stock", "inputs": {"mean_demand": 50, "sd_demand": 12, "lead_time": 9, "service_level": 0.95}})"},
    {"ie_safety_stock_variable_lead_time",
     R"({"key": "ie_safety_stock_variable_lead_time", "inputs": {"mean_demand": 100, "sd_demand": 20, "mean_lead_time": 6, "sd_lead_time": 2, "service_level": 0.95}})"},
    {"ie_reorder_point", R"({"key": "ie_reorder_point", "inputs": {"demand_rate": 40, "lead_time": 5}})"},
    {"ie_service_level_from_reorder_point",
     R"({"key": "ie_service_level_from_reorder_point", "inputs": {"mean_ltd": 500, "sd_ltd": 100, "reorder_point": 650, "order_quantity": 1000}})"},
    {"ie_rq_fill_rate",
     R"({"key": "ie_rq_fill_rate", "inputs": {"mean_ltd": 500, "sd_ltd": 100, "order_quantity": 1000, "fill_rate": 0.99}})"},
    {"ie_order_up_to_level",
     R"({"key": "ie_order_up_to_level", "inputs": {"mean_demand": 20, "sd_demand": 4, "review_period": 14, "lead_time": 7, "service_level": 0.95, "inventory_position": 150}})"},
    {"ie_newsvendor_uniform",
     R"({"key": "ie_newsvendor_uniform", "inputs": {"price": 12, "cost": 7, "low": 100, "high": 300, "salvage": 3}})"},
    {"ie_newsvendor_normal",
     R"({"key": "ie_newsvendor_normal", "inputs": {"price": 10, "cost": 6, "mean_demand": 500, "sd_demand": 100, "salvage": 2}})"},
    {"ie_newsvendor_poisson",
     R"({"key": "ie_newsvendor_poisson", "inputs": {"price": 20, "cost": 8, "mean_demand": 12}})"},
    {"ie_newsvendor_discrete",
     R"({"key": "ie_newsvendor_discrete", "inputs": {"price": 10, "cost": 4, "demands": [20, 30, 40, 50], "probabilities": [0.2, 0.3, 0.3, 0.2]}})"},
};

// Registration runs as a side effect of initializing this constant, so the entries exist before
// main starts running benchmarks. The strings in kRequests are built at run time too, and within
// one source file such objects are initialized in order of definition, so the table must stay
// above this line.
const bool kRegistered = [] {
  // The array converts to a span without copying. Each request's text is then copied into its
  // benchmark's closure, so the timed runs do not read the table. The first entry becomes
  // "Solve/ie_eoq".
  ie::bench::register_solves(kRequests);
  // register_solves returns nothing, so the lambda supplies a value for the constant to hold.
  return true;
}();

}  // namespace
