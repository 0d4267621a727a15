// Stochastic inventory questions (newsvendor with a table, normal, Poisson or uniform demand, the
// order-up-to level of a periodic review, reorder points, safety stock with a fixed or a varying lead
// time, the reorder point for a fill rate and the service level a reorder point gives) as shop
// owners, buyers, planners and students type them, written before the reader was run on any of
// them. Same layout and conventions as practitioner_questions.h: `inputs` holds every value stated,
// converted to the input's unit; `complete` is false where no reading of the question is exact.
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshInv9bQuestions[] = {
    // Newsvendor, a table of demands
    {"Our ice-cream stand pays 0.80 per tub and charges 2.50. Any tubs left at closing are thrown away. Demand on a summer Saturday: 40 tubs with probability 0.2, 60 with 0.5, 80 with 0.3. How many tubs should we bring?",
     "ie_newsvendor_discrete", R"({"price": 2.5, "cost": 0.8, "demands": [40, 60, 80], "probabilities": [0.2, 0.5, 0.3], "salvage": 0})", true, ""},
    {"Newsboy problem: buy at 0.25, sell at 0.75, salvage 0.05. Demand is 100, 120, 140 or 160 with probabilities 0.1, 0.4, 0.3 and 0.2. Order quantity?",
     "ie_newsvendor_discrete", R"({"price": 0.75, "cost": 0.25, "salvage": 0.05, "demands": [100, 120, 140, 160], "probabilities": [0.1, 0.4, 0.3, 0.2]})", true, ""},

    // Newsvendor, normal demand
    {"Event merchandise: T-shirts cost us $8 and sell for $25; anything unsold goes to a charity shop at $3. Demand looks normal, mean 1,500, std dev 300. How many shirts should we order?",
     "ie_newsvendor_normal", R"({"price": 25, "cost": 8, "salvage": 3, "mean_demand": 1500, "sd_demand": 300})", true, ""},
    {"Demand ~ N(800, 120^2), price 30, cost 12, leftovers salvaged at 4. Order quantity?",
     "ie_newsvendor_normal", R"({"price": 30, "cost": 12, "salvage": 4, "mean_demand": 800, "sd_demand": 120})", true, ""},
    {"A special edition of the magazine sells for 6.00 and costs 2.20 to print; unsold copies are pulped for nothing. Demand averages 12k copies with an sd of 2.5k. What print run?",
     "ie_newsvendor_normal", R"({"price": 6, "cost": 2.2, "salvage": 0, "mean_demand": 12000, "sd_demand": 2500})", true, ""},
    {"We bake sourdough loaves at $2 each and sell them at $6; demand averages 150 a day. How many loaves to bake?",
     "ie_newsvendor_normal", R"({"price": 6, "cost": 2, "mean_demand": 150})", false, "an input missing: sd_demand"},

    // Newsvendor, Poisson demand
    {"Spare pumps for the drilling campaign: demand is Poisson with mean 3. A pump costs $12k, we bill $30k for it, and unused pumps are resold for $6k. How many spares to stock?",
     "ie_newsvendor_poisson", R"({"price": 30000, "cost": 12000, "salvage": 6000, "mean_demand": 3})", true, ""},
    {"Poisson demand averaging 9 per week; a unit costs 40, sells for 100, no salvage. Best stocking quantity?",
     "ie_newsvendor_poisson", R"({"price": 100, "cost": 40, "salvage": 0, "mean_demand": 9})", true, ""},

    // Newsvendor, uniform demand
    {"Demand for Halloween pumpkins is anywhere from 200 to 600, equally likely. We pay $3, sell for $8, and leftovers go to a farm for $0.50 each. How many pumpkins should we order?",
     "ie_newsvendor_uniform", R"({"price": 8, "cost": 3, "salvage": 0.5, "low": 200, "high": 600})", true, ""},
    {"Uniform demand U(50, 150); p = 12, c = 7, s = 2. How many to stock?",
     "ie_newsvendor_uniform", R"({"price": 12, "cost": 7, "salvage": 2, "low": 50, "high": 150})", true, ""},
    {"Demand for the guide book is uniform between 300 and 900 copies. It sells for $20 and leftovers are remaindered at $4. How many should we print?",
     "ie_newsvendor_uniform", R"({"price": 20, "salvage": 4, "low": 300, "high": 900})", false, "an input missing: cost"},

    // Periodic review, order-up-to level
    {"We review stock every 2 weeks and the supplier takes 1 week. Weekly demand: mean 400, std dev 80. What order-up-to level gives a 95% cycle service level?",
     "ie_order_up_to_level", R"({"review_period": 2, "lead_time": 1, "mean_demand": 400, "sd_demand": 80, "service_level": 0.95})", true, ""},
    {"Periodic review every 10 days, lead time 5 days, daily demand 25 with sd 5, 97% service. Current inventory position is 300 units. Target stock level and order size?",
     "ie_order_up_to_level", R"({"review_period": 10, "lead_time": 5, "mean_demand": 25, "sd_demand": 5, "service_level": 0.97, "inventory_position": 300})", true, ""},
    {"T=4 wks, LT 2 wks, d=150/wk, sd 30/wk, CSL 90%. Order-up-to level S?",
     "ie_order_up_to_level", R"({"review_period": 4, "lead_time": 2, "mean_demand": 150, "sd_demand": 30, "service_level": 0.9})", true, ""},
    {"Review period 1 week, lead time 3 days, demand 60 a day with a standard deviation of 12. What order-up-to level do we need?",
     "ie_order_up_to_level", R"({"lead_time": 3, "mean_demand": 60, "sd_demand": 12})", false, "an input missing: service_level; the review period is in weeks beside a demand per day, with no days per week"},

    // Reorder point, constant demand
    {"ROP for 80 units/week and a 3-week lead time?",
     "ie_reorder_point", R"({"demand_rate": 80, "lead_time": 3})", true, ""},
    {"We use 15 drums of lubricant a day; the supplier delivers 5 days after we order, and we like to keep 20 drums as safety stock. When should we reorder?",
     "ie_reorder_point", R"({"demand_rate": 15, "lead_time": 5, "safety_stock": 20})", true, ""},
    {"Weekly usage 2.4k, LT 2 wks, SS 600. ROP?",
     "ie_reorder_point", R"({"demand_rate": 2400, "lead_time": 2, "safety_stock": 600})", true, ""},

    // (R, Q) with a target fill rate
    {"With an order quantity of 1,000 units and lead-time demand normally distributed (mean 350, std dev 60), where should the reorder point be so that 98% of demand is filled from the shelf?",
     "ie_rq_fill_rate", R"({"order_quantity": 1000, "mean_ltd": 350, "sd_ltd": 60, "fill_rate": 0.98})", true, ""},
    {"Q = 250, mean LTD 120, sd LTD 25, fill rate target 99.5%. Reorder point R?",
     "ie_rq_fill_rate", R"({"order_quantity": 250, "mean_ltd": 120, "sd_ltd": 25, "fill_rate": 0.995})", true, ""},

    // Safety stock, fixed lead time
    {"Daily demand averages 200 units, sd 40, lead time 4 days. How much safety stock for a 98% CSL?",
     "ie_safety_stock", R"({"mean_demand": 200, "sd_demand": 40, "lead_time": 4, "service_level": 0.98})", true, ""},
    {"Weekly sales of filters: mean 500, std dev 90. LT 2 wks. We want a 95% chance of not stocking out during the lead time. SS and ROP?",
     "ie_safety_stock", R"({"mean_demand": 500, "sd_demand": 90, "lead_time": 2, "service_level": 0.95})", true, ""},
    {"A distributor sells 3k units a month with a standard deviation of 600 a month; replenishment takes 2 months. What safety stock gives a 99% probability of no stockout?",
     "ie_safety_stock", R"({"mean_demand": 3000, "sd_demand": 600, "lead_time": 2, "service_level": 0.99})", true, ""},
    {"Demand averages 70 a day with sd 15 and we want 95% service. What safety stock?",
     "ie_safety_stock", R"({"mean_demand": 70, "sd_demand": 15, "service_level": 0.95})", false, "an input missing: lead_time"},

    // Safety stock, lead time that varies
    {"Usage averages 45 units a day (sd 8); the supplier's lead time varies, averaging 12 days with a standard deviation of 3 days. What safety stock do we need for a 97% service level?",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand": 45, "sd_demand": 8, "mean_lead_time": 12, "sd_lead_time": 3, "service_level": 0.97})", true, ""},
    {"avg demand 300/wk, sd 50/wk, avg LT 3 wks, sd of LT 0.5 wk, CSL 95%. SS?",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand": 300, "sd_demand": 50, "mean_lead_time": 3, "sd_lead_time": 0.5, "service_level": 0.95})", true, ""},
    {"Demand is 100 per day with a std dev of 20; lead time averages 6 days but varies. What safety stock for 95%?",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand": 100, "sd_demand": 20, "mean_lead_time": 6, "service_level": 0.95})", false, "an input missing: sd_lead_time"},

    // Service level of a reorder point
    {"Our reorder point for toner is 180 and demand during the lead time is normal with mean 150 and sd 20. What's the probability of not running out in a cycle?",
     "ie_service_level_from_reorder_point", R"({"reorder_point": 180, "mean_ltd": 150, "sd_ltd": 20})", true, ""},
    {"ROP = 520; LTD mean 480, std dev 40; we order 1,200 at a time. What CSL and fill rate do we get?",
     "ie_service_level_from_reorder_point", R"({"reorder_point": 520, "mean_ltd": 480, "sd_ltd": 40, "order_quantity": 1200})", true, ""},
    {"We reorder at 75 units. Demand over the lead time averages 60. What's the cycle service level?",
     "ie_service_level_from_reorder_point", R"({"reorder_point": 75, "mean_ltd": 60})", false, "an input missing: sd_ltd"},
};
// clang-format on

}  // namespace ie::new_user
