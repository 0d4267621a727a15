// Questions whose values are qualified by words that change what they mean, written before the
// reader was asked any of them: bounds ("1 or fewer", "more than 3", "at least 97%", "beyond 4
// MADs"), negations that state a value ("no safety factor", "no downtime", "thrown out with no
// value", "no shift"), counts in words ("one reading per subgroup"), frequencies ("three times a
// day", "twice a week", "4 times an hour"), periods that are no calendar unit ("per harvest", "per
// shift" without its length, "two cycles") and a unit asked for in the request ("in seconds").
// Same format and conventions as practitioner_questions.h (percentages as decimals; a frequency
// times the amount each time gives the rate; `inputs` of an incomplete question hold only the
// values exact in the input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshQuals12Questions[] = {
    // Frequencies: an amount so many times per period
    {"The ward pulls 25 boxes of gloves from stores three times a day and the supplier needs 4 days to deliver. At what stock level should we reorder?",
     "ie_reorder_point", R"({"demand_rate": 75, "lead_time": 4})", true, ""},
    {"We send 300 cases to the store twice a week, 52 weeks a year. Ordering costs $80 a time and holding a case costs $2.50 per year. What's the economic order quantity?",
     "ie_eoq", R"({"demand": 31200, "order_cost": 80, "holding_cost": 2.5})", true, ""},
    {"Trucks pull up to the dock 4 times an hour and the crew unloads one truck every 12 minutes on average (Poisson arrivals, exponential service). How long does a truck wait in line?",
     "ie_mm1_queue", R"({"arrival_rate": 4, "service_rate": 5})", true, ""},
    {"About 12 shoppers are in the store at any moment and a new one walks in twice a minute. How long does a shopper stay, on average?",
     "ie_littles_law", R"({"arrival_rate": 120, "number_in_system": 12})", true, ""},
    // Periods that are the same on both sides, or no calendar unit
    {"Each shift gives us 450 minutes of run time and the customer pulls 150 units per shift. What's the takt time?",
     "ie_takt_time", R"({"available_time": 450, "demand": 150})", true, ""},
    {"EOQ please: we sell 900 units per harvest, ordering costs $60 and holding costs $3 per unit per year.",
     "ie_eoq", R"({"order_cost": 60, "holding_cost": 3})", false, "demand is per harvest, a period that is no calendar unit"},
    {"Reorder point: the crew uses 35 kits per shift and the lead time is 5 days.",
     "ie_reorder_point", R"({"lead_time": 5})", false, "demand per shift beside a lead time in days, with no shifts per day"},
    {"Weekly demand averages 500 with a standard deviation of 80, lead time is 2 cycles and we target 95% service. Safety stock?",
     "ie_safety_stock", R"({"mean_demand": 500, "sd_demand": 80, "service_level": 0.95})", false, "lead time in cycles, a period that is no calendar unit"},
    {"Takt time for a line running 420 minutes a shift when customers order 1,200 a week?",
     "ie_takt_time", R"({})", false, "demand per week beside time per shift, with no shifts per week"},
    {"Annual demand is 5,000 units, it costs $75 to place an order and $4 per unit per quarter to hold stock. EOQ?",
     "ie_eoq", R"({"demand": 5000, "order_cost": 75, "holding_cost": 16})", true, ""},
    // Bounds that restate a value
    {"Lots are 2,000 pieces. We draw 50 and accept the lot if we find 1 or fewer defectives. Incoming quality runs 2% defective - what's the probability a lot is accepted?",
     "ie_acceptance_sampling", R"({"sample_size": 50, "acceptance_number": 1, "fraction_defective": 0.02, "lot_size": 2000})", true, ""},
    {"Our plan inspects 80 parts from every lot of 4000 and rejects the lot when more than 3 are bad. If lots come in 1.5% defective, what fraction of lots do we accept?",
     "ie_acceptance_sampling", R"({"sample_size": 80, "acceptance_number": 3, "fraction_defective": 0.015, "lot_size": 4000})", true, ""},
    {"We want at least a 97% cycle service level. Weekly demand averages 300 with a standard deviation of 60 and the lead time is 3 weeks. How much safety stock?",
     "ie_safety_stock", R"({"mean_demand": 300, "sd_demand": 60, "lead_time": 3, "service_level": 0.97})", true, ""},
    {"Actual sales: 100, 110, 96, 120. Forecasts: 105, 105, 105, 105. We flag anything beyond 4 MADs - what is the tracking signal and is it out of bounds?",
     "ie_tracking_signal", R"({"actual": [100, 110, 96, 120], "forecast": [105, 105, 105, 105], "limit": 4})", true, ""},
    {"Work sampling: idle time looks like about 20%. How many observations do we need to be within +/-4 percentage points at 95% confidence?",
     "ie_work_sampling_sample_size", R"({"proportion": 0.2, "accuracy": 0.04, "confidence": 0.95})", true, ""},
    {"A pilot time study gave a mean of 1.5 min and a standard deviation of 0.2 min. How many cycles must we time to be within 5% of the true mean with at least 95% confidence?",
     "ie_time_study_sample_size", R"({"mean": 1.5, "sd": 0.2, "accuracy": 0.05, "confidence": 0.95})", true, ""},
    // Negations that state a value
    {"Bouquets cost us $4 and sell for $10; any left at closing are thrown out with no value. Daily demand is normal with mean 120 and standard deviation 30. How many should we make up?",
     "ie_newsvendor_normal", R"({"price": 10, "cost": 4, "mean_demand": 120, "sd_demand": 30, "salvage": 0})", true, ""},
    {"The line consumes 200 parts per hour, containers hold 50, replenishment takes 2 hours and we carry no safety factor. How many kanban cards?",
     "ie_kanban_count", R"({"demand_rate": 200, "lead_time": 2, "container_size": 50, "safety_factor": 0})", true, ""},
    {"Papers cost 0.40 and sell for 1.20; leftovers are worthless. Demand is 100 (prob 0.3), 120 (0.5) or 140 (0.2). How many should the stand order?",
     "ie_newsvendor_discrete", R"({"price": 1.2, "cost": 0.4, "demands": [100, 120, 140], "probabilities": [0.3, 0.5, 0.2], "salvage": 0})", true, ""},
    {"Planned production time was 480 min, there was no downtime at all, ideal cycle time is 0.8 min, we made 560 parts and 540 were good. OEE?",
     "ie_oee", R"({"planned_time": 480, "downtime": 0, "ideal_cycle_time": 0.8, "total_count": 560, "good_count": 540})", true, ""},
    {"For an individuals chart (one reading per subgroup) with 3-sigma limits and no shift in the mean, what is the in-control average run length?",
     "ie_arl_shewhart", R"({"shift": 0, "subgroup_size": 1, "limit_sigma": 3})", true, ""},
    // Counts and sizes per lot, units asked in the request
    {"We inspect n = 150 per lot and the average fraction defective is 0.04. Give me the p chart control limits.",
     "ie_p_chart_limits", R"({"p_bar": 0.04, "sample_size": 150})", true, ""},
    {"Daily usage is 18 units and the lead time is 2 weeks (we work 7 days a week). What's the reorder point in units?",
     "ie_reorder_point", R"({"demand_rate": 18, "lead_time": 14})", true, ""},
    {"Available time is 7 hours a day and demand is 840 units a day. What is the takt time in seconds?",
     "ie_takt_time", R"({"available_time": 7, "demand": 840})", true, ""},
    {"We press 400 units a day and customers take 100 a day; the press runs 5 days a week, 50 weeks a year. Setup costs $150 and holding is $2 per unit per year. Optimal run size?",
     "ie_epq", R"({"demand": 25000, "production_rate": 100000, "order_cost": 150, "holding_cost": 2})", true, ""},
    {"Cost of goods sold was $3.6M last year and we held $450k of stock on average. How many times a year does inventory turn over?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 3600000, "average_inventory": 450000})", true, ""},
    {"Usage is 60 parts an hour, each bin holds 15 and the replenishment lead time is 3, with a 10% cushion. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate": 60, "container_size": 15, "safety_factor": 0.1})", false, "lead time 3 has no unit beside a rate per hour"},
};
// clang-format on

}  // namespace ie::new_user
