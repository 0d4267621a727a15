// A second set of practitioner questions, written by a hand that read neither the reader's code nor
// the first set, and kept out of the reader's tuning: it measures what a new user gets. Each
// question is asked once. A question that reads no exact way is never answered, an answer is never
// wrong; the shares of complete questions with every value placed and answered right are printed,
// and the questions with an input filled otherwise than meant are counted (the aim is none).
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "asked_set.h"
#include "new_user/held_out_questions.h"

namespace ie {
namespace ask_held_out_questions_test {
namespace {

using Question = new_user::HeldOutQuestion;

const std::vector<testing::AskedQuestion<Question>>& asked() {
  static const std::vector<testing::AskedQuestion<Question>> all = [] {
    const std::span<const Question> sets[] = {new_user::kHeldOutQuestions};
    return testing::ask_each<Question>(sets);
  }();
  return all;
}

TEST(AskHeldOutQuestions, AnAnswerIsRightAndAQuestionThatReadsNoExactWayIsNotAnswered) {
  EXPECT_GE(testing::expect_right_or_unanswered(asked(), "held-out"), 120u);
}

TEST(AskHeldOutQuestions, ValuesLandInTheInputsMeant) {
  const size_t wrong_questions = testing::filled_otherwise_than_meant(asked(), "held-out");
  // Every such question is a fault of the reader; the bound holds the reader where it stands (8
  // before the lists written in sentences, the symbols of the field, the ranges and the shifts; 5
  // before the unit numbers read as a position; 4 before the weights written heaviest first and the
  // lists named by one factor of what an input multiplies; 3 before this round's families of
  // wordings; 2 before the rates per a count that is no time and the first unit named "unit 1").
  EXPECT_EQ(wrong_questions, 0u);
}

}  // namespace
}  // namespace ask_held_out_questions_test
}  // namespace ie
