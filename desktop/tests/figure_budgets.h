#pragma once
// Figures as any budget and any machine draw them: the request with a budget of solves, the
// budgets a run draws at, and the figures drawn fresh (the budget's count and work alone end a
// sweep, so that every machine draws the same figure).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "figures/budget.h"
#include "figures/entries.h"
#include "json/json.h"
#include "lib/model.h"
#include "py/work_limit.h"
#include "test_seed.h"

namespace vornik {

// The figures of a request as the engine draws them, on any machine at any load.
inline std::string figures_without_hurry(const std::string& request) {
  return qz::figures_json(ie::ie_model(), request);
}

// The figures of one request drawn at many budgets solve the same inputs again and again. This
// solver keeps each answer with the work its solve counted; meeting the same inputs again, it
// gives the kept answer and counts the same work, where the work limit leaves room for all of it
// (a solve counts the same work for the same inputs), and solves otherwise, to stop where the
// engine's solve stops. The figures it draws are the engine's, byte for byte
// (FigureSharedSolves.DrawTheEnginesBytes).
inline std::string solve_key(std::string_view key, const qz::InputList& inputs, const std::optional<std::string>& target) {
  auto add = [](std::string& out, std::string_view piece) {
    out += std::to_string(piece.size());
    out += ':';
    out += piece;
  };
  std::string text;
  add(text, key);
  add(text, target ? "t" + *target : "-");
  for (const auto& [name, value] : inputs) {
    add(text, name);
    switch (value.kind()) {
      case qz::InputValue::Kind::Json: add(text, "j" + qz::json::write(value.as_json())); break;
      case qz::InputValue::Kind::Text: add(text, "s" + value.as_text()); break;
      case qz::InputValue::Kind::Int: add(text, "i" + std::to_string(value.as_int())); break;
      case qz::InputValue::Kind::Float: {
        char bits[40];
        std::snprintf(bits, sizeof bits, "f%a", value.as_float());
        add(text, bits);
        break;
      }
    }
  }
  return text;
}

// How many solves solves_shared_env() gave from what it kept.
inline uint64_t& shared_solves_given() {
  static uint64_t given = 0;
  return given;
}

inline const qz::fig::FigureEnv& solves_shared_env() {
  static const qz::fig::FigureEnv engine = qz::fig::FigureEnv::standard();
  static const qz::fig::FigureEnv env = [] {
    qz::fig::FigureEnv e;
    e.solver = [](const qz::ModelPack& model, std::string_view key, const qz::InputList& inputs,
                  const std::optional<std::string>& target) {
      struct Kept {
        qz::Answer answer;
        uint64_t work = 0;
      };
      static std::unordered_map<std::string, Kept> kept;
      const std::string k = solve_key(key, inputs, target);
      if (auto it = kept.find(k); it != kept.end() && qz::work_count <= qz::work_limit &&
                                  qz::work_limit - qz::work_count >= it->second.work) {
        qz::work_count += it->second.work;
        ++shared_solves_given();
        return it->second.answer;
      }
      const uint64_t w0 = qz::work_count;
      qz::Answer answer = engine.solver(model, key, inputs, target);
      // Kept only when no counted operation passed the limit: the answer of an unhindered solve.
      if (qz::work_count <= qz::work_limit) {
        if (kept.size() >= 200000) kept.clear();
        kept.insert_or_assign(k, Kept{answer, qz::work_count - w0});
      }
      return answer;
    };
    return e;
  }();
  return env;
}

// The figures of a request as figures_without_hurry draws them, the solves shared with every
// earlier request of the process.
inline std::string figures_sharing_solves(const std::string& request) {
  return qz::figures_json(ie::ie_model(), request, solves_shared_env());
}

using qz::testing::test_seed;

// The request with a budget of solves for its figures.
inline std::string with_budget(const std::string& request, uint64_t budget) {
  qz::json::Value v = qz::json::parse(request).value();
  v.set("budget", qz::json::Value::number_text(std::to_string(budget)));
  return qz::json::write(v);
}

// The budgets a run draws at: every one up to 13, some every run holds, and two drawn from a fixed
// seed (printed; QZ_FIGURE_BUDGET_SEED draws others).
inline const std::vector<uint64_t>& budgets_of_this_run() {
  static const std::vector<uint64_t> budgets = [] {
    std::vector<uint64_t> out;
    for (uint64_t b = 1; b <= 13; ++b) out.push_back(b);
    for (uint64_t b : {20, 40, 100, 400}) out.push_back(b);
    const uint64_t seed = test_seed("QZ_FIGURE_BUDGET_SEED", 20261213);
    std::mt19937_64 draw(seed);
    for (int k = 0; k < 2; ++k) out.push_back(14 + draw() % 386);
    std::printf("budgets drawn with QZ_FIGURE_BUDGET_SEED=%llu: %llu, %llu\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(out[out.size() - 2]), static_cast<unsigned long long>(out.back()));
    return out;
  }();
  return budgets;
}

}  // namespace vornik
