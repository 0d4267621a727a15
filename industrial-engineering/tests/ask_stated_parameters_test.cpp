// A distribution's parameters written as the field writes them: a mean ("mean 300", "averages 120",
// "an average of 40") and a standard deviation ("standard deviation 60", "sd 2", "a sigma of 0.1")
// go into the capability's one input of that role for the quantity the words before them name, and a
// width or a shift counted in standard deviations ("3-sigma limits", "a 2 sigma shift") into the
// one input counted so. Where two inputs of the role could take the value, none does.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "written_inputs.h"

namespace ie {
namespace ask_stated_parameters_test {

using Written = testing::WrittenInputs;

// clang-format off
const Written kParameters[] = {
    // A mean and a standard deviation of demand per period, by their words or by a verb.
    {"Safety stock: daily demand has mean 75 and sd 12, the lead time is 6 days, cycle service level 90%.",
     "ie_safety_stock", R"({"mean_demand":75,"sd_demand":12,"lead_time":6,"service_level":0.9})", nullptr},
    // The demand during the lead time, whose parameters the words before the first one name.
    {"Demand during the lead time is normal with mean 450 and standard deviation 70. We order 2,000 at a time. What "
     "reorder point gives a 99% fill rate?",
     "ie_rq_fill_rate", R"({"mean_ltd":450,"sd_ltd":70,"order_quantity":2000,"fill_rate":0.99})", nullptr},
    // The parameters of a pilot study and of a process.
    {"A pilot study of 15 cycles gave mean 3.1 minutes and standard deviation 0.4 minutes. How many cycles should we "
     "time for 5% accuracy at 95% confidence?",
     "ie_time_study_sample_size", R"({"mean":3.1,"sd":0.4,"accuracy":0.05,"confidence":0.95})", "15"},
    {"Process capability: LSL 40, USL 50, the process mean is 46 with a sigma of 1.2. What is Cpk?",
     "ie_process_capability", R"({"lsl":40,"usl":50,"mean":46,"sd":1.2})", nullptr},
    // A smoothing constant named by its Greek letter, written with no sign before its value.
    {"Holt's method with alpha 0.4 and beta 0.1, initial level 50 and initial trend 2. Data: 55, 58, 61, 66. Forecast?",
     "ie_holt_trend", R"({"data":[55,58,61,66],"alpha":0.4,"beta":0.1,"initial_level":50,"initial_trend":2})", nullptr},
    // A width and a shift counted in standard deviations.
    {"An X-bar chart uses samples of 6 and 2.5-sigma limits. ARL to detect a 1 sigma shift in the mean?",
     "ie_arl_shewhart", R"({"shift":1,"subgroup_size":6,"limit_sigma":2.5})", nullptr},
    {"EWMA chart with target 50, process sd 1.5, smoothing constant 0.2 and 3-sigma limits: control limits for sample "
     "number 4?",
     "ie_ewma_limits", R"({"target":50,"sigma":1.5,"smoothing":0.2,"limit_sigma":3,"sample_number":4})", nullptr},
    // Specification limits written as a range or as a nominal and its tolerance, "spec" short for
    // the specification.
    {"Measurements 10.2, 10.4, 9.9, 10.1, 10.0 and 10.3; the spec is 9.5 to 10.8. Pp and Ppk?",
     "ie_process_performance", R"({"data":[10.2,10.4,9.9,10.1,10.0,10.3],"lsl":9.5,"usl":10.8})", nullptr},
    {"Cpk for a process with mean 20.1 and sd 0.2 against spec limits of 19.4 to 20.6?",
     "ie_process_capability", R"({"mean":20.1,"sd":0.2,"lsl":19.4,"usl":20.6})", nullptr},
    {"The tolerance is 8 \u00b1 0.3; the process mean is 8.1 and its standard deviation 0.05. Cp and Cpk?",
     "ie_process_capability", R"({"lsl":7.7,"usl":8.3,"mean":8.1,"sd":0.05})", nullptr},
    // Each parameter's name joined to its value by "is": the deviation's name writes its quantity
    // too ("standard deviation of daily demand is 12"), and is no plain statement of that quantity.
    {"Safety stock with average daily demand is 50, standard deviation of daily demand is 12, lead time in days is 9, "
     "cycle service level is 0.95.",
     "ie_safety_stock", R"({"mean_demand":50,"sd_demand":12,"lead_time":9,"service_level":0.95})", nullptr},
    {"Safety stock with mean daily demand is 200, the standard deviation of daily demand is 40, lead time 4 days, "
     "service level 99%.",
     "ie_safety_stock", R"({"mean_demand":200,"sd_demand":40,"lead_time":4,"service_level":0.99})", nullptr},
    {"Order-up-to level with average daily demand is 20, standard deviation of daily demand is 4, review interval is "
     "14, lead time in days is 7, cycle service level is 0.95.",
     "ie_order_up_to_level", R"({"mean_demand":20,"sd_demand":4,"review_period":14,"lead_time":7,"service_level":0.95})", nullptr},
    {"Safety stock with the sigma of daily demand is 12, average daily demand is 50, lead time 9 days, service level 0.95.",
     "ie_safety_stock", R"({"mean_demand":50,"sd_demand":12,"lead_time":9,"service_level":0.95})", nullptr},
};
// Counts of units in words: the components a k-out-of-n system needs, written "any k" after the n
// it has, "any k of the n", or "at least k of the n".
const Written kCounts[] = {
    {"The array has 6 disks and keeps working on any 4; each disk has a reliability of 0.9. Reliability of the array?",
     "ie_k_out_of_n_reliability", R"({"component_reliability":0.9,"k":4,"n":6})", nullptr},
    {"The station works when any 3 of its 5 pumps run; each pump has a reliability of 0.92. System reliability?",
     "ie_k_out_of_n_reliability", R"({"component_reliability":0.92,"k":3,"n":5})", nullptr},
    {"Any 2 of the 3 generators can carry the load, each with a reliability of 0.97. What is the system reliability?",
     "ie_k_out_of_n_reliability", R"({"component_reliability":0.97,"k":2,"n":3})", nullptr},
    {"The aircraft needs at least 2 of its 4 engines, and each engine has a reliability of 0.97. System reliability?",
     "ie_k_out_of_n_reliability", R"({"component_reliability":0.97,"k":2,"n":4})", nullptr},
    {"At least 3 of the 5 fans must run for the cooling to hold; each fan has a reliability of 0.9. What is the system reliability?",
     "ie_k_out_of_n_reliability", R"({"component_reliability":0.9,"k":3,"n":5})", nullptr},
    {"The plant stays up if at least 4 of its 6 pumps work, each with a reliability of 0.95. System reliability?",
     "ie_k_out_of_n_reliability", R"({"component_reliability":0.95,"k":4,"n":6})", nullptr},
};
// Not yet held: with both parameters of demand read, the capability with a variable lead time
// outranks the one with a fixed lead time, though the question gives no deviation of the lead time
// (it asks for that input; nothing is answered).
const Written kNotYet[] = {
    {"Weekly demand averages 400 with a standard deviation of 60 per week and lead time is 2 weeks. What safety stock "
     "gives a 95% cycle service level?",
     "ie_safety_stock", R"({"mean_demand":400,"sd_demand":60,"lead_time":2,"service_level":0.95})", nullptr},
};
// clang-format on

TEST(AskStatedParameters, EachParameterLandsInTheInputOfItsRole) {
  testing::written_failures(kParameters, true, "stated parameters");
  testing::written_failures(kNotYet, false, "stated parameters not yet held");
}

TEST(AskStatedParameters, ACountOfUnitsNeededLandsInItsInput) { testing::written_failures(kCounts, true, "counts needed"); }

// A mean whose words name another quantity than the one input of its role ("lead-time demand" where
// the capability takes a demand per period) is placed nowhere and named.
TEST(AskStatedParameters, AMeanOfAnotherQuantityIsPlacedNowhere) {
  const qz::json::Value r =
      ask("Safety stock and reorder point (normal demand): lead-time demand has mean 300 and standard deviation 45, "
          "lead time 3 days, service level 95%.");
  const qz::json::Value* inputs = r.find("inputs");
  ASSERT_NE(inputs, nullptr) << qz::json::write(r);
  EXPECT_EQ(inputs->find("mean_demand"), nullptr) << qz::json::write(r).substr(0, 600);
  EXPECT_EQ(inputs->find("sd_demand"), nullptr) << qz::json::write(r).substr(0, 600);
}

}  // namespace ask_stated_parameters_test
}  // namespace ie
