// Quality questions ask for their results in the words of the shop floor: how many samples a chart
// takes to catch a shift, what fraction falls over a one-sided limit, the Taguchi index; and they
// write a target as the nominal value, an EWMA chart's in-control mean as its centre line, the
// process standard deviation estimated from the average range without saying "estimated". Each case holds every value the question states, by input;
// a question read whole is answered, and no input holds a value the question gives to something else.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "asked_rows.h"
#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_quality_asked_words_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

using Case = testing::MeantCase;

size_t failed_cases(const Case* cases, size_t n) { return testing::failed_meant_cases({cases, n}, true); }

// The run length asked as the samples or subgroups a chart takes, on average, to catch a shift.
TEST(AskQualityAskedWords, RunLengthAskedAsSamplesUntilASignal) {
  const Case kCases[] = {
      {"Subgroups of 5, 3-sigma limits: how many samples on average before the chart catches a 1 sigma shift?",
       "ie_arl_shewhart", R"({"shift": 1, "subgroup_size": 5, "limit_sigma": 3})"},
      {"An X-bar chart takes subgroups of 4 with limits at 3 sigma. How many subgroups on average until it flags a 1.5 sigma shift?",
       "ie_arl_shewhart", R"({"shift": 1.5, "subgroup_size": 4, "limit_sigma": 3})"},
      {"With samples of 6 and 2.5-sigma limits, how many samples on average will it take to detect a 0.5 sigma shift?",
       "ie_arl_shewhart", R"({"shift": 0.5, "subgroup_size": 6, "limit_sigma": 2.5})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}

// The target of a Taguchi index written as the nominal value, and the index asked by its name.
TEST(AskQualityAskedWords, TaguchiTargetAsTheNominal) {
  const Case kCases[] = {
      {"Cpm with LSL 24.9, USL 25.1, nominal 25.0, mean 25.03 and sd 0.02?", "ie_cpm_taguchi",
       R"({"usl": 25.1, "lsl": 24.9, "mean": 25.03, "sd": 0.02, "target": 25})"},
      {"Nominal 8.2, lower limit 8.0, upper limit 8.4, the process mean is 8.25 and the standard deviation 0.05. What is the Cpm?",
       "ie_cpm_taguchi", R"({"usl": 8.4, "lsl": 8.0, "mean": 8.25, "sd": 0.05, "target": 8.2})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}

// The share over a one-sided limit asked as the fraction or percent over or above the upper limit,
// below the lower one; over "the limit" where both are stated names neither.
TEST(AskQualityAskedWords, ShareOverAOneSidedLimit) {
  const Case kCases[] = {
      {"Mean 5.2, sd 0.1, USL 5.4. What fraction is over the upper limit?", "ie_fraction_nonconforming",
       R"({"mean": 5.2, "sd": 0.1, "usl": 5.4})"},
      {"The upper limit is 40 ppm; the process averages 36 ppm with a standard deviation of 1.5 ppm. What fraction is above the upper limit?",
       "ie_fraction_nonconforming", R"({"mean": 36, "sd": 1.5, "usl": 40})"},
      {"Fill averages 503 g, sd 2 g, lower limit 500 g. What percent is below the lower limit?", "ie_fraction_nonconforming",
       R"({"mean": 503, "sd": 2, "lsl": 500})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  for (const char* q : {"Mean 5.2, sd 0.1, USL 5.4, LSL 4.9. What fraction is over the limit?",
                        "Process mean 10.1, standard deviation 0.12, lower spec 9.7, upper spec 10.5. What fraction is out of control?"})
    EXPECT_NE(text_of(ask(q).find("outcome")), "SOLVED") << q;
}

// A nominal and its tolerance written "+/-" state two limits; the sign is no operation the question
// asks for.
TEST(AskQualityAskedWords, ATolerancesSignIsNoAskedOperation) {
  const Case kCases[] = {
      {"Bore diameter is 20.00 +/- 0.05 mm, target 20.00, the process mean is 20.01 and the sd 0.012 mm. What's the Cpm?",
       "ie_cpm_taguchi", R"({"usl": 20.05, "lsl": 19.95, "mean": 20.01, "sd": 0.012, "target": 20})"},
      {"Tolerance 50 +/- 0.6, target 50, mean 50.2, standard deviation 0.15. Cpm?", "ie_cpm_taguchi",
       R"({"usl": 50.6, "lsl": 49.4, "mean": 50.2, "sd": 0.15, "target": 50})"},
      {"Taguchi Cpm: limits 8 +/- 0.2, a target of 8.05, mean 8.1 and sigma 0.04?", "ie_cpm_taguchi",
       R"({"usl": 8.2, "lsl": 7.8, "mean": 8.1, "sd": 0.04, "target": 8.05})"},
      {"Spec 75 +/- 0.5 mm, process average 75.1 mm, standard deviation 0.12 mm. What are Cp and Cpk?", "ie_process_capability",
       R"({"usl": 75.5, "lsl": 74.5, "mean": 75.1, "sd": 0.12})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}

// An EWMA chart's in-control mean written as the chart's centre line.
TEST(AskQualityAskedWords, EwmaTargetAsTheCentreLine) {
  const Case kCases[] = {
      {"EWMA chart with a centre line of 12.0, sd 0.4, lambda 0.15 and L = 3. What are the limits at sample 3?", "ie_ewma_limits",
       R"({"target": 12.0, "sigma": 0.4, "smoothing": 0.15, "limit_sigma": 3, "sample_number": 3})"},
      {"EWMA chart: center line 25, standard deviation 1.2, smoothing constant 0.3, 3-sigma limits. What are the limits at sample 6?",
       "ie_ewma_limits", R"({"target": 25, "sigma": 1.2, "smoothing": 0.3, "limit_sigma": 3, "sample_number": 6})"},
      {"The EWMA chart's centre line is 100 with sigma 4, lambda 0.2 and L = 2.7. What are the control limits at sample 5?",
       "ie_ewma_limits", R"({"target": 100, "sigma": 4, "smoothing": 0.2, "limit_sigma": 2.7, "sample_number": 5})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
}

// A count of defects per counted thing ("scratches per door") is a count per inspection unit: the
// thing after "per" is the unit counted, not a word that changes the value.
TEST(AskQualityAskedWords, DefectsPerCountedThing) {
  const Case kCases[] = {
      {"The average is 7 scratches per door. What are the c chart control limits?", "ie_c_chart_limits", R"({"c_bar": 7})"},
      {"We count an average of 4.5 blemishes per windshield. Give the c chart control limits.", "ie_c_chart_limits",
       R"({"c_bar": 4.5})"},
      {"There are on average 2.5 blemishes per cabinet, and each sample is 5 cabinets. What are the u chart control limits?",
       "ie_u_chart_limits", R"({"u_bar": 2.5, "units": 5})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  const char* unknown = "The average is 7 scratches per vurnish. What are the c chart control limits?";
  EXPECT_NE(text_of(ask(unknown).find("outcome")), "SOLVED") << unknown;
}

// The share out of limits asked in everyday words: over, under, outside, out of tolerance, how much
// is out of spec.
TEST(AskQualityAskedWords, ShareOutOfLimitsInEverydayWords) {
  const testing::AskedRow kRows[] = {
      {"Only an upper limit applies: USL = 8.5. The process averages 7.9 with sd 0.25. What fraction is over?",
       "ie_fraction_nonconforming", "above_usl"},
      {"Mean 12.4, standard deviation 0.3, USL 13. What percentage will be over?", "ie_fraction_nonconforming", "above_usl"},
      {"Fill weight averages 503 g with a standard deviation of 2 g; the lower limit is 500 g. What fraction is under?",
       "ie_fraction_nonconforming", "below_lsl"},
      {"Mean 10.05, sd 0.04, LSL 9.9, USL 10.1. What share will be out of tolerance?", "ie_fraction_nonconforming",
       "fraction_out"},
      {"Mean 10.05, sd 0.04, LSL 9.9, USL 10.1. How much is out of spec?", "ie_fraction_nonconforming", "fraction_out"},
      {"Process mean 4.02, sd 0.015, LSL 3.98 and USL 4.04. What fraction is outside?", "ie_fraction_nonconforming",
       "fraction_out"},
      // The share past a limit the question does not state is not the one asked.
      {"Fill averages 503 g with a standard deviation of 2 g; the lower limit is 500 g. What fraction is over?",
       "ie_fraction_nonconforming", nullptr},
      {"Mean 12.4, standard deviation 0.3, USL 13. What fraction is under?", "ie_fraction_nonconforming", nullptr},
      {"Mean 7.1, sd 0.2, upper limit 7.5. What fraction is below the lower limit?", "ie_fraction_nonconforming", nullptr},
  };
  testing::expect_asked(kRows);
}

// An EWMA chart's limits asked at the nth sample or point.
TEST(AskQualityAskedWords, EwmaLimitsAtTheNthSample) {
  const testing::AskedRow kRows[] = {
      {"EWMA chart, target 20, sigma 0.8, lambda 0.1, L = 3. What are the limits for the 4th sample?", "ie_ewma_limits", "ucl"},
      {"For an EWMA chart with target 75, σ = 2, λ = 0.3 and L = 2.8, give the control limits at the 6th point.",
       "ie_ewma_limits", "ucl"},
      {"EWMA: target 10, sigma 0.5, lambda 0.2, L = 3. Control limits at the 8th sample?", "ie_ewma_limits", "ucl"},
  };
  testing::expect_asked(kRows);
}

// A personal, fatigue and delay allowance written PF&D, as a share of the workday, the working day
// or the day; an allowance whose basis is not written is not answered.
TEST(AskQualityAskedWords, PfdAllowanceAndItsBasis) {
  const Case kCases[] = {
      {"Timed 1.4, 1.5, 1.3 and 1.6 min, rating 105%, PF&D allowance 12% of the workday. Standard time?", "ie_standard_time",
       R"({"observed_times": [1.4, 1.5, 1.3, 1.6], "rating": 1.05, "allowance": 0.12, "basis": "shift"})"},
      {"Cycle readings 0.9, 1.0 and 1.1 min; rated 95%; PF&D allowance 15% of the working day. Standard time per part?",
       "ie_standard_time", R"({"observed_times": [0.9, 1.0, 1.1], "rating": 0.95, "allowance": 0.15, "basis": "shift"})"},
      {"Observed 4.0, 4.2 and 4.1 min at a 100% rating with a PF&D allowance of 10% of the day. Standard time?",
       "ie_standard_time", R"({"observed_times": [4.0, 4.2, 4.1], "rating": 1.0, "allowance": 0.1, "basis": "shift"})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  const char* open = "Observed 4.0, 4.2 and 4.1 min at a 100% rating with a PF&D allowance of 10%; we work 8 hours a day. Standard time?";
  EXPECT_NE(text_of(ask(open).find("outcome")), "SOLVED") << open;
}

// "When does the CUSUM signal?" asks for the first sample whose sum passes the decision interval;
// a signal of one side alone ("the upper cusum") is not that result and is not answered.
TEST(AskQualityAskedWords, WhenTheCusumSignals) {
  const testing::AskedRow kRows[] = {
      {"Target 40, k = 0.5, h = 4. Data: 40.3, 41.0, 40.8, 41.9, 42.2, 42.5. When does the cusum signal?", "ie_tabular_cusum",
       "first_signal"},
      {"Tabular CUSUM with target 12, K = 0.25 and H = 2 on 12.1, 12.6, 12.4, 12.9, 13.1. When does the CUSUM alarm?",
       "ie_tabular_cusum", "first_signal"},
      {"CUSUM on 5.1, 5.4, 5.2, 5.8, 6.0 with target 5, k 0.2 and h 1. When does the chart signal?", "ie_tabular_cusum",
       "first_signal"},
      {"Target 40, k = 0.5, h = 4. Data: 40.3, 41.0, 40.8, 41.9, 42.2, 42.5. When does the upper cusum alarm?",
       "ie_tabular_cusum", nullptr},
  };
  testing::expect_asked(kRows);
}

// The standard deviation estimated from the average range is asked as the process standard
// deviation or sigma; "of size 3" is the size of the samples, never a range.
TEST(AskQualityAskedWords, SigmaFromRangeAskedAsTheProcessStandardDeviation) {
  const Case kCases[] = {
      {"Samples of size 4 have an average range of 1.2. What is the process standard deviation?", "ie_sigma_from_range",
       R"({"mean_range": 1.2, "subgroup_size": 4})"},
      {"Our average range is 2.4 for subgroups of 6. What is the standard deviation of the process?", "ie_sigma_from_range",
       R"({"mean_range": 2.4, "subgroup_size": 6})"},
      {"With subgroups of 3 and an R-bar of 0.52, what's the standard deviation of the process?", "ie_sigma_from_range",
       R"({"mean_range": 0.52, "subgroup_size": 3})"},
  };
  EXPECT_EQ(failed_cases(kCases, std::size(kCases)), 0u);
  const char* sized = "The average range across our samples of size 3 is 0.45 mm. Estimate the standard deviation of the process.";
  const Value r = ask(sized);
  if (const Value* inputs = r.find("inputs")) {
    EXPECT_EQ(testing::filled_otherwise(*inputs, qz::json::parse(R"({"mean_range": 0.45, "subgroup_size": 3})").value()), "") << sized;
  }
}

}  // namespace
}  // namespace ask_quality_asked_words_test
}  // namespace ie
