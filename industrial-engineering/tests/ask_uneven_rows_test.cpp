// Rows that give each job a time on machine 1 and on machine 2 are as long as each other: where one
// machine's row is shorter, which job lacks its time is left open. The shorter row goes into no
// input and the reading says why; the full row is placed. Rows of one length stay as they are.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_cases.h"

namespace ie {
namespace ask_uneven_rows_test {
namespace {

struct Case {
  const char* question;
  const char* meant;  // every value the question gives an input
  bool short_row;     // a row is shorter than the other: the reading names it
};

// clang-format off
const Case kCases[] = {
    {"Johnson's rule: machine 1 times 5, 3, 8, 6 h; machine 2 times 4, 7, 2 h. Sequence?",
     R"({"machine1_times": [5, 3, 8, 6]})", true},
    {"Two-machine flow shop. Machine 1 times: 3, 6, 4, 2. Machine 2 times: 5, 1, 7. Best order by Johnson's rule?",
     R"({"machine1_times": [3, 6, 4, 2]})", true},
    {"Johnson's rule. Machine 1 times: 6, 2, 5. Machine 2 times: 3, 7, 4, 8. Sequence?",
     R"({"machine2_times": [3, 7, 4, 8]})", true},
    // Guard: rows of one length are both placed.
    {"Johnson's rule for two machines. Machine 1 times: 4, 7, 3, 6 h. Machine 2 times: 5, 2, 8, 4 h. Best sequence?",
     R"({"machine1_times": [4, 7, 3, 6], "machine2_times": [5, 2, 8, 4]})", false},
};
// clang-format on

TEST(AskUnevenRows, AShorterRowOfTimesIsLeftOutAndNamed) {
  for (const Case& c : kCases) {
    const qz::json::Value r = ask(c.question);
    EXPECT_EQ(testing::meant_case_fault(r, "ie_johnson_two_machine", c.meant), "")
        << c.question << "\n  got " << qz::json::write(r).substr(0, 600);
    const qz::json::Value* message = r.find("message");
    const std::string text = message && message->is_string() ? message->text() : std::string();
    EXPECT_EQ(text.find("which job lacks") != std::string::npos, c.short_row) << c.question << "\n  " << text;
  }
}

}  // namespace
}  // namespace ask_uneven_rows_test
}  // namespace ie
