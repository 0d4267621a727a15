// Ways a quality or reliability question writes a count the reader places by what it is of.
// A sample drawn from each lot, batch or shipment ("we pull 120 per lot") is the size of the
// sample where the capability takes one, not a rate. A count written before the noun an input
// counts ("7 defect opportunities each", "30 defects") is that input's value where no other value
// is written before the same noun; where two are ("14 defects ... 9 defects"), neither is placed.
// The one period a clause names ("last week we audited 640 claims") says when the things were
// counted, not a rate, where the capability takes no time at all. One value said of each of a
// counted number of things ("Three redundant pumps, each 0.85 reliable") is the list of their values.
// The size of each sample of a chart ("samples of five", "we pull 4 at a time", "six pins per
// sample") is the size of its subgroups.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_counts_by_their_noun_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kSamplePerLot[] = {
    {"Our line audit pulls 120 per lot and about 5% turn out defective on average. Where do the p chart limits sit?",
     "ie_p_chart_limits", R"({"p_bar":0.05,"sample_size":120})", nullptr},
    {"n = 60 per batch; the average fraction defective runs at 0.08. p chart control limits?",
     "ie_p_chart_limits", R"({"p_bar":0.08,"sample_size":60})", nullptr},
    {"We inspect 200 per shipment and 1.5% are bad on average. np chart limits?",
     "ie_np_chart_limits", R"({"p_bar":0.015,"sample_size":200})", nullptr},
    {"Lot size 3,000, sample 125 per lot, acceptance number 3, 2% defective. Probability of acceptance?",
     "ie_acceptance_sampling", R"({"lot_size":3000,"sample_size":125,"acceptance_number":3,"fraction_defective":0.02})", nullptr},
    // Guards: a chart that takes no sample size reads no count per lot as one; two counts per lot
    // that the words of sampling do not tell apart stay unplaced.
    {"Flaws have averaged 4 per lot. c chart limits?",
     "ie_c_chart_limits", R"({})", "4 per lot"},
    {"We inspect 2,000 per lot and check 100 per lot; 3% defective on average. p chart limits?",
     "ie_p_chart_limits", R"({"p_bar":0.03})", nullptr},
};

const Written kCountBeforeItsNoun[] = {
    {"900 claims checked, 7 defect opportunities each, 30 defects. DPMO?",
     "ie_dpmo_sigma_level", R"({"units":900,"defects":30,"opportunities":7})", nullptr},
    {"We checked 900 printed boards, 7 opportunities each, 30 defects. DPMO?",
     "ie_dpmo_sigma_level", R"({"units":900,"defects":30,"opportunities":7})", nullptr},
    {"Sigma level for 40 defects over 1,500 invoices audited with 9 error opportunities per invoice?",
     "ie_dpmo_sigma_level", R"({"units":1500,"defects":40,"opportunities":9})", nullptr},
    // Guard: two counts of defects are no one count of them.
    {"Line A logged 14 defects and line B logged 9 defects over 800 units with 6 opportunities each. DPMO?",
     "ie_dpmo_sigma_level", R"({"units":800,"opportunities":6})", nullptr},
};

const Written kCountOfTheClausePeriod[] = {
    {"Last week we audited 640 claims, each with 9 fields that can be keyed wrong, and found 23 errors. DPMO?",
     "ie_dpmo_sigma_level", R"({"units":640,"defects":23,"opportunities":9})", nullptr},
    {"This quarter we shipped 3,200 orders, each with 5 chances to go wrong, and logged 41 errors. Sigma level?",
     "ie_dpmo_sigma_level", R"({"units":3200,"defects":41,"opportunities":5})", nullptr},
    // Guard: where an input takes a rate, the period still converts the amount into it.
    {"Last month we sold 400 units. Ordering cost is $50 per order and holding cost $2 per unit per year. EOQ?",
     "ie_eoq", R"({"demand":4800,"order_cost":50,"holding_cost":2})", nullptr},
};

const Written kValueOfEachCounted[] = {
    {"Three redundant pumps, each 0.85 reliable, any one is enough. System reliability?",
     "ie_parallel_reliability", R"({"reliabilities":[0.85,0.85,0.85]})", nullptr},
    {"A gadget is built from 4 components in series, each with a reliability of 0.97. What is its reliability?",
     "ie_series_reliability", R"({"reliabilities":[0.97,0.97,0.97,0.97]})", nullptr},
    {"Two pumps in parallel, each 90% reliable. System reliability?",
     "ie_parallel_reliability", R"({"reliabilities":[0.9,0.9]})", nullptr},
    // Guard: a value of each thing written out is no one value repeated.
    {"Three pumps in parallel, each rated, with reliabilities 0.9, 0.85 and 0.8. System reliability?",
     "ie_parallel_reliability", R"({"reliabilities":[0.9,0.85,0.8]})", nullptr},
};
const Written kSizeOfEachSample[] = {
    {"X-bar and s chart: samples of 8, s-bar 0.6, grand mean 42.5. Control limits?",
     "ie_xbar_s_limits", R"({"grand_mean":42.5,"mean_sd":0.6,"subgroup_size":8})", nullptr},
    {"An X-bar chart with 3-sigma limits and samples of four: in-control average run length with a shift of 0?",
     "ie_arl_shewhart", R"({"shift":0,"limit_sigma":3,"subgroup_size":4})", nullptr},
    {"Our samples of size 4 show an average range of 0.8. Estimate the process standard deviation.",
     "ie_sigma_from_range", R"({"mean_range":0.8,"subgroup_size":4})", nullptr},
    {"We take 6 at a time off the press; grand average 12.4 mm, average range 0.5 mm. X-bar and R chart limits?",
     "ie_xbar_r_limits", R"({"grand_mean":12.4,"mean_range":0.5,"subgroup_size":6})", nullptr},
    {"Each hour we gauge four pins per sample. Grand mean 8.01 mm, average range 0.03 mm. X-bar and R limits?",
     "ie_xbar_r_limits", R"({"grand_mean":8.01,"mean_range":0.03,"subgroup_size":4})", nullptr},
    // Guards: a count of samples taken in a period is not their size, nor is a count of samples
    // written before the size that is.
    {"We take 3 samples per hour; grand mean 10.2, average range 0.7. X-bar and R chart limits?",
     "ie_xbar_r_limits", R"({"grand_mean":10.2,"mean_range":0.7})", nullptr},
    {"25 samples of 5, grand mean 10.2, average range 0.7. X-bar and R limits?",
     "ie_xbar_r_limits", R"({"grand_mean":10.2,"mean_range":0.7,"subgroup_size":5})", nullptr},
};
const Written kLetterOfEachThing[] = {
    {"A 2-out-of-4 system; each drive R = 0.93. R_sys?",
     "ie_k_out_of_n_reliability", R"({"k":2,"n":4,"component_reliability":0.93})", nullptr},
    {"4-out-of-6 voting system, each module R = 0.88. What is the system reliability?",
     "ie_k_out_of_n_reliability", R"({"k":4,"n":6,"component_reliability":0.88})", nullptr},
    // Guard: without "each", the word before a letter may begin a longer name, and the letter is
    // not read alone.
    {"A 2-out-of-4 system; drive R = 0.93. R_sys?",
     "ie_k_out_of_n_reliability", R"({"k":2,"n":4})", nullptr},
};
// clang-format on

TEST(AskCountsByTheirNoun, ACountPerLotIsTheSampleSize) {
  testing::written_failures(std::span<const Written>(kSamplePerLot), true, "sample per lot");
}

TEST(AskCountsByTheirNoun, ACountBeforeTheNounAnInputCountsIsItsValue) {
  testing::written_failures(std::span<const Written>(kCountBeforeItsNoun), true, "count before its noun");
}

TEST(AskCountsByTheirNoun, TheOnePeriodAClauseNamesQualifiesNoCountOfACapabilityWithoutTime) {
  testing::written_failures(std::span<const Written>(kCountOfTheClausePeriod), true, "count of the clause period");
}

TEST(AskCountsByTheirNoun, OneValueOfEachOfTheCountedThingsIsTheirList) {
  testing::written_failures(std::span<const Written>(kValueOfEachCounted), true, "value of each counted");
}

TEST(AskCountsByTheirNoun, TheSizeOfEachSampleIsTheSubgroupSize) {
  testing::written_failures(std::span<const Written>(kSizeOfEachSample), true, "size of each sample");
}

TEST(AskCountsByTheirNoun, TheLetterOfEachThingNamesItsInput) {
  testing::written_failures(std::span<const Written>(kLetterOfEachThing), true, "letter of each thing");
}

}  // namespace
}  // namespace ask_counts_by_their_noun_test
}  // namespace ie
