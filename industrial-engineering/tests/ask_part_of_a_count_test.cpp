// A count and the part of it a relative clause picks out ("640 parts produced, of which 615 good"):
// the verb written after the whole tells the whole, and the words after "of which" tell the part.
// Near them, a part that was scrapped is still no good count.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_part_of_a_count_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kPartOfACount[] = {
    {"Planned time 465 minutes, 35 minutes of breakdowns, ideal cycle 0.6 minutes, 640 parts produced of which 615 good. OEE?",
     "ie_oee", R"({"planned_time":465,"downtime":35,"ideal_cycle_time":0.6,"total_count":640,"good_count":615})", nullptr},
    {"The cell was planned for 455 minutes with 30 minutes of breakdowns and an ideal cycle of 0.4 minutes; 900 units were produced of which 880 were good. What's the OEE?",
     "ie_oee", R"({"planned_time":455,"downtime":30,"ideal_cycle_time":0.4,"total_count":900,"good_count":880})", nullptr},
};
// clang-format on

TEST(AskPartOfACount, TheWordsAfterOfWhichTellThePart) {
  testing::written_failures(std::span<const Written>(kPartOfACount), true, "part of a count");
}

TEST(AskPartOfACount, AScrappedPartIsNoGoodCount) {
  const qz::json::Value r = ie::ask(
      "Planned time 465 minutes, 35 minutes of breakdowns, ideal cycle 0.6 minutes, 640 parts produced of which 25 were scrapped. OEE?");
  const qz::json::Value* inputs = r.find("inputs");
  ASSERT_NE(inputs, nullptr);
  const qz::json::Value* good = inputs->find("good_count");
  EXPECT_TRUE(good == nullptr || !good->is_number() || *good->as_double() != 25.0) << qz::json::write(r);
}

}  // namespace
}  // namespace ask_part_of_a_count_test
}  // namespace ie
