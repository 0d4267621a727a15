// Capacity utilisation end to end through the engine's solve: the worked examples, the
// documented questions and the edge cases give their values (self-check residual 0), and each
// refusal reads "{capability name}: {text}.".
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "family_solve_cases.h"
#include "ie_test_util.h"
#include "procedures/capacity/capacity.h"
#include "procedures/common/dispatch.h"
#include "procedures/common/families.h"

namespace capacity_solve_test {

using namespace ie;
using namespace ie::testing;

namespace {

// Utilization is output over design capacity, 800 / 1200 = 0.667; efficiency is output over
// effective capacity, 800 / 1000 = 0.8; the effective share is 1000 / 1200 = 0.833. Output above
// capacity is not capped: 120 against 100 and 80 gives 1.2 and 1.5. An output of 0 is a valid
// answer of 0.0, not a refusal.
const std::vector<SolvedCase>& solved_cases() {
  static const std::vector<SolvedCase> cases = {
      {"ie_capacity_utilization", R"({"design_capacity": 1200, "effective_capacity": 1000, "actual_output": 800})",
       {"utilization=0.666666666667", "efficiency=0.8", "effective_share=0.833333333333"}},
      {"ie_capacity_utilization", R"({"design_capacity": 50, "effective_capacity": 40, "actual_output": 36})",
       {"utilization=0.72", "efficiency=0.9", "effective_share=0.8"}},
      {"ie_capacity_utilization", R"({"design_capacity": 100, "effective_capacity": 100, "actual_output": 90})",
       {"utilization=0.9", "efficiency=0.9", "effective_share=1.0"}},
      {"ie_capacity_utilization", R"({"design_capacity": 100, "effective_capacity": 80, "actual_output": 120})",
       {"utilization=1.2", "efficiency=1.5", "effective_share=0.8"}},
      {"ie_capacity_utilization", R"({"design_capacity": 100, "effective_capacity": 80, "actual_output": 0})",
       {"utilization=0.0", "efficiency=0.0", "effective_share=0.8"}},
  };
  return cases;
}

// A design capacity of 0 is also smaller than the effective 1200, yet the row expects the text
// about being positive, so the sign is checked before the two capacities are compared.
const std::vector<RefusalCase>& refusal_cases() {
  static const std::vector<RefusalCase> cases = {
      {"ie_capacity_utilization", R"({"design_capacity": 1000, "effective_capacity": 1200, "actual_output": 800})",
       "Capacity utilisation and efficiency: effective capacity cannot exceed design capacity."},
      {"ie_capacity_utilization", R"({"design_capacity": 0, "effective_capacity": 1200, "actual_output": 800})",
       "Capacity utilisation and efficiency: design_capacity must be positive."},
      {"ie_capacity_utilization", R"({"design_capacity": 100, "effective_capacity": -1, "actual_output": 800})",
       "Capacity utilisation and efficiency: effective_capacity must be positive."},
      {"ie_capacity_utilization", R"({"design_capacity": 100, "effective_capacity": 80, "actual_output": -5})",
       "Capacity utilisation and efficiency: actual_output must not be negative."},
  };
  return cases;
}

}  // namespace

TEST(CapacitySolve, TableServesTheCapabilityOfTheModel) {
  // An assertion rather than an expectation, because the next line reads element 0.
  ASSERT_EQ(capacity_procedures().size(), 1u);
  EXPECT_EQ(capacity_procedures()[0]->key, "ie_capacity_utilization");
  EXPECT_TRUE(has_record("ie_capacity_utilization"));
}

TEST(CapacitySolve, PublishedValues) {
  for (const SolvedCase& c : solved_cases()) expect_solved(c);
}

TEST(CapacitySolve, Refusals) {
  for (const RefusalCase& c : refusal_cases()) expect_refused(c);
}

TEST(CapacitySolve, DocumentedQuestions) {
  // The exact count makes a documented question that is added or lost show up here, even when the
  // remaining ones still solve.
  EXPECT_EQ(expect_documented_questions({"ie_capacity_utilization"}), 8);
}

TEST(CapacitySolve, MissingActualOutputIsAskedFor) {
  const char* inputs = R"({"design_capacity": 1200, "effective_capacity": 1000})";
  EXPECT_EQ(solve_with("ie_capacity_utilization", inputs).outcome, "NEEDS_INPUT");
}

// The checks in their order, with values the engine's coercion never passes.
TEST(CapacityCompute, ChecksInOrder) {
  // All three inputs are bad, and the message names the first. The following calls repair one
  // input at a time, so that the next check in the order is the one that answers.
  EXPECT_EQ(show(ie_capacity_utilization(F(NAN), F(-1), F(-1))), "!Value(\"design_capacity must be a finite number\")");
  EXPECT_EQ(show(ie_capacity_utilization(F(1), B(true), F(-1))), "!Value(\"effective_capacity must be a finite number\")");
  // The effective capacity of 2 already exceeds the design capacity of 1, but the negative output
  // is reported: the comparison between capacities comes after the checks on single inputs.
  EXPECT_EQ(show(ie_capacity_utilization(F(1), F(2), F(-1))), "!Value(\"actual_output must not be negative\")");
  // With the output at 0, which is allowed, the comparison of the capacities is the one rule still
  // broken.
  EXPECT_EQ(show(ie_capacity_utilization(F(1), F(2), F(0))), "!Value(\"effective capacity cannot exceed design capacity\")");
  // Integer arguments give the same float results as the first solved case; the division does not
  // truncate to 0.
  EXPECT_EQ(show(ie_capacity_utilization(I(1200), I(1000), I(800))),
            "{'utilization': 0.666666666667, 'efficiency': 0.8, 'effective_share': 0.833333333333}");
}

}  // namespace capacity_solve_test
