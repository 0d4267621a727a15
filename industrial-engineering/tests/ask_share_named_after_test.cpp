// A share written with its sign and then the input's own words ("at 90% confidence", "for a 95%
// cycle service level") is that input, even where the words before it name a result ("the lower
// bound on the MTBF at", "safety stock and reorder point for"): those words ask, and the words after
// the value say what it is. A value without its sign, or followed by words that are not the input's,
// keeps the doubt.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "answered_with_inputs.h"
#include "json/json.h"
#include "lib/reader.h"
#include "same_inputs.h"

namespace ie {
namespace ask_share_named_after_test {
namespace {

using qz::json::Value;
using testing::text_member;

using Answered = testing::AnsweredWithInputs;

struct Withheld {
  const char* question;
  const char* why;  // a piece of the reason the answer is held back, or none
};

// clang-format off
const Answered kNamedAfter[] = {
    {"Our field trial ran to a fixed 20,000 unit-hours and saw 5 failures. What is the lower bound on the MTBF at 95% "
     "confidence?",
     "ie_mtbf_confidence", R"({"total_time":20000,"failures":5,"confidence":0.95})"},
    {"Bearings on test reached 15,000 unit-hours, stopped at that time, with 3 failures. One-sided lower bound on the "
     "MTBF at 90% confidence?",
     "ie_mtbf_confidence", R"({"total_time":15000,"failures":3,"confidence":0.9,"test":"time"})"},
    {"Lead time averages 4 weeks with a standard deviation of 1 week; weekly demand averages 500 with a standard "
     "deviation of 90. What safety stock and reorder point for a 95% cycle service level?",
     "ie_safety_stock_variable_lead_time",
     R"({"mean_demand":500,"sd_demand":90,"mean_lead_time":4,"sd_lead_time":1,"service_level":0.95})"},
    {"Demand per day: mean 60, standard deviation 12. Lead time: mean 8 days, standard deviation 2 days. What are the "
     "safety stock and the reorder point at a 99% cycle service level?",
     "ie_safety_stock_variable_lead_time",
     R"({"mean_demand":60,"sd_demand":12,"mean_lead_time":8,"sd_lead_time":2,"service_level":0.99})"},
};

// The same values with no sign, or with words after them that are not the input's.
const Withheld kNotNamed[] = {
    {"Our field trial ran to a fixed 20,000 unit-hours and saw 5 failures. What is the lower bound on the MTBF at 95 "
     "confidence?", "closer to the result"},
    {"Lead time averages 4 weeks with a standard deviation of 1 week; weekly demand averages 500 with a standard "
     "deviation of 90. What safety stock and reorder point for 95% of cycles?", "closer to the result"},
    {"Our field trial ran to a fixed 20,000 unit-hours and saw 5 failures. What is the lower bound on the MTBF at 95% "
     "certainty?", nullptr},
    {"Our field trial ran to a fixed 20,000 unit-hours and saw 5 failures. What is the lower bound on the MTBF at 95%?",
     nullptr},
    {"Lead time averages 4 weeks with a standard deviation of 1 week; weekly demand averages 500 with a standard "
     "deviation of 90. What safety stock for a reorder point of 95%?", nullptr},
};
// clang-format on

TEST(AskShareNamedAfter, TheInputsWordsAfterAShareNameIt) {
  EXPECT_EQ(testing::answered_otherwise(kNamedAfter), 0u);
}

TEST(AskShareNamedAfter, WithoutTheSignOrTheWordsTheDoubtStays) {
  for (const Withheld& row : kNotNamed) {
    const Value r = ask(row.question);
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question;
    if (row.why) {
      EXPECT_NE(text_member(r, "message").find(row.why), std::string::npos) << row.question << "\n  " << text_member(r, "message");
    }
  }
}

}  // namespace
}  // namespace ask_share_named_after_test
}  // namespace ie
