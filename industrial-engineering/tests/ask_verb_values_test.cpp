// Values told by what happens rather than by their input's name: "we use 3,600 kits a year" is a
// demand, "the line can make 90,000 a year" a production rate, "we charge $45" a price, "costs $28 to
// build" a variable cost, "unsold cakes return $0.40" a salvage value, "we inspect 200 welds" a sample
// size. The verb (and the word joined to it, "go through", "turn out") says which input the value is
// the way the input's name does; a verb never reaches across "and" or ";" into the next clause
// ("cost $4 to print and sell for $11": 11 is the price).
#include <gtest/gtest.h>

#include <span>

#include "asked_rows.h"
#include "written_inputs.h"

namespace ie {
namespace ask_verb_values_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kInventory[] = {
    {"The garage consumes 25 filters a day and the distributor takes 4 days to deliver. What is the reorder point?",
     "ie_reorder_point", R"({"demand_rate":25,"lead_time":4})", nullptr},
    {"Our clinic uses 3,600 test kits a year. Placing an order costs $40 and holding one kit for a year costs $1.20. What is the EOQ?",
     "ie_eoq", R"({"demand":3600,"order_cost":40,"holding_cost":1.2})", nullptr},
    {"The shop uses 30 filters a day and the vendor takes 5 days to deliver; we keep 40 filters as safety stock. What is the reorder point?",
     "ie_reorder_point", R"({"demand_rate":30,"lead_time":5,"safety_stock":40})", nullptr},
    {"We go through 900 cartons a year, an order costs $60 and holding a carton costs $3 a year. EOQ?",
     "ie_eoq", R"({"demand":900,"order_cost":60,"holding_cost":3})", nullptr},
    {"We sell 30,000 bottles a year and the bottling line can make 90,000 a year. A setup costs $250 and holding is $0.80 per unit per year. What is the economic production quantity?",
     "ie_epq", R"({"demand":30000,"production_rate":90000,"order_cost":250,"holding_cost":0.8})", nullptr},
    // A weekly demand told by a verb is no yearly one: named, not placed.
    {"We use 250 boxes of gloves a week; an order costs $30 and holding a box costs $2 a year. EOQ?",
     "ie_eoq", R"({"order_cost":30,"holding_cost":2})", "250 boxes of gloves a week"},
    // A lot size told by ordering it, where "order" also names the cost of an order.
    {"We order 400 units at a time; annual demand is 4,800, each order costs $50 and holding costs $2 per unit per year. What is the total annual cost?",
     "ie_inventory_total_cost", R"({"order_quantity":400,"demand":4800,"order_cost":50,"holding_cost":2})", nullptr},
};

const Written kNewsvendor[] = {
    {"Calendars cost $4 to print and sell for $11; any left over are recycled for $0.50. Demand is normal with mean 800 and standard deviation 150. How many should we print?",
     "ie_newsvendor_normal", R"({"cost":4,"price":11,"salvage":0.5,"mean_demand":800,"sd_demand":150})", nullptr},
    {"A bakery pays $1.50 for a cake, sells it at $4 and an unsold cake returns $0.40. Demand is Poisson with mean 6. How many cakes should it stock?",
     "ie_newsvendor_poisson", R"({"cost":1.5,"price":4,"salvage":0.4,"mean_demand":6})", nullptr},
};

// What the leftovers fetch is the salvage value, whatever verb tells it ("scrapped for", "sold off
// at", "go to a discounter at"): a value said of the leftovers is never the selling price.
const Written kLeftovers[] = {
    {"Normal demand with mean 500 and standard deviation 100; we buy at $6 and sell at $10; leftovers are scrapped for $2. How many should we stock?",
     "ie_newsvendor_normal", R"({"cost":6,"price":10,"salvage":2,"mean_demand":500,"sd_demand":100})", nullptr},
    {"Winter coats: demand is normal with mean 5,000 and standard deviation 1,200; we buy at $60, retail at $150, and leftovers are sold off at $40 each. How many coats should we order?",
     "ie_newsvendor_normal", R"({"cost":60,"price":150,"salvage":40,"mean_demand":5000,"sd_demand":1200})", nullptr},
    {"Demand for a spare part is Poisson with mean 4. A part costs $300 and sells for $700; leftovers go back to the maker at $100. How many should we stock?",
     "ie_newsvendor_poisson", R"({"cost":300,"price":700,"salvage":100,"mean_demand":4})", nullptr},
    {"T-shirt demand is uniform between 500 and 1,500. Shirts cost $6 to make and sell for $18; leftover shirts go to a discounter at $3. How many should we make?",
     "ie_newsvendor_uniform", R"({"cost":6,"price":18,"salvage":3,"low":500,"high":1500})", nullptr},
    // A count of the leftovers is no money they fetch.
    {"Demand is Poisson with mean 40; papers cost $0.30 and sell for $1; on a typical day 5 papers go unsold. How many should we stock?",
     "ie_newsvendor_poisson", R"({"cost":0.3,"price":1,"mean_demand":40})", "5"},
};

// A price told by what the unit sells or is charged at, a variable cost by what it costs to make: the verb
// after the value joined by "to" says what the money pays for ("costs $28 to build"), while making a
// number of units says no cost ("we make 400 chairs a month": not a variable cost).
const Written kBreakEven[] = {
    {"We charge $45 a seat, each seat costs $28 to build and fixed costs are $34,000 a month. What is the break-even volume?",
     "ie_break_even", R"({"price":45,"variable_cost":28,"fixed_cost":34000})", nullptr},
    {"Each mug sells for $12 and costs $5 to make; fixed costs are $21,000 a year. How many mugs to break even?",
     "ie_break_even", R"({"price":12,"variable_cost":5,"fixed_cost":21000})", nullptr},
    {"Fixed costs are $80,000. A bike retails at $400 and costs us $250 to produce. What is the break-even quantity?",
     "ie_break_even", R"({"fixed_cost":80000,"price":400,"variable_cost":250})", nullptr},
    {"Fixed costs are $50,000, each chair sells for $90 and costs $60 to manufacture. How many chairs must we sell to earn a profit of $30,000?",
     "ie_break_even", R"({"fixed_cost":50000,"price":90,"variable_cost":60,"target_profit":30000})", nullptr},
    {"We make 400 chairs a month. Each sells at $90 and fixed costs are $20,000 a month. What is the break-even point?",
     "ie_break_even", R"({"price":90,"fixed_cost":20000})", "400 chairs"},
};

// Fixed costs told by the field's other name for them, overhead.
const Written kOverhead[] = {
    {"What's our break-even revenue if overhead is $1.5M a year, we charge $60 per unit and each one costs $36 to produce?",
     "ie_break_even", R"({"fixed_cost":1500000,"price":60,"variable_cost":36})", nullptr},
    {"Overheads are $40,000 a month; each bag sells for $25 and costs $15 to make. How many bags to break even?",
     "ie_break_even", R"({"fixed_cost":40000,"price":25,"variable_cost":15})", nullptr},
    {"Break-even units with monthly overhead of $12,000, price $8 and variable cost $5?",
     "ie_break_even", R"({"fixed_cost":12000,"price":8,"variable_cost":5})", nullptr},
};

// A design capacity told by what a plant was designed for, an actual output by what it produced, made or
// turned out; what it can make by design ("can make 500 a week by design") is its design capacity, not
// what it made, and one made over a period the clause opens with ("last week we produced 2,900") is no
// daily output.
const Written kCapacity[] = {
    {"The plant was designed for 2,000 units a week, its effective capacity is 1,800 and it actually turned out 1,500. What are the utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":2000,"effective_capacity":1800,"actual_output":1500})", nullptr},
    {"The kiln was designed for 300 pots a day, its effective capacity is 270 pots a day and it produced 240 pots a day. What is its efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":300,"effective_capacity":270,"actual_output":240})", nullptr},
    {"Our line is designed for 1,000 cases a shift; effective capacity is 900 cases and we actually made 810 cases a shift. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":1000,"effective_capacity":900,"actual_output":810})", nullptr},
    {"The shop can make 500 chairs a week by design, its effective capacity is 450 and it actually produced 400. What is the efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":500,"effective_capacity":450,"actual_output":400})", nullptr},
    {"Design capacity is 300 units a day and effective capacity 270 a day; last week the plant produced 1,400 units. What is the efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":300,"effective_capacity":270})", "1,400 units"},
    {"The design capacity is 300 units a day, the effective capacity 270 a day, and over the past 4 days we produced 900 units. Utilization?",
     "ie_capacity_utilization", R"({"design_capacity":300,"effective_capacity":270})", "900 units"},
};

// An output told by the verb of the trade that makes it: what a bakery bakes, a brewery brews, a line
// assembles.
const Written kCapacityTrades[] = {
    {"Our bakery was designed for 1,500 loaves a day, its effective capacity is 1,250 and yesterday we baked 1,100. What are the utilization and the efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":1500,"effective_capacity":1250,"actual_output":1100})", nullptr},
    {"The brewery was designed for 900 barrels a week, its effective capacity is 800 barrels a week and it brewed 720 barrels a week. What is its utilization?",
     "ie_capacity_utilization", R"({"design_capacity":900,"effective_capacity":800,"actual_output":720})", nullptr},
    {"The line is designed for 60 cars a shift, its effective capacity is 54 cars a shift and it assembled 50 cars a shift. What is the efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":60,"effective_capacity":54,"actual_output":50})", nullptr},
    // "build" is no verb of the output here: the count built by design stays the design capacity.
    {"The shop can build 500 chairs a week by design, its effective capacity is 450 and it actually produced 400. What is the efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":500,"effective_capacity":450,"actual_output":400})", nullptr},
};

// An output told by the verb of a service or a packing line (filled, printed, served, shipped), and a
// takt time's values by what the line does and what customers do: it runs or operates so many minutes
// a day, and they order, need or want so many units. A time alone stays a time alone; work content
// is no time the line works.
const Written kServiceOutputsAndLineTime[] = {
    {"Design capacity is 900 bottles a shift, effective capacity 800, and we filled 720. What is the efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":900,"effective_capacity":800,"actual_output":720})", nullptr},
    {"The print shop has a design capacity of 10,000 sheets a day and an effective capacity of 8,500; we printed 7,900 sheets a day. Utilization?",
     "ie_capacity_utilization", R"({"design_capacity":10000,"effective_capacity":8500,"actual_output":7900})", nullptr},
    {"The cafe has a design capacity of 300 meals a day and an effective capacity of 260, and it served 240 meals a day. How efficient is it?",
     "ie_capacity_utilization", R"({"design_capacity":300,"effective_capacity":260,"actual_output":240})", nullptr},
    {"A bottling line's design capacity is 12,000 bottles a day and its effective capacity 10,800; it filled 9,900 bottles a day. Utilization?",
     "ie_capacity_utilization", R"({"design_capacity":12000,"effective_capacity":10800,"actual_output":9900})", nullptr},
    {"The cell operates 450 minutes a day and customers order 300 units a day. What is the takt time?",
     "ie_takt_time", R"({"available_time":450,"demand":300})", nullptr},
    {"The plant operates 960 minutes a day and customers need 480 units a day. Takt time?",
     "ie_takt_time", R"({"available_time":960,"demand":480})", nullptr},
    {"Daily demand is 240 units and the line runs 480 minutes a day. What is the takt time?",
     "ie_takt_time", R"({"available_time":480,"demand":240})", nullptr},
    {"Customers want 720 units a day and the line runs 420 minutes a day. Takt time in minutes?",
     "ie_takt_time", R"({"available_time":420,"demand":720})", nullptr},
    {"We run 480 minutes a day. What is the takt time?", "ie_takt_time", R"({"available_time":480})", nullptr},
    {"Available time is 7.5 hours per day, demand is 300 units per day and the total work content is 12.5 minutes. Takt time?",
     "ie_takt_time", R"({"available_time":450,"demand":300,"total_task_time":12.5})", nullptr},
};

// A site comparison's volume told by what is planned, expected or forecast; with no volume stated
// none is placed.
const Written kSiteVolumes[] = {
    {"Three candidate towns have fixed costs of $150k, $220k and $300k a year and variable costs of $35, $25 and $18 a unit. We plan 12k units a year. Cheapest location?",
     "ie_location_cost_volume", R"({"fixed_costs":[150000,220000,300000],"variable_costs":[35,25,18],"volume":12000})", nullptr},
    {"Sites A and B have fixed costs of 200,000 and 350,000 a year and variable costs of 40 and 25 per unit. We expect 15,000 units a year. Which site is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs":[200000,350000],"variable_costs":[40,25],"volume":15000})", nullptr},
    {"Fixed costs per site are 80k, 120k and 95k a year; variable costs 12, 6 and 9 per unit. We forecast 9,000 units a year. Which is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs":[80000,120000,95000],"variable_costs":[12,6,9],"volume":9000})", nullptr},
    {"Sites A and B have fixed costs of 200,000 and 350,000 a year and variable costs of 40 and 25 per unit. Which site is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs":[200000,350000],"variable_costs":[40,25]})", nullptr},
};

// A throughput told by what arrives, comes in or is completed, a flow time by how long each one spends;
// calls a centre receives or gets, and the calls an agent handles.
const Written kQueues[] = {
    {"By Little's law, if a cell completes 40 jobs a day and each job spends 3 days in it, how much WIP is there?",
     "ie_littles_law", R"({"arrival_rate":40,"time_in_system":3})", nullptr},
    {"A clinic finishes 12 patients an hour and each patient spends 45 minutes there. Using Little's law, how many patients are in the clinic?",
     "ie_littles_law", R"({"arrival_rate":12,"time_in_system":0.75})", nullptr},
    {"Little's law: orders come in at 80 a day and the WIP is 400 orders. How long does an order stay?",
     "ie_littles_law", R"({"arrival_rate":80,"number_in_system":400})", nullptr},
    {"Erlang C: our call centre receives 200 calls an hour, an agent handles 12 calls an hour, the target time is 0.005 hours and the target level 0.8. How many agents?",
     "ie_erlang_c_staffing", R"({"arrival_rate":200,"service_rate":12,"target_time":0.005,"target_level":0.8})", nullptr},
};

// The first unit's time told by what it takes, the learning rate by what the workers learn at; a verb
// after a value opens another clause and tells nothing of it.
const Written kLearning[] = {
    {"The first unit takes 40 hours and the team learns at 80%. What is the total time of 20 units?",
     "ie_learning_curve_total", R"({"first_unit_time":40,"learning_rate":0.8,"units":20})", nullptr},
    {"Learning curve: the first unit took 300 hours and the crew learns at 90%. Cumulative average time of 10 units?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time":300,"learning_rate":0.9,"units":10})", nullptr},
};

// Units told by what was inspected or examined, defects by what was found or detected.
const Written kQuality[] = {
    {"Inspectors examined 2,000 welds, each with 4 opportunities for a defect, and found 18 defects. DPMO and sigma level?",
     "ie_dpmo_sigma_level", R"({"units":2000,"opportunities":4,"defects":18})", nullptr},
};

// A sample for a lot told by pulling or drawing it, the receiving dock's words for taking pieces
// out for inspection ("we pull 125 from each lot"). Taking the lot is accepting it, so "take" tells
// no sample size here: the count after it stays unplaced.
const Written kSamplePulledFromALot[] = {
    {"Lots of 3,000 pieces arrive and we pull 125 from each; the acceptance number is 3. At 2% defective, what is the probability of acceptance?",
     "ie_acceptance_sampling", R"({"lot_size":3000,"sample_size":125,"acceptance_number":3,"fraction_defective":0.02})", nullptr},
    {"We draw 60 pieces from every lot of 1,500, with acceptance number 1. Incoming quality is 2.5% defective. What is the AOQ?",
     "ie_acceptance_sampling", R"({"lot_size":1500,"sample_size":60,"acceptance_number":1,"fraction_defective":0.025})", nullptr},
    {"Lots of 4,000 pieces arrive and we take 2 lots a day; the acceptance number is 1. At 1% defective, what is the probability of acceptance?",
     "ie_acceptance_sampling", R"({"lot_size":4000,"acceptance_number":1,"fraction_defective":0.01})", nullptr},
};

// Counts of an equipment's run told by what it made and how many of them were good, the time it
// stood told by its breakdowns or shutdowns (the noun of the phrasal verb, "break down"); a participle right after the counted noun ("420 parts produced", "18
// defects found") is that value's verb as much as the verb before it.
const Written kOee[] = {
    {"Planned production time is 400 minutes, the press was down 30 minutes, the ideal cycle time is 0.8 minutes and the cell produced 420 parts, 400 of them good. What is the OEE?",
     "ie_oee", R"({"planned_time":400,"downtime":30,"ideal_cycle_time":0.8,"total_count":420,"good_count":400})", nullptr},
    {"OEE with planned production time 450 minutes, downtime 40 minutes and ideal cycle time 1 minute, if the robot made 360 units and 350 good units?",
     "ie_oee", R"({"planned_time":450,"downtime":40,"ideal_cycle_time":1,"total_count":360,"good_count":350})", nullptr},
    {"Planned production time 480 minutes, downtime 60 minutes, ideal cycle time 0.6 minutes; 650 pieces manufactured of which 630 good. OEE?",
     "ie_oee", R"({"planned_time":480,"downtime":60,"ideal_cycle_time":0.6,"total_count":650,"good_count":630})", nullptr},
    {"Planned production time is 420 minutes with 35 minutes of breakdowns, ideal cycle time 0.5 minutes, 760 units produced and 740 good units. What is the OEE?",
     "ie_oee", R"({"planned_time":420,"downtime":35,"ideal_cycle_time":0.5,"total_count":760,"good_count":740})", nullptr},
};

// Counts told by the participle after their nouns.
const Written kCountsFound[] = {
    {"1,800 welds inspected, 6 opportunities each, 45 defects found. What is the DPMO?",
     "ie_dpmo_sigma_level", R"({"units":1800,"opportunities":6,"defects":45})", nullptr},
};

// Values told by verbs the records do not carry yet: a sample by "inspect"; a price charged "per seat", a count noun after "per" that the reader does not apply yet.
// Reported, not yet held.
const Written kNotYet[] = {
    {"We charge $45 per seat, each seat costs $28 to build and fixed costs are $34,000 a month. What is the break-even volume?",
     "ie_break_even", R"({"price":45,"variable_cost":28,"fixed_cost":34000})", nullptr},
    {"We inspect 200 welds a shift and on average 3% are defective. What are the np chart limits?",
     "ie_np_chart_limits", R"({"sample_size":200,"p_bar":0.03})", nullptr},
    {"Auditors checked 800 claims with 6 opportunities for error each and found 30 errors. What is the DPMO?",
     "ie_dpmo_sigma_level", R"({"units":800,"opportunities":6,"defects":30})", nullptr},
    // A kanban's rate of use told by what is used: read so, it would also take "480 parts per day"
    // beside a refill time in hours, which no stated factor converts.
    {"Each container holds 50 parts. We use 500 parts a day and replenishment takes 3 days. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate":500,"lead_time":3,"container_size":50})", nullptr},
    // "of which" opens the next value's clause, but the verb of the 420 still reaches the 390 and
    // neither count is placed.
    {"Planned production time 400 minutes, downtime 30 minutes, ideal cycle time 0.8 minutes, 420 units produced of which 390 good. What is the OEE?",
     "ie_oee", R"({"planned_time":400,"downtime":30,"ideal_cycle_time":0.8,"total_count":420,"good_count":390})", nullptr},
    {"OEE with planned production time 400 minutes, downtime 30 minutes, ideal cycle time 0.8 minutes, 420 units made of which 390 were good.",
     "ie_oee", R"({"planned_time":400,"downtime":30,"ideal_cycle_time":0.8,"total_count":420,"good_count":390})", nullptr},
    // Minutes planned, where the downtime's meaning ("stop time within the planned time") names the
    // planned time as well: the two inputs tie, and neither takes the value.
    {"The press runs an 8-hour shift with a 30-minute lunch, so 450 minutes are planned; we lost 45 minutes to a die change. The ideal cycle time is 0.5 minutes, we made 700 parts and 680 were good. What is the OEE?",
     "ie_oee", R"({"planned_time":450,"downtime":45,"ideal_cycle_time":0.5,"total_count":700,"good_count":680})", nullptr},
    {"Shift report: 460 minutes planned, and we lost 25 minutes to changeovers. Ideal cycle time 0.25 minutes, 1,600 made, 1,560 good. OEE?",
     "ie_oee", R"({"planned_time":460,"downtime":25,"ideal_cycle_time":0.25,"total_count":1600,"good_count":1560})", nullptr},
    // "no more than 2": a bound that states the acceptance number, read as a negation.
    {"From each lot of 2,000 we inspect 80 pieces and accept the lot if no more than 2 are defective. Lots are 1.5% defective. What is the probability of acceptance?",
     "ie_acceptance_sampling", R"({"lot_size":2000,"sample_size":80,"acceptance_number":2,"fraction_defective":0.015})", nullptr},
    // A sample taken each shift: the period says how often it is drawn, not a rate.
    {"We pull 100 pieces each shift and on average 5% are defective. What are the np chart limits?",
     "ie_np_chart_limits", R"({"sample_size":100,"p_bar":0.05})", nullptr},
    // A counted thing after the value ("forms", "filters", "cartons") keeps it from a count input
    // whose meaning names no unit.
    {"1,800 forms audited, 6 opportunities each, 45 defects found. What is the DPMO?",
     "ie_dpmo_sigma_level", R"({"units":1800,"opportunities":6,"defects":45})", nullptr},
};
// A time already written with its unit is not followed by its unit: a word after "12 minutes" says
// where or how the time is spent ("inside"), no unit it is counted in.
const Written kTimeSpentSomewhere[] = {
    {"The museum shop sees 60 shoppers an hour and each shopper spends 10 minutes inside. How many shoppers are in the shop on average?",
     "ie_littles_law", R"({"arrival_rate":60,"time_in_system":0.16666666666666666})", nullptr},
    {"A bank branch sees 30 customers an hour and each spends 12 minutes inside. How many are in the branch at a time?",
     "ie_littles_law", R"({"arrival_rate":30,"time_in_system":0.2})", nullptr},
    {"Patients come in at 8 an hour and each one stays 45 minutes inside. On average how many patients are in the clinic?",
     "ie_littles_law", R"({"arrival_rate":8,"time_in_system":0.75})", nullptr},
};

// "Over" after a verb of dividing or spreading says what the work is spread over ("spread over 4
// stations"), no bound; after any other verb it bounds the value ("produced over 900").
const Written kSpreadOver[] = {
    {"Six tasks of 4, 6, 3, 5, 7 and 2 minutes are spread over 4 stations with a cycle time of 8 minutes. What is the balance efficiency?",
     "ie_line_efficiency", R"({"task_times":[4,6,3,5,7,2],"cycle_time":8,"stations":4})", nullptr},
    {"Task times of 12, 9, 15, 7 and 11 seconds are split over 3 stations and the cycle time is 20 seconds. What is the line efficiency?",
     "ie_line_efficiency", R"({"task_times":[12,9,15,7,11],"cycle_time":20,"stations":3})", nullptr},
    {"We distributed tasks of 5, 8, 4, 6 and 7 minutes over 3 stations; the cycle time is 11 minutes. Balance delay?",
     "ie_line_efficiency", R"({"task_times":[5,8,4,6,7],"cycle_time":11,"stations":3})", nullptr},
    {"Design capacity is 1,000 units a day and effective capacity 950 units a day; yesterday the plant produced over 900 units. What is the efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":1000,"effective_capacity":950})", nullptr},
};
// The equipment's downtime told by what was lost: minutes lost to a cause are the downtime.
const Written kTimesLost[] = {
    {"Production was scheduled for 420 minutes but the line lost 35 minutes to jams. Ideal cycle time is 1.2 minutes; it made 300 pieces, 290 of them good. What is the OEE?",
     "ie_oee", R"({"planned_time":420,"downtime":35,"ideal_cycle_time":1.2,"total_count":300,"good_count":290})", nullptr},
    {"We planned 480 minutes of production and lost 50 minutes to breakdowns; ideal cycle time 0.4 minutes, 1,000 units produced, 950 good. OEE?",
     "ie_oee", R"({"planned_time":480,"downtime":50,"ideal_cycle_time":0.4,"total_count":1000,"good_count":950})", nullptr},
};

// A container's size told by what the containers hold, the verb written in the plural after its
// subject ("totes hold 40 pieces"), where its form is also a noun.
const Written kContainersHold[] = {
    {"Totes hold 40 pieces; demand is 60 pieces an hour, replenishment takes 5 hours and the safety factor is 15%. Number of kanbans?",
     "ie_kanban_count", R"({"demand_rate":60,"lead_time":5,"container_size":40,"safety_factor":0.15})", nullptr},
    {"Demand at the paint shop is 900 tubes a week, bins hold 60 tubes and the lead time is 1 week. How many kanban bins?",
     "ie_kanban_count", R"({"demand_rate":900,"lead_time":1,"container_size":60})", nullptr},
};

// A queue's arrival rate told by what walks in, arrives or comes in, a server's rate by what one
// server handles, serves or processes, whatever the queue.
const Written kQueueRates[] = {
    {"Customers walk in at 30 an hour and 3 tellers each serve 12 an hour. In an M/M/c queue, what is the average wait?",
     "ie_mmc_queue", R"({"arrival_rate":30,"service_rate":12,"servers":3})", nullptr},
    {"Trucks arrive at 5 an hour and the single dock crew handles 8 an hour. M/M/1: how long does a truck wait in line?",
     "ie_mm1_queue", R"({"arrival_rate":5,"service_rate":8})", nullptr},
    {"Jobs come in at 9 an hour and one technician processes 12 an hour; the server cost is $30 an hour and a waiting job costs $50 an hour. How many technicians minimise the total cost?",
     "ie_queue_server_cost", R"({"arrival_rate":9,"service_rate":12,"server_cost_rate":30,"waiting_cost_rate":50})", nullptr},
};

// What a leftover brings back, or what it goes back for, is the salvage value.
const Written kLeftoversBack[] = {
    {"Trees cost us $20 and sell at $55; a leftover tree brings back $5 from the mulcher. Demand is normal with mean 400 and standard deviation 80. How many should we order?",
     "ie_newsvendor_normal", R"({"cost":20,"price":55,"salvage":5,"mean_demand":400,"sd_demand":80})", nullptr},
    {"A spare costs us $900 and sells for $2,000; an unused spare goes back to the maker for $400. Demand is Poisson with a mean of 3. How many should we stock?",
     "ie_newsvendor_poisson", R"({"cost":900,"price":2000,"salvage":400,"mean_demand":3})", nullptr},
    {"Programmes cost $1.20 to print and sell for $4; unsold ones bring in $0.10 from the recycler. Demand is uniform between 800 and 1,400. How many should we print?",
     "ie_newsvendor_uniform", R"({"cost":1.2,"price":4,"salvage":0.1,"low":800,"high":1400})", nullptr},
};
// A count of units told by what the first N of them take: the ordinal before a count of more than
// one says which units are meant, not the first unit's time.
const Written kFirstUnits[] = {
    {"The first unit takes 40 hours and the learning rate is 80%. How many hours will the first 20 units take in total?",
     "ie_learning_curve_total", R"({"first_unit_time":40,"learning_rate":0.8,"units":20})", nullptr},
    {"Building the first hull took 600 hours and we expect a 90% learning curve. How long will the first 8 units take altogether?",
     "ie_learning_curve_total", R"({"first_unit_time":600,"learning_rate":0.9,"units":8})", nullptr},
    {"Cumulative-average learning model (Wright): the first prototype took 250 hours and the rate is 85%. What is the cumulative average time of the first 16 units?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time":250,"learning_rate":0.85,"units":16})", nullptr},
    {"With a 75% learning rate and 12 hours for the first unit, what is the cumulative average time of the first 32 units under Wright's model?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time":12,"learning_rate":0.75,"units":32})", nullptr},
};

// The first N things counted by a noun of their own, or by none: the count is not yet read as a
// count of units. Reported, not yet held.
const Written kFirstThingsNotYet[] = {
    {"Building the first hull took 600 hours and we expect a 90% learning curve. How long will the first 8 hulls take altogether?",
     "ie_learning_curve_total", R"({"first_unit_time":600,"learning_rate":0.9,"units":8})", nullptr},
    {"Cumulative-average learning model (Wright): the first prototype took 250 hours and the rate is 85%. What is the average time per unit over the first 16?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time":250,"learning_rate":0.85,"units":16})", nullptr},
    // "time per unit" before the count is the asked result's, but its words are read as the count's.
    {"Cumulative-average learning model (Wright): the first prototype took 250 hours and the rate is 85%. What is the average time per unit over the first 16 units?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time":250,"learning_rate":0.85,"units":16})", nullptr},
};

// A capacity told by the adverb of its kind: what a line makes effectively or realistically is its
// effective capacity, what it actually made its output.
const Written kCapacityAdverbs[] = {
    {"Design capacity is 1,000 units a day, 900 a day effectively, and we actually produced 850 a day. What is the efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":1000,"effective_capacity":900,"actual_output":850})", nullptr},
    {"The kiln is rated for 400 pots a week by design and 360 realistically; it actually fired 300 a week. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":400,"effective_capacity":360,"actual_output":300})", nullptr},
    {"Design capacity is 2,000 cartons a shift, realistically the line manages 1,800 and it actually packed 1,700. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":2000,"effective_capacity":1800,"actual_output":1700})", nullptr},
};

// A job's processing time told by what it takes, needs or requires: beside the due dates the list
// is the processing times, with no doubt which list is which, and the question is answered.
const ie::testing::AskedRow kJobTimes[] = {
    {"Moore-Hodgson: the jobs need 7, 3, 4 and 6 hours and are due at hours 9, 5, 12 and 16. Which jobs are late?",
     "ie_moore_hodgson", "late_jobs"},
    {"Earliest due date sequence: orders that need 5, 8, 2 and 6 hours are due at 10, 20, 4 and 16 hours. Maximum lateness?",
     "ie_edd_sequence", "max_lateness"},
    {"Four parts require 6, 2, 8 and 3 days of work and are due on days 9, 4, 20 and 7. Sequenced by EDD, what is the maximum lateness?",
     "ie_edd_sequence", "max_lateness"},
    {"SPT: the jobs require 4, 9, 3 and 6 minutes and are due at minutes 10, 30, 5 and 20. What is the total tardiness?",
     "ie_spt_sequence", "total_tardiness"},
};

// The times of a repairable item told by what it does: how long it runs, operates or works before it
// fails or breaks down is its mean time between failures, how long repairing, fixing or restoring it
// takes is its mean time to repair; hours it runs a year stay the operating hours.
const Written kRepairTimes[] = {
    {"A conveyor motor operates 1,500 hours on average before it fails, and repairing it takes 6 hours. What is its availability?",
     "ie_availability", R"({"mtbf":1500,"mttr":6})", nullptr},
    {"Each generator runs about 900 hours between breakdowns and the fitters need 15 hours to fix one. Inherent availability?",
     "ie_availability", R"({"mtbf":900,"mttr":15})", nullptr},
    {"Our label printers work 400 hours before they break down and a technician takes 2 hours to restore one. Availability?",
     "ie_availability", R"({"mtbf":400,"mttr":2})", nullptr},
    {"The chiller runs 6,000 hours a year; its MTBF is 1,000 hours and its MTTR 5 hours. Availability and downtime per year?",
     "ie_availability", R"({"hours_per_year":6000,"mtbf":1000,"mttr":5})", nullptr},
};

// A queue's rates told by what a place sees and what one server unloads, treats or clears.
const Written kQueueVerbs[] = {
    {"The museum shop sees 60 shoppers an hour and each shopper spends 10 minutes in the shop. How many shoppers are in the shop on average?",
     "ie_littles_law", R"({"arrival_rate":60,"time_in_system":0.16666666666666666})", nullptr},
    {"Barges arrive at 3 a day and one crane gang unloads 4 a day. M/M/1: how long does a barge wait in the queue?",
     "ie_mm1_queue", R"({"arrival_rate":3,"service_rate":4})", nullptr},
    {"Walk-in patients come in at 10 an hour and the one doctor on duty treats 12 an hour. M/M/1: how long is the average wait?",
     "ie_mm1_queue", R"({"arrival_rate":10,"service_rate":12})", nullptr},
    {"The compressor runs 800 hours on average before it breaks down and the crew takes 10 hours to bring it back. Availability?",
     "ie_availability", R"({"mtbf":800,"mttr":10})", nullptr},
};

// A yearly demand told by what goes out to the customers: what we ship a year.
const Written kShipped[] = {
    {"What does ordering 400 at a time cost us per year? We ship 9,600 bearings a year, each order costs $75 to place and a bearing costs $2 a year to hold.",
     "ie_inventory_total_cost", R"({"demand":9600,"order_cost":75,"holding_cost":2,"order_quantity":400})", nullptr},
    {"The depot ships 15,000 cases of salt a year; raising a purchase order costs $90 and a case costs $6 a year to keep. Economic order quantity?",
     "ie_eoq", R"({"demand":15000,"order_cost":90,"holding_cost":6})", nullptr},
    {"We ship 30,000 tins a year and the line can make 120,000 a year. Setup cost is $200 and holding cost is $0.40 per unit per year. Economic production quantity?",
     "ie_epq", R"({"demand":30000,"production_rate":120000,"order_cost":200,"holding_cost":0.4})", nullptr},
};
// clang-format on

// A verb whose sense is being equal to or adding up to a quantity ("equals", "totals", "comes to",
// "amounts to") joins a name to its value as "=" does, whatever the capability and the tense; an
// incomplete question so written stays incomplete.
const Written kEquatingVerbs[] = {
    {"Newsvendor, uniform demand: minimum demand equals 100, maximum demand equals 300, selling price equals $12, unit cost totals $7 and salvage value comes to $3. How many should we stock?",
     "ie_newsvendor_uniform", R"({"low":100,"high":300,"price":12,"cost":7,"salvage":3})", nullptr},
    {"Holt's trend: level smoothing constant equals 0.2, trend smoothing constant equals 0.4, initial level equals 11 and initial trend equals 2, demand history [12, 17, 20, 19, 24, 27]. Forecast?",
     "ie_holt_trend", R"({"alpha":0.2,"beta":0.4,"initial_level":11,"initial_trend":2,"data":[12,17,20,19,24,27]})", nullptr},
    {"Fill-rate reorder point: mean lead time demand comes to 500, standard deviation of lead time demand amounts to 100, lot size equals 1000 and the target fill rate equals 0.99.",
     "ie_rq_fill_rate", R"({"mean_ltd":500,"sd_ltd":100,"order_quantity":1000,"fill_rate":0.99})", nullptr},
    {"ABC classification: annual usage values [500, 12000, 300, 8000, 200]; A cutoff equals 0.7 and B cutoff equals 0.9.",
     "ie_abc_classification", R"({"annual_values":[500,12000,300,8000,200],"a_share":0.7,"b_share":0.9})", nullptr},
    {"Inventory cost: annual demand totalled 5,000 units, lot size equalled 400, ordering cost amounted to $60 and carrying cost came to $4. Total annual cost?",
     "ie_inventory_total_cost", R"({"demand":5000,"order_cost":60,"holding_cost":4,"order_quantity":400})", nullptr},
    {"Our break-even: fixed costs come to $50,000, the selling price equals $8 and variable cost per unit amounts to $3. How many units must we sell to break even?",
     "ie_break_even", R"({"fixed_cost":50000,"price":8,"variable_cost":3})", nullptr},
    // A choice after the verb, closing its clause, as after "=".
    {"MTBF confidence bounds: total test time equals 5000, number of failures totals 2, confidence level equals 0.95 and test type equals failure.",
     "ie_mtbf_confidence", R"({"total_time":5000,"failures":2,"confidence":0.95,"test":"failure"})", nullptr},
    // No ordering cost is given: the question stays incomplete.
    {"Annual demand equals 4,800 units and holding cost equals $2 per unit per year. What is the EOQ?",
     "ie_eoq", R"({"demand":4800,"holding_cost":2})", nullptr},
};

void failures(std::span<const Written> table) { testing::written_failures(table, true); }

TEST(AskVerbValues, DemandAndLeadTimeToldByWhatIsUsedAndDelivered) { failures(kInventory); }
TEST(AskVerbValues, NewsvendorValuesToldByWhatIsPaidSoldAndRecovered) { failures(kNewsvendor); }
TEST(AskVerbValues, WhatLeftoversFetchIsTheSalvageValue) { failures(kLeftovers); }
TEST(AskVerbValues, BreakEvenValuesToldByWhatIsChargedAndWhatItCostsToMake) { failures(kBreakEven); }
TEST(AskVerbValues, ProcessingTimesToldByWhatAJobNeedsOrRequires) { ie::testing::expect_asked(kJobTimes); }
TEST(AskVerbValues, FixedCostsToldAsOverhead) { failures(kOverhead); }
TEST(AskVerbValues, CapacityValuesToldByWhatWasDesignedAndProduced) { failures(kCapacity); }
TEST(AskVerbValues, OutputsToldByTheVerbOfTheTrade) { failures(kCapacityTrades); }
TEST(AskVerbValues, ServiceOutputsAndALinesTimeAndDemandToldByTheirVerbs) { failures(kServiceOutputsAndLineTime); }
TEST(AskVerbValues, ASiteComparisonsVolumeToldByWhatIsPlannedOrExpected) { failures(kSiteVolumes); }
TEST(AskVerbValues, QueueRatesAndTimesToldByWhatArrivesIsHandledAndSpent) { failures(kQueues); }
TEST(AskVerbValues, LearningValuesToldByWhatTheFirstUnitTakesAndWhatWorkersLearnAt) { failures(kLearning); }
TEST(AskVerbValues, QualityCountsToldByWhatWasInspectedAndFound) { failures(kQuality); }
TEST(AskVerbValues, ASampleForALotToldByWhatIsPulledOrDrawn) { failures(kSamplePulledFromALot); }
TEST(AskVerbValues, EquipmentCountsToldByWhatWasMadeAndHowManyWereGood) { failures(kOee); }
TEST(AskVerbValues, CountsToldByTheParticipleAfterTheirNoun) { failures(kCountsFound); }
TEST(AskVerbValues, AContainersSizeToldByWhatTheContainersHold) { failures(kContainersHold); }
TEST(AskVerbValues, QueueRatesToldByWhatWalksInAndWhatOneServerHandles) { failures(kQueueRates); }
TEST(AskVerbValues, WhatLeftoversBringBackIsTheSalvageValue) { failures(kLeftoversBack); }
TEST(AskVerbValues, ACountOfUnitsToldByWhatTheFirstNTake) { failures(kFirstUnits); }
TEST(AskVerbValues, ACountOfTheFirstThingsNamedByNoUnitIsReported) {
  testing::written_failures(kFirstThingsNotYet, false, "first things not yet read");
}
TEST(AskVerbValues, CapacitiesToldByTheAdverbOfTheirKind) { failures(kCapacityAdverbs); }
TEST(AskVerbValues, AYearlyDemandToldByWhatIsShipped) { failures(kShipped); }
TEST(AskVerbValues, RepairTimesToldByWhatTheItemRunsBeforeItFailsAndWhatFixingItTakes) { failures(kRepairTimes); }
TEST(AskVerbValues, QueueRatesToldByWhatAPlaceSeesAndWhatOneServerUnloadsOrTreats) { failures(kQueueVerbs); }
TEST(AskVerbValues, ATimeSpentSomewhereIsTheTimeInTheSystem) { failures(kTimeSpentSomewhere); }
TEST(AskVerbValues, WorkSpreadOverStationsGivesTheirCount) { failures(kSpreadOver); }
TEST(AskVerbValues, ADowntimeToldByWhatWasLost) { failures(kTimesLost); }
TEST(AskVerbValues, AVerbOfBeingEqualOrAmountingJoinsANameToItsValue) {
  failures(kEquatingVerbs);
  for (const Written& w : kEquatingVerbs)
    if (std::string(w.key) == "ie_eoq") {
      EXPECT_NE(qz::json::write(ask(w.question)).find("NEEDS_INPUT"), std::string::npos) << w.question;
    }
}
TEST(AskVerbValues, ValuesOfVerbsNotYetInTheRecordsAreReported) {
  testing::written_failures(kNotYet, false, "verbs not yet read");
}

}  // namespace
}  // namespace ask_verb_values_test
}  // namespace ie
