// Queueing and reliability questions as help-desk leads, plant managers, maintenance planners and
// students write them, written before the reader ran on any of them: handle times in seconds,
// service goals in words, work in process and lead times in days, waiting chairs instead of a
// system size, MTBF in place of a failure rate, test hours in unit-hours, redundancy told as
// "needs at least k of n", stages described in words. Values follow the conventions of
// practitioner_questions.h (queue rates per hour where the question speaks of hours, minutes or
// seconds; percentages as decimals; a failure rate of 1/MTBF where an MTBF is given).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshQr9Questions[] = {
    {"The help desk expects 150 calls per hour and an agent spends 4 minutes on a call on average. Our goal is 90% of callers reaching an agent in under 20 seconds. How many agents do we need?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 150, "service_rate": 15, "target_time": 0.005555555555555556, "target_level": 0.9})", true, ""},
    {"Peak hour forecast is 360 calls, AHT 180 seconds, service level target 75/15 (75% answered within 15 s). How many reps should be logged in?",
     "ie_erlang_c_staffing", R"({"arrival_rate": 360, "service_rate": 20, "target_time": 0.004166666666666667, "target_level": 0.75})", true, ""},
    {"Our plant carries 3,600 units of WIP and completes 450 units a day. What is the lead time in days?",
     "ie_littles_law", R"({"arrival_rate": 450, "number_in_system": 3600})", true, ""},
    {"Cycle time through the assembly area averages 2.5 days and throughput is 80 boards per day. How much work in process should we expect to see on the floor?",
     "ie_littles_law", R"({"arrival_rate": 80, "time_in_system": 2.5})", true, ""},
    {"A restaurant has about 60 diners inside on a typical evening. How long does each party stay?",
     "ie_littles_law", R"({"number_in_system": 60})", false, "an input missing: arrival_rate"},
    {"An automatic car wash takes exactly 6 minutes per car. Cars turn up at random, about 8 an hour. On average how many cars are waiting in line?",
     "ie_md1_queue", R"({"arrival_rate": 8, "service_rate": 10})", true, ""},
    {"One repair technician; jobs come in as a Poisson stream at 3 per hour. Repair times have a mean of 12 minutes and a standard deviation of 6 minutes. What is the average wait before a repair starts?",
     "ie_mg1_queue", R"({"arrival_rate": 3, "mean_service_time": 0.2, "sd_service_time": 0.1})", true, ""},
    {"Trucks arrive at a single loading dock at 3 per hour (Poisson) and loading takes an exponentially distributed 15 minutes on average. Find the average number of trucks at the dock and the average time a truck spends there.",
     "ie_mm1_queue", R"({"arrival_rate": 3, "service_rate": 4})", true, ""},
    {"single teller, lambda 18/hr, mu 24/hr -- prob the teller is idle?",
     "ie_mm1_queue", R"({"arrival_rate": 18, "service_rate": 24})", true, ""},
    {"Customers reach the self-service kiosk at 25 per hour. How busy is the kiosk?",
     "ie_mm1_queue", R"({"arrival_rate": 25})", false, "an input missing: service_rate"},
    {"A one-barber shop has 3 waiting chairs and customers who find every chair taken walk away. Customers arrive at 5 an hour and a haircut takes 10 minutes on average. What share of customers is lost?",
     "ie_mm1k_queue", R"({"arrival_rate": 5, "service_rate": 6, "capacity": 4})", true, ""},
    {"The bank has 3 tellers, each serving 20 customers an hour on average, and customers arrive at 50 an hour. How long does a customer stand in line on average?",
     "ie_mmc_queue", R"({"arrival_rate": 50, "service_rate": 20, "servers": 3})", true, ""},
    {"M/M/2, arrival rate 10 per hour, mean service time 9 min. Lq and Wq?",
     "ie_mmc_queue", R"({"arrival_rate": 10, "service_rate": 6.666666666666667, "servers": 2})", true, ""},
    {"Two pharmacists each fill 12 prescriptions an hour and about 30 prescriptions come in per shift. Average wait for a prescription?",
     "ie_mmc_queue", R"({"service_rate": 12, "servers": 2})", false, "the arrivals are per shift, which is no calendar unit"},
    {"Machines break down at 6 per hour and each mechanic repairs 2.5 per hour. A mechanic costs $30 an hour and a machine that is down costs $120 an hour in lost output. How many mechanics give the lowest total cost?",
     "ie_queue_server_cost", R"({"arrival_rate": 6, "service_rate": 2.5, "server_cost_rate": 30, "waiting_cost_rate": 120})", true, ""},
    {"The pump runs 1,200 hours between failures on average and takes 8 hours to fix. What is its availability, and how many hours of downtime should we expect in a year?",
     "ie_availability", R"({"mtbf": 1200, "mttr": 8})", true, ""},
    {"MTBF = 350 h, MTTR = 2.5 h; what percent of the time is the machine up?",
     "ie_availability", R"({"mtbf": 350, "mttr": 2.5})", true, ""},
    {"Our press fails roughly 4 times a month. What is its availability?",
     "ie_availability", R"({})", false, "inputs missing: mttr, and the failures are per month with no operating hours a month"},
    {"A flight controller has an MTBF of 50,000 hours. What is the probability it gets through a 2,000-hour mission without failing?",
     "ie_exponential_reliability", R"({"failure_rate": 2e-05, "time": 2000})", true, ""},
    {"Failure rate 0.0004 failures/hour, constant. Chance of surviving 500 hours?",
     "ie_exponential_reliability", R"({"failure_rate": 0.0004, "time": 500})", true, ""},
    {"The data centre has 6 cooling units and stays cool as long as at least 4 of them work; each unit is 92% reliable. How likely is the cooling to hold?",
     "ie_k_out_of_n_reliability", R"({"component_reliability": 0.92, "k": 4, "n": 6})", true, ""},
    {"The test ran for a fixed 25,000 unit-hours and we saw 3 failures. What are the two-sided 90% confidence limits on the MTBF?",
     "ie_mtbf_confidence", R"({"total_time": 25000, "failures": 3, "confidence": 0.9, "test": "time"})", true, ""},
    {"We stopped the test at the 4th failure, after 12 000 hours on all units together. 95% lower confidence bound on MTBF?",
     "ie_mtbf_confidence", R"({"total_time": 12000, "failures": 4, "confidence": 0.95, "test": "failure"})", true, ""},
    {"Three identical controllers in active redundancy, each with a failure rate of 0.0002 per hour; the system fails only when all three have failed. What is the system MTTF?",
     "ie_parallel_mttf", R"({"failure_rate": 0.0002, "n": 3})", true, ""},
    {"Our primary link is 0.97 reliable and the backup link 0.9; either one keeps us online. Probability we stay connected?",
     "ie_parallel_reliability", R"({"reliabilities": [0.97, 0.9]})", true, ""},
    {"Each sensor is 85% reliable and we need 0.999 overall. How many sensors must run in parallel?",
     "ie_redundancy_needed", R"({"target_reliability": 0.999, "component_reliability": 0.85})", true, ""},
    {"The line has three stages in series: two machines in parallel at 0.9 each, then one inspection station at 0.99, then three packers in parallel at 0.8 each. What is the reliability of the line?",
     "ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.9, 0.9], [0.99], [0.8, 0.8, 0.8]]})", true, ""},
    {"R1 = 0.95, R2 = 0.99, R3 = 0.97 in series. R_sys?",
     "ie_series_reliability", R"({"reliabilities": [0.95, 0.99, 0.97]})", true, ""},
    {"A product is built from 5 components in series, each with a reliability of 0.98. What is the product's reliability?",
     "ie_series_reliability", R"({"reliabilities": [0.98, 0.98, 0.98, 0.98, 0.98]})", true, ""},
    {"A main pump with one cold standby pump, each with an MTBF of 1,000 h, perfect switching. What is the probability of getting through a 500 h run?",
     "ie_standby_redundancy", R"({"failure_rate": 0.001, "time": 500, "units": 2})", true, ""},
    {"Standby system of 3 units, each with a failure rate of 0.002 per hour. What is its reliability?",
     "ie_standby_redundancy", R"({"failure_rate": 0.002, "units": 3})", false, "an input missing: time"},
    {"An assembly has 4 parts in series with failure rates of 2e-6, 5e-6, 1e-5 and 3e-6 per hour. What is the assembly's MTBF?",
     "ie_system_failure_rate", R"({"failure_rates": [2e-06, 5e-06, 1e-05, 3e-06]})", true, ""},
    {"Hours to failure for 5 test units: 120, 190, 260, 330, 450. Fit a Weibull by median ranks: beta and eta?",
     "ie_weibull_median_rank_regression", R"({"failure_times": [120, 190, 260, 330, 450]})", true, ""},
    {"A bearing's life follows a Weibull with β = 1.8 and η = 12,000 hours. What fraction survive to 4,000 hours?",
     "ie_weibull_reliability", R"({"shape": 1.8, "scale": 12000, "time": 4000})", true, ""},
    {"Weibull with eta 800 hours: reliability at 200 hours?",
     "ie_weibull_reliability", R"({"scale": 800, "time": 200})", false, "an input missing: shape"},
};
// clang-format on

}  // namespace ie::new_user
