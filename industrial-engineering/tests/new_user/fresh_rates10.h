// Questions whose values are rates and times to be formed before they fit an input, written before
// the reader ran on any of them: a time between events for an arrival rate ("a call every 40
// seconds"), a time per job for a service rate, rates per a scaled unit ("40 per million hours"),
// running duties that multiply ("5 years of 2,000 hours", "two shifts of 7.5 hours"), missions after
// "at", service goals in words ("90% wait no more than 2 minutes"), and rates per a unit that is no
// time beside a mission in months. Values follow the conventions of practitioner_questions.h (queue
// rates per hour where the question speaks of hours, minutes or seconds; percentages as decimals; a
// failure rate of 1/MTBF where an MTBF is given; shop times in minutes where minutes are stated
// beside hours, else in the one unit stated).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshRates10Questions[] = {
    {"Our claims line gets a call every 40 seconds at peak, and a claim takes 6 minutes to handle on average. We'd like 85% of callers answered within 25 seconds - how many agents do we need?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 90, "service_rate": 10, "target_time": 0.006944444444444444, "target_level": 0.85})", true, ""},
    {"chat desk: 240 chats/hr, avg handle time 2.5 min, goal is 90% picked up within 1 min. operators needed?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 240, "service_rate": 24, "target_time": 0.016666666666666666, "target_level": 0.9})", true, ""},
    {"A ticket office sees 80 customers an hour and a sale averages 3 minutes. How many clerks so that 90% of customers wait no more than 2 minutes?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 80, "service_rate": 20, "target_time": 0.03333333333333333, "target_level": 0.9})", true, ""},
    {"Calls come in every 30 seconds and each call is handled in 5 minutes on average; we want 80% of them answered quickly. How many agents?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 120, "service_rate": 12, "target_level": 0.8})", false, "an input missing: target_time"},
    {"One forklift serves the receiving dock. A move request comes in every 12 minutes on average and a move averages 8 minutes (exponential). How busy is the forklift and how long does a request wait?",
     "ie_mm1_queue", R"({"arrival_rate": 5, "service_rate": 7.5})", true, ""},
    {"Jobs arrive at the plotter every 10 minutes. How long does a job wait on average?",
     "ie_mm1_queue", R"({"arrival_rate": 6})", false, "an input missing: service_rate"},
    {"Three triage nurses; a patient arrives every 4 minutes on average and an assessment averages 10 minutes. What is the probability that a patient has to wait?",
     "ie_mmc_queue", R"({"arrival_rate": 15, "service_rate": 6, "servers": 3})", true, ""},
    {"A packing robot finishes an order in exactly 45 seconds. Orders drop in at random, one every minute on average. What is the average queue length?",
     "ie_md1_queue", R"({"arrival_rate": 60, "service_rate": 80})", true, ""},
    {"A single inspector; lots arrive as a Poisson stream every 20 minutes on average, and inspection averages 15 minutes with a standard deviation of 5 minutes. Mean wait before inspection?",
     "ie_mg1_queue", R"({"arrival_rate": 3, "mean_service_time": 0.25, "sd_service_time": 0.08333333333333333})", true, ""},
    {"Orders reach the packing area every 3 minutes and each one spends 1.5 hours there. How many orders are in the area on average?",
     "ie_littles_law", R"({"arrival_rate": 20, "time_in_system": 1.5})", true, ""},
    {"A relay fails at a rate of 40 per million operating hours. What's the probability it survives a 5,000-hour mission?",
     "ie_exponential_reliability", R"({"failure_rate": 4e-05, "time": 5000})", true, ""},
    {"A valve has a constant failure rate of 0.5 failures per thousand hours and runs 5 years of 2,000 hours each. Probability it gets through without a failure?",
     "ie_exponential_reliability", R"({"failure_rate": 0.0005, "time": 10000})", true, ""},
    {"Pump MTBF is 50,000 h. What is the probability of surviving a 30-day deployment running around the clock?",
     "ie_exponential_reliability", R"({"failure_rate": 2e-05, "time": 720})", true, ""},
    {"What is the reliability at 2,000 h of a controller whose MTBF is 25,000 h?",
     "ie_exponential_reliability", R"({"failure_rate": 4e-05, "time": 2000})", true, ""},
    {"Our actuator fails about 1 per 5,000 cycles. How reliable is it over a 6-month mission?",
     "ie_exponential_reliability", R"({})", false, "the failure rate is per cycle beside a mission in months, with no cycles per month"},
    {"Two identical generators in cold standby, one running and one spare, each failing at 200 per million hours, perfect switching. Reliability at 3,000 hours?",
     "ie_standby_redundancy", R"({"failure_rate": 0.0002, "time": 3000, "units": 2})", true, ""},
    {"A chain of four parts in series with failure rates of 5, 12, 8 and 20 per million hours. What is the system MTBF, and the reliability at 5,000 hours?",
     "ie_system_failure_rate", R"({"failure_rates": [5e-06, 1.2e-05, 8e-06, 2e-05], "time": 5000})", true, ""},
    {"Bearing life is Weibull with beta 1.5 and eta 12,000 hours. What is R at 3,000 hours?",
     "ie_weibull_reliability", R"({"shape": 1.5, "scale": 12000, "time": 3000})", true, ""},
    {"The conveyor breaks down once every 400 running hours on average and a repair takes 90 minutes on average. What is its inherent availability?",
     "ie_availability", R"({"mtbf": 400, "mttr": 1.5})", true, ""},
    {"MTBF of 2,000 cycles and MTTR of 4 hours. Availability?",
     "ie_availability", R"({"mttr": 4})", false, "an MTBF in cycles beside an MTTR in hours, with no cycle time"},
    {"Two pumps in parallel, each failing at 100 per million hours. What's the MTTF of the pair?",
     "ie_parallel_mttf", R"({"failure_rate": 0.0001, "n": 2})", true, ""},
    {"Six units ran 2,000 hours each on a time-terminated test with one failure. 90% lower confidence bound on MTBF?",
     "ie_mtbf_confidence", R"({"total_time": 12000, "failures": 1, "confidence": 0.9, "test": "time"})", true, ""},
    {"The cell uses one part every 30 seconds, refilling a container takes 2 hours, each container holds 50 parts and we keep a 10% safety factor. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate": 120, "lead_time": 2, "container_size": 50, "safety_factor": 0.1})", true, ""},
    {"The line uses 400 parts per shift and a bin refill takes 3 hours; bins hold 25 parts. Kanbans needed?",
     "ie_kanban_count", R"({"lead_time": 3, "container_size": 25})", false, "a demand per shift beside a lead time in hours, with no shift length"},
    {"We draw 35 cartons a day, seven days a week, and the supplier delivers 2 weeks after we order. What's the reorder point?",
     "ie_reorder_point", R"({"demand_rate": 35, "lead_time": 14})", true, ""},
    {"Daily demand averages 50 units with a standard deviation of 12 a day; the lead time is one week and we sell 7 days a week. Safety stock for a 95% cycle service level?",
     "ie_safety_stock", R"({"mean_demand": 50, "sd_demand": 12, "lead_time": 7, "service_level": 0.95})", true, ""},
    {"Planned time 7.5 hours, 40 min lost to stops, ideal rate 90 parts an hour, 560 made of which 540 good. OEE?",
     "ie_oee", R"({"planned_time": 450, "downtime": 40, "ideal_cycle_time": 0.6666666666666666, "total_count": 560, "good_count": 540})", true, ""},
    {"Daily demand is 520 units and we run two shifts of 7.5 hours. What is the takt time?",
     "ie_takt_time", R"({"available_time": 15, "demand": 520})", true, ""},
    {"The line turns out 40 units an hour with 6 stations; task times are 40, 55, 70, 30, 85, 60, 45 and 50 seconds. How efficient is the balance?",
     "ie_line_efficiency", R"({"task_times": [40, 55, 70, 30, 85, 60, 45, 50], "cycle_time": 90, "stations": 6})", true, ""},
    {"The first unit took 3 shifts of 8 hours. On a 90% learning curve, how many hours will unit 20 take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 24, "learning_rate": 0.9, "unit": 20})", true, ""},
    {"The oven is designed for 60 trays an hour over a 16-hour day, its effective capacity is 800 trays a day and today it baked 720. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 960, "effective_capacity": 800, "actual_output": 720})", true, ""},
    {"Four jobs take 1.5 h, 40 min, 2 h and 25 min and are due in 3 h, 1 h, 5 h and 2 h. Sequence them by SPT.",
     "ie_spt_sequence", R"({"processing_times": [1.5, 0.6666666666666666, 2, 0.4166666666666667], "due_dates": [3, 1, 5, 2]})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
