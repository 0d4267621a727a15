// Questions whose capability is told from a neighbour's only by what they state, written before the
// reader ran on any of them, as planners, students, forum posters and managers write: a carrying cost
// as a share of the price with and without a price schedule, a lead time that is fixed or spread, a
// service time that is exponential, exact or given a mean and a spread, a sequencing rule named by its
// longest or shortest or earliest end, defectives listed per sample beside a fraction already known,
// parts that must all work or any of which may work, a learning curve asked per unit, on average or in
// total, distances along a grid or as the crow flies. Values follow the conventions of
// practitioner_questions.h (queue rates per hour where the question speaks of hours or minutes;
// percentages as decimals; a holding cost given as a share of the price times the price; a failure
// rate of 1/MTBF where an MTBF is given).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshChoose11Questions[] = {
    {"Our stockroom goes through 9,600 filters a year. Each PO costs $60 to raise, filters are $15 apiece, and we figure carrying cost at 18% of the unit price annually. What order quantity minimizes cost?",
     "ie_eoq", R"({"demand": 9600, "order_cost": 60, "holding_cost": 2.7})", true, ""},
    {"Vendor pricing: under 1,000 units $4.00 each, 1,000 or more $3.80, 3,000 or more $3.70. Annual need 8,000, order cost $45, holding rate 22% of price per year. Best order quantity?",
     "ie_eoq_quantity_discount", R"({"demand": 8000, "order_cost": 45, "holding_rate": 0.22, "break_quantities": [0, 1000, 3000], "unit_prices": [4.0, 3.8, 3.7]})", true, ""},
    {"Carrying cost is 20% of the unit price per year, we use 5,000 a year and every order costs $40. EOQ?",
     "ie_eoq", R"({"demand": 5000, "order_cost": 40})", false, "the unit price the holding share applies to is missing"},
    {"Daily usage averages 80 units (std dev 12). The supplier's lead time is unreliable: mean 6 days, standard deviation 2 days. How much safety stock for a 95% cycle service level?",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand": 80, "sd_demand": 12, "mean_lead_time": 6, "sd_lead_time": 2, "service_level": 0.95})", true, ""},
    {"Weekly demand is normal with mean 250 and sd 40; lead time is a fixed 3 weeks. Safety stock for 98% service?",
     "ie_safety_stock", R"({"mean_demand": 250, "sd_demand": 40, "lead_time": 3, "service_level": 0.98})", true, ""},
    {"Daily demand 50 (sd 8), lead time averages 5 days but varies quite a bit. Safety stock at 95%?",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand": 50, "sd_demand": 8, "mean_lead_time": 5, "service_level": 0.95})", false, "an input missing: sd_lead_time"},
    {"A single repair technician: broken machines come in on average every 30 minutes (Poisson), and repairs take 20 minutes on average, exponentially distributed. Average number waiting?",
     "ie_mm1_queue", R"({"arrival_rate": 2, "service_rate": 3})", true, ""},
    {"An automated car wash takes exactly 4 minutes per car, every time. Cars arrive at random, 12 per hour. Average wait in line?",
     "ie_md1_queue", R"({"arrival_rate": 12, "service_rate": 15})", true, ""},
    {"One clerk. Arrivals are Poisson at 5 per hour; service time has mean 9 minutes and standard deviation 3 minutes. Expected queue length?",
     "ie_mg1_queue", R"({"arrival_rate": 5, "mean_service_time": 0.15, "sd_service_time": 0.05})", true, ""},
    {"Three tellers, each serving 15 customers an hour with exponential service times; 36 customers arrive per hour (Poisson). Probability a customer has to wait?",
     "ie_mmc_queue", R"({"arrival_rate": 36, "service_rate": 15, "servers": 3})", true, ""},
    {"Single server, Poisson arrivals at 6 per hour, exponential service. Average time in the system?",
     "ie_mm1_queue", R"({"arrival_rate": 6})", false, "an input missing: service_rate"},
    {"Five orders in the shop need 3, 8, 5, 2 and 6 days and are due in 10, 12, 9, 4 and 20 days. If we run the longest job first, what's the average tardiness?",
     "ie_dispatching_rule", R"({"processing_times": [3, 8, 5, 2, 6], "due_dates": [10, 12, 9, 4, 20], "rule": "lpt"})", true, ""},
    {"Shortest processing time first for jobs needing 6, 2, 8 and 3 hours: what is the mean flow time?",
     "ie_spt_sequence", R"({"processing_times": [6, 2, 8, 3]})", true, ""},
    {"Sequence by earliest due date: jobs take 4, 6, 3 and 5 days and are due on days 8, 15, 5 and 12. Maximum lateness?",
     "ie_edd_sequence", R"({"processing_times": [4, 6, 3, 5], "due_dates": [8, 15, 5, 12]})", true, ""},
    {"Jobs of 5, 3, 8 and 6 days are due on days 9, 4, 14 and 11. Using a priority rule, what is the average tardiness?",
     "ie_dispatching_rule", R"({"processing_times": [5, 3, 8, 6], "due_dates": [9, 4, 14, 11]})", false, "the sequencing rule is left open"},
    {"Every morning QC checks 120 boards; rejects over twelve days were 5, 3, 7, 4, 6, 2, 5, 8, 4, 3, 6, 5. Control limits for the fraction defective?",
     "ie_p_chart_from_samples", R"({"defectives": [5, 3, 7, 4, 6, 2, 5, 8, 4, 3, 6, 5], "sample_size": 120})", true, ""},
    {"Average fraction defective is 4% with samples of 250. p chart limits?",
     "ie_p_chart_limits", R"({"p_bar": 0.04, "sample_size": 250})", true, ""},
    {"We want to chart the number of defectives, not the fraction: samples of 100, process average 3% defective. Limits?",
     "ie_np_chart_limits", R"({"p_bar": 0.03, "sample_size": 100})", true, ""},
    {"Samples were drawn from each batch; the defectives found were 4, 6, 5, 9 and 3. Trial control limits for the proportion defective?",
     "ie_p_chart_from_samples", R"({"defectives": [4, 6, 5, 9, 3]})", false, "an input missing: sample_size"},
    {"Two pumps in parallel, either one can keep the line running. Reliabilities 0.90 and 0.85. System reliability?",
     "ie_parallel_reliability", R"({"reliabilities": [0.9, 0.85]})", true, ""},
    {"All four components must work for the unit to work: 0.99, 0.97, 0.98, 0.995. Reliability of the assembly?",
     "ie_series_reliability", R"({"reliabilities": [0.99, 0.97, 0.98, 0.995]})", true, ""},
    {"A controller has a constant failure rate, MTBF 4,000 hours. Probability it runs 1,000 hours without a failure?",
     "ie_exponential_reliability", R"({"failure_rate": 0.00025, "time": 1000})", true, ""},
    {"Bearings follow a Weibull distribution with shape 2.2 and characteristic life 8,000 hours. Reliability at 3,000 hours?",
     "ie_weibull_reliability", R"({"shape": 2.2, "scale": 8000, "time": 3000})", true, ""},
    {"Weibull reliability at 2,000 hours for a part with a characteristic life of 6,000 hours?",
     "ie_weibull_reliability", R"({"scale": 6000, "time": 2000})", false, "an input missing: shape"},
    {"The first airframe took 12,000 labor hours and we're on an 85% learning curve. What is the average time per unit over the first 8 units?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time": 12000, "learning_rate": 0.85, "units": 8})", true, ""},
    {"First unit 500 hours, 90% curve. How long will the 10th unit take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 500, "learning_rate": 0.9, "unit": 10})", true, ""},
    {"Total hours to build the first 25 units if unit 1 took 80 hours on an 80% curve?",
     "ie_learning_curve_total", R"({"first_unit_time": 80, "learning_rate": 0.8, "units": 25})", true, ""},
    {"Smooth these monthly sales with alpha 0.25, no trend term: 140, 152, 149, 160, 158. Start the forecast at 145. Next month's forecast?",
     "ie_exponential_smoothing", R"({"data": [140, 152, 149, 160, 158], "alpha": 0.25, "initial_forecast": 145})", true, ""},
    {"Simple 3-month moving average of 88, 92, 85, 97, 101: forecast for month 6?",
     "ie_moving_average_forecast", R"({"data": [88, 92, 85, 97, 101], "periods": 3})", true, ""},
    {"We have 480 minutes of production a day and must ship 240 units a day. Takt time?",
     "ie_takt_time", R"({"available_time": 480, "demand": 240})", true, ""},
    {"Minimize the sum of weighted rectilinear (city-block) distances: stores at (1,2), (5,1) and (3,6) with loads of 30, 20 and 50. Best location?",
     "ie_rectilinear_location", R"({"x": [1, 5, 3], "y": [2, 1, 6], "weights": [30, 20, 50]})", true, ""},
    {"Centre of gravity for three warehouses at (10, 40), (30, 20) and (50, 60) shipping 200, 300 and 100 tons?",
     "ie_center_of_gravity", R"({"x": [10, 30, 50], "y": [40, 20, 60], "weights": [200, 300, 100]})", true, ""},
    {"Three candidate sites: fixed costs $200k, $300k and $450k per year, variable costs $30, $22 and $15 per unit. Expected volume 20,000 units a year. Cheapest site?",
     "ie_location_cost_volume", R"({"fixed_costs": [200000, 300000, 450000], "variable_costs": [30, 22, 15], "volume": 20000})", true, ""},
    {"Design capacity 200 per hour, effective capacity 170 per hour, actual output 150 per hour. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 200, "effective_capacity": 170, "actual_output": 150})", true, ""},
    {"Work sampling: the operator was idle in about 20% of preliminary observations. How many observations for ±4 percentage points at 95% confidence?",
     "ie_work_sampling_sample_size", R"({"proportion": 0.2, "accuracy": 0.04, "confidence": 0.95})", true, ""},
    {"We sell a gadget for $50, it costs $32 in parts and labour, and fixed overhead is $90,000 a year. Break-even volume?",
     "ie_break_even", R"({"fixed_cost": 90000, "price": 50, "variable_cost": 32})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
