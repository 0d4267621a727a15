// Questions written for each family of capabilities (fresh_*.h) the way planners, engineers and
// students write them, each set before the reader ran on it: asked once each. An answer is never
// wrong and a question that reads no exact way is never answered; the shares of complete questions
// with every value placed and answered right are printed, and the questions with an input filled
// otherwise than meant are counted and held where they stand (the aim is none).
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_inputs.h"
#include "new_user/fresh_fc8.h"
#include "new_user/fresh_inv8a.h"
#include "new_user/fresh_inv8b.h"
#include "new_user/fresh_ops8.h"
#include "new_user/fresh_qr8.h"
#include "new_user/fresh_qual8.h"
#include "same_inputs.h"

namespace ie {
namespace ask_fresh_questions_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

struct Asked {
  const new_user::PractitionerQuestion* q;
  Value meant;
  Value response;
  bool capability() const { return text_of(response.find("capability")) == q->key; }
  bool solved() const { return text_of(response.find("outcome")) == "SOLVED"; }
};

const std::vector<Asked>& asked() {
  static const std::vector<Asked> all = [] {
    const std::span<const new_user::PractitionerQuestion> sets[] = {
        new_user::kFreshInv8aQuestions, new_user::kFreshInv8bQuestions, new_user::kFreshFc8Questions,
        new_user::kFreshQual8Questions, new_user::kFreshQr8Questions,   new_user::kFreshOps8Questions};
    std::vector<Asked> out;
    for (std::span<const new_user::PractitionerQuestion> set : sets)
      for (const new_user::PractitionerQuestion& q : set) out.push_back({&q, qz::json::parse(q.inputs).value(), ask(q.question)});
    return out;
  }();
  return all;
}

TEST(AskFreshQuestions, AnAnswerIsRightAndAQuestionThatReadsNoExactWayIsNotAnswered) {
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
  std::printf("fresh complete questions: %zu, SOLVED right: %zu (%.1f%%)\n", complete, right,
              100.0 * static_cast<double>(right) / static_cast<double>(complete));
  EXPECT_GE(complete, 200u);
}

TEST(AskFreshQuestions, ValuesLandInTheInputsMeant) {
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
  std::printf("fresh questions read as their capability: %zu of %zu, %zu with an input filled otherwise than meant; "
              "complete ones with every value placed: %zu of %zu (%.1f%%)\n",
              judged, asked().size(), wrong_questions, placed, complete,
              100.0 * static_cast<double>(placed) / static_cast<double>(complete));
  // Every such question is a fault of the reader; the bound holds the reader where it stands.
  EXPECT_LE(wrong_questions, 8u);
}

}  // namespace
}  // namespace ask_fresh_questions_test
}  // namespace ie
