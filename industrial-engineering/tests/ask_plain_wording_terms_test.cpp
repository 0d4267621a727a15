// The capability a question means, found by the plain words a planner or a student uses when no
// method is named: "how hard are we running it", "how far off were we", "hours for the first 10
// altogether", "sit in process", "spent working", "the closest watch", "the same fixed cycle", "at
// what level do we place the next order", "to keep pace", "the probability of surviving", "how big
// should each delivery be", "losing money", "out the door soonest on average", "which order gets
// all four finished soonest". A question in a neighbour's own words stays the neighbour's.
#include <gtest/gtest.h>

#include "meant_cases.h"

namespace ie {
namespace ask_plain_wording_terms_test {
namespace {

using ie::testing::MeantCase;

// Each row pairs a question with the capability key and the inputs, as JSON text, that its words
// should lead to. The inputs are in the capability's terms, not always the question's: an MTBF of
// 20,000 hours is expected as a failure rate of 1 / 20,000 = 0.00005 per hour, "learns at 90%" as
// 0.9, and "we clear 20 a day" as an arrival rate of 20, since in a steady system as many leave as
// arrive. A question split over source lines is joined by the compiler, so the space before a
// closing quote keeps two words apart.
const MeantCase kPlainWording[] = {
    {"The paint shop could turn out 90 frames a day flat out and 80 realistically; last week it averaged 72. How "
     "hard are we running it?",
     "ie_capacity_utilization", R"({"design_capacity": 90, "effective_capacity": 80, "actual_output": 72})", false},
    {"We forecast 80, 95, 90 and 100 units and actually sold 84, 90, 97 and 98. How far off were we?",
     "ie_forecast_errors", R"({"forecast": [80, 95, 90, 100], "actual": [84, 90, 97, 98]})", true},
    {"The first trailer took 200 hours and the shop learns at 90%. How many hours for the first 10 trailers "
     "altogether?",
     "ie_learning_curve_total", R"({"first_unit_time": 200, "learning_rate": 0.9, "units": 10})", true},
    {"About 80 invoices sit in the system and we clear 20 a day. How long does an invoice take on average?",
     "ie_littles_law", R"({"number_in_system": 80, "arrival_rate": 20})", false},
    {"Tasks take 1.0, 0.7, 1.4 and 0.9 minutes, spread over 3 stations with a 1.5-minute cycle. How much of the "
     "station time is actually spent working?",
     "ie_line_efficiency", R"({"task_times": [1.0, 0.7, 1.4, 0.9], "stations": 3, "cycle_time": 1.5})", true},
    {"Which stock items deserve the closest watch? Yearly spend per item: 31,000; 2,400; 16,500; 700; 5,800; "
     "1,300.",
     "ie_abc_classification", R"({"annual_values": [31000, 2400, 16500, 700, 5800, 1300]})", false},
    {"Vans pull into the automatic wash at 8 an hour and every wash is the same fixed cycle of 5 minutes. How "
     "long does a van wait in line?",
     "ie_md1_queue", R"({"arrival_rate": 8})", false},
    {"The café uses 12 bags of milk powder a day and the wholesaler needs 4 days to deliver. At what level do we "
     "place the next order?",
     "ie_reorder_point", R"({"demand_rate": 12, "lead_time": 4})", false},
    {"Customers order 600 boxes a day and the cell is staffed 480 minutes a day. How often must a box leave the "
     "line to keep pace?",
     "ie_takt_time", R"({"demand": 600, "available_time": 480})", false},
    {"Our drive's MTBF is 20,000 hours. What is the probability of surviving 1,000 hours of running?",
     "ie_exponential_reliability", R"({"failure_rate": 0.00005, "time": 1000})", false},
    {"The bakery uses 10,400 sacks of flour a year. Each delivery costs $50 to arrange and a sack costs $2 a year "
     "to store. How big should each delivery be?",
     "ie_eoq", R"({"demand": 10400, "order_cost": 50, "holding_cost": 2})", false},
    {"A café's fixed costs are $9,000 a month. Coffee sells at $4 and costs $1; cake sells at $5 and costs $2. "
     "Revenue splits 60% coffee and 40% cake. What revenue keeps us from losing money?",
     "ie_multiproduct_break_even",
     R"({"fixed_cost": 9000, "prices": [4, 5], "variable_costs": [1, 2], "sales_mix": [0.6, 0.4]})", false},
    {"Six repairs wait at the bench, needing 4, 2, 5, 1, 3 and 6 hours. In what order do we get them out the "
     "door soonest on average?",
     "ie_spt_sequence", R"({"processing_times": [4, 2, 5, 1, 3, 6]})", true},
    {"Each table is glued and then sanded. Gluing takes 3, 5, 2 and 6 hours and sanding 4, 1, 5 and 3 hours. "
     "Which order gets all four finished soonest?",
     "ie_johnson_two_machine", R"({"machine1_times": [3, 5, 2, 6], "machine2_times": [4, 1, 5, 3]})", true},
    {"Every order is cut and then sewn: cutting takes 2, 6, 4 and 3 hours, sewing 5, 3, 1 and 4 hours. In what "
     "order do we finish everything earliest?",
     "ie_johnson_two_machine", R"({"machine1_times": [2, 6, 4, 3], "machine2_times": [5, 3, 1, 4]})", true},
    {"Jobs are welded, then ground, then painted. Welding takes 5, 3 and 6 h, grinding 2, 1 and 2 h, painting 4, "
     "6 and 3 h. Which order gets them out the door soonest?",
     "ie_johnson_three_machine",
     R"({"machine1_times": [5, 3, 6], "machine2_times": [2, 1, 2], "machine3_times": [4, 6, 3]})", true},
};

// Guard rows, read right before: a neighbour's own words keep the question the neighbour's, and a
// question the plain words already named stays as it is.
const MeantCase kNeighboursKept[] = {
    {"One barista and room for only 6 customers in the shop; 20 an hour walk in and she serves 25 an hour. What "
     "share of customers are turned away because the shop is full?",
     "ie_mm1k_queue", R"({"arrival_rate": 20, "service_rate": 25, "capacity": 6})", false},
    {"Jobs take 3, 5 and 2 days and are due on days 6, 9 and 4. Sequence them by earliest due date.",
     "ie_edd_sequence", R"({"processing_times": [3, 5, 2], "due_dates": [6, 9, 4]})", true},
    {"Four jobs take 4, 6, 2 and 5 days and are due on days 5, 9, 3 and 10. Which order leaves the fewest jobs "
     "late?",
     "ie_moore_hodgson", R"({"processing_times": [4, 6, 2, 5], "due_dates": [5, 9, 3, 10]})", true},
    {"A main pump and one standby pump each fail at 0.0005 per hour, with perfect switching. What is the "
     "reliability over 1,000 hours?",
     "ie_standby_redundancy", R"({"failure_rate": 0.0005, "time": 1000})", true},
    {"The studio pays $9k a month in rent and wages, a class brings in $25 a head and costs $5 a head in "
     "materials. How many heads a month before we stop losing money?",
     "ie_break_even", R"({"fixed_cost": 9000, "price": 25, "variable_cost": 5})", false},
    {"The first unit took 80 hours and the time falls by 20% with each doubling. How long will unit 8 take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 80, "unit": 8})", false},
    {"Task times are 1.2, 0.8, 1.5 and 1.0 minutes on 3 stations with a 2-minute cycle. What is the line "
     "efficiency?",
     "ie_line_efficiency", R"({"task_times": [1.2, 0.8, 1.5, 1.0], "cycle_time": 2, "stations": 3})", true},
    {"Demand is 200 jars a day and the filler makes 500 a day; a changeover costs $90 and holding a jar costs "
     "$0.05 a day. How big should each run be?",
     "ie_epq", R"({"order_cost": 90})", false},
    {"Unit 4 took 30 hours and unit 16 took 19.2 hours. What curve are we on?", "ie_learning_rate_from_two_units",
     R"({"unit1": 4, "time1": 30, "unit2": 16, "time2": 19.2})", true},
    {"Around 600 work orders sit in process and the shop completes 150 a day. How long does a work order take on "
     "average?",
     "ie_littles_law", R"({"number_in_system": 600, "arrival_rate": 150})", false},
    {"Cost of goods sold was $2.4M and average inventory $300k. How many times did stock turn over?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold": 2400000, "average_inventory": 300000})", true},
    {"Demand was 100, 110 and 120. Weight the latest 0.5, the one before 0.3 and the oldest 0.2. Forecast next "
     "month.",
     "ie_weighted_moving_average", R"({"data": [100, 110, 120]})", false},
    {"The first unit took 100 hours on an 80% learning curve. What is the cumulative average time per unit over "
     "the first 8?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time": 100, "learning_rate": 0.8, "units": 8})", false},
    {"Three tellers each serve 12 customers an hour and 30 customers arrive an hour. How long is the average "
     "wait?",
     "ie_mmc_queue", R"({"arrival_rate": 30, "service_rate": 12, "servers": 3})", true},
    {"One mechanic repairs 4 machines an hour and breakdowns come in at 3 an hour. How long does a machine wait?",
     "ie_mm1_queue", R"({"arrival_rate": 3, "service_rate": 4})", false},
    {"Demand is 400 units a day and 480 minutes are available. What is the takt time?", "ie_takt_time",
     R"({"available_time": 480, "demand": 400})", true},
    {"Two pumps work in parallel with reliabilities 0.9 and 0.8. What is the system reliability?",
     "ie_parallel_reliability", R"({"reliabilities": [0.9, 0.8]})", true},
    {"Calls arrive at 120 an hour and each agent handles 10 an hour. How many agents are needed so that 80% of "
     "calls are answered within 20 seconds?",
     "ie_erlang_c_staffing",
     R"({"arrival_rate": 120, "service_rate": 10, "target_level": 0.8, "target_time": 0.005555555555555556})", false},
    {"A bearing follows a Weibull life with shape 1.5 and scale 10,000 hours. What is the chance of surviving "
     "5,000 hours?",
     "ie_weibull_reliability", R"({"shape": 1.5, "scale": 10000, "time": 5000})", true},
    {"We weigh cost at 60% and access at 40%. Site A scores 7 and 8, site B scores 9 and 5. Which site has the "
     "higher weighted score?",
     "ie_factor_rating", R"({"weights": [0.6, 0.4], "scores": [[7, 8], [9, 5]]})", false},
    {"We review the shelf every 3 weeks and delivery takes 1 week. Weekly use averages 80 with a standard "
     "deviation of 20 and we want 97% service. What should we top up to?",
     "ie_order_up_to_level",
     R"({"mean_demand": 80, "sd_demand": 20, "review_period": 3, "lead_time": 1, "service_level": 0.97})", true},
    {"Weekly demand averages 200 with a standard deviation of 40 and the lead time is 2 weeks. How much safety "
     "stock for a 95% service level?",
     "ie_safety_stock", R"({"mean_demand": 200, "sd_demand": 40, "lead_time": 2, "service_level": 0.95})", true},
};

// What is asked for, more than the numbers, decides between close capabilities here. One list of
// times with "soonest on average" means the shortest processing time sequence, which lowers the
// mean completion time; two lists for the same jobs with "all four finished soonest" mean
// Johnson's rule, which shortens the time until the last job ends, and a third list of times moves
// the question to the three-machine form. In the same way "the first 10 trailers altogether" means
// a total over ten units, not the time of the tenth. A new row should keep such a deciding phrase,
// or it no longer tests the choice.
TEST(AskPlainWordingTerms, AQuestionInPlainWordsIsReadAsTheCapabilityItMeans) {
  // The whole table is held to zero failed rows, so a single question read otherwise fails the
  // test; unlike the share of own-words questions, there is no floor that lets some misses
  // through. List inputs keep the order of the question because their positions carry meaning: the
  // forecast 80 belongs with the actual 84, and the coffee price 4 with the variable cost 1 and
  // the share 0.6. In the stock item row semicolons part the values, as the commas stand inside
  // the thousands: "31,000; 2,400" is two values, 31000 and 2400.
  EXPECT_EQ(ie::testing::failed_meant_cases(kPlainWording, false), 0u);
}

// These rows sit close to the plain wordings and pull the other way, so a term widened to gain a
// row in the first table can lose one here; a change to the terms needs both tests. The
// differences are small: "room for only 6 customers" makes a single-server queue one of limited
// capacity, a standby pump with switching is no plain exponential life, a filler that makes 500 a
// day while 200 are used asks for a production run and not a delivery size, and due dates beside
// the processing times call for a rule about lateness.
TEST(AskPlainWordingTerms, ANeighbourInItsOwnWordsStaysTheNeighbour) {
  // Expected values follow the units and scales of the question as a whole. The 20 seconds of the
  // call row become 20 / 3600 = 0.00556 hours, because both of its rates are per hour; "$2.4M" and
  // "$300k" become 2400000 and 300000, and "$9k" becomes 9000. Scores are nested one list per
  // site, [[7, 8], [9, 5]], each in the order of the weights. In the two-unit learning row the
  // unit numbers must stay with their own times: from unit 4 to unit 16 is two doublings, and 19.2
  // / 30 = 0.64 = 0.8 x 0.8, an 80% curve; with the times swapped the curve would rise.
  EXPECT_EQ(ie::testing::failed_meant_cases(kNeighboursKept, false), 0u);
}

}  // namespace
}  // namespace ask_plain_wording_terms_test
}  // namespace ie
