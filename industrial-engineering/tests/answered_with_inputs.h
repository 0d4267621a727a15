#pragma once
// A question that must be answered by its capability with exactly the inputs meant and, where a row
// names one, a result worked out by hand; a row answered otherwise is printed with what it got.
#include <cmath>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "answer_output.h"
#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"
#include "same_inputs.h"

namespace ie::testing {

struct AnsweredWithInputs {
  const char* question;
  const char* capability;
  const char* inputs;            // the inputs meant, as JSON
  const char* output = nullptr;  // a result of the answer checked by hand, or none
  double value = 0.0;
};

inline bool answered_with_inputs(const AnsweredWithInputs& row, double relative = 1e-9) {
  const qz::json::Value r = ie::ask(row.question);
  bool right = text_member(r, "outcome") == "SOLVED" && text_member(r, "capability") == row.capability &&
               same_inputs(r.find("inputs"), qz::json::parse(row.inputs).value());
  if (right && row.output) {
    const std::optional<double> got = answer_output(r, row.output);
    right = got && std::fabs(*got - row.value) <= relative * std::fabs(row.value);
  }
  if (!right)
    std::printf("%s\n  %s %s: %s\n", row.question, text_member(r, "outcome").c_str(), text_member(r, "capability").c_str(),
                text_member(r, "message").c_str());
  return right;
}

// How many rows are not answered as meant.
inline size_t answered_otherwise(std::span<const AnsweredWithInputs> rows, double relative = 1e-9) {
  size_t failed = 0;
  for (const AnsweredWithInputs& row : rows) failed += answered_with_inputs(row, relative) ? 0 : 1;
  return failed;
}

// A row answered as meant whose answer must also be the one result the question asks for.
struct AnsweredWithTarget {
  AnsweredWithInputs row;
  const char* target;  // the result the answer gives
};

// How many rows are not answered as meant or answer another result than their target.
inline size_t answered_off_target(std::span<const AnsweredWithTarget> rows) {
  size_t failed = 0;
  for (const AnsweredWithTarget& a : rows) {
    const bool answered = answered_with_inputs(a.row);
    const std::string target = text_member(ie::ask(a.row.question), "target");
    if (answered && target == a.target) continue;
    ++failed;
    std::printf("%s\n  target %s, meant %s\n", a.row.question, target.c_str(), a.target);
  }
  return failed;
}

}  // namespace ie::testing
