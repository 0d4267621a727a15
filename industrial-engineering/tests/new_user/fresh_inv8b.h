// Stochastic inventory questions (newsvendor, safety stock, reorder points, periodic review, fill
// rate, the service level of a reorder point) as buyers, planners, store managers and students
// type them, written before the reader was run on any of them. Same layout and conventions as
// practitioner_questions.h: `inputs` holds every value stated, converted to the input's unit;
// `complete` is false where no reading of the question is exact.
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshInv8bQuestions[] = {
    // Newsvendor, a table of demands
    {"A florist buys roses at $1.50 a stem and sells them at $4. Roses not sold by Sunday are thrown away with no value. Demand is 100 (10%), 150 (40%), 200 (30%) or 250 (20%) stems. How many stems should she buy?",
     "ie_newsvendor_discrete", R"({"price": 4, "cost": 1.5, "demands": [100, 150, 200, 250], "probabilities": [0.1, 0.4, 0.3, 0.2], "salvage": 0})", true, ""},
    {"Christmas trees cost us $15 and sell for $45; leftovers are chipped for mulch and fetch $5 each. Past seasons: demand of 800 trees with probability 0.25, 1000 with 0.5 and 1200 with 0.25. How many trees should we stock?",
     "ie_newsvendor_discrete", R"({"price": 45, "cost": 15, "demands": [800, 1000, 1200], "probabilities": [0.25, 0.5, 0.25], "salvage": 5})", true, ""},
    {"newsvendor, p=2.5 c=1 s=0.25, demand 10/20/30/40 with probs .1/.3/.4/.2 -> Q?",
     "ie_newsvendor_discrete", R"({"price": 2.5, "cost": 1, "salvage": 0.25, "demands": [10, 20, 30, 40], "probabilities": [0.1, 0.3, 0.4, 0.2]})", true, ""},
    {"Croissants cost 0.40 to bake and sell at 1.80; day-old ones go to a food bank for nothing. Daily demand could be 60, 80, 100 or 120. How many should we bake?",
     "ie_newsvendor_discrete", R"({"price": 1.8, "cost": 0.4, "demands": [60, 80, 100, 120], "salvage": 0})", false, "an input missing: probabilities"},

    // Newsvendor, normal demand
    {"Concert programmes: demand is N(2,000, 400^2). Each programme costs $1.20 to print and sells for $4; unsold ones are recycled for $0.10. What print run should we order?",
     "ie_newsvendor_normal", R"({"price": 4, "cost": 1.2, "mean_demand": 2000, "sd_demand": 400, "salvage": 0.1})", true, ""},
    {"Demand for the winter coat is normally distributed with mean 5,000 and standard deviation 1,200 coats. We buy at $60, retail at $150, and leftovers are sold off to an outlet at $40 each. How many coats should we order, and what profit should we expect?",
     "ie_newsvendor_normal", R"({"price": 150, "cost": 60, "mean_demand": 5000, "sd_demand": 1200, "salvage": 40})", true, ""},
    {"Fresh fish: we pay 6 a kilo and sell at 14; unsold fish is thrown away with no value. Daily demand averages 250 kg with a standard deviation of 50 kg. How much should we stock each morning?",
     "ie_newsvendor_normal", R"({"price": 14, "cost": 6, "mean_demand": 250, "sd_demand": 50, "salvage": 0})", true, ""},
    {"Demand ~ N(300, 60^2); p = $25, c = $10, s = $5. Optimal order quantity?",
     "ie_newsvendor_normal", R"({"price": 25, "cost": 10, "salvage": 5, "mean_demand": 300, "sd_demand": 60})", true, ""},
    {"Calendars sell for $12 and cost $5; leftovers are returned to the maker for $2 each. Demand is normal with a mean of 900. How many calendars should we print?",
     "ie_newsvendor_normal", R"({"price": 12, "cost": 5, "salvage": 2, "mean_demand": 900})", false, "an input missing: sd_demand"},

    // Newsvendor, Poisson demand
    {"Demand for a turbine blade over the overhaul season is Poisson with a mean of 4. A blade costs us $8k and we charge the airline $20k; leftovers are scrapped for $1k. How many blades should we stock?",
     "ie_newsvendor_poisson", R"({"price": 20000, "cost": 8000, "salvage": 1000, "mean_demand": 4})", true, ""},
    {"A pharmacy sells a specialty vaccine at $90 and pays $35 a dose; expired doses are worthless. Weekly demand follows a Poisson distribution averaging 7 doses. How many doses should it stock each week?",
     "ie_newsvendor_poisson", R"({"price": 90, "cost": 35, "mean_demand": 7, "salvage": 0})", true, ""},
    {"Poisson demand with λ = 12, selling price 20, unit cost 9. What is the best stock level and the chance of running out?",
     "ie_newsvendor_poisson", R"({"price": 20, "cost": 9, "mean_demand": 12})", true, ""},

    // Newsvendor, uniform demand
    {"Demand for the festival T-shirts is equally likely anywhere from 500 to 1,500. Shirts cost $6 to make and sell for $18; leftovers go to a discounter at $3. How many should we make?",
     "ie_newsvendor_uniform", R"({"price": 18, "cost": 6, "low": 500, "high": 1500, "salvage": 3})", true, ""},
    {"Demand is uniform between 20 and 80 cakes a day. A cake costs 4 to bake and sells for 10; leftover cakes are thrown away. How many cakes should we bake each day?",
     "ie_newsvendor_uniform", R"({"price": 10, "cost": 4, "low": 20, "high": 80, "salvage": 0})", true, ""},
    {"Demand for the yearbook is uniformly distributed with a maximum of 600 copies. Each copy costs $9 to print and sells for $25. What print run should we choose?",
     "ie_newsvendor_uniform", R"({"price": 25, "cost": 9, "high": 600})", false, "an input missing: low"},

    // Periodic review
    {"We review the stock every 2 weeks and the supplier takes 3 weeks to deliver. Weekly demand averages 400 units with a standard deviation of 80. What order-up-to level gives a 97% cycle service level?",
     "ie_order_up_to_level", R"({"mean_demand": 400, "sd_demand": 80, "review_period": 2, "lead_time": 3, "service_level": 0.97})", true, ""},
    {"Periodic review: R = 7 days, L = 4 days, d = 30/day, σ = 6/day, CSL 90%. We have 120 on hand and 40 on order. What is the target level and how much should we order?",
     "ie_order_up_to_level", R"({"review_period": 7, "lead_time": 4, "mean_demand": 30, "sd_demand": 6, "service_level": 0.9, "inventory_position": 160})", true, ""},
    {"The shop counts its printer cartridges once a week and orders up to a target; delivery takes a week. Weekly sales average 84 with a standard deviation of 10. For a 95% chance of not stocking out, what should the target be?",
     "ie_order_up_to_level", R"({"review_period": 1, "lead_time": 1, "mean_demand": 84, "sd_demand": 10, "service_level": 0.95})", true, ""},
    {"We order every 10 days and the lead time is 3 days. Daily demand averages 50 with a standard deviation of 15. What's the order-up-to level?",
     "ie_order_up_to_level", R"({"review_period": 10, "lead_time": 3, "mean_demand": 50, "sd_demand": 15})", false, "an input missing: service_level"},

    // Reorder point, constant demand
    {"We go through 250 litres of solvent a day and delivery takes 4 days. We want 300 litres kept back as safety stock. ROP?",
     "ie_reorder_point", R"({"demand_rate": 250, "lead_time": 4, "safety_stock": 300})", true, ""},
    {"The supplier needs 6 days to deliver and we use 45 boxes per day. When should we reorder?",
     "ie_reorder_point", R"({"demand_rate": 45, "lead_time": 6})", true, ""},
    {"Usage is 1.2k bolts a week, lead time 2 weeks, and we hold 500 bolts of safety stock. At what inventory level do we place the order?",
     "ie_reorder_point", R"({"demand_rate": 1200, "lead_time": 2, "safety_stock": 500})", true, ""},
    {"Our safety stock is 80 units and the lead time is 5 days. What is the reorder point?",
     "ie_reorder_point", R"({"safety_stock": 80, "lead_time": 5})", false, "an input missing: demand_rate"},

    // Reorder point for a fill rate
    {"Lead-time demand is normal with mean 800 and standard deviation 120. We order in lots of 2,000. What reorder point gives a 98% fill rate?",
     "ie_rq_fill_rate", R"({"mean_ltd": 800, "sd_ltd": 120, "order_quantity": 2000, "fill_rate": 0.98})", true, ""},
    {"Continuous review with Q = 500; demand during the lead time ~ N(200, 30^2). We want 99% of demand filled from stock. Set the reorder point.",
     "ie_rq_fill_rate", R"({"mean_ltd": 200, "sd_ltd": 30, "order_quantity": 500, "fill_rate": 0.99})", true, ""},
    {"We want a fill rate of 97% with an order quantity of 300 units; lead-time demand averages 150. What should the reorder point be?",
     "ie_rq_fill_rate", R"({"fill_rate": 0.97, "order_quantity": 300, "mean_ltd": 150})", false, "an input missing: sd_ltd"},

    // Safety stock, fixed lead time
    {"Daily demand for brake pads averages 40 with a standard deviation of 9; the lead time is a fixed 6 days. How much SS do we need for a 95% CSL, and what's the ROP?",
     "ie_safety_stock", R"({"mean_demand": 40, "sd_demand": 9, "lead_time": 6, "service_level": 0.95})", true, ""},
    {"We sell about 1.2k units a week with a standard deviation of 300 a week, and the supplier ships in 3 weeks. What buffer stock keeps us in stock in 99% of cycles?",
     "ie_safety_stock", R"({"mean_demand": 1200, "sd_demand": 300, "lead_time": 3, "service_level": 0.99})", true, ""},
    {"d = 500/day, σd = 100/day, LT = 9 days, service level 97.5%. SS?",
     "ie_safety_stock", R"({"mean_demand": 500, "sd_demand": 100, "lead_time": 9, "service_level": 0.975})", true, ""},
    {"Demand averages 200 units a day with a standard deviation of 35. What safety stock do we need for a 95% service level?",
     "ie_safety_stock", R"({"mean_demand": 200, "sd_demand": 35, "service_level": 0.95})", false, "an input missing: lead_time"},

    // Safety stock, lead time that varies
    {"Daily usage averages 120 units with a standard deviation of 25; the supplier's lead time averages 10 days but varies with a standard deviation of 3 days. How much safety stock for a 95% service level?",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand": 120, "sd_demand": 25, "mean_lead_time": 10, "sd_lead_time": 3, "service_level": 0.95})", true, ""},
    {"Our importer's lead time is 6 weeks on average with a standard deviation of 1.5 weeks. Weekly demand has a mean of 800 and a standard deviation of 150. What SS and reorder point for a 98% cycle service level?",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand": 800, "sd_demand": 150, "mean_lead_time": 6, "sd_lead_time": 1.5, "service_level": 0.98})", true, ""},
    {"Mean LT 5 days, sd of LT 1 day; demand 70 a day with an sd of 12 a day. Safety stock at a CSL of 90%?",
     "ie_safety_stock_variable_lead_time", R"({"mean_lead_time": 5, "sd_lead_time": 1, "mean_demand": 70, "sd_demand": 12, "service_level": 0.9})", true, ""},
    {"The lead time varies: mean 12 days, standard deviation 2 days. Demand is 50 units a day with a standard deviation of 8. How much safety stock should we carry?",
     "ie_safety_stock_variable_lead_time", R"({"mean_lead_time": 12, "sd_lead_time": 2, "mean_demand": 50, "sd_demand": 8})", false, "an input missing: service_level"},

    // Service level of a given reorder point
    {"Lead time demand is normal with mean 400 and standard deviation 50. We reorder at 480 units. What's the chance of not stocking out during a cycle?",
     "ie_service_level_from_reorder_point", R"({"mean_ltd": 400, "sd_ltd": 50, "reorder_point": 480})", true, ""},
    {"R = 260, lead-time demand has mean 240 and sd 30, and we order 600 at a time. What cycle service level and fill rate does that give us?",
     "ie_service_level_from_reorder_point", R"({"reorder_point": 260, "mean_ltd": 240, "sd_ltd": 30, "order_quantity": 600})", true, ""},
    {"Our ROP is 1,150 and demand over the lead time averages 1,000 with a standard deviation of 100. How likely are we to run out in a replenishment cycle?",
     "ie_service_level_from_reorder_point", R"({"reorder_point": 1150, "mean_ltd": 1000, "sd_ltd": 100})", true, ""},
    {"We reorder when stock drops to 75. Demand over the lead time ~ N(60, 10^2). What is the expected shortage per cycle?",
     "ie_service_level_from_reorder_point", R"({"reorder_point": 75, "mean_ltd": 60, "sd_ltd": 10})", true, ""},
    {"We reorder at 300 and lead-time demand averages 250. What service level do we get?",
     "ie_service_level_from_reorder_point", R"({"reorder_point": 300, "mean_ltd": 250})", false, "an input missing: sd_ltd"},
};
// clang-format on

}  // namespace ie::new_user
