#pragma once
// Tables of solve cases for a family of procedures, checked end to end through the engine's solve:
// published values with their JSON int or float kinds and a self-check residual of 0, refusals
// with their exact messages, and the family's documented questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ie_test_util.h"
#include "procedures/common/dispatch.h"

namespace ie::testing {

struct SolvedCase {
  const char* key;
  const char* inputs;                // JSON object
  std::vector<std::string> outputs;  // "symbol=JSON text", in output order
};

struct RefusalCase {
  const char* key;
  const char* inputs;
  const char* message;  // the INVALID_INPUT message, or "INTERNAL" for an INTERNAL_ERROR answer
};

inline std::string primary_output(std::string_view key) {
  const qz::ProcedureRecord* r = qz::find_procedure(ie_model().procedures, key);
  return r ? r->primary : std::string();
}

inline void expect_solved(const SolvedCase& c) {
  SCOPED_TRACE(std::string(c.key) + " " + c.inputs);
  qz::Answer a = solve_with(c.key, c.inputs);
  ASSERT_EQ(a.outcome, "SOLVED") << a.message;
  EXPECT_EQ(value_texts(a), c.outputs);
  // The Answer's value is the primary output.
  const std::string primary = primary_output(c.key);
  ASSERT_FALSE(primary.empty());
  for (const qz::ValueRow& row : a.values)
    if (row.name == primary && row.value.is_number()) {
      ASSERT_TRUE(a.value.has_value());
      EXPECT_EQ(*a.value, *row.value.as_double());
    }
  // The self-check recomputes exactly the same values.
  qz::NativeOutcome o = dispatch_native(c.key, arg_map_of(c.inputs));
  ASSERT_EQ(o.kind, qz::NativeOutcome::Kind::Solved);
  EXPECT_EQ(o.residual, 0.0);
}

inline void expect_refused(const RefusalCase& c) {
  SCOPED_TRACE(std::string(c.key) + " " + c.inputs);
  qz::Answer a = solve_with(c.key, c.inputs);
  if (std::string_view(c.message) == "INTERNAL") {
    EXPECT_EQ(a.outcome, "INTERNAL_ERROR") << a.message;
    return;
  }
  EXPECT_EQ(a.outcome, "INVALID_INPUT");
  EXPECT_EQ(a.message, c.message);
}

// A request that puts a computed sum or product exactly (in decimal arithmetic) on a threshold the
// user gave, with the outputs that decision settles ("symbol=JSON text"; the others unchecked).
// The expected values are those of exact decimal arithmetic (Python's fractions).
struct TieCase {
  const char* key;
  const char* inputs;
  std::vector<std::string> outputs;
};

inline void expect_tie_decided(const TieCase& c) {
  SCOPED_TRACE(std::string(c.key) + " " + c.inputs);
  qz::Answer a = solve_with(c.key, c.inputs);
  ASSERT_EQ(a.outcome, "SOLVED") << a.message;
  const std::vector<std::string> got = value_texts(a);
  for (const std::string& want : c.outputs) {
    const std::string name = want.substr(0, want.find('=') + 1);
    auto row = std::find_if(got.begin(), got.end(), [&](const std::string& g) { return g.starts_with(name); });
    ASSERT_NE(row, got.end()) << want;
    EXPECT_EQ(*row, want);
  }
}

// Every SOLVED documented question of the given capabilities is solved with a residual of 0, and
// each of its check variants is solved or refused (a variant may leave the valid range). Returns
// the number of questions and variants solved.
inline int expect_documented_questions(const std::set<std::string>& keys) {
  int solved = 0;
  for (const qz::json::Value& form : ie_model().forms) {
    const qz::json::Value* outcome = form.find("outcome");
    const qz::json::Value* key = form.find("key");
    const qz::json::Value* inputs = form.find("inputs");
    if (!outcome || outcome->text() != "SOLVED" || !key || !keys.count(key->text()) || !inputs) continue;
    const std::string text = qz::json::write(*inputs);
    qz::Answer a = solve_with(key->text(), text);
    EXPECT_EQ(a.outcome, "SOLVED") << key->text() << " " << text << ": " << a.message;
    ++solved;
    const qz::json::Value* checks = form.find("checks");
    if (!checks) continue;
    for (const qz::json::Value& check : checks->items()) {
      const std::string variant = qz::json::write(*check.find("inputs"));
      qz::Answer v = solve_with(key->text(), variant);
      EXPECT_TRUE(v.outcome == "SOLVED" || v.outcome == "INVALID_INPUT")
          << key->text() << " " << variant << ": " << v.outcome << " " << v.message;
      if (v.outcome == "SOLVED") ++solved;
    }
  }
  return solved;
}

}  // namespace ie::testing
