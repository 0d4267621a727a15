// Property: every capability answers at every scale its answer fits. Each capability's worked
// example is scaled along a group of its inputs whose units agree (all costs, all times, all
// coordinates, ...) by t = 2^k, k across the whole double range, and its results must follow the
// homogeneity dimensional analysis gives them: r(t) = r(1) t^p. Powers of two keep every scaled
// input exact, so the reference needs no arithmetic of the code under test beyond the worked
// example's own answer. Where r(1) t^p is a finite normal double the request must be SOLVED with
// that value to its 12 shown digits; where it overflows, the answer is a refusal that names one
// of the capability's inputs or the engine's own "not showing it" — never an infinity, never a
// crash. Location-type inputs (a forecast's data, coordinates, a process's limits and mean) are
// also shifted by 2^k: each result shifts by the same amount or stays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/sanitizers.h"
#include "decimal_reference.h"
#include "engine/finish.h"
#include "ie_test_util.h"
#include "json/json.h"
#include "lib/model.h"
#include "procedures/common/dispatch.h"
#include "py_literal.h"

namespace float_range_scaling_test {

namespace {

using ie::testing::exact_text;
using qz::json::Value;

// A group scaled together: each input named, with the power of t it takes ("lead_time:-1" scales
// by 1/t). `outputs` gives each checked output's power of t as "name:p" (p an integer or a half),
// "*:p" for every output not named, "name:-" for an output that follows no power (left out).
// `max_k` bounds k from above where an input must stay at most 1 (a probability scaled down);
// `min_k` from below where a count must stay whole (with max_k, below 2^53 where it is written exactly).
struct Law {
  // The capability's name as find_procedure knows it. It selects both the worked example that is
  // scaled and the procedure that each request is solved with. A key may appear in several laws,
  // because one capability can have several groups of inputs that agree in units.
  const char* key;
  // Words split on blanks by pairs_of, each an input name with an optional power. "arrival_rate
  // time_in_system:-1" doubles the rate while it halves the time at t = 2. An input left out of
  // the group keeps its base value in each request, and a name the inputs do not have fails the
  // case.
  const char* group;
  // An output that is neither named nor covered by "*" is not compared, so a law may list just the
  // outputs it can speak for. An empty string makes the scaling test pass over the law altogether.
  const char* outputs;
  const char* why;
  // The defaults of 1100 and -1100 lie outside the -1075 to 1025 that exponents() generates, so
  // they cut nothing. With max_k = 0 a probability is only ever scaled down; with min_k = 0 and
  // max_k = 40 a whole count stays whole and grows to at most 2^40 times its example value.
  int max_k = 1100;
  int min_k = -1100;
  // Inputs put in place of the worked example's (a JSON object), where the example's own values
  // never take an intermediate out of the range before an input leaves it: six sds wider than the
  // limits, sums of many values, a capacity of many servers.
  const char* base = nullptr;
};

// clang-format off
const Law kLaws[] = {
  {"ie_abc_classification", "annual_values", "*:0", "classes rank values and share them of their total: a common unit cancels"},
  {"ie_acceptance_sampling", "lot_size", "probability_accept:0 probability_reject:0", "the chance of acceptance depends on the sample, not on the lot it is drawn from", 40, 0},
  {"ie_arl_shewhart", "shift", "arl_in_control:0", "the in-control run length is that of no shift at all"},
  {"ie_availability", "mtbf mttr", "*:0 failure_rate:-1 repair_rate:-1", "availability is a ratio of times; rates are inverse times"},
  {"ie_break_even", "fixed_cost price variable_cost", "break_even_units:0 break_even_revenue:1 contribution_margin:1 contribution_margin_ratio:0", "money in every input: units are money over money"},
  {"ie_break_even", "price variable_cost", "break_even_units:-1 break_even_revenue:0 contribution_margin:1 contribution_margin_ratio:0", "units = F / (p - v): inverse in the margin"},
  {"ie_c_chart_limits", "c_bar", "center:1 sigma_c:1/2", "a Poisson count's sd is the square root of its mean"},
  {"ie_capacity_utilization", "design_capacity effective_capacity actual_output", "*:0", "every output is a ratio of two capacities in one unit"},
  {"ie_center_of_gravity", "x y weights", "*:1", "coordinates in one length unit, the weights' total in theirs"},
  {"ie_center_of_gravity", "x y", "x:1 y:1 total_weight:0", "the weighted mean of coordinates is a coordinate"},
  {"ie_center_of_gravity", "weights", "x:0 y:0 total_weight:1", "a common unit of the weights cancels in the mean"},
  {"ie_cpm_taguchi", "usl lsl mean sd target", "cpm:0 cp:0 tau:1", "all five are lengths of the measured quantity; Cpm and Cp are ratios of lengths"},
  {"ie_dispatching_rule", "processing_times due_dates", "*:1 sequence:0 average_jobs_in_system:0 utilization:0 tardy_jobs:0", "times in one unit: the order and counts stay, every time scales"},
  {"ie_dpmo_sigma_level", "defects units", "*:0", "defects per unit is a ratio of counts"},
  {"ie_edd_sequence", "processing_times due_dates", "*:1 sequence:0 average_jobs_in_system:0 utilization:0 tardy_jobs:0", "times in one unit: the order and counts stay, every time scales"},
  {"ie_eoq", "demand order_cost holding_cost", "*:3/2 Q:1/2 orders_per_year:1/2 cycle_time:-1/2", "Q = sqrt(2DS/H); costs per year are S D / Q"},
  {"ie_eoq", "order_cost holding_cost", "*:1 Q:0 orders_per_year:0 cycle_time:0", "a common money unit cancels in Q; costs scale"},
  {"ie_eoq", "demand", "*:1/2 cycle_time:-1/2", "Q and the yearly costs go as the square root of demand"},
  {"ie_eoq_backorders", "demand order_cost holding_cost backorder_cost", "Q:1/2 max_backorder:1/2 max_inventory:1/2 total_cost:3/2 orders_per_year:1/2 fraction_backordered_time:0", "Q = sqrt(2DS/H (H+B)/B): homogeneous in D and in the costs"},
  {"ie_eoq_backorders", "holding_cost backorder_cost", "Q:-1/2 max_backorder:-1/2 max_inventory:-1/2 total_cost:1/2 orders_per_year:1/2 fraction_backordered_time:0", "the ratio B/(H+B) stays; H scales Q as 1/sqrt(H)"},
  {"ie_eoq_quantity_discount", "order_cost unit_prices", "Q:0 unit_price:1 total_cost:1 tier:0 ordering_cost:1 holding_cost_per_year:1 purchase_cost:1", "money in S and C: Q = sqrt(2DS/(iC)) stays, every cost scales"},
  {"ie_eoq_quantity_discount", "demand order_cost break_quantities", "Q:1 unit_price:0 total_cost:1 tier:0 ordering_cost:1 holding_cost_per_year:1 purchase_cost:1", "quantities in one unit with the demand, costs of the same tier"},
  {"ie_epq", "demand production_rate order_cost holding_cost", "Q:1/2 max_inventory:1/2 production_run_time:-1/2 cycle_time:-1/2 runs_per_year:1/2 total_cost:3/2", "Q = sqrt(2DS/(H(1-D/P))): D/P stays"},
  {"ie_epq", "order_cost holding_cost", "*:0 total_cost:1", "a common money unit cancels in Q"},
  {"ie_ewma_limits", "target sigma", "*:1", "limits and their sd are in the measured quantity's unit"},
  {"ie_exponential_reliability", "failure_rate time:-1", "reliability:0 unreliability:0 mtbf:-1 hazard_rate:1", "R = exp(-lambda t): a rate and a time in reciprocal units"},
  {"ie_exponential_smoothing", "data initial_forecast", "*:1", "a forecast is a weighted mean of data"},
  {"ie_factor_rating", "weights scores", "weighted_scores:2 best_site:0 best_score:2", "a weighted score is linear in the weights and in the scores"},
  {"ie_flow_shop_makespan", "times", "*:1", "every completion time is a sum of task times"},
  {"ie_forecast_errors", "actual forecast", "mad:1 mse:2 rmse:1 bias:1 running_sum_of_errors:1 mape:0 tracking_signal:0", "errors are in the data's unit, MSE in its square, ratios stay"},
  {"ie_fraction_nonconforming", "mean sd lsl usl", "*:0", "fractions depend only on (limit - mean) / sd"},
  {"ie_holt_trend", "data initial_level initial_trend", "*:1", "level and trend are linear in the data"},
  {"ie_inventory_total_cost", "demand order_cost order_quantity", "total_cost:1 ordering_cost:1 holding_cost_per_year:1 average_inventory:1", "D/Q stays; costs follow S and Q"},
  {"ie_inventory_total_cost", "order_cost holding_cost", "total_cost:1 ordering_cost:1 holding_cost_per_year:1 average_inventory:0", "money in both costs"},
  {"ie_inventory_turnover", "cost_of_goods_sold average_inventory", "*:0", "turnover is a ratio of two amounts of money"},
  {"ie_inventory_turnover", "cost_of_goods_sold", "turnover:1 days_of_supply:-1 weeks_of_supply:-1", "turnover is linear in the cost of goods sold"},
  {"ie_johnson_three_machine", "machine1_times machine2_times machine3_times", "sequence:0 makespan:1", "Johnson's rule compares times; the makespan is a sum of them"},
  {"ie_johnson_two_machine", "machine1_times machine2_times", "sequence:0 makespan:1 idle_time_machine2:1", "Johnson's rule compares times; the makespan is a sum of them"},
  {"ie_kanban_count", "demand_rate container_size", "kanbans:0 exact:0 max_inventory:1", "kanbans = D L (1 + a) / C: units of goods cancel"},
  {"ie_kanban_count", "lead_time demand_rate:-1", "*:0", "D L is the goods in one lead time: reciprocal units of time cancel"},
  {"ie_largest_candidate_rule", "task_times cycle_time", "*:0 station_times:1 idle_time:1", "times in one unit: the assignment stays"},
  {"ie_learning_curve_cumulative_average", "first_unit_time", "*:1", "every time is the first unit's times a power of the count"},
  {"ie_learning_curve_fit", "times", "learning_rate:0 exponent:0 first_unit_time:1 r_squared:0", "a log-log fit: a common factor moves only the intercept"},
  {"ie_learning_curve_total", "first_unit_time", "*:1", "every time is the first unit's times a power of the count"},
  {"ie_learning_curve_unit", "first_unit_time", "unit_time:1 exponent:0", "every time is the first unit's times a power of the count"},
  {"ie_learning_rate_from_two_units", "time1 time2", "learning_rate:0 exponent:0 first_unit_time:1", "the rate is a ratio of two times"},
  {"ie_line_efficiency", "task_times cycle_time", "*:0 idle_time:1 total_task_time:1", "times in one unit: efficiency and stations stay"},
  {"ie_linear_trend_forecast", "data", "*:1", "least squares is linear in the observations"},
  {"ie_littles_law", "arrival_rate time_in_system:-1", "arrival_rate:1 number_in_system:0 time_in_system:-1", "L = lambda W: reciprocal units of time cancel"},
  {"ie_location_cost_volume", "fixed_costs variable_costs", "total_costs:1 best_site:0 best_cost:1", "money in every cost"},
  {"ie_md1_queue", "arrival_rate service_rate", "utilization:0 Lq:0 Wq:-1 W:-1 L:0", "rates in one unit of time: counts stay, times are inverse rates"},
  {"ie_mg1_queue", "arrival_rate mean_service_time:-1 sd_service_time:-1", "utilization:0 Lq:0 Wq:-1 W:-1 L:0", "Pollaczek-Khinchine: rho and lambda^2 sigma^2 stay"},
  {"ie_mm1_queue", "arrival_rate service_rate", "utilization:0 L:0 Lq:0 W:-1 Wq:-1 p0:0", "rates in one unit of time: counts stay, times are inverse rates"},
  {"ie_mm1k_queue", "arrival_rate service_rate", "*:0 effective_arrival_rate:1 W:-1 Wq:-1", "rates in one unit of time: counts stay, times are inverse rates"},
  {"ie_mmc_queue", "arrival_rate service_rate", "*:0 Wq:-1 W:-1", "rates in one unit of time: counts stay, times are inverse rates"},
  {"ie_erlang_c_staffing", "arrival_rate service_rate target_time:-1", "*:0 mean_wait:-1", "Erlang C depends on lambda/mu and mu t only"},
  {"ie_moore_hodgson", "processing_times due_dates", "*:0", "the rule compares times in one unit"},
  {"ie_moving_average_forecast", "data", "*:1", "a mean of data"},
  {"ie_mtbf_confidence", "total_time", "*:1", "every bound is the total time over a chi-square quantile"},
  {"ie_multiproduct_break_even", "fixed_cost prices variable_costs", "break_even_revenue:1 weighted_contribution_ratio:0 revenue_by_product:1 units_by_product:0", "money in every input: units are money over money"},
  {"ie_newsvendor_discrete", "price cost demands", "Q:1 critical_ratio:0 expected_sales:1 expected_profit:2", "the critical ratio is money over money; sales in demand units; profit in both"},
  {"ie_newsvendor_normal", "price cost mean_demand sd_demand salvage", "*:1 critical_ratio:0 z:0 expected_profit:2", "the critical ratio is money over money; quantities in demand units"},
  {"ie_newsvendor_normal", "mean_demand sd_demand", "*:1 critical_ratio:0 z:0", "quantities in demand units; z is a ratio"},
  {"ie_newsvendor_poisson", "price cost", "*:0 expected_profit:1", "the critical ratio is money over money"},
  {"ie_newsvendor_uniform", "price cost low high salvage", "*:1 critical_ratio:0 expected_profit:2", "the critical ratio is money over money; quantities in demand units"},
  {"ie_np_chart_limits", "p_bar", "center:1", "np is linear in p", 0},
  {"ie_oee", "planned_time downtime total_count good_count", "*:0 run_time:1", "OEE and its factors are ratios of times and of counts"},
  {"ie_order_up_to_level", "mean_demand sd_demand inventory_position", "*:1 z:0", "levels and stock in demand units"},
  {"ie_p_chart_from_samples", "defectives sample_size", "p_bar:0", "p is a ratio of counts", 40, 0},
  {"ie_p_chart_limits", "p_bar", "center:1", "the centre line is p", 0},
  {"ie_parallel_mttf", "failure_rate", "mttf:-1 single_mttf:-1 improvement_factor:0", "an MTTF is an inverse rate"},
  {"ie_parallel_reliability", "reliabilities", "", "1 - prod(1 - r) follows no power of a common factor", 0},
  {"ie_process_capability", "usl lsl mean sd", "*:0", "indices are ratios of lengths of the measured quantity"},
  {"ie_process_capability", "usl lsl mean", "*:1", "an index is (limit - mean) / 3 sd: linear in its numerator"},
  {"ie_process_performance", "data usl lsl", "ppk:0 pp:0 mean:1 sd:1", "indices are ratios of lengths of the measured quantity"},
  {"ie_queue_server_cost", "arrival_rate service_rate server_cost_rate waiting_cost_rate", "servers:0 total_cost:1 L:0", "rates in one unit of time, costs in one money unit"},
  {"ie_ranked_positional_weight", "task_times cycle_time", "*:0 station_times:1 idle_time:1 positional_weights:1", "times in one unit: the assignment stays"},
  {"ie_rectilinear_location", "x y weights", "x:1 y:1 total_weighted_distance:2", "the weighted median is a coordinate; the cost is weight times length"},
  {"ie_rectilinear_location", "x y", "*:1", "the weighted median is a coordinate"},
  {"ie_redundancy_needed", "target_reliability", "", "n = log(1 - R*) / log(1 - r) follows no power of a common factor", 0},
  {"ie_regression_forecast", "x y x_new", "intercept:1 slope:0 r:0 r_squared:0 standard_error:1 forecast:1", "least squares: slope is y over x, intercept and forecast in y's unit"},
  {"ie_regression_forecast", "y", "intercept:1 slope:1 r:0 r_squared:0 standard_error:1 forecast:1", "least squares is linear in the observations"},
  {"ie_regression_forecast", "x x_new", "intercept:0 slope:-1 r:0 r_squared:0 standard_error:0 forecast:0", "the slope is y per unit of x"},
  {"ie_reorder_point", "demand_rate lead_time:-1", "*:0", "D L: reciprocal units of time cancel"},
  {"ie_reorder_point", "demand_rate", "*:1", "demand in one lead time is linear in the rate"},
  {"ie_rolled_throughput_yield", "yields", "rty:4 normalized_yield:1", "a product of four yields goes as t^4, its fourth root as t", 0},
  {"ie_rq_fill_rate", "mean_ltd sd_ltd order_quantity", "*:1 z:0 cycle_service_level:0", "quantities in demand units; z and the service level are ratios"},
  {"ie_safety_stock", "mean_demand sd_demand", "*:1 z:0", "quantities in demand units"},
  {"ie_safety_stock_variable_lead_time", "mean_demand sd_demand", "*:1 z:0", "quantities in demand units"},
  {"ie_seasonal_index", "data next_year_total", "indices:0 season_averages:1 overall_average:1 forecasts:1", "indices are ratios of averages; averages and forecasts in the data's unit"},
  {"ie_series_parallel_reliability", "stage_reliabilities", "", "1 - prod(1 - r) in each stage follows no power of a common factor", 0},
  {"ie_series_reliability", "reliabilities", "reliability:3", "a product of three reliabilities goes as t^3", 0},
  {"ie_service_level_from_reorder_point", "mean_ltd sd_ltd reorder_point order_quantity", "*:0 safety_stock:1 expected_shortage_per_cycle:1", "quantities in demand units; z and service levels are ratios"},
  {"ie_sigma_from_range", "mean_range", "sigma:1 d2:0 natural_tolerance:1", "sigma = R / d2"},
  {"ie_spt_sequence", "processing_times", "sequence:0 mean_flow_time:1 makespan:1 average_jobs_in_system:0 utilization:0", "SPT compares times; flow times are sums of them"},
  {"ie_standard_time", "observed_times", "*:1", "every time is the mean observed time times factors"},
  {"ie_standby_redundancy", "failure_rate time:-1", "reliability:0 mttf:-1", "R = exp(-lambda t)(1 + lambda t): reciprocal units cancel"},
  {"ie_system_failure_rate", "failure_rates time:-1", "system_failure_rate:1 mtbf:-1 reliability:0", "rates add; R = exp(-lambda t)"},
  {"ie_tabular_cusum", "data target k h", "first_signal:0 c_plus:1 c_minus:1 final_c_plus:1 final_c_minus:1", "sums of deviations in the data's unit, compared with h in it"},
  {"ie_takt_time", "available_time demand", "*:0", "takt is time per unit: a common factor cancels"},
  {"ie_takt_time", "available_time total_task_time", "cycle_time:1 output_rate:-1 minimum_stations:0 exact_stations:0", "times in one unit: stations stay"},
  {"ie_time_study_sample_size", "mean sd", "*:0", "n = (z s / (a x))^2: sd over mean"},
  {"ie_tracking_signal", "actual forecast", "final_signal:0 signals:0 first_out_of_control:0", "a ratio of the running error to the MAD"},
  {"ie_u_chart_limits", "u_bar units:-1", "*:1", "u +- 3 sqrt(u / n): u / n scales as u^2"},
  {"ie_weber_location", "x y weights", "x:1 y:1 total_weighted_distance:2", "the optimum is a coordinate; the cost is weight times length"},
  {"ie_weber_location", "x y", "*:1", "the optimum is a coordinate"},
  {"ie_weber_location", "weights", "x:0 y:0 total_weighted_distance:1", "a common unit of the weights cancels in the optimum"},
  {"ie_weibull_median_rank_regression", "failure_times", "shape:0 scale:1 r_squared:0", "the scale is in the times' unit, the shape a pure number"},
  {"ie_weibull_reliability", "scale time", "reliability:0 unreliability:0 hazard_rate:-1 mttf:1 b10_life:1", "R = exp(-(t/eta)^beta): times in one unit"},
  {"ie_weighted_moving_average", "data weights", "*:1", "a weighted mean of data; the weights' sum"},
  {"ie_weighted_moving_average", "data", "forecast:1 weight_sum:0", "a weighted mean of data"},
  {"ie_work_sampling_sample_size", "accuracy", "exact:-2", "n = z^2 p (1 - p) / a^2", 0},
  {"ie_xbar_r_limits", "grand_mean mean_range", "*:1 A2:0 D3:0 D4:0", "limits in the measured quantity's unit; factors are pure numbers"},
  {"ie_xbar_s_limits", "grand_mean mean_sd", "*:1 A3:0 B3:0 B4:0", "limits in the measured quantity's unit; factors are pure numbers"},
  {"ie_k_out_of_n_reliability", "component_reliability", "", "a binomial tail follows no power of a common factor", 0},
  {"ie_process_capability", "usl lsl mean sd", "*:0", "6 sd passes the range before the limits do", 1100, -1100, R"({"usl":1,"lsl":0,"mean":0.4,"sd":0.4})"},
  {"ie_process_capability", "usl lsl mean", "*:1", "limits of opposite signs: their width passes the range first", 1100, -1100, R"({"usl":1,"lsl":-1,"mean":0.25,"sd":1e-3})"},
  {"ie_process_performance", "data usl lsl", "ppk:0 pp:0 mean:1 sd:1", "the data's sum passes the range before a value does", 1100, -1100, R"({"data":[1,1.5,1.7,1.25],"usl":1.79,"lsl":0})"},
  {"ie_process_performance", "data usl lsl", "ppk:0 pp:0 mean:1 sd:1", "values of opposite signs: differences pass the range", 1100, -1100, R"({"data":[1,-1.5,1.75,-1],"usl":1.5,"lsl":-1.25})"},
  {"ie_cpm_taguchi", "usl lsl mean sd target", "cpm:0 cp:0 tau:1", "6 tau and 6 sd pass the range before the limits do", 1100, -1100, R"({"usl":1,"lsl":-1,"mean":0.5,"sd":0.75,"target":0})"},
  {"ie_mmc_queue", "arrival_rate service_rate", "*:0 Wq:-1 W:-1", "c mu passes the range before lambda does", 1100, -1100, R"({"arrival_rate":100,"service_rate":1,"servers":180})"},
  {"ie_erlang_c_staffing", "arrival_rate service_rate target_time:-1", "*:0 mean_wait:-1", "c mu passes the range before lambda does", 1100, -1100, R"({"arrival_rate":100,"service_rate":1,"target_time":0.0625,"target_level":0.8})"},
  {"ie_mm1k_queue", "arrival_rate service_rate", "*:0 effective_arrival_rate:1 W:-1 Wq:-1", "a saturated queue: lambda_eff is near mu", 1100, -1100, R"({"arrival_rate":8,"service_rate":1,"capacity":6})"},
  {"ie_tracking_signal", "actual forecast", "*:0", "running sums of errors pass the range before a value does", 1100, -1100, R"({"actual":[1,-1.5,1.75,1],"forecast":[-1,1.25,-1.5,0]})"},
  {"ie_exponential_smoothing", "data initial_forecast", "*:1", "differences of values of opposite signs pass the range", 1100, -1100, R"({"data":[1,-1,0.75,-1.5],"alpha":0.5,"initial_forecast":-1.25})"},
  {"ie_seasonal_index", "data", "indices:0 season_averages:1 overall_average:1", "sums down the seasons pass the range before a value does", 1100, -1100, R"({"data":[[1.5,1.75,1.25],[1.5,1.25,1.75],[1.75,1.5,1.5]]})"},
  {"ie_forecast_errors", "actual forecast", "mad:1 mse:2 rmse:1 bias:1 mape:0 tracking_signal:0", "errors of opposite signs near the top of the range", 1100, -1100, R"({"actual":[1,-1.5,1.75,1],"forecast":[0.5,-1,1.25,0.75]})"},
  {"ie_line_efficiency", "task_times cycle_time", "*:0 idle_time:1 total_task_time:1", "N C passes the range before the cycle does", 1100, -1100, R"({"task_times":[0.75,0.5,1,0.875,0.625],"cycle_time":1,"stations":4})"},
  {"ie_largest_candidate_rule", "task_times cycle_time", "*:0 station_times:1 idle_time:1", "N C passes the range before the cycle does", 1100, -1100, R"({"task_times":[0.75,0.5,1,0.875,0.625],"precedence":[],"cycle_time":1})"},
  {"ie_ranked_positional_weight", "task_times cycle_time", "*:0 station_times:1 idle_time:1 positional_weights:1", "N C and the weights pass the range before the cycle does", 1100, -1100, R"({"task_times":[0.75,0.5,1,0.875,0.625],"precedence":[[1,2],[2,3],[3,4],[4,5]],"cycle_time":1})"},
};

// Inputs of a location: added to, each result shifts by the same amount (1) or stays (0).
const Law kShifts[] = {
  {"ie_center_of_gravity", "x y", "x:1 y:1 total_weight:0", "a weighted mean of coordinates moves with them"},
  {"ie_cpm_taguchi", "usl lsl mean target", "*:0", "every index is a difference of positions over a spread"},
  {"ie_ewma_limits", "target", "*:1 sd_ewma:0", "limits sit about the target"},
  {"ie_exponential_smoothing", "data initial_forecast", "*:1", "weights summing to 1 carry a shift through"},
  {"ie_forecast_errors", "actual forecast", "*:0 mape:-", "errors are differences (MAPE divides by the actual: no law)"},
  {"ie_fraction_nonconforming", "mean lsl usl", "*:0", "fractions depend only on (limit - mean) / sd"},
  {"ie_holt_trend", "data initial_level", "forecast:1 level:1 trend:0", "a shift moves the level, never the trend"},
  {"ie_linear_trend_forecast", "data", "slope:0 intercept:1 forecast:1", "a shift of the data moves the line, not its slope"},
  {"ie_moving_average_forecast", "data", "*:1", "a mean moves with its data"},
  {"ie_process_capability", "usl lsl mean", "*:0", "indices are differences of positions over a spread"},
  {"ie_process_performance", "data usl lsl", "ppk:0 pp:0 mean:1 sd:0", "indices are differences of positions over a spread"},
  {"ie_rectilinear_location", "x y", "x:1 y:1 total_weighted_distance:0", "the weighted median moves with its points"},
  {"ie_regression_forecast", "y", "intercept:1 slope:0 r:0 r_squared:0 standard_error:0 forecast:1", "a shift of y moves the line, not its slope"},
  {"ie_regression_forecast", "x x_new", "slope:0 r:0 r_squared:0 standard_error:0 forecast:0", "a shift of x moves the intercept only"},
  {"ie_seasonal_index", "", "", "no location input: the indices are ratios to the mean"},
  {"ie_tabular_cusum", "data target", "*:0", "sums of deviations from the target"},
  {"ie_tracking_signal", "actual forecast", "*:0", "errors are differences"},
  {"ie_weber_location", "x y", "x:1 y:1 total_weighted_distance:0", "distances are differences of positions"},
  {"ie_weighted_moving_average", "data", "forecast:1 weight_sum:0", "a weighted mean moves with its data"},
  {"ie_xbar_r_limits", "grand_mean", "xbar_ucl:1 xbar_lcl:1 center:1 r_ucl:0 r_lcl:0 A2:0 D3:0 D4:0", "x-bar limits sit about the grand mean"},
  {"ie_xbar_s_limits", "grand_mean", "xbar_ucl:1 xbar_lcl:1 center:1 s_ucl:0 s_lcl:0 A3:0 B3:0 B4:0", "x-bar limits sit about the grand mean"},
};
// clang-format on

// A power of t: num / den with den 1 or 2.
struct Power {
  // The default is the zeroth power, an output that does not change with t. Half powers arise from
  // square roots such as that in Q = sqrt(2DS/H), and are written "1/2" or "-3/2" with the sign on
  // the numerator.
  int num = 0, den = 1;
};

// Turns "-1" into {-1, 1} and "3/2" into {3, 2}. std::stoi throws on text without a number, so the
// mark "-" and an empty power must be filtered out before this is called, as check_case does for
// outputs.
Power parse_power(const std::string& s) {
  const size_t slash = s.find('/');
  if (slash == std::string::npos) return {std::stoi(s), 1};
  return {std::stoi(s.substr(0, slash)), std::stoi(s.substr(slash + 1))};
}

// Splits a group or an outputs string into name and power pairs, keeping their order. "x y:-1"
// gives (x, 1) and (y, -1). The power stays text here because an output may carry "-", which is
// not a number.
std::vector<std::pair<std::string, std::string>> pairs_of(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> out;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    const size_t colon = word.find(':');
    // A word without a colon takes the first power. In that case colon is npos, and substr(0,
    // npos) returns the whole word as the name, so both forms go through the same line.
    out.emplace_back(word.substr(0, colon), colon == std::string::npos ? "1" : word.substr(colon + 1));
  }
  return out;
}

// The worked example's inputs, as a JSON object.
Value example_inputs(std::string_view key);

// The inputs a law scales: the worked example's, with the law's own in place of some.
Value law_inputs(const Law& law) {
  // Starts from the worked example even when the law has its own inputs, so that a key which the
  // law's object leaves out keeps the example's value and the request stays complete.
  Value inputs = example_inputs(law.key);
  if (!law.base) return inputs;
  auto parsed = qz::json::parse(law.base);
  EXPECT_TRUE(parsed.is_ok()) << law.base;
  if (parsed.is_err()) return inputs;
  // Replacement is by whole member: an array in the law's object takes the place of the example's
  // array, with no merging of items. A base of {"usl":1,"lsl":0,"mean":0.4,"sd":0.4} therefore
  // sets those four inputs and leaves others as they were.
  for (const qz::json::Member& m : parsed.value().members()) inputs.set(m.key, m.value);
  return inputs;
}

// Gets the inputs from the example stored with the procedure itself, so the test needs no copy of
// them. The example is a Python literal; it is turned into a JSON request, parsed, and its
// "inputs" member returned by value, which the caller is then free to change.
Value example_inputs(std::string_view key) {
  const qz::ProcedureRecord* rec = qz::find_procedure(ie::ie_model().procedures, key);
  // EXPECT is used and not ASSERT because the ASSERT macros return without a value, which a
  // function returning a Value cannot do. The explicit return below it is what stops the function
  // when the key is unknown.
  EXPECT_NE(rec, nullptr) << key;
  if (!rec) return Value::object();
  std::optional<std::string> request = ie::testing::PyLiteralToJson(rec->structured_example).request();
  EXPECT_TRUE(request.has_value()) << key;
  auto parsed = qz::json::parse(*request);
  EXPECT_TRUE(parsed.is_ok()) << *request;
  return *parsed.value().find("inputs");
}

// Every number of v (arrays within arrays) passed through f; false when one result is not exact
// (f flags that by returning nullopt).
template <class F>
bool map_numbers(Value& v, const F& f) {
  // Works in place and recurses, so a matrix such as a flow shop's times is covered as well as a
  // plain number. On a false result the items before the failing one have already been changed;
  // the caller must then drop the value, as check_case does with its own copy.
  if (v.is_array()) {
    for (Value& item : v.items())
      if (!map_numbers(item, f)) return false;
    return true;
  }
  // Texts, booleans and nulls pass through untouched and count as success, so a group may name an
  // input that holds something other than numbers without losing the case.
  if (!v.is_number()) return true;
  std::optional<double> y = f(*v.as_double());
  if (!y) return false;
  v = Value::number(*y);
  return true;
}

// The numbers of an output value, in order (an array's items flattened), and its other items as
// their JSON texts.
void numbers_of(const Value& v, std::vector<double>& nums, std::vector<std::string>& texts) {
  // Flattening lets one comparison serve scalars, lists and nested lists: [[1,2],[3]] adds 1, 2, 3
  // to nums. Both vectors are appended to and never cleared, so the caller passes empty ones for
  // each output.
  if (v.is_array()) {
    for (const Value& item : v.items()) numbers_of(item, nums, texts);
  } else if (v.is_number()) {
    nums.push_back(*v.as_double());
  } else {
    // Items that are not numbers follow no power and must be the same at each scale, so their JSON
    // text is kept for an exact comparison. This also catches an output that turns from a number
    // into null: it leaves nums and appears in texts.
    texts.push_back(qz::json::write(v));
  }
}

// What check_case needs from an answer: the outcome word, the message for judging a refusal, and
// the output values by name. The same type holds the reference at scale 1 and the answer under
// test.
struct Outcome {
  std::string outcome, message;
  std::map<std::string, Value> values;
};

Outcome solve(std::string_view key, const Value& inputs) {
  // The inputs are written out as JSON text, so a scaled number passes through decimal writing and
  // reading on its way to the engine, just as it would in a user's request.
  const qz::Answer a = ie::testing::solve_with(key, qz::json::write(inputs));
  Outcome o{a.outcome, a.message, {}};
  // Rows are keyed by name so that outputs can be matched whatever order they come in. emplace
  // keeps the first row if a name were to occur twice.
  for (const qz::ValueRow& row : a.values) o.values.emplace(row.name, row.value);
  return o;
}

// The unit of the 12th significant digit of x.
double digit_unit(double x) { return std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 11); }

// Whether got, shown to 12 digits, is the true result whose 12-digit form at scale 1 was r1 and
// which the law puts at want = r1 * factor: within half a 12th-digit unit of the true value, which
// itself lies within half a 12th-digit unit of r1 (scaled) of want.
bool holds(double got, double r1, double factor, double want) {
  // Zero has no leading digit, so no 12th-digit unit can be taken from it and the answer must be
  // exactly zero (-0 compares equal). check_case reaches this with r1 = 0, since a nonzero r1
  // whose want has underflowed is passed over before the call.
  if (want == 0.0) return got == 0.0;
  // Two roundings are allowed for, because got and r1 were each rounded to 12 digits. For r1 = 0.9
  // and factor 2, want is 1.8: half a unit of want is 5e-12, half a unit of r1 scaled is 1e-12,
  // and the last term adds 1.8e-13 for the rounding of the reference, so got may differ by about
  // 6.2e-12. The two units differ here because 1.8 has passed a power of ten.
  return std::fabs(got - want) <=
         0.5 * digit_unit(want) + 0.5 * digit_unit(r1) * factor + 1e-13 * std::fabs(want);
}

// Looks for the symbol of any declared input within the message, and not just for those in the
// scaled group: an overflow may be blamed on an input the law left alone. rec is used without a
// test because callers come here after the same key has already been solved at scale 1.
bool names_an_input(std::string_view key, const std::string& message) {
  const qz::ProcedureRecord* rec = qz::find_procedure(ie::ie_model().procedures, key);
  for (const auto& in : rec->inputs)
    if (message.find(in.symbol) != std::string::npos) return true;
  return false;
}

// Running counts for one shard, passed by reference through check_case. A case adds at most one to
// wrong, however many of its outputs fail, so wrong never exceeds cases.
struct Tally {
  int cases = 0, wrong = 0;
};

// One request at the scale or shift; `law` maps each number in the group to its new value (nullopt
// when inexact or not finite) and each output's scale-1 value r1 to the value the law expects.
template <class MapInput, class Expect>
void check_case(const Law& law, const Value& base_inputs, const Outcome& base, const std::string& label,
                const MapInput& map_input, const Expect& expect, Tally& tally) {
  // A fresh copy for each case: scaling must start from the base values each time, or the factors
  // of successive k would multiply together. It also makes it harmless to leave halfway through
  // the mapping.
  Value inputs = base_inputs;
  // Inputs below the normal range are exact but hold fewer than 53 bits: the answer must be given,
  // and its digits are checked only where every input is normal.
  bool subnormal_input = false;
  // The whole group is mapped before anything is solved, because the law holds only when all its
  // inputs move together. Scaling a price without its cost, for example, would change the ratio
  // that the law says is constant.
  for (const auto& [name, power] : pairs_of(law.group)) {
    Value* v = inputs.find(name);
    // ASSERT leaves check_case at once, before the case is counted, so a misspelt name in a law
    // shows as a failure of its own and not as a wrong answer.
    ASSERT_NE(v, nullptr) << law.key << " has no input " << name;
    const auto exponent = parse_power(power);
    auto mapped = [&](double x) -> std::optional<double> {
      const std::optional<double> y = map_input(x, exponent);
      // 2^-1022 is the smallest normal double. An exact zero is not counted as subnormal, since it
      // has lost no bits. The flag is set if a single number of the group falls below the limit,
      // and it then loosens the digit check for all outputs of the case.
      subnormal_input = subnormal_input || (y && *y != 0.0 && std::fabs(*y) < 0x1p-1022);
      return y;
    };
    // A case with an input that cannot be represented is not a request the law speaks about, so it
    // is left uncounted. This is where the range of k really ends for a law: whichever input
    // overflows or loses bits first stops it.
    if (!map_numbers(*v, mapped)) return;
  }
  // What the law says of each output: its expected numbers, whether one overflows.
  std::string star;
  // Named powers take precedence over the star's, which is how "*:1 z:0" gives z its own power and
  // the first power to the rest.
  std::map<std::string, std::string> powers;
  // The conditional yields a reference to one of two strings, and the assignment goes to that.
  // powers[name] is evaluated only when the name is not "*", so no entry for the star itself is
  // created.
  for (const auto& [name, power] : pairs_of(law.outputs)) (name == "*" ? star : powers[name]) = power;
  // r1, want and factor run in parallel, one entry for each number of the output in flattened
  // order, so index i means the same number in all three and in the answer's nums.
  struct Want {
    std::string name;
    std::vector<double> r1, want, factor;
    std::vector<std::string> texts;
  };
  // All expectations are drawn up before the request is sent, because whether one of them
  // overflows decides which kind of answer is right for the case as a whole.
  std::vector<Want> wants;
  bool overflows = false;
  // Walks the outputs that the base answer really had and not the names in the law. The base thus
  // decides which outputs must be present again, and how many numbers each holds.
  for (const auto& [name, value] : base.values) {
    std::string power = powers.count(name) ? powers[name] : star;
    // No power at all, or the mark "-", means the law says nothing of this output. The test must
    // come before parse_power, which would throw on either text.
    if (power.empty() || power == "-") continue;
    Want w{name, {}, {}, {}, {}};
    numbers_of(value, w.r1, w.texts);
    for (double r1 : w.r1) {
      const auto [want, factor] = expect(r1, parse_power(power));
      w.want.push_back(want);
      w.factor.push_back(factor);
      // One result past the range is enough to require a refusal of the whole request. For
      // ie_forecast_errors at k = 600 the mean absolute error scales by 2^600 and fits, but the
      // mean square scales by 2^1200, so a nonzero one near 1 becomes infinite and no answer may
      // be shown. A zero r1 stays zero and never sets the flag.
      overflows = overflows || !std::isfinite(want);
    }
    wants.push_back(std::move(w));
  }
  // Counted only here, after the inputs have proved representable, so the printed total is the
  // number of requests really sent.
  ++tally.cases;
  const Outcome got = solve(law.key, inputs);
  // Begins each failure message with the key, the scale and the full inputs, so that a single
  // failing request can be repeated by hand without running the sweep.
  const std::string request = std::string(law.key) + " " + label + " " + qz::json::write(inputs);
  // When a result cannot be held in a double, SOLVED is wrong whatever values come with it. The
  // outputs are therefore not looked at in this branch; the outcome and message alone decide.
  if (overflows) {
    // The engine's own "not showing it", or a refusal naming an input: never the defect answer.
    const bool truthful = (got.outcome == "INTERNAL_ERROR" && got.message == qz::kUncheckedMessage) ||
                          (got.outcome == "INVALID_INPUT" && names_an_input(law.key, got.message));
    if (!truthful) {
      ++tally.wrong;
      ADD_FAILURE() << request << ": a result past the double range answered " << got.outcome << " "
                    << got.message;
    }
    return;
  }
  // Reached when all the expected results are finite, including those that underflow. Subnormal
  // inputs and vanishing results excuse the digits of an answer but not a refusal to give one.
  if (got.outcome != "SOLVED") {
    ++tally.wrong;
    ADD_FAILURE() << request << ": " << got.outcome << " " << got.message;
    return;
  }
  bool ok = true;
  for (const Want& w : wants) {
    auto it = got.values.find(w.name);
    // An output that was there at scale 1 may not disappear at another scale. The loop goes on to
    // the next output after recording this, so one run reports all the outputs that fail.
    if (it == got.values.end()) {
      ok = false;
      ADD_FAILURE() << request << ": no output " << w.name;
      continue;
    }
    std::vector<double> nums;
    std::vector<std::string> texts;
    numbers_of(it->second, nums, texts);
    // The counts must agree before any index is used, which is what keeps w.want[i] within bounds
    // below. Texts must match exactly even for subnormal inputs. As an example of the allowance
    // for small results, a mean square of 0.5 at k = -600 has a want of 0 after underflow, and
    // then only its presence and count are tested.
    bool same = nums.size() == w.want.size() && texts == w.texts;
    // A result below the normal range keeps fewer than 12 digits: only its presence is checked.
    for (size_t i = 0; same && i < nums.size(); ++i)
      same = subnormal_input || (w.r1[i] != 0.0 && std::fabs(w.want[i]) < 0x1p-1022) ||
             holds(nums[i], w.r1[i], w.factor[i], w.want[i]);
    if (!same) {
      ok = false;
      std::string shown;
      // exact_text is used for the expected values, while the answer is shown as the engine wrote
      // it, so a difference in the last digits can be seen in the message.
      for (double x : w.want) shown += exact_text(x) + " ";
      ADD_FAILURE() << request << ": " << w.name << " " << qz::json::write(it->second) << ", the law gives "
                    << shown;
    }
  }
  // ok gathers the verdict over all outputs, so this adds 0 or 1 for the case although several
  // failures may have been reported above.
  tally.wrong += !ok;
}

// The exponents k tried: a stride across the whole range, and each side of the bounds where an
// input leaves the doubles or a result leaves the normal range.
std::set<int> exponents(int min_k, int max_k) {
  // A set, so a k that falls in more than one of the ranges is tried once, and the values come out
  // in rising order.
  std::set<int> ks;
  // Both ends lie just beyond the doubles for a value of 1: the smallest subnormal is 2^-1074, and
  // 2^1024 already overflows. The cases at the very ends are dropped by the exactness test in the
  // caller, so the last representable scale on each side is sure to be among those tried.
  for (int k = -1075; k <= 1025; k += 1) ks.insert(k);
  for (int k = -1075; k <= -1000; ++k) ks.insert(k);
  for (int k = 960; k <= 1025; ++k) ks.insert(k);
  for (int k = -60; k <= 60; ++k) ks.insert(k);
  // Around 2^-512 and 2^512 a square reaches the ends of the range: (2^512)^2 = 2^1024 overflows,
  // and (2^-512)^2 = 2^-1024 is below the smallest normal. Results and intermediates of the second
  // power change their behaviour here, long before the inputs do.
  for (int k = -540; k <= -500; k += 2) ks.insert(k);
  for (int k = 500; k <= 540; k += 2) ks.insert(k);
  // The law's own bounds are applied last and are inclusive at both ends. A law with min_k = 0 and
  // max_k = 40 is left with 41 exponents, and k = 0, the unscaled request, is kept by both kinds
  // of bounded law.
  std::set<int> out;
  for (int k : ks)
    if (min_k <= k && k <= max_k) out.insert(k);
  return out;
}

// The number of parts into which each table is split. The modulus in shard_of and the parameter
// range of the suite both use it, and they must agree or some laws would belong to a shard that is
// never run.
constexpr size_t kShards = 8;

// Deals the laws out in turn: entries 0, 8 and 16 go to shard 0, entries 1, 9 and 17 to shard 1.
// Each law lands in exactly one shard, and neighbouring laws, often of the same capability, are
// spread over different ones. The pointers refer to the static tables and stay valid throughout.
std::vector<const Law*> shard_of(const Law* begin, const Law* end, size_t shard) {
  std::vector<const Law*> out;
  size_t i = 0;
  for (const Law* l = begin; l != end; ++l)
    if (i++ % kShards == shard) out.push_back(l);
  return out;
}

// The parameter is the shard number, from 0 to kShards - 1. Each shard is a test of its own, so
// the shards can be run separately and in any order; they share nothing but the constant tables.
class FloatRangeScaling : public ::testing::TestWithParam<size_t> {};

TEST_P(FloatRangeScaling, EveryCapabilityAnswersAtEveryScaleItsAnswerFits) {
  Tally tally;
  for (const Law* law : shard_of(std::begin(kLaws), std::end(kLaws), GetParam())) {
    // An empty outputs string marks a capability whose results follow no power of t. Its entry
    // records the reason in the table, but there is nothing to compare, so no request is made.
    if (std::string(law->outputs).empty()) continue;
    const Value base_inputs = law_inputs(*law);
    // The reference for all scales of this law. It is solved by the engine itself at t = 1, so the
    // test shows agreement between scales and does not judge whether the base answer is right.
    const Outcome base = solve(law->key, base_inputs);
    // Without a solved base there are no values to scale, so the test of this shard ends here and
    // the laws after this one are not reached in that run.
    ASSERT_EQ(base.outcome, "SOLVED") << law->key << ": " << base.message;
    // Starts again for each law and advances only for laws with inputs of their own, since the &&
    // below does not evaluate turn++ when base is null.
    unsigned long turn = 0;
    for (int k : exponents(law->min_k, law->max_k)) {
      // The laws on inputs of their own are walked in part in the sanitizer tree.
      if (law->base && !qz::walked_here(turn++, 9)) continue;
      // check_case knows nothing of scales: the first lambda says how an input moves and the
      // second what the law then expects of an output. The shift test below passes another pair to
      // the same function.
      check_case(
          *law, base_inputs, base, "t=2^" + std::to_string(k),
          [&](double x, Power p) -> std::optional<double> {
            // Only the numerator of the power is used, so a group must give its inputs whole
            // powers. All groups in the table do; a half power would make the scaled input inexact
            // in any case.
            const double y = std::ldexp(x, p.num * k);
            // Scaling back must return x, which fails when low bits were lost below the normal
            // range. With x = 3 and k = -1074 the result is an exact subnormal, but at k = -1075
            // it is 1.5 units of 2^-1074, rounds to 2 units, and comes back as 4, so the case is
            // dropped.
            if (!std::isfinite(y) || std::ldexp(y, -p.num * k) != x) return std::nullopt;
            return y;
          },
          [&](double r1, Power p) {
            // ldexp changes only the exponent, so within the normal range want has exactly the
            // digits of r1 and adds no error of its own. The second member is t^p, which holds()
            // needs to scale the rounding of r1.
            if (p.den == 1) return std::pair{std::ldexp(r1, p.num * k), std::ldexp(1.0, p.num * k)};
            // t^(num/2) with an odd power of 2 under the root: sqrt(2) times a whole power.
            const int twice = p.num * k;
            // Division rounded down, for negative values too, so that the remainder is always 0 or
            // 1. For twice = -3 it gives whole = -2 and remainder 1, hence sqrt(2) * 2^-2 =
            // 2^-1.5. The language's own -3 / 2 is -1 and would leave a remainder of -1, for which
            // the next line would miss the root.
            const int whole = twice >= 0 ? twice / 2 : -((-twice + 1) / 2);
            const double root = twice - 2 * whole == 1 ? std::sqrt(2.0) : 1.0;
            const double factor = std::ldexp(root, whole);
            // r1 is multiplied by at most sqrt(2) first and takes its large exponent last, so the
            // only rounding in the normal range is that of the product, well within the 1e-13
            // allowed in holds().
            return std::pair{std::ldexp(r1 * root, whole), factor};
          },
          tally);
    }
  }
  // Printed also on success, so that the log shows how many requests were made. A law whose inputs
  // are dropped at most scales passes quietly, and a fall in this number is the sign of it.
  std::printf("scaled requests: %d, %d wrong\n", tally.cases, tally.wrong);
  EXPECT_EQ(tally.wrong, 0) << "of " << tally.cases << " scaled requests";
}

// The same procedure as for scales, with an offset added to the inputs in place of a factor. In
// this table a power of 1 means that the result moves by the offset and 0 that it stays; the "-"
// of mape leaves that output out.
TEST_P(FloatRangeScaling, LocationsShiftTheirResultsOrLeaveThem) {
  Tally tally;
  for (const Law* law : shard_of(std::begin(kShifts), std::end(kShifts), GetParam())) {
    // An entry with no group stands in the table for its explanation only, as a capability with no
    // input that can be shifted.
    if (std::string(law->group).empty()) continue;
    // The example's located inputs rounded to multiples of 1/256 (10.1 to 10.1015625), so that
    // offsets up to about 2^44 leave them exact; the answer there is the reference.
    Value base_inputs = example_inputs(law->key);
    // The lambda returns a value for any number, so map_numbers cannot fail here and its result is
    // not needed. Only inputs named in the group are rounded; a spread, a weight or a smoothing
    // factor keeps the example's value.
    for (const auto& [name, power] : pairs_of(law->group))
      map_numbers(*base_inputs.find(name), [](double x) -> std::optional<double> {
        return std::ldexp(std::nearbyint(std::ldexp(x, 8)), -8);
      });
    // Solved anew from the rounded inputs. The worked example's own answer belongs to the
    // unrounded ones and could differ from this within the 12 digits compared.
    const Outcome base = solve(law->key, base_inputs);
    ASSERT_EQ(base.outcome, "SOLVED") << law->key << ": " << base.message;
    // Each k up to 60, then steps of 13, ending at 1022. Small offsets test that results hardly
    // move, middle ones that differences of large positions keep their digits; at the large ones
    // most nonzero values are absorbed by the offset and their cases fall to the exactness test.
    for (int k = -60; k <= 1023; k += (k < 60 ? 1 : 13)) {
      const double o = std::ldexp(1.0, k);
      // The expected value is r1 + o or r1 itself, with a factor of 1 because a shift does not
      // enlarge the rounding error of r1. When o is much larger than r1 the unit of want dominates
      // the tolerance, so a shifted output is then compared less finely in absolute terms than an
      // unshifted one.
      check_case(
          *law, base_inputs, base, "offset=2^" + std::to_string(k),
          [&](double x, Power) -> std::optional<double> {
            const double y = x + o;
            // Taking the offset away again must give x back. With x = 10.1015625 and o = 2^60 the
            // doubles are 256 apart, so y is 2^60 and y - o is 0: the position has been lost and
            // the case is dropped. A zero input survives any offset.
            if (!std::isfinite(y) || y - o != x) return std::nullopt;
            return y;
          },
          [&](double r1, Power p) { return std::pair{p.num == 0 ? r1 : r1 + o, 1.0}; }, tally);
    }
  }
  std::printf("shifted requests: %d, %d wrong\n", tally.cases, tally.wrong);
  EXPECT_EQ(tally.wrong, 0) << "of " << tally.cases << " shifted requests";
}

// Range excludes its end, so this creates shards 0 to 7 for both tests above. Taking the end from
// kShards keeps it in step with shard_of when the number is changed.
INSTANTIATE_TEST_SUITE_P(Shard, FloatRangeScaling, ::testing::Range<size_t>(0, kShards));

}  // namespace

}  // namespace float_range_scaling_test
