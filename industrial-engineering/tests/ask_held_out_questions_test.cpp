// A second set of practitioner questions, written by a hand that read neither the reader's code nor
// the first set, and kept out of the reader's tuning: it measures what a new user gets. Each
// question is asked once. A question that reads no exact way is never answered, an answer is never
// wrong; the shares of complete questions with every value placed and answered right are printed,
// and the questions with an input filled otherwise than meant are counted (the aim is none).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "json/json.h"
#include "lib/reader.h"
#include "new_user/held_out_questions.h"
#include "meant_inputs.h"
#include "same_inputs.h"

namespace ie {
namespace ask_held_out_questions_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

struct Asked {
  const new_user::HeldOutQuestion* q;
  Value meant;
  Value response;
  bool capability() const { return text_of(response.find("capability")) == q->key; }
  bool solved() const { return text_of(response.find("outcome")) == "SOLVED"; }
};

const std::vector<Asked>& asked() {
  static const std::vector<Asked> all = [] {
    std::vector<Asked> out;
    for (const new_user::HeldOutQuestion& q : new_user::kHeldOutQuestions)
      out.push_back({&q, qz::json::parse(q.inputs).value(), ask(q.question)});
    return out;
  }();
  return all;
}

TEST(AskHeldOutQuestions, AnAnswerIsRightAndAQuestionThatReadsNoExactWayIsNotAnswered) {
  size_t complete = 0, right = 0;
  for (const Asked& a : asked()) {
    if (!a.q->complete) {
      EXPECT_FALSE(a.solved()) << a.q->question << "\n  answered, where " << a.q->why_not << "\n  got "
                               << qz::json::write(a.response).substr(0, 400);
      continue;
    }
    ++complete;
    if (!a.solved()) continue;
    if (a.capability() && testing::same_inputs(a.response.find("inputs"), a.meant)) {
      ++right;
      continue;
    }
    ADD_FAILURE() << a.q->question << "\n  answered otherwise than meant: " << a.q->key << " " << a.q->inputs
                  << "\n  got " << qz::json::write(a.response).substr(0, 400);
  }
  std::printf("held-out complete questions: %zu, SOLVED right: %zu (%.1f%%)\n", complete, right,
              100.0 * static_cast<double>(right) / static_cast<double>(complete));
  EXPECT_GE(complete, 120u);
}

TEST(AskHeldOutQuestions, ValuesLandInTheInputsMeant) {
  size_t complete = 0, placed = 0, judged = 0, wrong_questions = 0;
  for (const Asked& a : asked()) {
    const Value* got = a.capability() ? a.response.find("inputs") : nullptr;
    if (got) {
      ++judged;
      const std::string wrong = testing::filled_otherwise(*got, a.meant);
      if (!wrong.empty()) {
        ++wrong_questions;
        std::printf("filled otherwise than meant: %s\n %s\n", a.q->question, wrong.c_str());
      }
    }
    if (!a.q->complete) continue;
    ++complete;
    placed += testing::every_meant_placed(got, a.meant);
  }
  std::printf("held-out questions read as their capability: %zu of %zu, %zu with an input filled otherwise than meant; "
              "complete ones with every value placed: %zu of %zu (%.1f%%)\n",
              judged, asked().size(), wrong_questions, placed, complete,
              100.0 * static_cast<double>(placed) / static_cast<double>(complete));
  // Every such question is a fault of the reader; the bound holds the reader where it stands (8
  // before the lists written in sentences, the symbols of the field, the ranges and the shifts; 5
  // before the unit numbers read as a position; 4 before the weights written heaviest first and the
  // lists named by one factor of what an input multiplies; 3 before this round's families of
  // wordings).
  EXPECT_LE(wrong_questions, 2u);
}

}  // namespace
}  // namespace ask_held_out_questions_test
}  // namespace ie
