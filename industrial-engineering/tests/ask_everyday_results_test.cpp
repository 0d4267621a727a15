// A result of the queueing, reliability, capacity, work measurement, line balancing, scheduling and
// location capabilities is asked for in the words people use for it ("average wait in line", "how
// busy", "chance it works", "which site is best", "how many observations do we need"), not only in
// the words of its meaning. Each everyday naming has a neighbour that asks for something the
// capability does not give ("maximum queue length", "chance it fails" of a capability that gives
// only the reliability, "which site is worst"): those stay refused.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_everyday_results_test {

using qz::json::Value;

// Values these capabilities read already; only the asked words differ.
constexpr const char* kMmc = "M/M/c queue with lambda = 10, service rate = 4, number of servers = 3. ";
constexpr const char* kMd1 = "M/D/1 queue with lambda = 2, service rate = 3. ";
constexpr const char* kMm1 = "M/M/1 queue with lambda = 2, service rate = 3. ";
constexpr const char* kMm1k = "M/M/1/K queue with lambda = 4, service rate = 5, system capacity = 3. ";
constexpr const char* kServerCost =
    "Optimal number of servers with lambda = 20, service rate = 6, server cost = 25, waiting cost = 40. ";
constexpr const char* kStaffing = "Erlang C with lambda = 100, mu = 12, target time = 0.0333 and target level = 0.8. ";
constexpr const char* kSeries = "Series system with component reliabilities 0.95, 0.98 and 0.99. ";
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

struct Row {
  std::string question;
  const char* key;
  // The result the answer leads with; null where the question must not be answered at all.
  const char* target;
};

std::string with(const char* values, const char* asked) { return std::string(values) + asked; }

const Row kRows[] = {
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
    // Reliability: the chance that it works is the reliability; that it fails, the unreliability
    // where the capability gives one.
    {with(kSeries, "Chance it works?"), "ie_series_reliability", "reliability"},
    {with(kSeries, "What is the probability it works?"), "ie_series_reliability", "reliability"},
    {with(kSeries, "Chance it fails?"), "ie_series_reliability", "unreliability"},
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
    {with(kTimeStudy, "How many cycles should we time?"), "ie_time_study_sample_size", "sample_size"},
    // Capacity.
    {with(kCapacity, "How efficient is it?"), "ie_capacity_utilization", "efficiency"},
    {with(kCapacity, "How busy is it?"), "ie_capacity_utilization", "utilization"},
    {with(kCapacity, "How profitable is it?"), "ie_capacity_utilization", nullptr},
};

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

TEST(AskEverydayResults, AResultIsAskedByItsEverydayWordsAndNotByANeighbour) {
  for (const Row& row : kRows) {
    const Value r = ask(row.question);
    const bool solved = text_of(r.find("outcome")) == "SOLVED";
    if (row.target) {
      EXPECT_TRUE(solved && text_of(r.find("capability")) == row.key && text_of(r.find("target")) == row.target)
          << row.question << "\n  want " << row.target << ", got " << qz::json::write(r).substr(0, 600);
    } else {
      EXPECT_FALSE(solved) << row.question << "\n  answered " << qz::json::write(r).substr(0, 600);
    }
  }
}

}  // namespace ask_everyday_results_test
}  // namespace ie
