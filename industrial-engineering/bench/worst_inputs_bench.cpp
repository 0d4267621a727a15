// Every capability at its worst admitted inputs: the longest lists and largest matrices its checks
// admit, values at the edges of their ranges (within ordinary magnitudes), and the cases that drive
// a search or an iteration furthest. Each is timed twice: "Worst/Solve/{key}", the request's JSON
// text to the Answer's JSON text (the procedure run twice, as the self-check does), and
// "Worst/Figures/{key}", the figures of that answer after it was solved on the thread, as the
// desktop asks for them; for the heaviest figures also "Worst/SolveAndFigures/{key}", the two in a
// row as the driver's `figures` command runs them. Goal: each within 1 second.
//
// A request's lists are written as generators, expanded once before any timing:
//   @lin(n, a, b)        n values evenly from a to b
//   @rnd(n, a, b)        n pseudo-random values in [a, b), 6 significant digits
//   @int(n, a, b)        n pseudo-random whole numbers from a to b
//   @fill(n, v)          n values v
//   @mat(r, c, a, b)     r rows of c pseudo-random values in [a, b), 6 significant digits
//   @pairs(n)            every pair [i, j] of 1 <= i < j <= n, in order
//   @revpairs(n)         every pair [j, i] of 1 <= i < j <= n, last first (task n leads, so each
//                        pass of the cycle test places one task)
//   @samepair(n)         n rows [1, 2]
//   @one(n, a, b, v)     n pseudo-random values in [a, b) of which the middle one is v
//   @two(n, a, b, c, d)  n pseudo-random values, the first half in [a, b), the rest in [c, d)
//   @arc(n, short[, s])  x, y and weights of n - 1 points of load 1 on an arc of radius 100 about
//                        (500, 500) and a last point at the centre whose load falls short of the
//                        others' pull by the fraction `short`; the coordinates times s (default 1)
//   @heavy(n, L, D)      x, y and weights of two loads L at (-D, 0) and (D, 0) and n - 2 unit loads
//                        in [-1, 1]^2
//   @span(n, e, s)       n pseudo-random values of magnitudes 10^u, u uniform in [-e, e), each of a
//                        random sign when s is 1
//
// A key with several cases names each by its shape: "Worst/Solve/{key}/{shape}".
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "figures/entries.h"
#include "lib/model.h"
#include "solve_bench_util.h"

namespace {

using ie::bench::Lcg;

struct WorstCase {
  const char* key;
  const char* inputs;            // a JSON object with generators
  const char* shape = nullptr;  // for a key's further cases
};

// clang-format off
const WorstCase kWorst[] = {
    // Break-even and capacity.
    {"ie_break_even", R"({"fixed_cost": 1e9, "price": 1000000, "variable_cost": 999999.999, "target_profit": 1e9})"},
    {"ie_multiproduct_break_even", R"({"fixed_cost": 1e9, "prices": @rnd(200, 50, 100), "variable_costs": @rnd(200, 1, 49), "sales_mix": @fill(200, 0.005)})"},
    {"ie_capacity_utilization", R"({"design_capacity": 1e9, "effective_capacity": 999999999, "actual_output": 1})"},
    // Forecasting.
    {"ie_weighted_moving_average", R"({"data": @rnd(10000, 0, 1000), "weights": @rnd(1000, 0, 10)})"},
    {"ie_moving_average_forecast", R"({"data": @rnd(10000, 0, 1000), "periods": 5000})"},
    {"ie_exponential_smoothing", R"({"data": @rnd(10000, 0, 1000), "alpha": 0.999, "initial_forecast": 1e6})"},
    {"ie_holt_trend", R"({"data": @rnd(10000, 0, 1000), "alpha": 0.999, "beta": 0.999, "initial_level": 1e6, "initial_trend": -1e3, "horizon": 1000})"},
    {"ie_linear_trend_forecast", R"({"data": @rnd(10000, 0, 1000), "horizon": 10000})"},
    {"ie_regression_forecast", R"({"x": @rnd(100000, 0, 1000), "y": @rnd(100000, 0, 1000), "x_new": 1e6})"},
    {"ie_regression_forecast", R"({"x": @lin(100000, 1000, 1000.0001), "y": @rnd(100000, 0, 1000), "x_new": 1e6})", "near-flat-x"},
    {"ie_seasonal_index", R"({"data": @mat(100, 366, 1, 1000), "next_year_total": 1e9})"},
    {"ie_forecast_errors", R"({"actual": @rnd(100000, 1, 1000), "forecast": @rnd(100000, 1, 1000)})"},
    {"ie_forecast_errors", R"({"actual": @fill(100000, 0), "forecast": @rnd(100000, 1, 1000)})", "zero-actuals"},
    {"ie_tracking_signal", R"({"actual": @rnd(100000, 1, 1000), "forecast": @rnd(100000, 1, 1000), "limit": 0.001})"},
    // Inventory.
    {"ie_abc_classification", R"({"annual_values": @rnd(1000, 0, 1e6), "a_share": 0.001, "b_share": 0.999})"},
    {"ie_abc_classification", R"({"annual_values": @fill(1000, 7), "a_share": 0.5, "b_share": 0.9})", "all-equal"},
    {"ie_eoq", R"({"demand": 1e12, "order_cost": 1e6, "holding_cost": 1e-6})"},
    {"ie_eoq_backorders", R"({"demand": 1e12, "order_cost": 1e6, "holding_cost": 1e-6, "backorder_cost": 1e-6})"},
    {"ie_eoq_quantity_discount", R"({"demand": 1e9, "order_cost": 1e6, "holding_rate": 0.999, "break_quantities": @lin(50, 0, 49000000), "unit_prices": @lin(50, 100, 51)})"},
    {"ie_epq", R"({"demand": 999999, "production_rate": 1000000, "order_cost": 1e6, "holding_cost": 1e-6})"},
    {"ie_inventory_total_cost", R"({"demand": 1e12, "order_cost": 1e6, "holding_cost": 1e-6, "order_quantity": 1, "unit_cost": 1e6})"},
    {"ie_inventory_turnover", R"({"cost_of_goods_sold": 1e12, "average_inventory": 1e-6, "days_per_year": 366})"},
    {"ie_kanban_count", R"({"demand_rate": 1e9, "lead_time": 1e3, "container_size": 1, "safety_factor": 10})"},
    {"ie_newsvendor_discrete", R"({"price": 1e6, "cost": 1, "demands": @lin(200, 0, 1e6), "probabilities": @fill(200, 0.005), "salvage": 0.5})"},
    {"ie_newsvendor_normal", R"({"price": 1e6, "cost": 1, "mean_demand": 1e6, "sd_demand": 1e5, "salvage": 0.999999})"},
    // The smallest tail the prices can give, 1e-632: z from the tail's logarithm.
    {"ie_newsvendor_normal", R"({"price": 1.7e308, "cost": 5e-324, "mean_demand": 1e-10, "sd_demand": 1e-12, "salvage": 0})", "tail_1e-632"},
    {"ie_newsvendor_poisson", R"({"price": 1e6, "cost": 1, "mean_demand": 500, "salvage": 0})"},
    {"ie_newsvendor_uniform", R"({"price": 1e6, "cost": 1, "low": 0, "high": 1e9, "salvage": 0.999999})"},
    {"ie_order_up_to_level", R"({"mean_demand": 1e6, "sd_demand": 1e5, "review_period": 1000, "lead_time": 1000, "service_level": 0.999999999, "inventory_position": 1e9})"},
    {"ie_reorder_point", R"({"demand_rate": 1e9, "lead_time": 1e3, "safety_stock": 1e9})"},
    {"ie_rq_fill_rate", R"({"mean_ltd": 1e6, "sd_ltd": 1e5, "order_quantity": 1, "fill_rate": 0.999999999})"},
    {"ie_safety_stock", R"({"mean_demand": 1e6, "sd_demand": 1e5, "lead_time": 1000, "service_level": 0.999999999})"},
    {"ie_safety_stock_variable_lead_time", R"({"mean_demand": 1e6, "sd_demand": 1e5, "mean_lead_time": 1000, "sd_lead_time": 500, "service_level": 0.999999999})"},
    {"ie_service_level_from_reorder_point", R"({"mean_ltd": 1e6, "sd_ltd": 1, "reorder_point": 1e6, "order_quantity": 1e-3})"},
    // Learning curves.
    {"ie_learning_curve_unit", R"({"first_unit_time": 1e6, "learning_rate": 0.999, "unit": 1000000000000})"},
    {"ie_learning_curve_total", R"({"first_unit_time": 1e6, "learning_rate": 0.999, "units": 200000})"},
    {"ie_learning_curve_cumulative_average", R"({"first_unit_time": 1e6, "learning_rate": 0.999, "units": 1000000000000})"},
    {"ie_learning_rate_from_two_units", R"({"unit1": 1, "time1": 1e6, "unit2": 1e12, "time2": 1})"},
    {"ie_learning_curve_fit", R"({"units": @lin(10000, 1, 10000), "times": @rnd(10000, 1, 1000)})"},
    // Line balancing.
    {"ie_takt_time", R"({"available_time": 1e9, "demand": 1, "total_task_time": 1e9})"},
    {"ie_line_efficiency", R"({"task_times": @rnd(1000, 0.001, 1), "cycle_time": 1, "stations": 10000})"},
    {"ie_ranked_positional_weight", R"({"task_times": @rnd(300, 1, 10), "precedence": @pairs(300), "cycle_time": 10})"},
    {"ie_largest_candidate_rule", R"({"task_times": @rnd(300, 1, 10), "precedence": @pairs(300), "cycle_time": 10})"},
    {"ie_largest_candidate_rule", R"({"task_times": @rnd(300, 1, 10), "precedence": @revpairs(300), "cycle_time": 10})", "reversed-pairs"},
    {"ie_largest_candidate_rule", R"({"task_times": @rnd(300, 1, 10), "precedence": @samepair(44850), "cycle_time": 10})", "one-pair-repeated"},
    {"ie_ranked_positional_weight", R"({"task_times": @rnd(300, 1, 10), "precedence": @revpairs(300), "cycle_time": 10})", "reversed-pairs"},
    // Location.
    {"ie_center_of_gravity", R"({"x": @rnd(10000, 0, 1000), "y": @rnd(10000, 0, 1000), "weights": @rnd(10000, 0, 100)})"},
    {"ie_rectilinear_location", R"({"x": @rnd(10000, 0, 1000), "y": @rnd(10000, 0, 1000), "weights": @rnd(10000, 0, 100)})"},
    {"ie_weber_location", R"(@arc(10000, 1e-9))"},
    // Weber location at every magnitude: each guard of the vertex screen and of the search.
    {"ie_weber_location", R"({"x": @rnd(10000, 0, 1000), "y": @rnd(10000, 0, 1000), "weights": @one(10000, 1, 100, 1e-101)})", "load_1e-101"},
    {"ie_weber_location", R"({"x": @one(10000, 0, 1000, 1e-101), "y": @rnd(10000, 0, 1000), "weights": @rnd(10000, 1, 100)})", "coordinate_1e-101"},
    {"ie_weber_location", R"({"x": @one(10000, 0, 1000, 1e110), "y": @rnd(10000, 0, 1000), "weights": @rnd(10000, 1, 100)})", "coordinate_1e110"},
    {"ie_weber_location", R"({"x": @rnd(10000, 0, 1e-147), "y": @rnd(10000, 0, 1e-147), "weights": @rnd(10000, 1e-150, 1e-148)})", "scaled_1e-150"},
    {"ie_weber_location", R"({"x": @rnd(10000, 0, 1e153), "y": @rnd(10000, 0, 1e153), "weights": @rnd(10000, 1, 100)})", "scaled_1e150"},
    {"ie_weber_location", R"({"x": @rnd(10000, 0, 1e-157), "y": @rnd(10000, 0, 1e-157), "weights": @rnd(10000, 1e-160, 1e-158)})", "scaled_1e-160"},
    {"ie_weber_location", R"({"x": @two(10000, 0, 1e-97, 0, 1e103), "y": @two(10000, 0, 1e-97, 0, 1e103), "weights": @rnd(10000, 1, 100)})", "mixed_1e-100_1e100"},
    {"ie_weber_location", R"({"x": @two(10000, 0, 1e-297, 0, 1e293), "y": @two(10000, 0, 1e-297, 0, 1e293), "weights": @rnd(10000, 1, 100)})", "mixed_1e-300_1e290"},
    {"ie_weber_location", R"(@arc(10000, 1e-9, 1e-150))", "arc_1e-150"},
    {"ie_weber_location", R"(@arc(10000, 1e-9, 1e150))", "arc_1e150"},
    {"ie_weber_location", R"(@arc(11, 1e-9))", "arc_11"},
    {"ie_weber_location", R"(@arc(10, 1e-9))", "arc_10"},
    // Two heavy loads that balance beside unit loads: near (the unit pulls vanish when added one by
    // one to 1e16) and far (every unit point's pull is far below the total load).
    {"ie_weber_location", R"(@heavy(10000, 1e16, 1000))", "heavy_1e16_near"},
    {"ie_weber_location", R"({"x": @span(10000, 150, 1), "y": @span(10000, 150, 1), "weights": @span(10000, 150, 0)})", "span_1e-150_1e150"},
    {"ie_weber_location", R"(@heavy(10000, 1e12, 1e12))", "heavy_1e12_far"},
    {"ie_weber_location", R"(@heavy(10000, 1e13, 1e13))", "heavy_1e13_far"},
    {"ie_weber_location", R"(@heavy(10000, 1e150, 1e150))", "heavy_1e150_far"},
    {"ie_weber_location", R"({"x": [-686107.928, -560699.979, 75436.572], "y": [489516.143, 530616.239, -467925.341], "weights": [9.93, 0.638, 10.56470624472766]})", "flat_3"},
    {"ie_factor_rating", R"({"weights": @rnd(100, 0, 1), "scores": @mat(500, 100, 0, 100)})"},
    {"ie_factor_rating", R"({"weights": @fill(100, 0.01), "scores": @mat(500, 100, 50, 50)})", "all-tied"},
    {"ie_location_cost_volume", R"({"fixed_costs": @rnd(100, 0, 1e6), "variable_costs": @rnd(100, 0, 100), "volume": 1e9})"},
    // Quality.
    {"ie_acceptance_sampling", R"({"sample_size": 2000, "acceptance_number": 1000, "fraction_defective": 0.5, "lot_size": 1000000000})"},
    {"ie_arl_shewhart", R"({"shift": 0, "subgroup_size": 1000, "limit_sigma": 6})"},
    {"ie_c_chart_limits", R"({"c_bar": 1e9})"},
    {"ie_cpm_taguchi", R"({"usl": 1e6, "lsl": -1e6, "mean": 999999, "sd": 1e-6, "target": -999999})"},
    {"ie_dpmo_sigma_level", R"({"defects": 1, "units": 1e9, "opportunities": 1e3})"},
    {"ie_ewma_limits", R"({"target": 10, "sigma": 1, "smoothing": 0.001, "limit_sigma": 6, "sample_number": 100000})"},
    {"ie_fraction_nonconforming", R"({"mean": 0, "sd": 1e-6, "lsl": -1e6, "usl": 1e6})"},
    {"ie_np_chart_limits", R"({"p_bar": 0.999999, "sample_size": 1000000000})"},
    {"ie_p_chart_from_samples", R"({"defectives": @int(500, 0, 1000), "sample_size": 1000})"},
    {"ie_p_chart_limits", R"({"p_bar": 0.000001, "sample_size": 1000000000})"},
    {"ie_process_capability", R"({"usl": 1e6, "lsl": -1e6, "mean": 0, "sd": 1e-6})"},
    {"ie_process_performance", R"({"data": @rnd(10000, 9, 11), "usl": 1e6, "lsl": -1e6})"},
    {"ie_rolled_throughput_yield", R"({"yields": @rnd(200, 0.9, 1)})"},
    {"ie_sigma_from_range", R"({"mean_range": 1e6, "subgroup_size": 10})"},
    {"ie_tabular_cusum", R"({"data": @rnd(10000, 0, 20), "target": 10, "k": 0, "h": 1e6})"},
    {"ie_u_chart_limits", R"({"u_bar": 1e6, "units": 1e-6})"},
    {"ie_xbar_r_limits", R"({"grand_mean": 1e6, "mean_range": 1e6, "subgroup_size": 10})"},
    {"ie_xbar_s_limits", R"({"grand_mean": 1e6, "mean_sd": 1e6, "subgroup_size": 10})"},
    // Queueing.
    {"ie_erlang_c_staffing", R"({"arrival_rate": 5900, "service_rate": 12, "target_time": 0.000001, "target_level": 0.999999})"},
    {"ie_littles_law", R"({"arrival_rate": 1e9, "time_in_system": 1e-6})"},
    {"ie_md1_queue", R"({"arrival_rate": 0.999999, "service_rate": 1})"},
    {"ie_mg1_queue", R"({"arrival_rate": 0.999999, "mean_service_time": 1, "sd_service_time": 1e6})"},
    {"ie_mm1_queue", R"({"arrival_rate": 0.999999, "service_rate": 1})"},
    {"ie_mm1k_queue", R"({"arrival_rate": 1e6, "service_rate": 1, "capacity": 1000})"},
    {"ie_mmc_queue", R"({"arrival_rate": 1999.999, "service_rate": 4, "servers": 500})"},
    {"ie_queue_server_cost", R"({"arrival_rate": 1999, "service_rate": 4, "server_cost_rate": 1, "waiting_cost_rate": 1e6, "max_servers": 500})"},
    // Reliability.
    {"ie_availability", R"({"mtbf": 1e9, "mttr": 1e-6, "hours_per_year": 8784})"},
    {"ie_exponential_reliability", R"({"failure_rate": 1e-9, "time": 1e9})"},
    {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.5, "k": 500, "n": 1000})"},
    {"ie_mtbf_confidence", R"({"total_time": 1e9, "failures": 10000, "confidence": 0.999999, "test": "failure"})"},
    {"ie_parallel_mttf", R"({"failure_rate": 1e-6, "n": 1000})"},
    {"ie_parallel_reliability", R"({"reliabilities": @rnd(500, 0, 0.001)})"},
    {"ie_redundancy_needed", R"({"target_reliability": 0.999999999999, "component_reliability": 0.0028})"},
    {"ie_series_parallel_reliability", R"({"stage_reliabilities": @mat(500, 500, 0.001, 1)})"},
    {"ie_series_parallel_reliability", R"({"stage_reliabilities": @mat(500, 500, 1e-12, 1e-9)})", "tiny-reliabilities"},
    {"ie_series_reliability", R"({"reliabilities": @rnd(500, 0.999, 1)})"},
    {"ie_standby_redundancy", R"({"failure_rate": 1, "time": 1000, "units": 200})"},
    {"ie_system_failure_rate", R"({"failure_rates": @rnd(1000, 0.001, 1), "time": 1e6})"},
    {"ie_weibull_median_rank_regression", R"({"failure_times": @rnd(1000, 1, 1e6)})"},
    {"ie_weibull_reliability", R"({"shape": 100, "scale": 1e6, "time": 1e9, "location": 1e6})"},
    // Scheduling.
    {"ie_spt_sequence", R"({"processing_times": @rnd(500, 1, 100), "due_dates": @rnd(500, 0, 1000)})"},
    {"ie_moore_hodgson", R"({"processing_times": @rnd(500, 1, 100), "due_dates": @rnd(500, 0, 100)})"},
    {"ie_moore_hodgson", R"({"processing_times": @rnd(500, 1, 100), "due_dates": @fill(500, 0)})", "all-late"},
    {"ie_edd_sequence", R"({"processing_times": @rnd(500, 1, 100), "due_dates": @rnd(500, 0, 1000)})"},
    {"ie_dispatching_rule", R"({"processing_times": @rnd(500, 1, 100), "due_dates": @rnd(500, 0, 1000), "rule": "cr"})"},
    {"ie_johnson_two_machine", R"({"machine1_times": @rnd(500, 0, 100), "machine2_times": @rnd(500, 0, 100)})"},
    {"ie_johnson_two_machine", R"({"machine1_times": @fill(500, 5), "machine2_times": @fill(500, 5)})", "all-tied"},
    {"ie_johnson_three_machine", R"({"machine1_times": @rnd(500, 50, 100), "machine2_times": @rnd(500, 0, 50), "machine3_times": @rnd(500, 50, 100)})"},
    {"ie_flow_shop_makespan", R"({"times": @mat(500, 500, 0, 100)})"},
    {"ie_flow_shop_makespan", R"({"times": @mat(500, 500, 1e8, 1e9)})", "long-times"},
    // Work measurement.
    {"ie_work_sampling_sample_size", R"({"proportion": 0.5, "accuracy": 0.000001, "confidence": 0.999999})"},
    {"ie_time_study_sample_size", R"({"mean": 1e-6, "sd": 1e6, "accuracy": 0.000001, "confidence": 0.999999})"},
    {"ie_standard_time", R"({"observed_times": @rnd(10000, 0.1, 100), "rating": 2, "allowance": 0.9, "basis": "shift"})"},
    {"ie_oee", R"({"planned_time": 1e9, "downtime": 999999999, "ideal_cycle_time": 1e-6, "total_count": 1000000, "good_count": 1000000})"},
    // Requests far past a bound, refused from a count of their text: in the time of an admitted one.
    {"ie_seasonal_index", R"({"data": @mat(10000, 366, 50, 150)})", "refused-10000-rows"},
    {"ie_ranked_positional_weight", R"({"task_times": @fill(300, 1), "precedence": @samepair(448500), "cycle_time": 10})", "refused-448500-rows"},
    {"ie_factor_rating", R"({"weights": @fill(100, 0.01), "scores": @mat(10000, 100, 1, 10)})", "refused-10000-rows"},
    {"ie_eoq", R"({"demand": @fill(3000000, 1), "order_cost": 1, "holding_cost": 1})", "refused-list-for-a-number"},
};
// clang-format on

std::string number(double v, int digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*g", digits, v);
  return buf;
}

std::string list(const std::vector<double>& xs, int digits) {
  std::string out = "[";
  for (size_t i = 0; i < xs.size(); ++i) out += (i ? ", " : "") + number(xs[i], digits);
  return out + "]";
}

std::vector<double> random_values(size_t n, double a, double b, Lcg& g) {
  std::vector<double> xs(n);
  for (double& x : xs) x = a + (b - a) * g.next();
  return xs;
}

std::string arc_inputs(int n, double shortfall, double scale) {
  const int m = n - 1;
  std::vector<double> x, y, w(m, 1.0);
  double gx = 0, gy = 0;
  for (int i = 0; i < m; ++i) {
    x.push_back(500 + 100 * std::cos(4.0 * i / (m - 1)));
    y.push_back(500 + 100 * std::sin(4.0 * i / (m - 1)));
    const double d = std::hypot(500 - x[i], 500 - y[i]);
    gx += (500 - x[i]) / d;
    gy += (500 - y[i]) / d;
  }
  x.push_back(500), y.push_back(500), w.push_back(std::hypot(gx, gy) * (1 - shortfall));
  for (double& v : x) v *= scale;
  for (double& v : y) v *= scale;
  return R"({"x": )" + list(x, 17) + R"(, "y": )" + list(y, 17) + R"(, "weights": )" + list(w, 17) + "}";
}

std::string heavy_inputs(size_t n, double load, double distance, Lcg& g) {
  std::vector<double> x = {-distance, distance}, y = {0.0, 0.0}, w = {load, load};
  for (size_t i = 2; i < n; ++i) x.push_back(2 * g.next() - 1), y.push_back(2 * g.next() - 1), w.push_back(1.0);
  return R"({"x": )" + list(x, 17) + R"(, "y": )" + list(y, 17) + R"(, "weights": )" + list(w, 17) + "}";
}

// The text of one generator call, name(args).
std::string generate(std::string_view name, const std::vector<double>& a, Lcg& g) {
  const auto n = static_cast<size_t>(a[0]);
  if (name == "lin") {
    std::vector<double> xs(n);
    for (size_t i = 0; i < n; ++i) xs[i] = a[1] + (a[2] - a[1]) * static_cast<double>(i) / static_cast<double>(n - 1);
    return list(xs, 17);
  }
  if (name == "fill") return list(std::vector<double>(n, a[1]), 17);
  if (name == "rnd") return list(random_values(n, a[1], a[2], g), 6);
  if (name == "one") {
    std::vector<double> xs = random_values(n, a[1], a[2], g);
    xs[n / 2] = a[3];
    return list(xs, 6);
  }
  if (name == "two") {
    std::vector<double> xs = random_values(n / 2, a[1], a[2], g), rest = random_values(n - n / 2, a[3], a[4], g);
    xs.insert(xs.end(), rest.begin(), rest.end());
    return list(xs, 6);
  }
  if (name == "int") {
    std::vector<double> xs = random_values(n, a[1], a[2] + 1, g);
    for (double& x : xs) x = std::floor(x);
    return list(xs, 17);
  }
  if (name == "mat") {
    std::string out = "[";
    for (size_t r = 0; r < n; ++r)
      out += (r ? ", " : "") + list(random_values(static_cast<size_t>(a[1]), a[2], a[3], g), 6);
    return out + "]";
  }
  if (name == "pairs") {
    std::string out = "[";
    for (size_t i = 1; i <= n; ++i)
      for (size_t j = i + 1; j <= n; ++j)
        out += (out.size() > 1 ? ", [" : "[") + std::to_string(i) + ", " + std::to_string(j) + "]";
    return out + "]";
  }
  if (name == "revpairs") {
    std::string out = "[";
    for (size_t i = n; i >= 1; --i)
      for (size_t j = n; j > i; --j)
        out += (out.size() > 1 ? ", [" : "[") + std::to_string(j) + ", " + std::to_string(i) + "]";
    return out + "]";
  }
  if (name == "samepair") {
    std::string out = "[";
    for (size_t i = 0; i < n; ++i) out += i ? ", [1, 2]" : "[1, 2]";
    return out + "]";
  }
  if (name == "arc") return arc_inputs(static_cast<int>(n), a[1], a.size() > 2 ? a[2] : 1.0);
  if (name == "heavy") return heavy_inputs(n, a[1], a[2], g);
  if (name == "span") {
    std::vector<double> xs(n);
    for (double& x : xs) {
      x = std::pow(10.0, a[1] * (2 * g.next() - 1));
      if (a[2] == 1 && g.next() < 0.5) x = -x;
    }
    return list(xs, 6);
  }
  std::fprintf(stderr, "unknown generator %.*s\n", static_cast<int>(name.size()), name.data());
  std::abort();
}

// The request with every @name(args) replaced by its text.
std::string request(const WorstCase& c) {
  Lcg g{0x9e3779b97f4a7c15ULL};
  const std::string_view in = c.inputs;
  std::string inputs;
  size_t at = 0;
  for (size_t k; (k = in.find('@', at)) != std::string_view::npos;) {
    inputs += in.substr(at, k - at);
    const size_t open = in.find('(', k), close = in.find(')', open);
    std::vector<double> args;
    for (size_t p = open + 1; p < close;) {
      size_t comma = in.find(',', p);
      if (comma == std::string_view::npos || comma > close) comma = close;
      args.push_back(std::stod(std::string(in.substr(p, comma - p))));
      p = comma + 1;
    }
    inputs += generate(in.substr(k + 1, open - k - 1), args, g);
    at = close + 1;
  }
  inputs += in.substr(at);
  return std::string(R"({"key": ")") + c.key + R"(", "inputs": )" + inputs + "}";
}

// The figures after the answer was solved on this thread; the solve is outside the timing.
void figures_after_solve(benchmark::State& state, const std::string& req) {
  std::string figures;
  for (auto _ : state) {
    state.PauseTiming();
    qz::solve_json(ie::ie_model(), req);
    state.ResumeTiming();
    figures = qz::figures_json(ie::ie_model(), req);
    benchmark::DoNotOptimize(figures.data());
  }
}

// The request solved and then its figures, as the driver's `figures` command and the desktop's
// compute thread ask for them: the figures reuse the answer and the request read by the solve.
void solve_and_figures(benchmark::State& state, const std::string& req) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(qz::solve_json(ie::ie_model(), req).data());
    benchmark::DoNotOptimize(qz::figures_json(ie::ie_model(), req).data());
  }
}

// The shapes whose figures once took a second or more on a busy machine.
bool heavy_figures(std::string_view name) {
  return name == "ie_regression_forecast" || name == "ie_regression_forecast/near-flat-x" ||
         name == "ie_tracking_signal" || name == "ie_series_parallel_reliability" ||
         name == "ie_series_parallel_reliability/tiny-reliabilities";
}

const bool kRegistered = [] {
  for (const WorstCase& c : kWorst) {
    std::string req = request(c);
    const std::string name = std::string(c.key) + (c.shape ? std::string("/") + c.shape : "");
    if (heavy_figures(name))
      benchmark::RegisterBenchmark(("Worst/SolveAndFigures/" + name).c_str(),
                                   [req](benchmark::State& state) { solve_and_figures(state, req); })
          ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Worst/Solve/" + name).c_str(),
                                 [req](benchmark::State& state) { ie::bench::solve_text(state, req); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Worst/Figures/" + name).c_str(),
                                 [req](benchmark::State& state) { figures_after_solve(state, req); })
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
