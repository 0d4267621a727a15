#pragma once
// A set of questions written apart from the reader, each asked once for the whole program, with the
// two checks every such set keeps: an answer is right and a question that reads no exact way is not
// answered; and how many questions have an input filled with a value other than the one meant.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_inputs.h"
#include "same_inputs.h"

namespace ie::testing {

// Any question record with `question`, `key`, `inputs`, `complete` and `why_not`.
template <class Question>
struct AskedQuestion {
  const Question* q;
  qz::json::Value meant;
  qz::json::Value response;
  std::string text_of(const char* field) const {
    const qz::json::Value* v = response.find(field);
    return v && v->is_string() ? v->text() : std::string();
  }
  bool capability() const { return text_of("capability") == q->key; }
  bool solved() const { return text_of("outcome") == "SOLVED"; }
};

template <class Question>
std::vector<AskedQuestion<Question>> ask_each(std::span<const std::span<const Question>> sets) {
  std::vector<AskedQuestion<Question>> out;
  for (std::span<const Question> set : sets)
    for (const Question& q : set) out.push_back({&q, qz::json::parse(q.inputs).value(), ask(q.question)});
  return out;
}

// Fails for each answer otherwise than meant and each incomplete question answered; prints and
// returns the count of complete questions.
template <class Question>
size_t expect_right_or_unanswered(const std::vector<AskedQuestion<Question>>& asked, const char* set) {
  size_t complete = 0, right = 0;
  for (const AskedQuestion<Question>& a : asked) {
    if (!a.q->complete) {
      EXPECT_FALSE(a.solved()) << a.q->question << "\n  answered, where " << a.q->why_not << "\n  got "
                               << qz::json::write(a.response).substr(0, 400);
      continue;
    }
    ++complete;
    if (!a.solved()) continue;
    if (a.capability() && same_inputs(a.response.find("inputs"), a.meant)) {
      ++right;
      continue;
    }
    ADD_FAILURE() << a.q->question << "\n  answered otherwise than meant: " << a.q->key << " " << a.q->inputs
                  << "\n  got " << qz::json::write(a.response).substr(0, 400);
  }
  std::printf("%s complete questions: %zu, SOLVED right: %zu (%.1f%%)\n", set, complete, right,
              100.0 * static_cast<double>(right) / static_cast<double>(complete));
  return complete;
}

// Prints each question read as its capability with an input filled otherwise than meant, and the
// share of complete ones with every value placed; returns the count of such questions.
template <class Question>
size_t filled_otherwise_than_meant(const std::vector<AskedQuestion<Question>>& asked, const char* set) {
  size_t complete = 0, placed = 0, judged = 0, wrong_questions = 0;
  for (const AskedQuestion<Question>& a : asked) {
    const qz::json::Value* got = a.capability() ? a.response.find("inputs") : nullptr;
    if (got) {
      ++judged;
      const std::string wrong = filled_otherwise(*got, a.meant);
      if (!wrong.empty()) {
        ++wrong_questions;
        std::printf("filled otherwise than meant: %s\n %s\n", a.q->question, wrong.c_str());
      }
    }
    if (!a.q->complete) continue;
    ++complete;
    placed += every_meant_placed(got, a.meant);
  }
  std::printf("%s questions read as their capability: %zu of %zu, %zu with an input filled otherwise than meant; "
              "complete ones with every value placed: %zu of %zu (%.1f%%)\n",
              set, judged, asked.size(), wrong_questions, placed, complete,
              100.0 * static_cast<double>(placed) / static_cast<double>(complete));
  return wrong_questions;
}

}  // namespace ie::testing
