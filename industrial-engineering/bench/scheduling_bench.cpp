// Solving each scheduling, line-balancing and work-measurement capability from the request's JSON
// text to the Answer's JSON text (the request read, inputs coerced, the procedure run twice for
// the self-check, the Answer written): the worked example, and for the list inputs the largest
// request the procedure admits (500 jobs, a 500 x 500 flow shop, 300 tasks with up to every pair
// related, 1000 task times, 10000 observed times).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "solve_bench_util.h"

namespace {

using ie::bench::SolveRequest;

std::string request(const std::string& key, const std::string& inputs) {
  return R"({"key": ")" + key + R"(", "inputs": {)" + inputs + "}}";
}

// [f(0), f(1), ..., f(n - 1)] with whole numbers written without a point.
template <class F>
std::string list(int n, F f) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) s += (i ? ", " : "") + std::to_string(f(i));
  return s + "]";
}

std::vector<SolveRequest> requests() {
  std::vector<SolveRequest> r = {
      {"ie_spt_sequence", request("ie_spt_sequence", R"("processing_times": [4, 7, 2, 5], "due_dates": [10, 15, 5, 12])")},
      {"ie_moore_hodgson", request("ie_moore_hodgson", R"("processing_times": [4, 3, 2, 5, 6], "due_dates": [5, 6, 8, 10, 12])")},
      {"ie_edd_sequence", request("ie_edd_sequence", R"("processing_times": [4, 7, 2, 5], "due_dates": [10, 15, 5, 12])")},
      {"ie_dispatching_rule", request("ie_dispatching_rule", R"("processing_times": [6, 2, 8, 3, 9], "due_dates": [8, 6, 18, 15, 23], "rule": "cr")")},
      {"ie_johnson_two_machine", request("ie_johnson_two_machine", R"("machine1_times": [5, 2, 1, 7, 6], "machine2_times": [2, 6, 2, 5, 3])")},
      {"ie_johnson_three_machine", request("ie_johnson_three_machine", R"("machine1_times": [8, 10, 6, 7, 11], "machine2_times": [5, 6, 2, 3, 4], "machine3_times": [4, 9, 8, 6, 5])")},
      {"ie_flow_shop_makespan", request("ie_flow_shop_makespan", R"("times": [[5, 3, 6], [2, 7, 4], [4, 2, 5], [6, 4, 3]])")},
      {"ie_takt_time", request("ie_takt_time", R"("available_time": 480, "demand": 60, "total_task_time": 30)")},
      {"ie_line_efficiency", request("ie_line_efficiency", R"("task_times": [0.5, 1.2, 0.8, 0.4, 1.0, 0.6], "cycle_time": 1.5, "stations": 4)")},
      {"ie_ranked_positional_weight", request("ie_ranked_positional_weight", R"("task_times": [2, 3, 4, 3, 6, 4, 2, 3], "precedence": [[1, 2], [1, 3], [2, 4], [3, 5], [4, 6], [5, 6], [6, 7], [7, 8]], "cycle_time": 10)")},
      {"ie_largest_candidate_rule", request("ie_largest_candidate_rule", R"("task_times": [2, 3, 4, 3, 6, 4, 2, 3], "precedence": [[1, 2], [1, 3], [2, 4], [3, 5], [4, 6], [5, 6], [6, 7], [7, 8]], "cycle_time": 10)")},
      {"ie_work_sampling_sample_size", request("ie_work_sampling_sample_size", R"("proportion": 0.2, "accuracy": 0.05, "confidence": 0.95)")},
      {"ie_time_study_sample_size", request("ie_time_study_sample_size", R"("mean": 3, "sd": 0.5, "accuracy": 0.05, "confidence": 0.95)")},
      {"ie_standard_time", request("ie_standard_time", R"("observed_times": [4.2, 4.5, 4.0, 4.3, 4.5], "rating": 1.1, "allowance": 0.15, "basis": "job")")},
      {"ie_oee", request("ie_oee", R"("planned_time": 420, "downtime": 47, "ideal_cycle_time": 1, "total_count": 300, "good_count": 285)")},
  };

  // 500 jobs; the due dates make about half of them late, so that Moore-Hodgson scans a long
  // scheduled list at many steps.
  const std::string p500 = list(500, [](int i) { return 1 + (i * 37) % 23; });
  const std::string d500 = list(500, [](int i) { return (i * 53) % 3000; });
  const std::string jobs = R"("processing_times": )" + p500 + R"(, "due_dates": )" + d500;
  r.push_back({"ie_spt_sequence/500_jobs", request("ie_spt_sequence", jobs)});
  r.push_back({"ie_moore_hodgson/500_jobs", request("ie_moore_hodgson", jobs)});
  r.push_back({"ie_edd_sequence/500_jobs", request("ie_edd_sequence", jobs)});
  r.push_back({"ie_dispatching_rule/500_jobs_cr", request("ie_dispatching_rule", jobs + R"(, "rule": "cr")")});
  const std::string m1 = list(500, [](int i) { return 10 + (i * 37) % 23; });
  const std::string m2 = list(500, [](int i) { return 1 + (i * 11) % 10; });
  const std::string m3 = list(500, [](int i) { return 5 + (i * 29) % 31; });
  r.push_back({"ie_johnson_two_machine/500_jobs",
               request("ie_johnson_two_machine", R"("machine1_times": )" + m1 + R"(, "machine2_times": )" + m3)});
  r.push_back({"ie_johnson_three_machine/500_jobs",
               request("ie_johnson_three_machine",
                       R"("machine1_times": )" + m1 + R"(, "machine2_times": )" + m2 + R"(, "machine3_times": )" + m3)});
  std::string times = "[";
  for (int i = 0; i < 500; ++i) times += (i ? ", " : "") + list(500, [i](int j) { return 1 + (i * 31 + j * 17) % 19; });
  r.push_back({"ie_flow_shop_makespan/500x500", request("ie_flow_shop_makespan", R"("times": )" + times + "]")});

  // 300 tasks: each task precedes the next two, so every station scan tests predecessors.
  const std::string t300 = list(300, [](int i) { return 1 + (i * 13) % 9; });
  std::string rows = "[";
  for (int a = 1; a < 300; ++a) {
    rows += (a > 1 ? ", [" : "[") + std::to_string(a) + ", " + std::to_string(a + 1) + "]";
    if (a + 2 <= 300) rows += ", [" + std::to_string(a) + ", " + std::to_string(a + 2) + "]";
  }
  const std::string line = R"("task_times": )" + t300 + R"(, "precedence": )" + rows + R"(], "cycle_time": 20)";
  r.push_back({"ie_ranked_positional_weight/300_tasks", request("ie_ranked_positional_weight", line)});
  r.push_back({"ie_largest_candidate_rule/300_tasks", request("ie_largest_candidate_rule", line)});
  // Every pair of the 300 tasks related (44850 rows, the most distinct rows there are): the
  // precedence reader's duplicate and cycle tests and the walks of the positional weights.
  std::string pairs = "[";
  for (int a = 1; a <= 300; ++a)
    for (int b = a + 1; b <= 300; ++b) pairs += (pairs.size() > 1 ? ", [" : "[") + std::to_string(a) + ", " + std::to_string(b) + "]";
  const std::string dense = R"("task_times": )" + t300 + R"(, "precedence": )" + pairs + R"(], "cycle_time": 20)";
  r.push_back({"ie_ranked_positional_weight/300_tasks_all_pairs", request("ie_ranked_positional_weight", dense)});
  r.push_back({"ie_line_efficiency/1000_tasks",
               request("ie_line_efficiency", R"("task_times": )" + list(1000, [](int i) { return 1 + i % 9; }) +
                                                 R"(, "cycle_time": 10, "stations": 1000)")});
  r.push_back({"ie_standard_time/10000_times",
               request("ie_standard_time", R"("observed_times": )" + list(10000, [](int i) { return 3 + i % 5; }) +
                                               R"(, "rating": 1.1, "allowance": 0.15, "basis": "job")")});
  return r;
}

const bool kRegistered = [] {
  static const std::vector<SolveRequest> all = requests();
  ie::bench::register_solves(all);
  return true;
}();

}  // namespace
