// Questions whose times, durations and rates must be formed or converted from how they are written,
// written before the reader ran on any of them: a planned time stated after its parts ("a 10-hour
// shift less its breaks, so 540 minutes are planned"), time lost to a cause ("we lost 65 minutes to a
// mould change"), duties that multiply ("6 years of 4,000 operating hours", "1.5 shifts of 8 hours"),
// a result asked "at" a time or a number of cycles, a time between arrivals or a time per service read
// as a rate, a review period by its symbol ("R = 14 days"), and times whose units do not convert.
// Values follow the conventions of practitioner_questions.h (queue rates per hour where the question
// speaks of hours, minutes or seconds; a mean service time in hours beside an hourly arrival rate;
// percentages as decimals; shop times in minutes where minutes are stated beside hours).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshTimes11Questions[] = {
    {"Our moulding cell runs a 10-hour shift with a 40-minute lunch and two 10-minute breaks, so 540 minutes are planned. We lost 65 minutes to a mould change and a jam. Ideal cycle is 0.9 min; 500 shots were made and 470 were good. OEE?",
     "ie_oee", R"({"planned_time": 540, "downtime": 65, "ideal_cycle_time": 0.9, "total_count": 500, "good_count": 470})", true, ""},
    {"Planned time for the night shift came to 7.5 hours. The press sat idle 35 min waiting on coil and another 20 min on a die fault. Ideal rate 2 parts a minute; it stamped 780 and 760 passed. What's the OEE?",
     "ie_oee", R"({"planned_time": 450, "downtime": 55, "ideal_cycle_time": 0.5, "total_count": 780, "good_count": 760})", true, ""},
    {"Shift is 8 hours with a 30-minute break, we lost 40 minutes to changeovers, ideal cycle 1 min, and we made 380 parts. OEE?",
     "ie_oee", R"({"planned_time": 450, "downtime": 40, "ideal_cycle_time": 1, "total_count": 380})", false, "an input missing: good_count"},
    {"Customer demand is 1,100 housings a day. We run one 9-hour shift with a 30-minute lunch and two 15-minute breaks. Takt time?",
     "ie_takt_time", R"({"available_time": 480, "demand": 1100})", true, ""},
    {"Two 8-hour shifts a day, each with 45 minutes of breaks; demand 600 per day; the work content is 21 minutes. Minimum number of workstations?",
     "ie_takt_time", R"({"available_time": 870, "demand": 600, "total_task_time": 21})", true, ""},
    {"Demand is 3,000 units per week and we run two 8-hour shifts with 30 minutes of breaks each. What takt time do we need?",
     "ie_takt_time", R"({})", false, "demand per week beside shifts per day, with no working days per week"},
    {"A sensor has a constant failure rate of 3 per million hours. It will be installed for 6 years of 4,000 operating hours. Probability it lasts the whole period?",
     "ie_exponential_reliability", R"({"failure_rate": 3e-06, "time": 24000})", true, ""},
    {"λ = 1.5e-4/h for the inverter. Odds of getting through a 72-hour test run without a failure?",
     "ie_exponential_reliability", R"({"failure_rate": 0.00015, "time": 72})", true, ""},
    {"Gearbox fails about once per 20,000 cycles. What's its reliability over a 3-month deployment?",
     "ie_exponential_reliability", R"({})", false, "a failure rate per cycle beside a mission in months, with no cycles per month"},
    {"A spring's life follows a Weibull with beta 1.6 and eta 400,000 cycles. R at 150,000 cycles?",
     "ie_weibull_reliability", R"({"shape": 1.6, "scale": 400000, "time": 150000})", true, ""},
    {"Relay failures fit a Weibull with shape 0.9 and characteristic life 25,000 h. What fraction still works at 5,000 h?",
     "ie_weibull_reliability", R"({"shape": 0.9, "scale": 25000, "time": 5000})", true, ""},
    {"A seal has a Weibull life with shape 2 and scale 3,000 hours. What's R at 500 cycles?",
     "ie_weibull_reliability", R"({"shape": 2, "scale": 3000})", false, "a time in cycles beside a scale in hours, with no cycle length"},
    {"A main pump and one standby, each with a failure rate of 0.001 per hour, perfect switching. Reliability over a 30-day mission running 24 h a day?",
     "ie_standby_redundancy", R"({"failure_rate": 0.001, "time": 720, "units": 2})", true, ""},
    {"Ten units ran 1,200 hours each and 2 failed; the test ended at 1,200 hours. 95% lower bound on MTBF?",
     "ie_mtbf_confidence", R"({"total_time": 12000, "failures": 2, "confidence": 0.95, "test": "time"})", true, ""},
    {"Mean time between failures is 3 weeks of 120 running hours each; repairs average 6 hours. Availability?",
     "ie_availability", R"({"mtbf": 360, "mttr": 6})", true, ""},
    {"R = 14 days, L = 4 days, daily demand mean 50 with sd 12, service level 97%. Order-up-to level?",
     "ie_order_up_to_level", R"({"review_period": 14, "lead_time": 4, "mean_demand": 50, "sd_demand": 12, "service_level": 0.97})", true, ""},
    {"Periodic review, T = 3 weeks, L = 1 week, weekly demand μ = 220 and σ = 45, target CSL 95%, on hand plus on order 500. How much should we order?",
     "ie_order_up_to_level", R"({"review_period": 3, "lead_time": 1, "mean_demand": 220, "sd_demand": 45, "service_level": 0.95, "inventory_position": 500})", true, ""},
    {"Trucks arrive every 12 minutes on average (Poisson) at a single dock; unloading averages 9 minutes (exponential). Average time a truck waits?",
     "ie_mm1_queue", R"({"arrival_rate": 5, "service_rate": 6.666666666666667})", true, ""},
    {"Patients arrive every 4 minutes on average (Poisson). Triage averages 10 minutes per patient (exponential) and three nurses do it. Probability a patient has to wait?",
     "ie_mmc_queue", R"({"arrival_rate": 15, "service_rate": 6, "servers": 3})", true, ""},
    {"A single-bay car wash has room for 4 cars in total, the one being washed included. A car shows up every 6 minutes on average and a wash averages 5 minutes. What fraction of cars is turned away?",
     "ie_mm1k_queue", R"({"arrival_rate": 10, "service_rate": 12, "capacity": 4})", true, ""},
    {"One machine, jobs arrive at 4 per hour (Poisson). Processing time averages 12 minutes with a standard deviation of 3 minutes. Mean wait in queue?",
     "ie_mg1_queue", R"({"arrival_rate": 4, "mean_service_time": 0.2, "sd_service_time": 0.05})", true, ""},
    {"Orders arrive every 90 seconds and each sits in the warehouse for 2.5 hours on average. How many orders are in there at any time?",
     "ie_littles_law", R"({"arrival_rate": 40, "time_in_system": 2.5})", true, ""},
    {"Pilot study: mean cycle of 2.8 min with an sd of 0.35 min. How many cycles should we time for ±4% accuracy at 95% confidence?",
     "ie_time_study_sample_size", R"({"mean": 2.8, "sd": 0.35, "accuracy": 0.04, "confidence": 0.95})", true, ""},
    {"We timed 20 cycles: average 45 s, standard deviation 6 s. Number of observations for an accuracy of +/-5% and 90% confidence?",
     "ie_time_study_sample_size", R"({"mean": 45, "sd": 6, "accuracy": 0.05, "confidence": 0.9})", true, ""},
    {"Mean cycle 1.6 minutes with an sd of 12 seconds; how many observations for +/-5%?",
     "ie_time_study_sample_size", R"({"mean": 1.6, "sd": 0.2, "accuracy": 0.05})", false, "an input missing: confidence"},
    {"The line uses 75 brackets an hour. Replenishment takes 1.5 shifts of 8 hours, containers hold 50 and we add 10% safety. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate": 75, "lead_time": 12, "container_size": 50, "safety_factor": 0.1})", true, ""},
    {"Daily demand averages 80 with an sd of 15. Replenishment takes 2 weeks and we work 5 days a week. Safety stock for a 95% CSL?",
     "ie_safety_stock", R"({"mean_demand": 80, "sd_demand": 15, "lead_time": 10, "service_level": 0.95})", true, ""},
    {"We use 30 filters per day and the lead time is 3 weeks of 6 working days. Safety stock is 40. Reorder point?",
     "ie_reorder_point", R"({"demand_rate": 30, "lead_time": 18, "safety_stock": 40})", true, ""},
    {"The line can make 500 units per day and we sell 120 a day, 250 working days a year. Setup is $300 and holding $2 per unit per year. Economic run size?",
     "ie_epq", R"({"demand": 30000, "production_rate": 125000, "order_cost": 300, "holding_cost": 2})", true, ""},
    {"The first unit took 2 shifts of 8 hours and we expect an 85% curve. How long will unit 10 take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 16, "learning_rate": 0.85, "unit": 10})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
