// A count averaged over a stretch of stated size ("knots per 50 m of rope have averaged 2.7") is the
// average count per inspection unit where that stretch is the only size the question names: the
// size says what one inspection unit is, the answer names it, and the average takes the input that
// is a count per inspection unit. Where the question names a second size (averaged over 8 square
// metres, charted over 10), the average is of no one unit: it stays unplaced, with its reason.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"
#include "read_values.h"
#include "written_inputs.h"

namespace ie {
namespace ask_inspection_unit_test {
namespace {

using testing::MeantCase;
using Written = testing::WrittenInputs;

// A meant case answered, whose answer names the inspection unit as the question writes it.
struct UnitCase {
  MeantCase meant;
  const char* unit;  // the inspection unit as the answer names it
};

// clang-format off
const UnitCase kOneSize[] = {
    {{"Knots per 50 m of rope have averaged 2.7. c chart limits?",
      "ie_c_chart_limits", R"({"c_bar":2.7})"}, "50 m of rope"},
    {{"Blemishes per 20 square feet of panel have averaged 5.1. Where do the c chart limits go?",
      "ie_c_chart_limits", R"({"c_bar":5.1})"}, "20 square feet of panel"},
    {{"Pinholes per 6 m2 of coated sheet average 3.8. What are the control limits for a c chart?",
      "ie_c_chart_limits", R"({"c_bar":3.8})"}, "6 m2 of coated sheet"},
};

// Guards: a second size beside the one averaged over, asked or inspected, leaves the average of no
// one unit and unplaced; an average per item with no size stays as it reads.
const Written kTwoSizes[] = {
    {"Blemishes per 4 square feet of veneer have averaged 1.3, and each sheet we chart is 32 square feet. c chart limits?",
     "ie_c_chart_limits", R"({})", "1.3"},
    {"Solder bridges average 1.8 per board. Where do the c chart limits go?",
     "ie_c_chart_limits", R"({"c_bar":1.8})", nullptr},
};
// clang-format on

TEST(AskInspectionUnit, TheOneSizeNamedIsTheInspectionUnit) {
  size_t failed = 0;
  for (const UnitCase& c : kOneSize) {
    const qz::json::Value r = ask(c.meant.question);
    std::string fault = testing::meant_case_fault(r, c.meant.key, c.meant.meant, c.meant.all_placed);
    const qz::json::Value* outcome = r.find("outcome");
    const qz::json::Value* message = r.find("message");
    if (fault.empty() && !(outcome && outcome->is_string() && outcome->text() == "SOLVED")) fault = "not answered";
    if (fault.empty() && !(message && message->is_string() && message->text().find(c.unit) != std::string::npos))
      fault = std::string("the unit '") + c.unit + "' not named";
    if (fault.empty()) continue;
    ++failed;
    ADD_FAILURE() << c.meant.question << "\n  " << fault << "\n  " << qz::json::write(r).substr(0, 600);
  }
  EXPECT_EQ(failed, 0u);
}

TEST(AskInspectionUnit, TwoSizesLeaveTheAverageUnplaced) {
  testing::written_failures(std::span<const Written>(kTwoSizes), true, "two sizes");
}

}  // namespace
}  // namespace ask_inspection_unit_test
}  // namespace ie
