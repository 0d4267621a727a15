// Scheduling, line balancing, location, break-even and capacity questions as owners, planners,
// students and forum posters write them, written before the reader was asked any of them: costs
// named by what they are made of, lists joined with "and", values with verbs, jobs stated one by
// one, precedence in words and as arrows, coordinates as lists and as pairs, sites scored by name.
// Same format and conventions as practitioner_questions.h (available time in minutes, percentages
// as decimals; `inputs` of an incomplete question hold only the values exact in the input's unit).
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshOps8Questions[] = {
    // Break-even
    {"Each bike rack sells for $140; steel and labour run $85 a rack and our fixed overhead is $22,000 a month. How many racks do we need to move each month to cover costs?",
     "ie_break_even", R"({"fixed_cost": 22000, "price": 140, "variable_cost": 85})", true, ""},
    {"F = 48 000, p = 30, v = 18. How many units to make a profit of 12 000?",
     "ie_break_even", R"({"fixed_cost": 48000, "price": 30, "variable_cost": 18, "target_profit": 12000})", true, ""},
    {"Our workshop pays $3.2k a month in rent and wages. Each stool costs $14 in wood and glue and sells for $39. At what volume do we stop losing money?",
     "ie_break_even", R"({"fixed_cost": 3200, "price": 39, "variable_cost": 14})", true, ""},
    {"Fixed costs run to 1.1M a year. We charge 250 a unit; materials, energy and direct labour add up to 170 per unit. How many units for a profit of 400k?",
     "ie_break_even", R"({"fixed_cost": 1100000, "price": 250, "variable_cost": 170, "target_profit": 400000})", true, ""},
    {"We sell mugs at $12 and the fixed costs are 18k per year. What's the break-even quantity?",
     "ie_break_even", R"({"fixed_cost": 18000, "price": 12})", false, "an input missing: variable_cost"},
    // Multiproduct break-even
    {"Fixed costs are 60,000 a year. Prices 25 and 40, variable costs 15 and 22, sales mix 60% and 40%. Break-even sales in dollars?",
     "ie_multiproduct_break_even", R"({"fixed_cost": 60000, "prices": [25, 40], "variable_costs": [15, 22], "sales_mix": [0.6, 0.4]})", true, ""},
    {"Our shop sells shirts at $30, hats at $18 and belts at $25, with variable costs of 12, 8 and 10 respectively. They make up 50%, 20% and 30% of revenue. Overhead is $45k a year. What revenue do we need to cover it?",
     "ie_multiproduct_break_even", R"({"fixed_cost": 45000, "prices": [30, 18, 25], "variable_costs": [12, 8, 10], "sales_mix": [0.5, 0.2, 0.3]})", true, ""},
    {"Two products sell for 8 and 12 with variable costs 5 and 7 and bring 40% and 60% of sales. What's the break-even revenue for the mix?",
     "ie_multiproduct_break_even", R"({"prices": [8, 12], "variable_costs": [5, 7], "sales_mix": [0.4, 0.6]})", false, "an input missing: fixed_cost"},
    // Capacity
    {"The packing line was built to handle 2,000 cartons a day, can realistically manage 1,800, and yesterday we actually packed 1,700. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity": 2000, "effective_capacity": 1800, "actual_output": 1700})", true, ""},
    {"Our kitchen can turn out 500 meals a day by design, realistically 440, and we served 396 today. How efficient are we?",
     "ie_capacity_utilization", R"({"design_capacity": 500, "effective_capacity": 440, "actual_output": 396})", true, ""},
    {"Design capacity 12k units/month, effective capacity 10.5k units/month, actual output 9,800 units/month. What's the utilization?",
     "ie_capacity_utilization", R"({"design_capacity": 12000, "effective_capacity": 10500, "actual_output": 9800})", true, ""},
    {"The press shop was designed for 300 parts an hour and actually made 2,100 parts in a day. What is its utilization?",
     "ie_capacity_utilization", R"({"design_capacity": 300})", false, "output per day beside a capacity per hour with no hours per day, and no effective capacity"},
    // Takt time
    {"Our line is staffed 7.5 hours a day and the customer pulls 900 units a day. How often must a unit come off the line?",
     "ie_takt_time", R"({"available_time": 450, "demand": 900})", true, ""},
    {"Daily demand is 240 units and the line runs 480 minutes a day; the tasks add up to 18 minutes. How many stations at least?",
     "ie_takt_time", R"({"available_time": 480, "demand": 240, "total_task_time": 18})", true, ""},
    // A demand per week is exact for an available time per week, as "We ship 1,200 a month" is in fresh_verbs16.h.
    {"What's the takt time if demand is 1,200 units a week?",
     "ie_takt_time", R"({"demand": 1200})", false, "an input missing: available_time"},
    {"Takt time with a demand of 1.200 units per day and 480 minutes available per day?",
     "ie_takt_time", R"({"available_time": 480})", false, "1.200 reads two ways"},
    // Line efficiency
    {"Tasks take 12, 9, 15, 7, 11 and 6 minutes, spread over 4 stations with a cycle time of 16 minutes. What's the balance efficiency?",
     "ie_line_efficiency", R"({"task_times": [12, 9, 15, 7, 11, 6], "cycle_time": 16, "stations": 4})", true, ""},
    {"Seven tasks of 0.5, 0.9, 0.4, 1.2, 0.8, 0.6 and 1.0 min; the line has 5 workstations and a 1.3-minute cycle. Balance delay?",
     "ie_line_efficiency", R"({"task_times": [0.5, 0.9, 0.4, 1.2, 0.8, 0.6, 1.0], "cycle_time": 1.3, "stations": 5})", true, ""},
    // Ranked positional weight
    {"Balance the line with the ranked positional weight method: task 1 = 5, task 2 = 3, task 3 = 4, task 4 = 6, task 5 = 2 (minutes). 1->2, 1->3, 2->4, 3->4, 4->5. Cycle time 10 min.",
     "ie_ranked_positional_weight", R"({"task_times": [5, 3, 4, 6, 2], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4], [4, 5]], "cycle_time": 10})", true, ""},
    {"Using positional weights, assign tasks taking 40, 30, 50, 20 and 35 seconds to stations with a 60-second cycle. Task 1 comes before 2 and 3, 2 and 3 come before 4, and 4 comes before 5.",
     "ie_ranked_positional_weight", R"({"task_times": [40, 30, 50, 20, 35], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4], [4, 5]], "cycle_time": 60})", true, ""},
    {"Ranked positional weight balancing for tasks of 4, 3, 5 and 2 minutes with a cycle time of 8 minutes.",
     "ie_ranked_positional_weight", R"({"task_times": [4, 3, 5, 2], "cycle_time": 8})", false, "an input missing: precedence"},
    // Largest candidate rule
    {"Largest candidate rule, cycle time 12 min. Tasks: A 5 min, B 4 min, C 6 min, D 3 min, E 7 min. A precedes B and C; B and C precede D; D precedes E.",
     "ie_largest_candidate_rule", R"({"task_times": [5, 4, 6, 3, 7], "precedence": [[1, 2], [1, 3], [2, 4], [3, 4], [4, 5]], "cycle_time": 12})", true, ""},
    {"Assign work elements to stations taking the longest eligible element first. Element times: 8, 6, 5, 9, 4 s; 1->2, 1->3, 2->4, 3->5, 4->5; cycle 15 s.",
     "ie_largest_candidate_rule", R"({"task_times": [8, 6, 5, 9, 4], "precedence": [[1, 2], [1, 3], [2, 4], [3, 5], [4, 5]], "cycle_time": 15})", true, ""},
    // Centre of gravity
    {"x = 10, 40, 70; y = 50, 20, 60; weekly loads 300, 200, 500. Where is the centre of gravity?",
     "ie_center_of_gravity", R"({"x": [10, 40, 70], "y": [50, 20, 60], "weights": [300, 200, 500]})", true, ""},
    {"We ship 1,200 tons a year to Alpha at (3, 7), 800 tons to Beta at (9, 2) and 1,500 tons to Gamma at (6, 10). Where should the distribution centre go by the centre-of-gravity method?",
     "ie_center_of_gravity", R"({"x": [3, 9, 6], "y": [7, 2, 10], "weights": [1200, 800, 1500]})", true, ""},
    // Rectilinear location
    {"Best location for the supply room: departments at (10, 20), (30, 5), (25, 40) and (5, 15) make 12, 8, 20 and 5 trips a day, and the aisles run at right angles.",
     "ie_rectilinear_location", R"({"x": [10, 30, 25, 5], "y": [20, 5, 40, 15], "weights": [12, 8, 20, 5]})", true, ""},
    {"Minimise the total rectilinear distance: points x = 2, 6, 8, 3, y = 4, 1, 7, 9 with weights 5, 3, 4, 6.",
     "ie_rectilinear_location", R"({"x": [2, 6, 8, 3], "y": [4, 1, 7, 9], "weights": [5, 3, 4, 6]})", true, ""},
    // Weber location
    {"Find the point that minimises total weighted distance, as the crow flies, to plants at (0, 0), (12, 0) and (6, 9) with weights 4, 3 and 5.",
     "ie_weber_location", R"({"x": [0, 12, 6], "y": [0, 0, 9], "weights": [4, 3, 5]})", true, ""},
    {"Where should the new hub go to minimise the sum of weighted Euclidean distances? Customers sit at x = 1, 5, 9 and y = 2, 8, 3, ordering 10, 15 and 20 loads.",
     "ie_weber_location", R"({"x": [1, 5, 9], "y": [2, 8, 3], "weights": [10, 15, 20]})", true, ""},
    // Factor rating
    {"Factor weights: cost 0.5, labour 0.3, access 0.2. Site A scores 80, 70, 60; site B 60, 90, 85; site C 75, 75, 70. Which site wins?",
     "ie_factor_rating", R"({"weights": [0.5, 0.3, 0.2], "scores": [[80, 70, 60], [60, 90, 85], [75, 75, 70]]})", true, ""},
    {"We weigh proximity to market at 40%, land price at 35% and schools at 25%. Riverside scores 7, 6, 9 and Hilltop 8, 8, 5 out of 10. Which location has the higher weighted score?",
     "ie_factor_rating", R"({"weights": [0.4, 0.35, 0.25], "scores": [[7, 6, 9], [8, 8, 5]]})", true, ""},
    {"Site X rates 6, 8, 7 and site Y rates 9, 5, 6 on three factors. Which is better by factor rating?",
     "ie_factor_rating", R"({"scores": [[6, 8, 7], [9, 5, 6]]})", false, "an input missing: weights"},
    // Location cost-volume
    {"Site A 45 000, site B 63 200 in fixed costs per year; variable cost per unit 14 and 9. Expected volume 5,000 units a year. Which site is cheaper?",
     "ie_location_cost_volume", R"({"fixed_costs": [45000, 63200], "variable_costs": [14, 9], "volume": 5000})", true, ""},
    {"Three candidate towns have fixed costs of $150k, $220k and $300k a year and variable costs of $35, $25 and $18 a unit. We plan 12k units a year. Cheapest location?",
     "ie_location_cost_volume", R"({"fixed_costs": [150000, 220000, 300000], "variable_costs": [35, 25, 18], "volume": 12000})", true, ""},
    // SPT
    {"Jobs needing 12, 5, 8 and 3 hours are waiting at one machine. In what order should we run them to keep the average flow time lowest?",
     "ie_spt_sequence", R"({"processing_times": [12, 5, 8, 3]})", true, ""},
    {"Job 1 takes 3 days and is due day 6, job 2 takes 5 due 14, job 3 takes 2 due 4, job 4 takes 6 due 18. Shortest processing time order and average lateness?",
     "ie_spt_sequence", R"({"processing_times": [3, 5, 2, 6], "due_dates": [6, 14, 4, 18]})", true, ""},
    // Moore-Hodgson
    {"Minimise the number of late jobs: times 4, 2, 6, 3 and 5 days; due dates 5, 7, 11, 9 and 16.",
     "ie_moore_hodgson", R"({"processing_times": [4, 2, 6, 3, 5], "due_dates": [5, 7, 11, 9, 16]})", true, ""},
    {"Using Moore's algorithm, which orders should we let slip so that as few as possible are late? They need 7, 3, 4 and 6 hours and are due at hours 9, 5, 12 and 16.",
     "ie_moore_hodgson", R"({"processing_times": [7, 3, 4, 6], "due_dates": [9, 5, 12, 16]})", true, ""},
    // EDD
    {"Earliest due date first: job A 4 days due day 10, job B 2 days due day 3, job C 6 days due day 15, job D 3 days due day 8. What's the max lateness?",
     "ie_edd_sequence", R"({"processing_times": [4, 2, 6, 3], "due_dates": [10, 3, 15, 8]})", true, ""},
    {"Sequence these orders by due date: they need 5, 8, 2 and 6 hours and are due at 10, 20, 4 and 16 hours.",
     "ie_edd_sequence", R"({"processing_times": [5, 8, 2, 6], "due_dates": [10, 20, 4, 16]})", true, ""},
    // Dispatching rules
    {"Longest processing time first: jobs of 6, 2, 9 and 4 days, due on days 10, 5, 25 and 12. Average tardiness?",
     "ie_dispatching_rule", R"({"processing_times": [6, 2, 9, 4], "due_dates": [10, 5, 25, 12], "rule": "lpt"})", true, ""},
    {"Jobs run in order 1 to 4, first come first served: 5, 3, 7 and 2 hours, due at 6, 9, 15 and 17. Average flow time and lateness?",
     "ie_dispatching_rule", R"({"processing_times": [5, 3, 7, 2], "due_dates": [6, 9, 15, 17], "rule": "fcfs"})", true, ""},
    {"Critical ratio sequencing for jobs requiring 3, 7 and 4 days, due in 9, 14 and 6 days.",
     "ie_dispatching_rule", R"({"processing_times": [3, 7, 4], "due_dates": [9, 14, 6], "rule": "cr"})", true, ""},
    // Johnson, two machines
    {"Best order by Johnson's rule: 5 jobs, sawing 3, 8, 5, 6 and 2 hours, then sanding 7, 4, 9, 3 and 5 hours.",
     "ie_johnson_two_machine", R"({"machine1_times": [3, 8, 5, 6, 2], "machine2_times": [7, 4, 9, 3, 5]})", true, ""},
    {"Each job is printed and then bound. Printing takes 40, 25, 60 and 30 min, binding 35, 50, 20 and 45 min. Which sequence finishes soonest?",
     "ie_johnson_two_machine", R"({"machine1_times": [40, 25, 60, 30], "machine2_times": [35, 50, 20, 45]})", true, ""},
    {"Johnson's rule for four jobs on two machines: machine 1 times are 5, 2, 7 and 4 hours.",
     "ie_johnson_two_machine", R"({"machine1_times": [5, 2, 7, 4]})", false, "an input missing: machine2_times"},
    // Johnson, three machines
    {"Three machines in series. Times on M1: 8, 6, 7, 9; on M2: 3, 2, 4, 1; on M3: 6, 9, 5, 7. Apply Johnson's rule for three machines and give the sequence.",
     "ie_johnson_three_machine", R"({"machine1_times": [8, 6, 7, 9], "machine2_times": [3, 2, 4, 1], "machine3_times": [6, 9, 5, 7]})", true, ""},
    {"Jobs go through cutting, welding and painting: cutting 10, 12, 9; welding 4, 5, 3; painting 8, 11, 12 minutes. Order by Johnson's three-machine rule?",
     "ie_johnson_three_machine", R"({"machine1_times": [10, 12, 9], "machine2_times": [4, 5, 3], "machine3_times": [8, 11, 12]})", true, ""},
    // Flow shop makespan
    {"Jobs run in order 1 to 4 on machines A, B and C. Job 1: 3, 4, 2; job 2: 5, 1, 3; job 3: 2, 6, 4; job 4: 4, 3, 5 hours. When does the last job finish?",
     "ie_flow_shop_makespan", R"({"times": [[3, 4, 2], [5, 1, 3], [2, 6, 4], [4, 3, 5]]})", true, ""},
    {"Flow shop with a fixed job order: job 1 takes 6 then 2 minutes on the two machines, job 2 takes 3 then 5, job 3 takes 4 then 4. What's the makespan?",
     "ie_flow_shop_makespan", R"({"times": [[6, 2], [3, 5], [4, 4]]})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
