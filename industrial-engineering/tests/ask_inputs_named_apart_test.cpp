// A question that states each input of its capability by that input's own words ("a $20 fee" each
// shipment, "storing a vase for a year costs"), and none of a rival's with the same shape of inputs
// (a price, a variable cost), has said which capability is meant, though it leaves out the word of
// the name that tells the two apart. Values stated with no such words, or with the rival's, leave
// the choice open.
// Each answered row's value is worked out by hand, apart from the program.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "answer_output.h"
#include "answered_with_inputs.h"
#include "json/json.h"
#include "lib/reader.h"
#include "same_inputs.h"

namespace ie {
namespace ask_inputs_named_apart_test {
namespace {

using qz::json::Value;
using testing::text_member;

using Answered = testing::AnsweredWithInputs;

// clang-format off
const Answered kNamedApart[] = {
    // sqrt(2 x 2400 x 20 / 0.6) = sqrt(160000)
    {"The florist goes through 2,400 vases a year; each shipment carries a $20 fee and storing a vase for a year costs "
     "$0.60. Vases per shipment?",
     "ie_eoq", R"({"demand":2400,"order_cost":20,"holding_cost":0.6})", "Q", 400.0},
    // sqrt(2 x 900 x 15 / 1.2) = sqrt(22500)
    {"The clinic goes through 900 boxes of gauze a year; each delivery carries a $15 fee and storing a box for a year "
     "costs $1.20. Boxes per delivery?",
     "ie_eoq", R"({"demand":900,"order_cost":15,"holding_cost":1.2})", "Q", 150.0},
    // sqrt(2 x 4000 x 60 / 3) = sqrt(160000)
    {"The depot consumes 4,000 drums of oil a year; each delivery carries a $60 fee and storing a drum for a year costs "
     "$3. How many drums per delivery?",
     "ie_eoq", R"({"demand":4000,"order_cost":60,"holding_cost":3})", "Q", 400.0},
};

// The values with the rival's words, or with no words of either: not answered as the capability.
const char* const kNotApart[] = {
    "The florist sells 2,400 vases a year at a price of $20 each, and each vase costs $0.60 to make. Vases per shipment?",
    "2,400 vases a year, $20 and $0.60. Vases per shipment?",
};
// clang-format on

TEST(AskInputsNamedApart, InputsStatedByTheirOwnWordsTellTheCapability) {
  EXPECT_EQ(testing::answered_otherwise(kNamedApart), 0u);
}

TEST(AskInputsNamedApart, ValuesWithoutTheirWordsLeaveTheChoiceOpen) {
  for (const char* question : kNotApart) {
    const Value r = ask(question);
    EXPECT_FALSE(text_member(r, "outcome") == "SOLVED" && text_member(r, "capability") == "ie_eoq")
        << question << "\n  " << text_member(r, "message");
  }
}

}  // namespace
}  // namespace ask_inputs_named_apart_test
}  // namespace ie
