// Questions whose values are told in the everyday forms of the shop floor and the forum: a mean told
// with its noun ("the mean diameter is 25.02 mm"), a tolerance with its nominal ("25.00 ± 0.05 mm",
// "100 ohms ±5%"), a range in words ("tolerance is 48 to 52", "between 498 and 506"), a curve told
// by its rate ("an 85 percent learning curve"), values under a unit heading ("(thousand tonnes)"),
// "R at 500 cycles", price breaks in words ("$5 each up to 499, $4.50 from 500"), factor rows for a
// location score (each factor with its weight and each site's score). Written before the reader was
// asked any of them, as shop owners, planners, quality engineers, students and forum posters write.
// Same format and conventions as practitioner_questions.h (available time in minutes, queue rates per
// hour, percentages as decimals; `inputs` of an incomplete question hold only the values exact in the
// input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshValues14Questions[] = {
    // Capability: tolerances with their nominal, ranges in words, a mean told with its noun
    {"Bore spec is 25.00 ± 0.05 mm. The mean diameter is 25.02 mm and the standard deviation is 0.01 mm. What's the Cpk?",
     "ie_process_capability", R"({"usl": 25.05, "lsl": 24.95, "mean": 25.02, "sd": 0.01})", true, ""},
    {"The drawing says 12.0 +/- 0.3 mm. Our mean length runs at 12.1 mm with a sigma of 0.08 mm. Is the process capable? Cp and Cpk please.",
     "ie_process_capability", R"({"usl": 12.3, "lsl": 11.7, "mean": 12.1, "sd": 0.08})", true, ""},
    {"Tolerance is 10 ± 0.2 mm and the mean thickness is 10.05 mm. What is Cpk?",
     "ie_process_capability", R"({"usl": 10.2, "lsl": 9.8, "mean": 10.05})", false, "an input missing: sd"},
    {"Fill volume must be between 498 and 506 ml. The average fill is 503 ml with a standard deviation of 1.5 ml. What fraction of bottles is out of spec?",
     "ie_fraction_nonconforming", R"({"lsl": 498, "usl": 506, "mean": 503, "sd": 1.5})", true, ""},
    {"Our resistors are rated 100 ohms ±5%. The mean resistance is 101.2 ohms and the standard deviation 1.8 ohms. What proportion falls outside tolerance?",
     "ie_fraction_nonconforming", R"({"lsl": 95, "usl": 105, "mean": 101.2, "sd": 1.8})", true, ""},
    {"Target is 50.0 mm and the tolerance is 48 to 52 mm. The mean diameter is 50.4 mm, standard deviation 0.5 mm. What is the Taguchi Cpm?",
     "ie_cpm_taguchi", R"({"target": 50, "lsl": 48, "usl": 52, "mean": 50.4, "sd": 0.5})", true, ""},
    {"Subgroups of 5 pistons: the grand mean diameter is 74.001 mm and the average range is 0.023 mm. Control limits for the X-bar and R charts?",
     "ie_xbar_r_limits", R"({"grand_mean": 74.001, "mean_range": 0.023, "subgroup_size": 5})", true, ""},
    // Work measurement: accuracy told with plus or minus
    {"Ten pilot cycles averaged 1.6 minutes with a standard deviation of 0.25 min. How many cycles must we time to be within plus or minus 5% of the true mean at 95% confidence?",
     "ie_time_study_sample_size", R"({"mean": 1.6, "sd": 0.25, "accuracy": 0.05, "confidence": 0.95})", true, ""},
    {"The presses seem to be down about 15% of the time. How many random observations do we need to estimate that within ±0.03 at 95% confidence?",
     "ie_work_sampling_sample_size", R"({"proportion": 0.15, "accuracy": 0.03, "confidence": 0.95})", true, ""},
    {"We work 7.5 hours a day and the customer needs 450 units a day. What's the takt time?",
     "ie_takt_time", R"({"available_time": 450, "demand": 450})", true, ""},
    // Learning curves told by their rate
    {"Our crews follow an 85 percent learning curve. The first house took 1,200 labour hours; how many hours will the 8th house take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 1200, "learning_rate": 0.85, "unit": 8})", true, ""},
    {"The first batch cost $50,000 and we expect a 90% experience curve. What will the average cost per batch be over the first 20 batches?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time": 50000, "learning_rate": 0.9, "units": 20})", true, ""},
    {"It took 300 hours to build the first unit. How long will the first 10 units take in total?",
     "ie_learning_curve_total", R"({"first_unit_time": 300, "units": 10})", false, "an input missing: learning_rate"},
    // Price breaks in words
    {"Gaskets cost $5 each up to 499, $4.50 from 500 and $4.20 from 2,000 up. Annual demand is 9,000, an order costs $40 and holding is 25% of the unit price a year. Best order quantity?",
     "ie_eoq_quantity_discount", R"({"demand": 9000, "order_cost": 40, "holding_rate": 0.25, "break_quantities": [0, 500, 2000], "unit_prices": [5, 4.5, 4.2]})", true, ""},
    {"The supplier quotes $2.00 a unit for orders under 1,000 and $1.90 a unit for 1,000 or more. We use 20,000 a year, an order costs $30 to place, and carrying cost is 18% of price annually. How many should we order?",
     "ie_eoq_quantity_discount", R"({"demand": 20000, "order_cost": 30, "holding_rate": 0.18, "break_quantities": [0, 1000], "unit_prices": [2.0, 1.9]})", true, ""},
    {"Labels are $0.10 each up to 4,999 and $0.08 from 5,000. We use 60,000 a year and holding is 20% of price a year. What order quantity?",
     "ie_eoq_quantity_discount", R"({"demand": 60000, "holding_rate": 0.2, "break_quantities": [0, 5000], "unit_prices": [0.1, 0.08]})", false, "an input missing: order_cost"},
    // Location: weights as percentages, factor rows
    {"Factor weights are 40% cost, 35% labour and 25% access. Scores out of 100: site North 72, 80, 65; site South 85, 60, 70. Which site wins?",
     "ie_factor_rating", R"({"weights": [0.4, 0.35, 0.25], "scores": [[72, 80, 65], [85, 60, 70]]})", true, ""},
    {"Rating two cities: rent, weight 0.3, Leeds 6, York 8; staff, weight 0.5, Leeds 7, York 5; roads, weight 0.2, Leeds 9, York 6. Which city scores higher?",
     "ie_factor_rating", R"({"weights": [0.3, 0.5, 0.2], "scores": [[6, 7, 9], [8, 5, 6]]})", true, ""},
    // Reliability: "R at" a time
    {"Bearings follow a Weibull with beta 1.8 and eta 12,000 hours. R at 5,000 hours?",
     "ie_weibull_reliability", R"({"shape": 1.8, "scale": 12000, "time": 5000})", true, ""},
    {"A relay has a constant failure rate of 0.0002 per cycle. What is R at 500 cycles?",
     "ie_exponential_reliability", R"({"failure_rate": 0.0002, "time": 500})", true, ""},
    {"The mean time between failures of the compressor is 450 hours and the mean repair time is 6 hours. What availability should we expect?",
     "ie_availability", R"({"mtbf": 450, "mttr": 6})", true, ""},
    // Forecasting: values under a unit heading
    {"Annual steel demand (thousand tonnes): 2019 410, 2020 395, 2021 430, 2022 452, 2023 470. Project 2025 with a linear trend.",
     "ie_linear_trend_forecast", R"({"data": [410, 395, 430, 452, 470], "horizon": 2})", true, ""},
    {"Monthly sales (in thousands of units): Jan 12.4, Feb 13.1, Mar 12.8, Apr 13.6. Using alpha = 0.3, forecast May.",
     "ie_exponential_smoothing", R"({"data": [12.4, 13.1, 12.8, 13.6], "alpha": 0.3})", true, ""},
    {"Weekly demand (cases): 340, 365, 352, 380, 371. What does a three-week moving average give for next week?",
     "ie_moving_average_forecast", R"({"data": [340, 365, 352, 380, 371], "periods": 3})", true, ""},
    // Costs and single-period orders: means told with their noun
    {"Our candles sell for $12 each, wax and wick run $4.50 a candle, and fixed overhead is $9,000 a month. Break-even volume per month?",
     "ie_break_even", R"({"fixed_cost": 9000, "price": 12, "variable_cost": 4.5})", true, ""},
    {"Demand for programmes is anywhere between 800 and 1,400 with every level equally likely. They cost $1.20 to print and sell for $5; unsold ones are worthless. How many should we print?",
     "ie_newsvendor_uniform", R"({"price": 5, "cost": 1.2, "low": 800, "high": 1400, "salvage": 0})", true, ""},
    {"The mean daily demand for bagels is 240 with a standard deviation of 30. A bagel costs $0.40 to make and sells for $1.25; day-old bagels go for $0.10. How many should we bake?",
     "ie_newsvendor_normal", R"({"mean_demand": 240, "sd_demand": 30, "cost": 0.4, "price": 1.25, "salvage": 0.1})", true, ""},
    {"The average daily usage is 60 units with a standard deviation of 12 units, and the lead time is 9 days. Safety stock for a 98% service level?",
     "ie_safety_stock", R"({"mean_demand": 60, "sd_demand": 12, "lead_time": 9, "service_level": 0.98})", true, ""},
    {"Mean daily demand is 40 units, standard deviation 8, and lead time is 5 days. How much safety stock?",
     "ie_safety_stock", R"({"mean_demand": 40, "sd_demand": 8, "lead_time": 5})", false, "an input missing: service_level"},
    {"Demand is 200 parts an hour and the replenishment lead time is 2 hours. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate": 200, "lead_time": 2})", false, "an input missing: container_size"},
    // Queues
    {"Trucks arrive at the dock at a mean rate of 3 per hour (Poisson), and one crew unloads them at a mean rate of 4 per hour (exponential). Average time in the queue?",
     "ie_mm1_queue", R"({"arrival_rate": 3, "service_rate": 4})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
