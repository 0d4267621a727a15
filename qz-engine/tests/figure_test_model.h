#pragma once
// A small model for figure tests: one procedure record and a scripted solver standing in for the
// engine's solve, so that each figure kind can be driven by a handful of lines.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/answer.h"
#include "figures/budget.h"
#include "figures/context.h"
#include "figures/labels.h"
#include "json/json.h"
#include "pack/model_pack.h"
#include "py/work_limit.h"

namespace qz::test {

struct FigureTestModel {
  ModelPack pack;
  // Outputs for the inputs, or nothing to refuse them.
  std::function<std::optional<std::vector<ValueRow>>(const InputList&)> compute;
  uint64_t work_per_solve = 10;
  int solves = 0;

  FigureTestModel(std::string key, std::vector<ProcedureInput> inputs, std::vector<ProcedureOutput> outputs,
                  std::string primary) {
    ProcedureRecord rec;
    rec.key = std::move(key);
    rec.name = "Test capability";
    rec.inputs = std::move(inputs);
    rec.outputs = std::move(outputs);
    rec.primary = std::move(primary);
    rec.native = true;
    pack.procedures.push_back(std::move(rec));
  }

  const std::string& key() const { return pack.procedures[0].key; }

  Answer solve(const InputList& in) {
    ++solves;
    work_count += work_per_solve;
    auto rows = compute(in);
    if (!rows) return answer_new(outcome::kInvalidInput, "refused");
    Answer a = answer_new(outcome::kSolved, "");
    a.values = std::move(*rows);
    return a;
  }

  // This model's solver.
  fig::FigureEnv env() {
    fig::FigureEnv e;
    e.solver = [this](const ModelPack&, std::string_view, const InputList& in, const std::optional<std::string>&) {
      return solve(in);
    };
    return e;
  }
};

inline ProcedureInput input(std::string symbol, std::string type, std::string meaning = "",
                            std::vector<std::string> choices = {}) {
  ProcedureInput in;
  in.symbol = std::move(symbol);
  in.kind = "number";
  in.meaning = std::move(meaning);
  in.type = std::move(type);
  in.choices = std::move(choices);
  return in;
}

inline ProcedureOutput output(std::string symbol, std::string meaning = "") {
  ProcedureOutput o;
  o.symbol = std::move(symbol);
  o.kind = "number";
  o.meaning = std::move(meaning);
  return o;
}

inline ValueRow row(std::string name, json::Value v, std::string unit = "") {
  return ValueRow{std::move(name), std::move(v), std::move(unit)};
}

// The number of an input, read from its text.
inline double number_of(const InputList& in, std::string_view name) {
  for (const auto& [n, v] : in)
    if (n == name) {
      if (v.is_int()) return static_cast<double>(v.as_int());
      if (v.is_float()) return v.as_float();
      if (auto t = fig::input_value_text(v)) return std::stod(*t);
    }
  return 0.0;
}

inline std::string text_of(const InputList& in, std::string_view name) {
  for (const auto& [n, v] : in)
    if (n == name) return fig::input_value_text(v).value_or("");
  return "";
}

// The start of a figure set for these inputs (the user's answer solved through the budget), with
// the environment it refers to kept beside it.
struct StartedSet {
  fig::FigureEnv env;
  fig::FigureSetStart s;
};
inline std::unique_ptr<StartedSet> start(FigureTestModel& m, InputList in, std::optional<uint64_t> budget = std::nullopt) {
  auto st = std::make_unique<StartedSet>();
  st->env = m.env();
  auto s = fig::figure_context(m.pack, m.key(), in, std::nullopt, budget, std::nullopt, std::nullopt, st->env);
  EXPECT_TRUE(s.has_value());
  if (s) st->s = std::move(*s);
  return st;
}

// Counts the occurrences of a text.
inline size_t count_of(std::string_view hay, std::string_view needle) {
  size_t n = 0;
  for (size_t at = hay.find(needle); at != std::string_view::npos; at = hay.find(needle, at + needle.size())) ++n;
  return n;
}

}  // namespace qz::test
