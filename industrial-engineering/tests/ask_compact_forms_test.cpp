// Values written in the compact forms of the field: a distribution as N(mean, x), named and not
// placed, the size of a sample, subgroup or lot as "samples of 5", the periods of an average as "a five-period moving
// average", and a time for one service or one failure where the capability takes its rate, formed
// exactly and named.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "written_inputs.h"

namespace ie {
namespace ask_compact_forms_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kCompact[] = {
    // The size of each subgroup, sample or lot written "of" its count.
    {"Sigma from the range: subgroups of 5 with an average range of 1.2.",
     "ie_sigma_from_range", R"({"subgroup_size":5,"mean_range":1.2})", nullptr},
    {"X-bar and R chart from 30 samples of 4: grand mean 50.2, average range 2.1.",
     "ie_xbar_r_limits", R"({"subgroup_size":4,"grand_mean":50.2,"mean_range":2.1})", "30"},
    {"Single sampling plan for lots of 2,000: sample 80 items, acceptance number 2, fraction defective 0.03.",
     "ie_acceptance_sampling", R"({"lot_size":2000,"sample_size":80,"acceptance_number":2,"fraction_defective":0.03})", nullptr},
    // A count joined to a period noun before the average counts its periods.
    {"Moving average forecast with a five-period moving average of 12, 15, 14, 18, 16, 20.",
     "ie_moving_average_forecast", R"({"periods":5,"data":[12,15,14,18,16,20]})", nullptr},
    {"Use a 3-month moving average forecast on 42, 45, 47, 50, 49.",
     "ie_moving_average_forecast", R"({"periods":3,"data":[42,45,47,50,49]})", nullptr},
    // A time for one service where the capability takes the service rate: its inverse, per the unit
    // the arrivals are counted in.
    {"M/M/1 queue: customers arrive at 6 per hour and a service takes 8 minutes on average. Average time in system?",
     "ie_mm1_queue", R"({"arrival_rate":6,"service_rate":7.5})", nullptr},
    {"M/D/1 queue: trucks arrive at 3 per hour and unloading takes exactly 12 minutes per truck. Average wait?",
     "ie_md1_queue", R"({"arrival_rate":3,"service_rate":5})", nullptr},
    // A mean time between failures where the capability takes the failure rate.
    {"Exponential reliability: the MTBF is 2,000 hours; what is the reliability over 500 hours?",
     "ie_exponential_reliability", R"({"failure_rate":0.0005,"time":500})", nullptr},
    // "unit N took T": a unit and its time fill one pair, in the order written.
    {"Learning rate from two units: unit 2 took 90 hours and unit 8 took 57.6 hours.",
     "ie_learning_rate_from_two_units", R"({"unit1":2,"time1":90,"unit2":8,"time2":57.6})", nullptr},
    {"What learning rate do two units give if the 5th unit took 30 minutes and the 20th took 21 minutes?",
     "ie_learning_rate_from_two_units", R"({"unit1":5,"time1":30,"unit2":20,"time2":21})", nullptr},
};
// A normal distribution written N(mean, x): x is the standard deviation or the variance, as the
// writer's habit goes; the pair is named and placed nowhere, never read as a list. Not yet held:
// the notation alone does not yet tell the normal capability from the Poisson one.
const Written kNotYet[] = {
    {"Newsvendor for a one-off concert: demand ~ N(500, 80), unit cost 6, selling price 15, salvage 2.",
     "ie_newsvendor_normal", R"({"cost":6,"price":15,"salvage":2})", "N(500, 80)"},
    {"Newsvendor: demand N(2400, 300); each unit costs 9 and sells for 20.",
     "ie_newsvendor_normal", R"({"cost":9,"price":20})", "variance"},
};
// N(mean, s^2): the second number written squared is the variance as the square of the standard
// deviation, so the pair reads one way: the mean and the deviation of the one quantity the
// capability takes as normal.
const Written kSquaredDeviation[] = {
    {"Single order for a charity gala: demand ~ N(2,000, 400^2), each ticket costs 12 and sells for 30. How many should we buy?",
     "ie_newsvendor_normal", R"({"mean_demand":2000,"sd_demand":400,"cost":12,"price":30})", nullptr},
    {"Newsvendor: demand N(800, 120²), unit cost $4, price $9, salvage $1.",
     "ie_newsvendor_normal", R"({"mean_demand":800,"sd_demand":120,"cost":4,"price":9,"salvage":1})", nullptr},
    {"Lead-time demand ~ N(200, 30^2), order quantity 500, target fill rate of 99%. Reorder point?",
     "ie_rq_fill_rate", R"({"mean_ltd":200,"sd_ltd":30,"order_quantity":500,"fill_rate":0.99})", nullptr},
    {"Reorder point 75, lead time demand N(60, 10^2). What is the cycle service level?",
     "ie_service_level_from_reorder_point", R"({"reorder_point":75,"mean_ltd":60,"sd_ltd":10})", nullptr},
};
// clang-format on

TEST(AskCompactForms, EachValueLandsInItsInputAndNowhereElse) {
  testing::written_failures(kCompact, true, "compact forms");
}

// Whatever capability it is read as, neither number of N(mean, x) lands in an input, alone or as a
// list, and the message names the pair.
TEST(AskCompactForms, NormalNotationIsNamedAndPlacedNowhere) {
  for (const Written& w : kNotYet) {
    const qz::json::Value r = ask(w.question);
    const qz::json::Value* inputs = r.find("inputs");
    const qz::json::Value meant = qz::json::parse(w.inputs).value();
    if (inputs) {
      for (const auto& [symbol, value] : inputs->members()) {
        EXPECT_TRUE(meant.find(symbol)) << w.question << ": " << symbol << " = " << qz::json::write(value);
      }
    }
    const qz::json::Value* message = r.find("message");
    EXPECT_TRUE(message && message->text().find("N(") != std::string::npos) << w.question;
  }
}

// The count of the samples or subgroups whose size is placed ("25 samples of 5") counts the data the
// other values were formed from: where no input takes it, it is named as not needed and the question
// is answered.
const Written kCountOfSized[] = {
    {"We took 25 samples of 5; x-double-bar = 100.2 and R-bar = 3.5. What are the control limits?",
     "ie_xbar_r_limits", R"({"grand_mean":100.2,"mean_range":3.5,"subgroup_size":5})", "25 samples"},
    {"From 20 subgroups of 4, the grand mean is 50.0 and the mean range is 2.0. What are the X-bar chart control "
     "limits?",
     "ie_xbar_r_limits", R"({"grand_mean":50.0,"mean_range":2.0,"subgroup_size":4})", "20 subgroups"},
    {"X-bar and R chart from 30 samples of 4: grand mean 50.2, average range 2.1. What are the control limits?",
     "ie_xbar_r_limits", R"({"subgroup_size":4,"grand_mean":50.2,"mean_range":2.1})", "30 samples"},
};

TEST(AskCompactForms, TheCountOfSizedSamplesIsNamedAndAnswered) {
  testing::written_failures(kCountOfSized, true, "counts of sized samples");
  for (const Written& w : kCountOfSized) {
    const qz::json::Value r = ask(w.question);
    const qz::json::Value* outcome = r.find("outcome");
    EXPECT_TRUE(outcome && outcome->text() == "SOLVED") << w.question << "\n  " << qz::json::write(r).substr(0, 500);
  }
  // Without a size the count is no subgroup size, and the question is not answered.
  const qz::json::Value r =
      ask("We took 25 samples; x-double-bar = 100.2 and R-bar = 3.5. What are the control limits?");
  EXPECT_FALSE(r.find("outcome") && r.find("outcome")->text() == "SOLVED") << qz::json::write(r).substr(0, 500);
}

// The size of each lot, sample or subgroup said with a verb of being ("lots are 5,000 pieces",
// "each lot is 1,200 units"): the count, alone or with the things it counts, is that size. A share,
// a rate or a bound said so is no size, and is left unplaced.
const Written kSizesSaid[] = {
    {"Lots are 3,000 pieces. We inspect a sample of 125 and the acceptance number is 3; fraction defective 0.02. "
     "Probability of acceptance?",
     "ie_acceptance_sampling", R"({"lot_size":3000,"sample_size":125,"acceptance_number":3,"fraction_defective":0.02})",
     nullptr},
    {"Each lot is 1,200 units; sample size 50, acceptance number 1, fraction defective 0.04. What is the AOQ?",
     "ie_acceptance_sampling", R"({"lot_size":1200,"sample_size":50,"acceptance_number":1,"fraction_defective":0.04})",
     nullptr},
    {"Our subgroups are 5 parts, and the average range is 0.8. Estimate sigma from the range.",
     "ie_sigma_from_range", R"({"subgroup_size":5,"mean_range":0.8})", nullptr},
    // Guards: a rate and a bound.
    {"Lots are 2,500 pieces a month; sample size 50, acceptance number 1, fraction defective 0.02. Probability of "
     "acceptance?",
     "ie_acceptance_sampling", R"({"sample_size":50,"acceptance_number":1,"fraction_defective":0.02})", "2,500"},
    {"Lots are 2,000 or more pieces; sample size 50, acceptance number 1, fraction defective 0.02. Probability of "
     "acceptance?",
     "ie_acceptance_sampling", R"({"sample_size":50,"acceptance_number":1,"fraction_defective":0.02})", "2,000"},
};

TEST(AskCompactForms, SizesSaidWithAVerbOfBeingAreTheSize) { testing::written_failures(kSizesSaid, true, "sizes said"); }

TEST(AskCompactForms, SquaredDeviationReadsAsMeanAndDeviation) {
  testing::written_failures(kSquaredDeviation, true, "normal with a squared deviation");
}

// Held where the reader stands; each mended question moves to the table above.
TEST(AskCompactForms, FormsNotYetRead) {
  EXPECT_LE(testing::written_failures(kNotYet, false, "compact forms not yet read"), std::size(kNotYet));
}

}  // namespace
}  // namespace ask_compact_forms_test
}  // namespace ie
