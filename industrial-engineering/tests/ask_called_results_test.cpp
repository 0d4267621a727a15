// A result is asked for by the names the field calls it in everyday speech ("best location",
// "maximum lateness", "target inventory level") and by its own symbol ("Cp"), not only by the words
// of its meaning. A name with a word more or another ("minimum lateness", "worst location") asks
// for something the capability does not give, and stays refused.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_called_results_test {
namespace {

using qz::json::Value;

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

struct Row {
  std::string question;
  const char* key;
  // The result the answer leads with; null where the question must not be answered at all.
  const char* target;
};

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
};

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

TEST(AskCalledResults, AResultIsAskedByItsEverydayNamesAndNotByAnother) {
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

}  // namespace
}  // namespace ask_called_results_test
}  // namespace ie
