// Items labelled by letters in a run ("A 4 min, B 3 min, C 6 min, D 2 min": tasks, work elements)
// are labels, though one letter of the run is a symbol the field writes for an input (C for a cycle
// time): the letter's value goes into no input by that symbol. A letter is a symbol where it stands
// apart ("C 10 min" after task times written as numbers), and letters that are all the
// capability's symbols ("D 2400, C 50") stay symbols.
#include <gtest/gtest.h>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_letter_labels_test {
namespace {

using Case = testing::MeantCase;

// clang-format off
const Case kCases[] = {
    {"Tasks: A 4 min, B 3 min, C 6 min, D 2 min; A before B, B before C, C before D. Balance the line with the largest candidate rule.",
     "ie_largest_candidate_rule", R"({"task_times": [4, 3, 6, 2], "precedence": [[1, 2], [2, 3], [3, 4]]})", false},
    {"Line balancing, largest candidate rule: A 5 min, B 4 min, C 3 min, D 6 min, with A before B, B before C and C before D.",
     "ie_largest_candidate_rule", R"({"task_times": [5, 4, 3, 6], "precedence": [[1, 2], [2, 3], [3, 4]]})", false},
    {"Stations by the largest candidate rule. Work elements: A 12 s, B 20 s, C 15 s, D 9 s, E 18 s; A before B, B before C, C before D, D before E.",
     "ie_largest_candidate_rule", R"({"task_times": [12, 20, 15, 9, 18], "precedence": [[1, 2], [2, 3], [3, 4], [4, 5]]})", false},
    {"Tasks for the ranked positional weight method: A 0.4 min, B 0.6 min, C 0.3 min, D 0.5 min; A before B, B before C, C before D.",
     "ie_ranked_positional_weight", R"({"task_times": [0.4, 0.6, 0.3, 0.5], "precedence": [[1, 2], [2, 3], [3, 4]]})", false},
    // A letter standing apart, and a run of the capability's own symbols.
    {"Balance the line with the largest candidate rule: task times 4, 3, 6 and 2 min, task 1 before task 2, task 2 before task 3, task 3 before task 4, C 10 min.",
     "ie_largest_candidate_rule", R"({"task_times": [4, 3, 6, 2], "precedence": [[1, 2], [2, 3], [3, 4]], "cycle_time": 10})", true},
    {"Kanban: demand D 2400 a day, container size C 50, lead time 0.5 days, safety factor 10%. How many kanbans?",
     "ie_kanban_count", R"({"demand_rate": 2400, "container_size": 50, "lead_time": 0.5, "safety_factor": 0.1})", true},
};
// clang-format on

TEST(AskLetterLabels, ALetterOfARunOfLabelsIsNoSymbol) {
  EXPECT_EQ(testing::failed_meant_cases(kCases, false), 0u);
}

}  // namespace
}  // namespace ask_letter_labels_test
}  // namespace ie
