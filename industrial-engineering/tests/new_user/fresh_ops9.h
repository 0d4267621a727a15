// Scheduling, line balancing, location, break-even and capacity questions as shop owners, planners,
// students and forum posters write them, written before the reader was asked any of them: costs
// named by what they are made of, symbols F, p and v, capacities with verbs ("realistically", "made
// yesterday"), takt from a shift less its breaks, jobs described by what they need, machines in
// series, coordinates as pairs and as two lists, sites scored by name.
// Same format and conventions as practitioner_questions.h (available time in minutes, percentages
// as decimals; `inputs` of an incomplete question hold only the values exact in the input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshOps9Questions[] = {
    // Break-even
    {"Our candle business pays $2,400 a month for the studio and insurance. Wax, wicks and jars cost $6.50 per candle and we sell them at $18. How many candles a month must we sell to break even?",
     "ie_break_even", R"({"fixed_cost": 2400, "price": 18, "variable_cost": 6.5})", true, ""},
    {"p = 75, v = 45 and F = 90k per year. How many units give a profit of $30k?",
     "ie_break_even", R"({"fixed_cost": 90000, "price": 75, "variable_cost": 45, "target_profit": 30000})", true, ""},
    {"We charge $55 a ticket and every guest costs us $20 in catering. What's the break-even number of guests?",
     "ie_break_even", R"({"price": 55, "variable_cost": 20})", false, "an input missing: fixed_cost"},
    // Multiproduct break-even
    {"Fixed overhead of $84,000 a year covers two lines: widgets at $12 with a $7 variable cost and gadgets at $20 with an $11 variable cost; widgets bring 40% of sales dollars and gadgets 60%. Break-even revenue?",
     "ie_multiproduct_break_even", R"({"fixed_cost": 84000, "prices": [12, 20], "variable_costs": [7, 11], "sales_mix": [0.4, 0.6]})", true, ""},
    {"A food truck sells burgers at $9 (cost $4), fries at $4 (cost $1.50) and drinks at $3 (cost $0.80). Revenue splits 55%, 25% and 20%, and the truck's fixed costs are $5,500 a month. What monthly revenue covers them?",
     "ie_multiproduct_break_even", R"({"fixed_cost": 5500, "prices": [9, 4, 3], "variable_costs": [4, 1.5, 0.8], "sales_mix": [0.55, 0.25, 0.2]})", true, ""},
    // Capacity
    {"The line is rated at 1,200 units a shift by design but realistically manages 1,000; last shift we made 850. Utilisation and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 1200, "effective_capacity": 1000, "actual_output": 850})", true, ""},
    {"Our call centre can take 600 calls a day by design, realistically 540, and yesterday it answered 495. How efficient were we?",
     "ie_capacity_utilization", R"({"design_capacity": 600, "effective_capacity": 540, "actual_output": 495})", true, ""},
    {"Design capacity is 250 cars a week and we built 190 cars last week. What is our efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 250, "actual_output": 190})", false, "an input missing: effective_capacity"},
    {"Design capacity 120 per hour, effective capacity 100 per hour, and we produced 760 over the shift. Utilization?",
     "ie_capacity_utilization", R"({"design_capacity": 120, "effective_capacity": 100})", false, "output per shift beside capacities per hour, with no shift length"},
    // Takt time
    {"Customers want 900 units per day. The plant runs one 8-hour shift less two 15-minute breaks. What takt time should the line run at?",
     "ie_takt_time", R"({"available_time": 450, "demand": 900})", true, ""},
    {"Work content per unit totals 38 minutes and we need 60 units in a 7.5-hour day. What's the takt time, and how many stations do we need at least?",
     "ie_takt_time", R"({"available_time": 450, "demand": 60, "total_task_time": 38})", true, ""},
    {"Takt time for 1,000 units a week if we run 2 shifts?",
     "ie_takt_time", R"({"demand": 1000})", false, "an input missing: available_time (shift length not given)"},
    // Line efficiency
    {"Five stations at a 10-minute cycle; task times are 4, 6, 3, 8, 5, 7, 2 and 9 minutes. How efficient is the balance?",
     "ie_line_efficiency", R"({"task_times": [4, 6, 3, 8, 5, 7, 2, 9], "cycle_time": 10, "stations": 5})", true, ""},
    {"Balance delay of a line with 4 workstations, cycle 52 s, tasks of 20, 15, 30, 25, 18 and 40 s?",
     "ie_line_efficiency", R"({"task_times": [20, 15, 30, 25, 18, 40], "cycle_time": 52, "stations": 4})", true, ""},
    // Ranked positional weight and largest candidate rule
    {"Balance this line with the ranked positional weight method, cycle time 60 s. Tasks 1 to 5 take 25, 30, 20, 35 and 15 s; 1 comes before 2 and 3, 2 and 3 come before 4, and 4 before 5.",
     "ie_ranked_positional_weight", R"({"task_times": [25, 30, 20, 35, 15], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4], [4, 5]], "cycle_time": 60})", true, ""},
    {"Largest candidate rule with a 12-minute cycle: tasks 1-6 take 5, 3, 4, 6, 2 and 7 min; precedence 1->2, 1->3, 2->4, 3->5, 4->6, 5->6. How many stations?",
     "ie_largest_candidate_rule", R"({"task_times": [5, 3, 4, 6, 2, 7], "precedence": [[1, 2], [1, 3], [2, 4], [3, 5], [4, 6], [5, 6]], "cycle_time": 12})", true, ""},
    // Location
    {"Our three shops are at (4, 6), (10, 2) and (7, 12) and take 300, 500 and 200 crates a week. Using the centre of gravity approach, where should the central kitchen go?",
     "ie_center_of_gravity", R"({"x": [4, 10, 7], "y": [6, 2, 12], "weights": [300, 500, 200]})", true, ""},
    {"x = 20, 45, 70; y = 30, 10, 55; loads 120, 80 and 150. Center of gravity?",
     "ie_center_of_gravity", R"({"x": [20, 45, 70], "y": [30, 10, 55], "weights": [120, 80, 150]})", true, ""},
    {"Machines stand at (1, 4), (5, 2), (3, 8) and (7, 6) with 6, 2, 5 and 4 trips a day to the tool crib, and the aisles are laid out in a rectangular grid. Best spot for the crib?",
     "ie_rectilinear_location", R"({"x": [1, 5, 3, 7], "y": [4, 2, 8, 6], "weights": [6, 2, 5, 4]})", true, ""},
    {"Where should the hub be to minimise the total weighted straight-line (Euclidean) distance to depots at (0, 0), (8, 2) and (3, 9) with loads of 5, 4 and 6?",
     "ie_weber_location", R"({"x": [0, 8, 3], "y": [0, 2, 9], "weights": [5, 4, 6]})", true, ""},
    {"We rate two sites on cost (weight 0.4), workforce (0.35) and transport (0.25). Northfield gets 70, 85 and 60, Southgate 80, 65 and 75. Which site scores higher?",
     "ie_factor_rating", R"({"weights": [0.4, 0.35, 0.25], "scores": [[70, 85, 60], [80, 65, 75]]})", true, ""},
    {"Site A: fixed $150k a year and $22 a unit; site B: fixed $210k a year and $16 a unit; site C: fixed $90k a year and $30 a unit. At 12,000 units a year, which is cheapest?",
     "ie_location_cost_volume", R"({"fixed_costs": [150000, 210000, 90000], "variable_costs": [22, 16, 30], "volume": 12000})", true, ""},
    {"City X has fixed costs of 400k and variable costs of 8 per unit, city Y 250k and 11 per unit. Which city is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs": [400000, 250000], "variable_costs": [8, 11]})", false, "an input missing: volume"},
    // Single-machine sequencing
    {"Four repair jobs needing 6, 2, 9 and 4 hours wait for the same bench. Which order gives the lowest average flow time?",
     "ie_spt_sequence", R"({"processing_times": [6, 2, 9, 4]})", true, ""},
    {"SPT order for jobs taking 14, 7, 10, 3 and 8 minutes; what's the mean completion time?",
     "ie_spt_sequence", R"({"processing_times": [14, 7, 10, 3, 8]})", true, ""},
    {"Orders are due on days 12, 8, 20 and 15 and take 4, 3, 7 and 5 days. Schedule them by earliest due date and give the maximum lateness.",
     "ie_edd_sequence", R"({"processing_times": [4, 3, 7, 5], "due_dates": [12, 8, 20, 15]})", true, ""},
    {"Jobs take 4, 6, 3, 5 and 2 days and are due on days 6, 9, 10, 12 and 13. With Moore's rule, how few of them can be late?",
     "ie_moore_hodgson", R"({"processing_times": [4, 6, 3, 5, 2], "due_dates": [6, 9, 10, 12, 13]})", true, ""},
    {"Longest processing time first for jobs of 5, 9, 2 and 7 hours due at 20, 15, 8 and 25 hours: what's the average lateness?",
     "ie_dispatching_rule", R"({"processing_times": [5, 9, 2, 7], "due_dates": [20, 15, 8, 25], "rule": "lpt"})", true, ""},
    {"Use the critical ratio to sequence three jobs that need 2, 6 and 4 days and are due in 8, 10 and 7 days. What order?",
     "ie_dispatching_rule", R"({"processing_times": [2, 6, 4], "due_dates": [8, 10, 7], "rule": "cr"})", true, ""},
    // Flow shops
    {"Six castings are turned on a lathe and then polished. Lathe times 5, 2, 7, 4, 6 and 3 h; polishing 3, 6, 5, 8, 2 and 4 h. Best order and makespan?",
     "ie_johnson_two_machine", R"({"machine1_times": [5, 2, 7, 4, 6, 3], "machine2_times": [3, 6, 5, 8, 2, 4]})", true, ""},
    {"Johnson's rule for two machines: the first machine takes 4, 7, 3 and 6 hours. What sequence is best?",
     "ie_johnson_two_machine", R"({"machine1_times": [4, 7, 3, 6]})", false, "an input missing: machine2_times"},
    {"Three machines in series, Johnson's rule: machine 1 takes 8, 6, 7 and 9 min, machine 2 takes 3, 4, 2 and 5 min, machine 3 takes 6, 9, 5 and 7 min. Best sequence?",
     "ie_johnson_three_machine", R"({"machine1_times": [8, 6, 7, 9], "machine2_times": [3, 4, 2, 5], "machine3_times": [6, 9, 5, 7]})", true, ""},
    {"Jobs go through in the order 1, 2, 3 on two machines: job 1 needs 4 then 3 hours, job 2 needs 2 then 5, job 3 needs 6 then 1. What is the makespan?",
     "ie_flow_shop_makespan", R"({"times": [[4, 3], [2, 5], [6, 1]]})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
