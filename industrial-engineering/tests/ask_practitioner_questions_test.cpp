// Questions as practitioners write them, written before the reader ran on them. A complete question
// is answered right (its capability, every stated value in its input) or not at all; a question no
// reading of which is exact is never answered. The share of complete questions answered right is
// printed: it is what a user gets from the reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "new_user/practitioner_questions.h"
#include "same_inputs.h"

namespace ie {
namespace ask_practitioner_questions_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

using testing::same_inputs;

TEST(AskPractitionerQuestions, CompleteOnesAreAnsweredRightOrNotAtAllAndNoOtherIsAnswered) {
  size_t complete = 0, right = 0, read_as_capability = 0, incomplete = 0;
  for (const new_user::PractitionerQuestion& q : new_user::kPractitionerQuestions) {
    const Value r = ask(q.question);
    const bool solved = text_of(r.find("outcome")) == "SOLVED";
    const bool capability = text_of(r.find("capability")) == q.key;
    if (!q.complete) {
      ++incomplete;
      if (solved)
        ADD_FAILURE() << q.question << "\n  answered, where " << q.why_not << "\n  got   "
                      << qz::json::write(r).substr(0, 500);
      continue;
    }
    ++complete;
    if (capability) ++read_as_capability;
    if (!solved) continue;
    auto meant = qz::json::parse(q.inputs);
    ASSERT_TRUE(meant.is_ok()) << q.inputs;
    if (capability && same_inputs(r.find("inputs"), meant.value())) {
      ++right;
      continue;
    }
    ADD_FAILURE() << q.question << "\n  answered otherwise than meant: " << q.key << " " << q.inputs << "\n  got   "
                  << qz::json::write(r).substr(0, 500);
  }
  std::printf("complete questions: %zu, read as their capability: %zu, SOLVED right: %zu (%.1f%%); incomplete: %zu\n",
              complete, read_as_capability, right, 100.0 * double(right) / double(complete), incomplete);
  EXPECT_GE(complete, 150u);
  EXPECT_GE(incomplete, 20u);
}

}  // namespace
}  // namespace ask_practitioner_questions_test
}  // namespace ie
