#pragma once
// Figures as any budget and any machine draw them: the request with a budget of solves, the
// budgets a run draws at, and the figures drawn fresh (the budget's count and work alone end a
// sweep, so that every machine draws the same figure).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "figures/entries.h"
#include "json/json.h"
#include "lib/model.h"
#include "test_seed.h"

namespace vornik {

// The figures of a request as the engine draws them, on any machine at any load.
inline std::string figures_without_hurry(const std::string& request) {
  return qz::figures_json(ie::ie_model(), request);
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
