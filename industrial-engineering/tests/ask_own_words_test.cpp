// Questions a user would type, written apart from the model's documents, with numbers stated the
// way people state them ("5 days lead time", "95%", "$1,200 per year"): the share read as the
// right capability with the right values. The share is held as a floor, so a change that makes
// the reader read fewer of them fails here; the misses are printed with the reader's reasons.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace {

using qz::json::Value;

struct OwnQuestion {
  const char* family;
  const char* key;
  const char* question;
  const char* inputs;  // the values meant, as a JSON object
};

// clang-format off
const OwnQuestion kQuestions[] = {
    // inventory
    {"inventory", "ie_eoq",
     "What is the economic order quantity if annual demand is 1,200 units, each order costs $100 and holding costs $6 per unit per year?",
     R"({"demand": 1200.0, "order_cost": 100.0, "holding_cost": 6.0})"},
    {"inventory", "ie_eoq",
     "How many units should we order each time? We sell 5000 units a year, ordering cost is $45 per order and holding cost is $2.50 per unit per year.",
     R"({"demand": 5000.0, "order_cost": 45.0, "holding_cost": 2.5})"},
    {"inventory", "ie_eoq",
     "Find the EOQ for a demand of 20,000 per year, an ordering cost of 75 and a carrying cost of 1.2 per unit per year.",
     R"({"demand": 20000.0, "order_cost": 75.0, "holding_cost": 1.2})"},
    {"inventory", "ie_eoq",
     "Compute the optimal order quantity: demand 800 units per year, setup cost $30, holding cost $4 per unit per year.",
     R"({"demand": 800.0, "order_cost": 30.0, "holding_cost": 4.0})"},
    {"inventory", "ie_eoq_backorders",
     "What is the optimal order quantity with planned backorders when annual demand is 2400, ordering cost is $50, holding cost is $3 per unit per year and the backorder cost is $12 per unit per year?",
     R"({"demand": 2400.0, "order_cost": 50.0, "holding_cost": 3.0, "backorder_cost": 12.0})"},
    {"inventory", "ie_eoq_backorders",
     "EOQ with shortages allowed: demand 10,000 units a year, order cost 200, holding cost 5, shortage cost 25 per unit per year.",
     R"({"demand": 10000.0, "order_cost": 200.0, "holding_cost": 5.0, "backorder_cost": 25.0})"},
    {"inventory", "ie_epq",
     "What is the economic production quantity when demand is 6000 units per year, the production rate is 24,000 units per year, setup cost is $150 and holding cost is $2 per unit per year?",
     R"({"demand": 6000.0, "production_rate": 24000.0, "order_cost": 150.0, "holding_cost": 2.0})"},
    {"inventory", "ie_epq",
     "Find the economic production lot size: annual demand 1500, annual production rate 5000, setup cost 80, holding cost 0.75 per unit per year.",
     R"({"demand": 1500.0, "production_rate": 5000.0, "order_cost": 80.0, "holding_cost": 0.75})"},
    {"inventory", "ie_inventory_total_cost",
     "What is the total annual inventory cost if we order 250 units at a time, annual demand is 1200, ordering cost is $100 and holding cost is $6 per unit per year?",
     R"({"demand": 1200.0, "order_cost": 100.0, "holding_cost": 6.0, "order_quantity": 250.0})"},
    {"inventory", "ie_inventory_total_cost",
     "Total annual cost of ordering 500 units per order with demand of 3000 per year, order cost 60, holding cost 2 per unit per year and a unit price of $8.",
     R"({"demand": 3000.0, "order_cost": 60.0, "holding_cost": 2.0, "order_quantity": 500.0, "unit_cost": 8.0})"},
    {"inventory", "ie_inventory_turnover",
     "What is the inventory turnover if cost of goods sold is $2,500,000 and average inventory is $500,000?",
     R"({"cost_of_goods_sold": 2500000.0, "average_inventory": 500000.0})"},
    {"inventory", "ie_inventory_turnover",
     "How many times does inventory turn over with COGS of 900000 and an average inventory of 150000?",
     R"({"cost_of_goods_sold": 900000.0, "average_inventory": 150000.0})"},
    {"inventory", "ie_kanban_count",
     "How many kanbans do we need if demand is 120 parts per hour, replenishment lead time is 3 hours, each container holds 25 parts and the safety factor is 10%?",
     R"({"demand_rate": 120.0, "lead_time": 3.0, "container_size": 25.0, "safety_factor": 0.1})"},
    {"inventory", "ie_kanban_count",
     "Number of kanban cards for a demand of 400 units per day, a lead time of 0.5 days and containers of 50 units.",
     R"({"demand_rate": 400.0, "lead_time": 0.5, "container_size": 50.0})"},
    {"inventory", "ie_reorder_point",
     "What is the reorder point if we use 40 units per day and the lead time is 5 days?",
     R"({"demand_rate": 40.0, "lead_time": 5.0})"},
    {"inventory", "ie_reorder_point",
     "When should we reorder? Daily demand is 25 units, lead time 8 days and we keep a safety stock of 60 units.",
     R"({"demand_rate": 25.0, "lead_time": 8.0, "safety_stock": 60.0})"},
    {"inventory", "ie_safety_stock",
     "How much safety stock do we need for a 95% service level if average daily demand is 50 units with a standard deviation of 10 and the lead time is 4 days?",
     R"({"mean_demand": 50.0, "sd_demand": 10.0, "lead_time": 4.0, "service_level": 0.95})"},
    {"inventory", "ie_safety_stock",
     "Safety stock for mean demand 200 per day, standard deviation of demand 30, lead time 9 days and a cycle service level of 99%.",
     R"({"mean_demand": 200.0, "sd_demand": 30.0, "lead_time": 9.0, "service_level": 0.99})"},
    {"inventory", "ie_safety_stock_variable_lead_time",
     "Safety stock when both demand and lead time vary: mean demand 100 per day, demand standard deviation 20, mean lead time 6 days, lead time standard deviation 2 days, service level 95%.",
     R"({"mean_demand": 100.0, "sd_demand": 20.0, "mean_lead_time": 6.0, "sd_lead_time": 2.0, "service_level": 0.95})"},
    {"inventory", "ie_order_up_to_level",
     "What is the order-up-to level for a periodic review system with mean daily demand 30, standard deviation 6, a review period of 7 days, lead time of 2 days and a 90% service level?",
     R"({"mean_demand": 30.0, "sd_demand": 6.0, "review_period": 7.0, "lead_time": 2.0, "service_level": 0.9})"},
    {"inventory", "ie_newsvendor_normal",
     "How many newspapers should the newsvendor stock if they sell for $12, cost $5, and daily demand is normal with mean 300 and standard deviation 50?",
     R"({"price": 12.0, "cost": 5.0, "mean_demand": 300.0, "sd_demand": 50.0})"},
    {"inventory", "ie_newsvendor_normal",
     "Newsvendor problem with normal demand: price 40, cost 25, salvage value 10, mean demand 1000 and standard deviation 200. What is the optimal order quantity?",
     R"({"price": 40.0, "cost": 25.0, "mean_demand": 1000.0, "sd_demand": 200.0, "salvage": 10.0})"},
    {"inventory", "ie_newsvendor_uniform",
     "Newsvendor with uniform demand between 100 and 300 units, selling price 8 and unit cost 3: how many should we order?",
     R"({"price": 8.0, "cost": 3.0, "low": 100.0, "high": 300.0})"},
    {"inventory", "ie_newsvendor_poisson",
     "Newsvendor with Poisson demand of mean 6, selling price $20 and unit cost $12: what is the expected profit?",
     R"({"price": 20.0, "cost": 12.0, "mean_demand": 6.0})"},
    {"inventory", "ie_abc_classification",
     "Classify these items by ABC analysis, annual usage values [42000, 3000, 800, 15000, 600, 9000].",
     R"({"annual_values": [42000, 3000, 800, 15000, 600, 9000]})"},
    {"inventory", "ie_rq_fill_rate",
     "What reorder point gives a 98% fill rate if lead time demand has mean 500 and standard deviation 80 and the order quantity is 1000?",
     R"({"mean_ltd": 500.0, "sd_ltd": 80.0, "order_quantity": 1000.0, "fill_rate": 0.98})"},
    {"inventory", "ie_service_level_from_reorder_point",
     "What cycle service level does a reorder point of 360 give when lead time demand has mean 300 and standard deviation 40?",
     R"({"mean_ltd": 300.0, "sd_ltd": 40.0, "reorder_point": 360.0})"},
    // quality
    {"quality", "ie_process_capability",
     "What are Cp and Cpk for a process with upper spec limit 10.5, lower spec limit 9.5, mean 10.1 and standard deviation 0.12?",
     R"({"usl": 10.5, "lsl": 9.5, "mean": 10.1, "sd": 0.12})"},
    {"quality", "ie_process_capability",
     "Process capability index with USL 75, LSL 65, process mean 71 and sigma 1.5.",
     R"({"usl": 75.0, "lsl": 65.0, "mean": 71.0, "sd": 1.5})"},
    {"quality", "ie_cpm_taguchi",
     "What is the Taguchi Cpm for specification limits 8 and 12, target 10, process mean 10.4 and standard deviation 0.5?",
     R"({"usl": 12.0, "lsl": 8.0, "mean": 10.4, "sd": 0.5, "target": 10.0})"},
    {"quality", "ie_fraction_nonconforming",
     "What fraction of parts is out of spec if the process mean is 50, standard deviation 2, lower spec 45 and upper spec 56?",
     R"({"mean": 50.0, "sd": 2.0, "lsl": 45.0, "usl": 56.0})"},
    {"quality", "ie_fraction_nonconforming",
     "What percentage of product is nonconforming when the mean is 100, standard deviation 4 and the upper specification limit is 110?",
     R"({"mean": 100.0, "sd": 4.0, "usl": 110.0})"},
    {"quality", "ie_dpmo_sigma_level",
     "What is the DPMO and sigma level if we found 37 defects in 1500 units with 12 opportunities per unit?",
     R"({"defects": 37.0, "units": 1500.0, "opportunities": 12.0})"},
    {"quality", "ie_dpmo_sigma_level",
     "Defects per million opportunities: 5 defects, 800 units inspected, 4 defect opportunities per unit.",
     R"({"defects": 5.0, "units": 800.0, "opportunities": 4.0})"},
    {"quality", "ie_rolled_throughput_yield",
     "What is the rolled throughput yield of a process with step yields [0.98, 0.95, 0.99, 0.97]?",
     R"({"yields": [0.98, 0.95, 0.99, 0.97]})"},
    {"quality", "ie_p_chart_limits",
     "What are the p chart control limits for an average fraction defective of 0.04 and samples of 200 items?",
     R"({"p_bar": 0.04, "sample_size": 200.0})"},
    {"quality", "ie_p_chart_limits",
     "p chart limits with p-bar = 3% and sample size 150.",
     R"({"p_bar": 0.03, "sample_size": 150.0})"},
    {"quality", "ie_np_chart_limits",
     "Find the np chart control limits when the average fraction defective is 6% and each sample has 100 items.",
     R"({"p_bar": 0.06, "sample_size": 100.0})"},
    {"quality", "ie_c_chart_limits",
     "What are the control limits of a c chart with an average of 7.5 defects per unit?",
     R"({"c_bar": 7.5})"},
    {"quality", "ie_u_chart_limits",
     "Compute the u chart limits for an average of 1.8 defects per unit and 5 inspection units per sample.",
     R"({"u_bar": 1.8, "units": 5.0})"},
    {"quality", "ie_xbar_r_limits",
     "What are the X-bar and R chart control limits for a grand mean of 25, an average range of 1.2 and subgroups of 5?",
     R"({"grand_mean": 25.0, "mean_range": 1.2, "subgroup_size": 5.0})"},
    {"quality", "ie_xbar_r_limits",
     "X-bar R chart limits: grand mean 74.001, R-bar 0.023, subgroup size 4.",
     R"({"grand_mean": 74.001, "mean_range": 0.023, "subgroup_size": 4.0})"},
    {"quality", "ie_xbar_s_limits",
     "What are the X-bar and S chart limits with grand mean 50, average standard deviation 2.1 and subgroup size 6?",
     R"({"grand_mean": 50.0, "mean_sd": 2.1, "subgroup_size": 6.0})"},
    {"quality", "ie_sigma_from_range",
     "Estimate the process standard deviation from an average range of 3.5 with subgroups of 5.",
     R"({"mean_range": 3.5, "subgroup_size": 5.0})"},
    {"quality", "ie_acceptance_sampling",
     "What is the probability of accepting a lot of 5000 items with a sample size of 80, acceptance number 2 and a lot fraction defective of 3%?",
     R"({"sample_size": 80.0, "acceptance_number": 2.0, "fraction_defective": 0.03, "lot_size": 5000.0})"},
    {"quality", "ie_ewma_limits",
     "EWMA control limits for target 20, standard deviation 1.5, smoothing constant 0.2, limit width 3 at sample number 4.",
     R"({"target": 20.0, "sigma": 1.5, "smoothing": 0.2, "limit_sigma": 3.0, "sample_number": 4.0})"},
    {"quality", "ie_arl_shewhart",
     "What is the average run length of an X-bar chart to detect a mean shift of 1.5 sigma with subgroups of 4?",
     R"({"shift": 1.5, "subgroup_size": 4.0})"},
    {"quality", "ie_process_performance",
     "What are Pp and Ppk for the measurements [10.2, 9.9, 10.1, 10.4, 9.8, 10.0] with USL 11 and LSL 9?",
     R"({"data": [10.2, 9.9, 10.1, 10.4, 9.8, 10.0], "usl": 11.0, "lsl": 9.0})"},
    {"quality", "ie_p_chart_from_samples",
     "Build a p chart from defective counts [3, 5, 2, 6, 4] in samples of 100 items.",
     R"({"defectives": [3, 5, 2, 6, 4], "sample_size": 100.0})"},
    {"quality", "ie_tabular_cusum",
     "Tabular CUSUM for observations [10.5, 9.8, 10.9, 11.2, 10.7] with target 10, reference value 0.5 and decision interval 4.",
     R"({"data": [10.5, 9.8, 10.9, 11.2, 10.7], "target": 10.0, "k": 0.5, "h": 4.0})"},
    // reliability
    {"reliability", "ie_exponential_reliability",
     "What is the reliability over 1000 hours for a component with a constant failure rate of 0.0002 per hour?",
     R"({"failure_rate": 0.0002, "time": 1000.0})"},
    {"reliability", "ie_exponential_reliability",
     "Probability of surviving a 250 hour mission with a failure rate of 0.001 per hour, exponential life.",
     R"({"failure_rate": 0.001, "time": 250.0})"},
    {"reliability", "ie_availability",
     "What is the inherent availability of a machine with an MTBF of 500 hours and an MTTR of 8 hours?",
     R"({"mtbf": 500.0, "mttr": 8.0})"},
    {"reliability", "ie_availability",
     "Availability when mean time between failures is 1200 hours and mean time to repair is 24 hours.",
     R"({"mtbf": 1200.0, "mttr": 24.0})"},
    {"reliability", "ie_series_reliability",
     "What is the reliability of a series system with component reliabilities [0.99, 0.97, 0.95]?",
     R"({"reliabilities": [0.99, 0.97, 0.95]})"},
    {"reliability", "ie_parallel_reliability",
     "What is the reliability of two components in parallel with reliabilities [0.9, 0.85]?",
     R"({"reliabilities": [0.9, 0.85]})"},
    {"reliability", "ie_k_out_of_n_reliability",
     "What is the reliability of a 3-out-of-4 system if each component has reliability 0.92?",
     R"({"component_reliability": 0.92, "k": 3.0, "n": 4.0})"},
    {"reliability", "ie_k_out_of_n_reliability",
     "k-out-of-n system: 2 components needed out of 5 installed, each with reliability 0.8. What is the system reliability?",
     R"({"component_reliability": 0.8, "k": 2.0, "n": 5.0})"},
    {"reliability", "ie_redundancy_needed",
     "How many parallel components do we need to reach a system reliability of 99.9% if each has reliability 85%?",
     R"({"target_reliability": 0.999, "component_reliability": 0.85})"},
    {"reliability", "ie_series_parallel_reliability",
     "Reliability of a series system of parallel stages [[0.9, 0.9], [0.95, 0.8]].",
     R"({"stage_reliabilities": [[0.9, 0.9], [0.95, 0.8]]})"},
    {"reliability", "ie_standby_redundancy",
     "What is the reliability of a cold standby system with 3 units, each with failure rate 0.01 per hour, over 100 hours?",
     R"({"failure_rate": 0.01, "time": 100.0, "units": 3.0})"},
    {"reliability", "ie_standby_redundancy",
     "Cold standby redundancy: failure rate 0.002 per hour, mission time 500 hours. What is the reliability?",
     R"({"failure_rate": 0.002, "time": 500.0})"},
    {"reliability", "ie_weibull_reliability",
     "What is the Weibull reliability at 500 hours with shape parameter 2 and scale parameter 1000?",
     R"({"shape": 2.0, "scale": 1000.0, "time": 500.0})"},
    {"reliability", "ie_weibull_reliability",
     "Weibull life with beta 1.5 and eta 8000 hours: reliability at 2000 hours?",
     R"({"shape": 1.5, "scale": 8000.0, "time": 2000.0})"},
    {"reliability", "ie_system_failure_rate",
     "What is the MTBF of a series system whose components have failure rates [0.0001, 0.0003, 0.0002] per hour?",
     R"({"failure_rates": [0.0001, 0.0003, 0.0002]})"},
    {"reliability", "ie_parallel_mttf",
     "What is the MTTF of 3 identical components in parallel, each with a failure rate of 0.001 per hour?",
     R"({"failure_rate": 0.001, "n": 3.0})"},
    {"reliability", "ie_mtbf_confidence",
     "Confidence bounds on the MTBF for 20,000 total test hours with 5 failures at 90% confidence.",
     R"({"total_time": 20000.0, "failures": 5.0, "confidence": 0.9})"},
    {"reliability", "ie_weibull_median_rank_regression",
     "Fit a Weibull distribution by median rank regression to the failure times [120, 340, 560, 780, 1100].",
     R"({"failure_times": [120, 340, 560, 780, 1100]})"},
    {"reliability", "ie_exponential_reliability",
     "A pump fails at a constant rate of 0.00005 per hour. What is its reliability over one year of 8760 hours?",
     R"({"failure_rate": 5e-05, "time": 8760.0})"},
    {"reliability", "ie_availability",
     "Our press runs 300 hours between failures on average and takes 4.5 hours to repair. What is its availability?",
     R"({"mtbf": 300.0, "mttr": 4.5})"},
    {"reliability", "ie_series_reliability",
     "Four parts in series have reliabilities 0.995, 0.99, 0.98 and 0.97. What is the system reliability?",
     R"({"reliabilities": [0.995, 0.99, 0.98, 0.97]})"},
    {"reliability", "ie_parallel_reliability",
     "Three redundant pumps in parallel have reliabilities [0.7, 0.75, 0.8]. What is the probability that at least one works?",
     R"({"reliabilities": [0.7, 0.75, 0.8]})"},
    {"reliability", "ie_weibull_reliability",
     "With a Weibull shape of 0.8 and a characteristic life of 5000 hours, what is the reliability at 100 hours?",
     R"({"shape": 0.8, "scale": 5000.0, "time": 100.0})"},
    {"reliability", "ie_k_out_of_n_reliability",
     "A 2-out-of-3 voting system uses components with 95% reliability each. What is the system reliability?",
     R"({"component_reliability": 0.95, "k": 2.0, "n": 3.0})"},
    {"reliability", "ie_system_failure_rate",
     "What is the failure rate of a series system with component failure rates [0.00002, 0.00005, 0.00001] per hour?",
     R"({"failure_rates": [2e-05, 5e-05, 1e-05]})"},
    // queueing
    {"queueing", "ie_mm1_queue",
     "Customers arrive at 4 per hour and the server handles 6 per hour. What is the average number in the system for this M/M/1 queue?",
     R"({"arrival_rate": 4.0, "service_rate": 6.0})"},
    {"queueing", "ie_mm1_queue",
     "M/M/1 queue with an arrival rate of 10 per hour and a service rate of 12 per hour: what is the average waiting time in the queue?",
     R"({"arrival_rate": 10.0, "service_rate": 12.0})"},
    {"queueing", "ie_mm1_queue",
     "What is the utilization of a single server queue with arrival rate 2 per minute and service rate 5 per minute?",
     R"({"arrival_rate": 2.0, "service_rate": 5.0})"},
    {"queueing", "ie_mmc_queue",
     "An M/M/c system has 3 servers, arrivals at 20 per hour and each server serves 8 per hour. What is the average queue length?",
     R"({"arrival_rate": 20.0, "service_rate": 8.0, "servers": 3.0})"},
    {"queueing", "ie_mmc_queue",
     "What is the probability of waiting in an M/M/c queue with 5 servers, arrival rate 50 per hour and service rate 12 per hour per server?",
     R"({"arrival_rate": 50.0, "service_rate": 12.0, "servers": 5.0})"},
    {"queueing", "ie_mm1k_queue",
     "M/M/1/K queue with arrival rate 5, service rate 6 and room for 4 customers: what is the blocking probability?",
     R"({"arrival_rate": 5.0, "service_rate": 6.0, "capacity": 4.0})"},
    {"queueing", "ie_md1_queue",
     "What is the average queue length of an M/D/1 queue with arrivals at 6 per hour and a constant service rate of 8 per hour?",
     R"({"arrival_rate": 6.0, "service_rate": 8.0})"},
    {"queueing", "ie_mg1_queue",
     "M/G/1 queue: arrival rate 0.4 per minute, mean service time 2 minutes, standard deviation of service time 1.5 minutes. What is Lq?",
     R"({"arrival_rate": 0.4, "mean_service_time": 2.0, "sd_service_time": 1.5})"},
    {"queueing", "ie_mg1_queue",
     "Pollaczek-Khinchine: arrivals 3 per hour, mean service time 0.25 hours and a service time standard deviation of 0.1 hours. Average number waiting?",
     R"({"arrival_rate": 3.0, "mean_service_time": 0.25, "sd_service_time": 0.1})"},
    {"queueing", "ie_littles_law",
     "By Little's law, how many customers are in the system on average if 30 arrive per hour and each spends 0.5 hours in the system?",
     R"({"arrival_rate": 30.0, "time_in_system": 0.5})"},
    {"queueing", "ie_littles_law",
     "Little's law: WIP is 120 units and throughput is 40 units per day. What is the flow time?",
     R"({"number_in_system": 120.0, "arrival_rate": 40.0})"},
    {"queueing", "ie_erlang_c_staffing",
     "How many agents do we need if calls arrive at 100 per hour, each agent handles 12 per hour, and 80% of calls must be answered within 0.333 hours?",
     R"({"arrival_rate": 100.0, "service_rate": 12.0, "target_time": 0.333, "target_level": 0.8})"},
    {"queueing", "ie_queue_server_cost",
     "What number of servers minimizes total cost if arrivals are 15 per hour, each server serves 6 per hour, a server costs $20 per hour and waiting costs $35 per customer per hour?",
     R"({"arrival_rate": 15.0, "service_rate": 6.0, "server_cost_rate": 20.0, "waiting_cost_rate": 35.0})"},
    {"queueing", "ie_mm1_queue",
     "A bank teller serves 10 customers per hour and 8 customers arrive per hour. How long does a customer spend in the system on average?",
     R"({"arrival_rate": 8.0, "service_rate": 10.0})"},
    {"queueing", "ie_mm1_queue",
     "Trucks arrive at a dock at 45 per day and are unloaded at 60 per day. What is the probability that the dock is idle?",
     R"({"arrival_rate": 45.0, "service_rate": 60.0})"},
    {"queueing", "ie_mmc_queue",
     "A call center has 4 agents; calls arrive at 30 per hour and each agent handles 12 calls per hour. What is the average wait in the queue?",
     R"({"arrival_rate": 30.0, "service_rate": 12.0, "servers": 4.0})"},
    {"queueing", "ie_mmc_queue",
     "M/M/c queue with c = 3 servers, lambda 9 per hour and mu 4 per hour per server. What is the average number in the system?",
     R"({"arrival_rate": 9.0, "service_rate": 4.0, "servers": 3.0})"},
    {"queueing", "ie_mm1k_queue",
     "A single-server shop has room for 6 customers; customers arrive at 12 per hour and are served at 10 per hour. What fraction of arrivals is turned away?",
     R"({"arrival_rate": 12.0, "service_rate": 10.0, "capacity": 6.0})"},
    {"queueing", "ie_md1_queue",
     "An automated car wash takes exactly the same time for every car and can wash 25 cars per hour; 20 cars arrive per hour. What is the average queue length for this M/D/1 system?",
     R"({"arrival_rate": 20.0, "service_rate": 25.0})"},
    {"queueing", "ie_mg1_queue",
     "For an M/G/1 queue with 5 arrivals per hour, mean service time 0.15 hours and standard deviation 0.05 hours, what is the average time in the queue?",
     R"({"arrival_rate": 5.0, "mean_service_time": 0.15, "sd_service_time": 0.05})"},
    {"queueing", "ie_littles_law",
     "A warehouse receives 200 orders per day and each order stays 3 days. How many orders are in the warehouse on average?",
     R"({"arrival_rate": 200.0, "time_in_system": 3.0})"},
    {"queueing", "ie_littles_law",
     "There are 15 customers in a store on average and each stays 0.25 hours. What is the arrival rate by Little's law?",
     R"({"number_in_system": 15.0, "time_in_system": 0.25})"},
    {"queueing", "ie_erlang_c_staffing",
     "How many servers are needed so that 90% of customers wait less than 0.05 hours, if 240 arrive per hour and each server serves 15 per hour?",
     R"({"arrival_rate": 240.0, "service_rate": 15.0, "target_time": 0.05, "target_level": 0.9})"},
    {"queueing", "ie_queue_server_cost",
     "Find the cost-optimal number of servers: arrival rate 40 per hour, service rate 15 per hour per server, server cost $50 per hour, waiting cost $80 per customer per hour.",
     R"({"arrival_rate": 40.0, "service_rate": 15.0, "server_cost_rate": 50.0, "waiting_cost_rate": 80.0})"},
};
// clang-format on

// Numbers by value (an integer input reads 5 where 5.0 is meant), lists item by item.
bool same_value(const Value& got, const Value& meant) {
  if (got.is_number() && meant.is_number()) {
    const double a = *got.as_double(), b = *meant.as_double();
    return std::fabs(a - b) <= 1e-12 * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
  }
  if (got.is_array() && meant.is_array()) {
    if (got.items().size() != meant.items().size()) return false;
    for (size_t i = 0; i < got.items().size(); ++i)
      if (!same_value(got.items()[i], meant.items()[i])) return false;
    return true;
  }
  return got == meant;
}

bool read_as_meant(const Value& response, const OwnQuestion& q, const Value& meant) {
  const Value* key = response.find("capability");
  const Value* inputs = response.find("inputs");
  if (!key || !key->is_string() || key->text() != q.key || !inputs) return false;
  if (inputs->size() != meant.size()) return false;
  for (const qz::json::Member& m : meant.members()) {
    const Value* got = inputs->find(m.key);
    if (!got || !same_value(*got, m.value)) return false;
  }
  return true;
}

TEST(AskOwnWords, ShareReadAsTheRightCapabilityWithTheRightValues) {
  std::map<std::string, std::pair<size_t, size_t>> per_family;  // read, asked
  size_t read = 0, answered = 0;
  const size_t asked = std::size(kQuestions);
  for (const OwnQuestion& q : kQuestions) {
    auto meant = qz::json::parse(q.inputs);
    ASSERT_TRUE(meant.is_ok()) << q.inputs;
    const Value response = ie::ask(q.question);
    const bool ok = read_as_meant(response, q, meant.value());
    const Value* outcome = response.find("outcome");
    if (ok && outcome && outcome->is_string() && outcome->text() == "SOLVED") ++answered;
    auto& [family_read, family_asked] = per_family[q.family];
    ++family_asked;
    if (ok) {
      ++family_read;
      ++read;
    } else {
      const Value* message = response.find("message");
      std::printf("miss: %s\n  meant %s %s\n  read  %s %s\n", q.question, q.key, q.inputs,
                  qz::json::write(response.find("capability") ? *response.find("capability") : Value()).c_str(),
                  qz::json::write(response.find("inputs") ? *response.find("inputs") : Value()).c_str());
      if (message && message->is_string()) std::printf("  %s\n", message->text().c_str());
    }
  }
  for (const auto& [family, counts] : per_family)
    std::printf("%s: %zu of %zu read as meant\n", family.c_str(), counts.first, counts.second);
  std::printf("all: %zu of %zu (%.0f%%), of which %zu answered with a solve\n", read, asked,
              100.0 * static_cast<double>(read) / static_cast<double>(asked), answered);
  EXPECT_GE(asked, 4 * 20u);
  // The floor is the share the reader reaches today. The misses follow the reader's rules: every
  // input of this model is a plain number, so a value written with a unit of time ("5 days")
  // fits none; "1,200" is read as two numbers; a value goes into an input only when the words
  // around it name that input well ahead of every other; and a reading with a doubt about the
  // wording is offered, not answered.
  EXPECT_GE(read, 24u);
}

}  // namespace
}  // namespace ie
