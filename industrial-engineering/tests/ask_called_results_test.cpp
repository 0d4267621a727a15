// A result is asked for by the names the field calls it in everyday speech ("best location",
// "maximum lateness", "target inventory level") and by its own symbol ("Cp"), not only by the words
// of its meaning. A name with a word more or another ("minimum lateness", "worst location") asks
// for something the capability does not give, and stays refused.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "asked_rows.h"
#include "lib/reader.h"

namespace ie {
namespace ask_called_results_test {
namespace {


// The values are the ones these capabilities read already; only the asked words differ.
constexpr const char* kRectilinear =
    "Rectilinear location with x coordinates 3, 8, 5, 1, y coordinates 2, 6, 9, 4 and loads 5, 2, 3, 1. ";
constexpr const char* kWeber =
    "Weber location with x coordinates 0, 10, 5, 2, y coordinates 0, 0, 8, 6 and loads 1, 1, 1, 1. ";
constexpr const char* kEdd = "EDD sequence with processing times 4, 2, 6 and due dates 5, 3, 12. ";
constexpr const char* kSpt = "SPT sequence with processing times 4, 7, 2, 5 and due dates 10, 15, 5, 12. ";
constexpr const char* kOrderUpTo =
    "Order-up-to level with average daily demand 20, standard deviation of daily demand 4, review interval 14 days, "
    "lead time 7 days, cycle service level 95%. ";
constexpr const char* kEoq = "EOQ: annual demand 10000, ordering cost 50, holding cost 2 per unit per year. ";
constexpr const char* kCusum =
    "Tabular CUSUM with target 10, k = 0.5 and h = 5 for the data 10.2, 9.9, 11.1, 11.6, 12.0, 11.8, 12.3. ";
constexpr const char* kSeries = "Three parts in series: 0.95, 0.98 and 0.99. ";
constexpr const char* kFailureRates = "Series system with failure rates 0.002, 0.001 and 0.004 per hour. ";
constexpr const char* kCapability = "Process capability: USL 10.6, LSL 9.4, mean 10.1, standard deviation 0.15. ";
constexpr const char* kMmc = "M/M/c queue with lambda = 10, service rate = 4, number of servers = 3. ";
constexpr const char* kMd1 = "M/D/1 queue with lambda = 2, service rate = 3. ";
constexpr const char* kMm1 = "M/M/1 queue with lambda = 2, service rate = 3. ";
constexpr const char* kMm1k = "M/M/1/K queue with lambda = 4, service rate = 5, system capacity = 3. ";
constexpr const char* kServerCost =
    "Optimal number of servers with lambda = 20, service rate = 6, server cost = 25, waiting cost = 40. ";
constexpr const char* kStaffing = "Erlang C with lambda = 100, mu = 12, target time = 0.0333 and target level = 0.8. ";
constexpr const char* kSeriesSystem = "Series system with component reliabilities 0.95, 0.98 and 0.99. ";
constexpr const char* kParallel = "Parallel system with component reliabilities 0.9 and 0.8. ";
constexpr const char* kStandby = "Cold standby redundancy with lambda = 0.001, mission time = 1000. ";
constexpr const char* kFactor = "Factor rating with factor weights = [0.25, 0.45, 0.3], site scores = [[70, 60, 90], [85, 80, 60]]. ";
constexpr const char* kGravity =
    "Centre of gravity location with x coordinates = [30, 90, 130, 60], y coordinates = [120, 110, 130, 40], "
    "loads = [2000, 1000, 1000, 2000]. ";
constexpr const char* kTasks =
    " with task times = [2, 3, 4, 3, 6, 4, 2, 3], precedence relations = [[1, 2], [1, 3], [2, 4], [3, 5], [4, 6], "
    "[5, 6], [6, 7], [7, 8]], takt time = 10.";
constexpr const char* kSampling =
    "Work sampling with estimated proportion = 0.2, desired accuracy = 0.05, confidence level = 0.95. ";
constexpr const char* kTimeStudy =
    "Time study sample size with sample mean = 3, standard deviation = 0.5, desired accuracy = 0.05, confidence "
    "level = 0.95. ";
constexpr const char* kCapacity = "Capacity utilization with design capacity = 1200, effective capacity = 1000, actual output = 800. ";

using Row = ie::testing::AskedRow;

std::string with(const char* values, const char* asked) { return std::string(values) + asked; }

const Row kRows[] = {
    {std::string(kRectilinear) + "What is the best location?", "ie_rectilinear_location", "x"},
    {std::string(kRectilinear) + "Optimal location?", "ie_rectilinear_location", "x"},
    {std::string(kWeber) + "What is the optimal location?", "ie_weber_location", "x"},
    {std::string(kRectilinear) + "What is the worst location?", "ie_rectilinear_location", nullptr},
    {std::string(kEdd) + "What is the maximum lateness?", "ie_edd_sequence", "max_lateness"},
    {std::string(kEdd) + "Find the max lateness.", "ie_edd_sequence", "max_lateness"},
    {std::string(kEdd) + "What is the minimum lateness?", "ie_edd_sequence", nullptr},
    {std::string(kSpt) + "What is the total tardiness?", "ie_spt_sequence", "total_tardiness"},
    {std::string(kSpt) + "What is the maximum tardiness?", "ie_spt_sequence", "max_tardiness"},
    {std::string(kSpt) + "What is the minimum tardiness?", "ie_spt_sequence", nullptr},
    {std::string(kOrderUpTo) + "What is the target inventory level?", "ie_order_up_to_level", "order_up_to_level"},
    {std::string(kOrderUpTo) + "Target stock level?", "ie_order_up_to_level", "order_up_to_level"},
    {std::string(kOrderUpTo) + "What is the minimum inventory level?", "ie_order_up_to_level", nullptr},
    {std::string(kEoq) + "What is the minimum total cost?", "ie_eoq", "total_cost"},
    {std::string(kEoq) + "What is the lowest annual cost?", "ie_eoq", "total_cost"},
    {std::string(kEoq) + "What is the maximum total cost?", "ie_eoq", nullptr},
    {std::string(kCusum) + "When does it signal?", "ie_tabular_cusum", "first_signal"},
    {std::string(kCusum) + "At which sample is the first alarm?", "ie_tabular_cusum", "first_signal"},
    {std::string(kCusum) + "When is the second signal?", "ie_tabular_cusum", nullptr},
    {std::string(kCapability) + "What is Cp?", "ie_process_capability", "cp"},
    {std::string(kCapability) + "What are Cp and Cpk?", "ie_process_capability", "cp"},
    {std::string(kCapability) + "What is Cpm?", "ie_process_capability", nullptr},
    // A generic noun as the head ("figure", "value") leaves the words before it to name the result
    // as its own head does; a word from inside a result's symbol ("system" of system_failure_rate)
    // names none of them.
    {std::string(kSeries) + "What is the system figure?", "ie_system_failure_rate", nullptr},
    {std::string(kSeries) + "What is the system value?", "ie_system_failure_rate", nullptr},
    {std::string(kFailureRates) + "What is the system failure rate figure?", "ie_system_failure_rate",
     "system_failure_rate"},
    {std::string(kFailureRates) + "What is the MTBF value?", "ie_system_failure_rate", "mtbf"},
    {std::string(kEoq) + "What is the total cost value?", "ie_eoq", "total_cost"},
    // The queueing, reliability, capacity, work measurement, line balancing and location
    // capabilities' results in the words people use for them, each beside a neighbour that asks for
    // something the capability does not give ("maximum queue length", "chance it fails" where only
    // the reliability is given, "which site is worst").
    // Queues: the line is the queue, "how busy" is the utilisation.
    {with(kMmc, "What is the average wait in line?"), "ie_mmc_queue", "Wq"},
    {with(kMmc, "Average queue length?"), "ie_mmc_queue", "Lq"},
    {with(kMmc, "How busy are the servers?"), "ie_mmc_queue", "utilization"},
    {with(kMmc, "What is the average number of balks?"), "ie_mmc_queue", nullptr},
    {with(kMd1, "Average queue length?"), "ie_md1_queue", "Lq"},
    {with(kMd1, "What is the average line length?"), "ie_md1_queue", "Lq"},
    {with(kMd1, "What is the maximum queue length?"), "ie_md1_queue", nullptr},
    {with(kMm1, "How busy is the server?"), "ie_mm1_queue", "utilization"},
    {with(kMm1, "How long is the average wait in line?"), "ie_mm1_queue", "Wq"},
    {with(kMm1, "How idle is the server?"), "ie_mm1_queue", nullptr},
    {with(kMm1k, "What fraction of arrivals are turned away?"), "ie_mm1k_queue", "p_block"},
    {with(kMm1k, "What is the blocking probability?"), "ie_mm1k_queue", "p_block"},
    {with(kMm1k, "What fraction of arrivals wait longer than an hour?"), "ie_mm1k_queue", nullptr},
    // A count of servers asked by what it does or by the people it counts.
    {with(kServerCost, "How many servers minimise total cost?"), "ie_queue_server_cost", "servers"},
    {with(kServerCost, "How many servers maximise total cost?"), "ie_queue_server_cost", nullptr},
    {with(kStaffing, "How many agents do we need?"), "ie_erlang_c_staffing", "servers"},
    {with(kStaffing, "How many staff are needed?"), "ie_erlang_c_staffing", "servers"},
    {with(kStaffing, "How many agents are idle?"), "ie_erlang_c_staffing", nullptr},
    // Reliability: the chance that it works is the reliability; that it fails, the unreliability
    // where the capability gives one.
    {with(kSeriesSystem, "Chance it works?"), "ie_series_reliability", "reliability"},
    {with(kSeriesSystem, "What is the probability it works?"), "ie_series_reliability", "reliability"},
    {with(kSeriesSystem, "Chance it fails?"), "ie_series_reliability", "unreliability"},
    {with(kParallel, "Chance it works?"), "ie_parallel_reliability", "reliability"},
    {with(kParallel, "Probability at least one works?"), "ie_parallel_reliability", "reliability"},
    {with(kParallel, "Probability at least one fails?"), "ie_parallel_reliability", nullptr},
    {with(kStandby, "Chance it works?"), "ie_standby_redundancy", "reliability"},
    {with(kStandby, "Chance it fails?"), "ie_standby_redundancy", nullptr},
    // Location: the best site is the chosen alternative; the worst is no result.
    {with(kFactor, "Which site is best?"), "ie_factor_rating", "best_site"},
    {with(kFactor, "Which site wins?"), "ie_factor_rating", "best_site"},
    {with(kFactor, "Which site is worst?"), "ie_factor_rating", nullptr},
    {with(kGravity, "Best location?"), "ie_center_of_gravity", "x"},
    {with(kGravity, "What is the worst location?"), "ie_center_of_gravity", nullptr},
    // Line balancing: assigning the tasks is the station assignment.
    {std::string("Assign tasks to stations by the largest candidate rule") + kTasks, "ie_largest_candidate_rule",
     "assignment"},
    {std::string("Balance the line by ranked positional weight") + kTasks, "ie_ranked_positional_weight", "assignment"},
    // Work measurement: the observations needed are the sample size.
    {with(kSampling, "How many observations do we need?"), "ie_work_sampling_sample_size", "sample_size"},
    {with(kSampling, "How many observations were made?"), "ie_work_sampling_sample_size", nullptr},
    {with(kTimeStudy, "How many cycles should we time?"), "ie_time_study_sample_size", "sample_size"},
    // Capacity.
    {with(kCapacity, "How efficient is it?"), "ie_capacity_utilization", "efficiency"},
    {with(kCapacity, "How busy is it?"), "ie_capacity_utilization", "utilization"},
    {with(kCapacity, "How profitable is it?"), "ie_capacity_utilization", nullptr},
};

// Results asked for in the forms their users put the question: "how many ... do we need" for the
// count the capability finds, whatever values the clause goes on to state ("for an accuracy of
// ..."); "how many are in the system"; a capability asked for by an imperative of its own name
// ("Fit a Weibull distribution ..."). Each beside a neighbour that asks for something the capability
// does not give.
constexpr const char* kLittle = "Little's law with arrival rate = 12, average time in system = 0.5. ";
constexpr const char* kLittleL = "Little's law with arrival rate = 10, average number in system = 30. ";
constexpr const char* kRedundancy = "Parallel components needed with required reliability = 0.999, component reliability = 0.9. ";
constexpr const char* kSamplingP = "Work sampling with estimated proportion = 0.2. ";
constexpr const char* kTimeStudyPilot = "Time study sample size with sample mean = 3, standard deviation = 0.5. ";
constexpr const char* kTargetProfit =
    "Break-even point with fixed costs = 50000, selling price = 8, variable cost per unit = 3, target profit = 20000. ";
constexpr const char* kBreakEvenOnly = "Break-even point with fixed costs = 50000, selling price = 8, variable cost per unit = 3. ";
constexpr const char* kRop = "Reorder point with daily demand = 40, lead time in days = 5. ";
constexpr const char* kLearningUnitOnly = "Learning curve unit time with first unit time = 100, learning rate = 0.8, unit number = 8. ";
constexpr const char* kDpmo = "DPMO and sigma level with number of defects = 21, number of units = 500, opportunities per unit = 8. ";
constexpr const char* kSingleSampling =
    "Single sampling plan with sample size = 50, acceptance number = 1, lot fraction defective = 0.02, n lot = 2000. ";
constexpr const char* kWeibullLife = "Weibull parts with beta = 2, scale parameter = 1000. ";
constexpr const char* kSeriesRates = "Failure rate of a series system with component failure rates = [0.0001, 0.0002, 5e-05]. ";

const Row kQueueingForms[] = {
    {with(kLittle, "How many are in the system?"), "ie_littles_law", "number_in_system"},
    {with(kLittle, "How many are inside?"), "ie_littles_law", "number_in_system"},
    {with(kLittleL, "What is the average flow time?"), "ie_littles_law", "time_in_system"},
    {with(kLittleL, "What is the throughput time?"), "ie_littles_law", "time_in_system"},
    {with(kLittle, "How many are waiting outside?"), "ie_littles_law", nullptr},
    {with(kLittleL, "What is the longest flow time?"), "ie_littles_law", nullptr},
    {with(kServerCost, "How many clerks minimise total cost?"), "ie_queue_server_cost", "servers"},
    {with(kServerCost, "How many clerks maximise total cost?"), "ie_queue_server_cost", nullptr},
    {with(kStaffing, "How many staff?"), "ie_erlang_c_staffing", "servers"},
    {with(kStaffing, "How many agents?"), "ie_erlang_c_staffing", "servers"},
    {with(kStaffing, "How many calls?"), "ie_erlang_c_staffing", nullptr},
};

const Row kWorkMeasurementForms[] = {
    {with(kSamplingP, "How many observations do we need for a desired accuracy = 0.05 at a confidence level = 0.95?"),
     "ie_work_sampling_sample_size", "sample_size"},
    {with(kSampling, "How many random observations should we take?"), "ie_work_sampling_sample_size", "sample_size"},
    {with(kTimeStudyPilot, "How many cycles should we time for a desired accuracy = 0.05 at a confidence level = 0.95?"),
     "ie_time_study_sample_size", "sample_size"},
    {with(kSamplingP, "How many workers do we need for a desired accuracy = 0.05 at a confidence level = 0.95?"),
     "ie_work_sampling_sample_size", nullptr},
    {with(kTimeStudyPilot, "How many cycles should we skip for a desired accuracy = 0.05 at a confidence level = 0.95?"),
     "ie_time_study_sample_size", nullptr},
};

const Row kReliabilityForms[] = {
    {with(kRedundancy, "How many in parallel do we need?"), "ie_redundancy_needed", "components"},
    {with(kRedundancy, "How many components do we need?"), "ie_redundancy_needed", "components"},
    {with(kRedundancy, "How many in series do we need?"), "ie_redundancy_needed", nullptr},
    {with(kSeriesRates, "System MTBF?"), "ie_system_failure_rate", "mtbf"},
    // The result asked for with the value it is asked at ("at 500 h"), and beside it another.
    {with(kWeibullLife, "Reliability at 500 h and B10 life?"), "ie_weibull_reliability", "reliability"},
    {with(kWeibullLife, "Reliability at 500 h and warranty cost?"), "ie_weibull_reliability", nullptr},
};

const Row kBreakEvenForms[] = {
    {with(kTargetProfit, "How many units do we need to sell to reach the target profit?"), "ie_break_even",
     "units_for_target_profit"},
    {with(kTargetProfit, "How many units to sell to make that profit?"), "ie_break_even", "units_for_target_profit"},
    {with(kBreakEvenOnly, "How many units do we need to sell to make a profit?"), "ie_break_even", nullptr},
    {with(kTargetProfit, "How many units do we need to sell to double the profit?"), "ie_break_even", nullptr},
};

const Row kInventoryLearningQualityForms[] = {
    {with(kRop, "At what stock level should we reorder?"), "ie_reorder_point", "reorder_point"},
    {with(kRop, "At what stock level should we stop ordering?"), "ie_reorder_point", nullptr},
    {with(kLearningUnitOnly, "How long will all of them take?"), "ie_learning_curve_unit", nullptr},
    {with(kDpmo, "What sigma level are we at?"), "ie_dpmo_sigma_level", "sigma_level"},
    {with(kDpmo, "What sigma level should we aim at?"), "ie_dpmo_sigma_level", nullptr},
    {with(kSingleSampling, "What is the average total inspection?"), "ie_acceptance_sampling", "ati"},
    {with(kSingleSampling, "What is the average total rework?"), "ie_acceptance_sampling", nullptr},
    {"Do an ABC analysis on annual values = [90000, 15000, 4000, 60000, 2500, 12000, 1500, 800, 30000, 6000].",
     "ie_abc_classification", "share_a"},
    {"Work out the seasonal indices for demand by year and season = [[80, 85, 105, 110], [70, 85, 85, 120], [80, 93, "
     "82, 98]].",
     "ie_seasonal_index", "indices"},
    {"ABC analysis: annual values = [90000, 15000, 4000, 60000, 2500, 12000, 1500, 800, 30000, 6000].",
     "ie_abc_classification", nullptr},
    {"Does an ABC analysis on annual values = [90000, 15000, 4000, 60000, 2500, 12000, 1500, 800, 30000, 6000] help?",
     "ie_abc_classification", nullptr},
};

// A job order asked for as the best or optimal one, the volume for a profit asked without "sell", the
// late jobs asked as the fewest or as which they are: the sequence, the units for the target profit,
// the number and the list of late jobs; a worst order is nothing these give.
const Row kOrderAndProfitForms[] = {
    {"Johnson's rule: cutting takes 4, 7, 3, 6 hours and polishing 5, 2, 6, 4 hours. What is the best order?",
     "ie_johnson_two_machine", "sequence"},
    {"Two machines, first 9, 5, 7 min and second 6, 8, 3 min per job, by Johnson's rule. Optimal sequence?",
     "ie_johnson_two_machine", "sequence"},
    {"Johnson's rule for three machines: drilling 8, 6, 7, grinding 3, 2, 4 and painting 6, 9, 5 hours. Give the best sequence.",
     "ie_johnson_three_machine", "sequence"},
    {"Johnson's rule: cutting takes 4, 7, 3, 6 hours and polishing 5, 2, 6, 4 hours. What is the worst order?",
     "ie_johnson_two_machine", nullptr},
    {"Fixed costs 48 000, price 30, variable cost 18. How many units to make a profit of 12 000?", "ie_break_even",
     "units_for_target_profit"},
    {"Overhead is $90k a year, we charge $45 and it costs $27 to make each unit. How many units for a profit of $36k?",
     "ie_break_even", "units_for_target_profit"},
    {"Moore-Hodgson: the jobs need 7, 3, 4 and 6 hours and are due at hours 9, 5, 12 and 16. What is the least number of late jobs?",
     "ie_moore_hodgson", "number_late"},
    {"Moore-Hodgson: jobs of 2, 6, 3 and 4 days are due on days 3, 8, 6 and 14. Which jobs are late?",
     "ie_moore_hodgson", "late_jobs"},
};

// The cheapest of the sites compared is asked as the cheapest location or the cheaper one; the dearest
// is nothing the comparison gives.
constexpr const char* kSiteCosts =
    "Locational cost-volume: fixed costs 60k and 90k a year, variable costs 9 and 6 per unit, volume 8,000 units a year. ";
const Row kCheaperSite[] = {
    {with(kSiteCosts, "Cheapest location?"), "ie_location_cost_volume", "best_site"},
    {with(kSiteCosts, "Which is cheaper?"), "ie_location_cost_volume", "best_site"},
    {with(kSiteCosts, "Which site is cheaper?"), "ie_location_cost_volume", "best_site"},
    {with(kSiteCosts, "Which site is dearest?"), "ie_location_cost_volume", nullptr},
};

// Stock under uncertain demand, asked in the trade's words and its abbreviations; a word that turns
// the result into another (stocking out, not in stock) is still refused.
constexpr const char* kOrderUpToOnHand =
    "Order-up-to level with average weekly demand 200, standard deviation of weekly demand 40, review interval 2 "
    "weeks, lead time 1 week, cycle service level 95%, inventory position 350. ";
constexpr const char* kNewsNormal =
    "Newsvendor order quantity with selling price = 10, unit cost = 6, average daily demand = 500, standard "
    "deviation of daily demand = 100. ";
constexpr const char* kNewsUniform =
    "Newsvendor with uniform demand with selling price = 12, unit cost = 7, lowest demand = 100, highest demand = 300. ";
constexpr const char* kSafety =
    "Safety stock with average daily demand = 50, standard deviation of daily demand = 12, lead time in days = 9, "
    "cycle service level = 0.95. ";
constexpr const char* kSafetyVar =
    "Safety stock with variable lead time with average daily demand = 100, standard deviation of daily demand = 20, "
    "average lead time = 6 days, standard deviation of lead time = 2 days, cycle service level = 0.95. ";
constexpr const char* kRopService =
    "Service level of a reorder point with mean lead time demand = 500, standard deviation of lead time demand = 100, "
    "reorder point = 650, order quantity = 1000. ";

const Row kStochasticInventoryForms[] = {
    {with(kOrderUpToOnHand, "What order-up-to level do we need, and how much do we order?"), "ie_order_up_to_level",
     "order_quantity"},
    {with(kOrderUpToOnHand, "How much should we order?"), "ie_order_up_to_level", "order_quantity"},
    {with(kOrderUpToOnHand, "How much should we throw away?"), "ie_order_up_to_level", nullptr},
    {with(kRop, "When should we reorder?"), "ie_reorder_point", "reorder_point"},
    {with(kRop, "When do we reorder?"), "ie_reorder_point", "reorder_point"},
    {with(kNewsNormal, "What print run should we order?"), "ie_newsvendor_normal", "Q"},
    {with(kNewsNormal, "How many should we bake?"), "ie_newsvendor_normal", "Q"},
    {with(kNewsUniform, "How many should we stock?"), "ie_newsvendor_uniform", "Q"},
    {with(kNewsNormal, "How many should we throw away?"), "ie_newsvendor_normal", nullptr},
    {with(kSafety, "What SS do we need?"), "ie_safety_stock", "safety_stock"},
    {with(kSafetyVar, "SS?"), "ie_safety_stock_variable_lead_time", "safety_stock"},
    {with(kSafetyVar, "What SS and reorder point do we need?"), "ie_safety_stock_variable_lead_time", "safety_stock"},
    {with(kRopService, "What cycle service level and fill rate does that give us?"),
     "ie_service_level_from_reorder_point", "cycle_service_level"},
    {with(kRopService, "What cycle service level does this reorder point provide?"), "ie_service_level_from_reorder_point",
     "cycle_service_level"},
    {with(kRopService, "CSL?"), "ie_service_level_from_reorder_point", "cycle_service_level"},
    {with(kRopService, "What is the expected shortage per cycle?"), "ie_service_level_from_reorder_point",
     "expected_shortage_per_cycle"},
    {with(kRopService, "What is the chance of stocking out in a cycle?"), "ie_service_level_from_reorder_point",
     nullptr},
};

TEST(AskCalledResults, AResultIsAskedInTheFormsItsUsersPutTheQuestion) {
  ie::testing::expect_asked(kQueueingForms);
  ie::testing::expect_asked(kWorkMeasurementForms);
  ie::testing::expect_asked(kReliabilityForms);
  ie::testing::expect_asked(kBreakEvenForms);
  ie::testing::expect_asked(kInventoryLearningQualityForms);
  ie::testing::expect_asked(kStochasticInventoryForms);
}

TEST(AskCalledResults, AResultIsAskedByItsEverydayNamesAndNotByAnother) { ie::testing::expect_asked(kRows); }

TEST(AskCalledResults, AJobOrderAndAVolumeForAProfitAreAskedInEverydayWords) {
  ie::testing::expect_asked(kOrderAndProfitForms);
}

TEST(AskCalledResults, TheCheaperSiteIsAskedAsTheCheapestLocation) { ie::testing::expect_asked(kCheaperSite); }

// The capability's own name asked for politely ("ABC analysis please.", "Please do an ABC
// analysis ...", "Seasonal indices, please.") asks for what it is named after, as the bare
// imperative does; the name alone before its values ("ABC analysis: ...") still asks for nothing.
const Row kPoliteNames[] = {
    {"Annual usage values of 48k, 6k, 19k, 1.2k and 700. ABC analysis please.", "ie_abc_classification", "share_a"},
    {"Please do an ABC analysis on annual values of 52000, 9000, 3100, 800 and 21000.", "ie_abc_classification",
     "share_a"},
    {"Demand by year and season = [[80, 85, 105, 110], [70, 85, 85, 120], [80, 93, 82, 98]]. Seasonal indices, please.",
     "ie_seasonal_index", "indices"},
    {"Please work out the seasonal indices for demand by year and season = [[60, 75, 95, 90], [66, 80, 99, 96]].",
     "ie_seasonal_index", "indices"},
    {"Please do an ABC analysis.", "ie_abc_classification", nullptr},
    {"ABC analysis please: annual demand of 500, 1200, 300 and 80 units.", "ie_abc_classification", nullptr},
};

TEST(AskCalledResults, TheCapabilityNamedWithPleaseIsAskedForByName) { ie::testing::expect_asked(kPoliteNames); }

// A method's name asked for with a courtesy and written as the heading of its values ("ABC analysis
// please, 9500, ...", "Please, largest candidate rule, cycle time 14: ...") in a question that asks
// nothing else asks for what the method is named after, as the name with a courtesy alone does. A
// heading over values that do not all fill the form is answered no more than before.
const Row kHeadingNames[] = {
    {"Please, largest candidate rule, cycle time 14: task times 6, 4, 8, 5, 3; precedence 1 before 2, 1 before 3, "
     "2 before 4, 3 before 4, 4 before 5.",
     "ie_largest_candidate_rule", "assignment"},
    {"ABC analysis please, annual values 9500, 41000, 1200, 18000, 700, 3300", "ie_abc_classification", "share_a"},
    {"Taguchi index please: LSL 9.0, USL 11.0, target 10.0, mean 10.3, standard deviation 0.25.", "ie_cpm_taguchi", "cpm"},
    {"Economic order quantity please: annual demand 10000, ordering cost 50, holding cost 2 per unit per year.", "ie_eoq",
     "Q"},
    {"Can you do ranked positional weight, cycle time 20: task times 8, 12, 6, 10; 1 precedes 2, 2 precedes 3, 3 "
     "precedes 4.",
     "ie_ranked_positional_weight", "positional_weights"},
    {"Taguchi index please: USL 11.0, target 10.0, mean 10.3, standard deviation 0.25.", "ie_cpm_taguchi", nullptr},
    {"ABC analysis please: annual demand of 500, 1200, 300 and 80 units.", "ie_abc_classification", nullptr},
    {"Please, largest candidate rule, cycle time 14: task times 6, 4, 8, 5, 3. Which station gets task 6?",
     "ie_largest_candidate_rule", nullptr},
};

TEST(AskCalledResults, AMethodAskedForPolitelyAsTheHeadingOfItsValuesIsAskedForByName) { ie::testing::expect_asked(kHeadingNames); }

// The verb a method is named by ("regress" of a regression, "smooth" of exponential smoothing,
// "classify" of a classification) opening a statement that asks nothing else asks for the method's
// result, as "do a regression" would; with a value missing it is still not answered.
const Row kMethodVerbs[] = {
    {"Regress sales on advertising spend: spend 2, 4, 3, 5, 6 and sales 30, 45, 38, 52, 60.", "ie_regression_forecast",
     "slope"},
    {"Classify these items ABC: annual values 9500, 41000, 1200, 18000, 700, 3300.", "ie_abc_classification", "share_a"},
    {"Smooth 55, 61, 58, 66 exponentially with alpha 0.3 and a starting forecast of 56.", "ie_exponential_smoothing",
     "forecast"},
    {"Regress sales on advertising spend: spend 2, 4, 3, 5, 6.", "ie_regression_forecast", nullptr},
    {"Smooth 55, 61, 58, 66 exponentially.", "ie_exponential_smoothing", nullptr},
};

TEST(AskCalledResults, TheVerbOfAMethodAsksForItsResult) { ie::testing::expect_asked(kMethodVerbs); }

// A value joined to its unit by a hyphen before the noun it measures ("a 2,000-hour mission", "an
// 800-hour mission") closes what is asked as "at 2,000 hours" does: the result is the one the words
// before it name, not one of the noun after it.
const Row kHyphenedValues[] = {
    {"A fan has a constant failure rate of 0.0004 per hour. Probability it survives a 2,000-hour mission?",
     "ie_exponential_reliability", "reliability"},
    {"The pump fails at a constant rate of 0.0005 per hour. Chance it lasts an 800-hour mission?",
     "ie_exponential_reliability", "reliability"},
    {"Constant failure rate of 0.002 per hour. Probability it survives the mission?", "ie_exponential_reliability",
     nullptr},
};

TEST(AskCalledResults, AValueHyphenedToItsUnitClosesTheAskedWords) { ie::testing::expect_asked(kHyphenedValues); }

// Confidence bounds asked in the plural are both bounds, as confidence limits are: the two-sided
// interval; one lower bound is the one-sided one.
const Row kConfidenceBounds[] = {
    {"Test ran to 30,000 unit-hours with 2 failures, time-terminated. 90% confidence bounds on MTBF?",
     "ie_mtbf_confidence", "lower_two_sided"},
    {"A time-terminated test logged 18,000 hours and 3 failures. What are the 95% confidence bounds for the MTBF?",
     "ie_mtbf_confidence", "lower_two_sided"},
    {"A time-terminated test logged 18,000 hours and 3 failures. What is the 95% lower confidence bound for the MTBF?",
     "ie_mtbf_confidence", "lower_one_sided"},
};

TEST(AskCalledResults, ConfidenceBoundsAreBothBounds) { ie::testing::expect_asked(kConfidenceBounds); }

// What a result takes in, written after it ("Total annual cost incl. purchase?", "annual cost
// including the purchases"), says what the result includes, not which result is asked; a result
// asked without a part ("excl. purchase") is none the capability gives.
const Row kIncludedParts[] = {
    {"D = 6000 per year, S = 75, H = 3 per unit per year, unit price 14, Q = 500. Total annual cost incl. purchase?",
     "ie_inventory_total_cost", "total_cost"},
    {"Annual demand 2,400 units, ordering cost $50, holding $4 per unit per year, unit cost $20, order quantity 300. "
     "Annual cost incl. purchases?",
     "ie_inventory_total_cost", "total_cost"},
    {"Annual demand 2,400 units, ordering cost $50, holding $4 per unit per year, unit cost $20, order quantity 300. "
     "What is the total annual cost including the purchases?",
     "ie_inventory_total_cost", "total_cost"},
    {"Annual demand 2,400 units, ordering cost $50, holding $4 per unit per year, unit cost $20, order quantity 300. "
     "Total cost excl. purchase?",
     "ie_inventory_total_cost", nullptr},
};

TEST(AskCalledResults, WhatAResultTakesInIsNoOtherResult) { ie::testing::expect_asked(kIncludedParts); }

// A total asked by its unit with "in total" closing the clause ("How many hours will the first 20
// units take in total?") is the total named by its everyday name ("total hours"); the unit alone
// does not say which of the times is asked.
const Row kTotalsByUnit[] = {
    {"The first unit takes 40 hours and the learning rate is 80%. How many hours will the first 20 units take in total?",
     "ie_learning_curve_total", "total_time"},
    {"Our first trailer needed 120 labour hours and the crew learns at 85%. How many hours do the first 12 units "
     "need in total?",
     "ie_learning_curve_total", "total_time"},
    {"The first unit takes 40 hours and the learning rate is 80%. How many hours will the first 20 units take?",
     "ie_learning_curve_total", nullptr},
};

TEST(AskCalledResults, ATotalAskedByItsUnitInTotal) { ie::testing::expect_asked(kTotalsByUnit); }

}  // namespace
}  // namespace ask_called_results_test
}  // namespace ie
