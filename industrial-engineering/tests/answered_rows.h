#pragma once
// A question the reader must answer for the result it asks for, with the value that result has by
// the formula, worked out apart from the program (the answer writes 12 significant digits).
#include <cmath>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "answer_output.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie::testing {

struct AnsweredRow {
  const char* question;
  const char* capability;
  const char* target;  // the result the answer is given for
  double value;        // its value by the formula
};

inline std::string text_member(const qz::json::Value& r, const char* name) {
  const qz::json::Value* v = r.find(name);
  return v && v->is_string() ? v->text() : std::string();
}

// The number the reader placed in an input, none where it placed none.
inline std::optional<double> placed_value(const qz::json::Value& r, const char* symbol) {
  const qz::json::Value* inputs = r.find("inputs");
  const qz::json::Value* v = inputs ? inputs->find(symbol) : nullptr;
  if (!v || !v->is_number()) return std::nullopt;
  return v->as_double();
}

// Whether the reader answers the row's question by its capability, for its result, with its value;
// where it does not, prints the question and the reader's reply.
inline bool answered_as_meant(const AnsweredRow& row) {
  const qz::json::Value r = ie::ask(row.question);
  const std::optional<double> got = answer_output(r, row.target);
  const bool right = text_member(r, "outcome") == "SOLVED" && text_member(r, "capability") == row.capability &&
                     text_member(r, "target") == row.target && got &&
                     std::fabs(*got - row.value) <= 1e-10 * std::fabs(row.value);
  if (!right)
    std::printf("%s\n  %s %s: %s\n", row.question, text_member(r, "outcome").c_str(),
                text_member(r, "capability").c_str(), text_member(r, "message").c_str());
  return right;
}

// Guard rows: questions the reader must leave unanswered; each one answered is printed with its
// message.
inline void expect_unanswered(std::span<const char* const> questions) {
  for (const char* question : questions) {
    const qz::json::Value r = ie::ask(question);
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << question << "\n  " << text_member(r, "message");
  }
}

}  // namespace ie::testing
