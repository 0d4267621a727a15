#pragma once
// The re-solve budget of one figure set: a count of solves, an allowance of work units and a
// 250 ms window from the start of the set. Every re-solve of every builder goes through it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/answer.h"
#include "lib/input_value.h"
#include "figures/types.h"
#include "pack/model_pack.h"

namespace qz::fig {

// The clock and the solver a figure set uses; tests put a fixed clock or a scripted solver in.
struct FigureEnv {
  // Monotonic nanoseconds.
  std::function<int64_t()> clock;
  std::function<Answer(const ModelPack&, std::string_view, const InputList&, const std::optional<std::string>&)>
      solver;
  // The steady clock and the engine's solve.
  static FigureEnv standard();
};

inline constexpr uint64_t kWindowMicros = 250000;

struct FigureBudget {
  std::optional<double> ms;
  std::optional<uint64_t> base_work;
  int64_t start = 0;  // clock reading, nanoseconds
  const ModelPack* model = nullptr;
  std::string key;
  std::optional<std::string> target;
  uint64_t solves_started = 0;
  // The answer came cached: the set's first solve, which measures the base work, was not needed.
  bool base_cached = false;
  uint64_t budget = 400;
  uint64_t limited_work = 0;
  uint64_t limited_solves = 0;
  uint64_t work_used = 0;
  bool exceeded = false;
  const FigureEnv* env = nullptr;

  // The request's budget clamped to 1..400, 400 when absent; the clock read now.
  static FigureBudget begin(const ModelPack& model, std::string_view key, std::optional<std::string> target,
                            std::optional<uint64_t> budget, std::optional<double> ms, const FigureEnv& env);

  uint64_t count_cap() const;
  // Defined only when base_work is known.
  uint64_t total_allowance() const;
  // Whole microseconds since start; an earlier reading counts as 0.
  uint64_t elapsed() const;
  // Whether a re-solve may start now: below the count cap, below the allowance, inside the window.
  bool may_start() const;
};

// One re-solve with these inputs under the budget, or nothing (refused by the budget, stopped at
// its work limit, or any outcome but SOLVED).
std::optional<Answer> solve_within_budget(FigureBudget& budget, const InputList& inputs);

// How many more re-solves fit, by count, work and time.
uint64_t solves_left(const FigureBudget& budget);
// The same as if the set had solved the user's inputs itself: a set started from the last answer
// draws the figures it would have drawn without it.
uint64_t drawing_solves_left(const FigureBudget& budget);

// The inputs with every input of that symbol set to the text.
InputList inputs_with_text(const InputList& inputs, std::string_view symbol, std::string_view text);

// The answer's outputs with their units and the declared meanings.
Outputs answer_output_rows(const ModelPack& model, std::string_view key, const Answer& answer);

// The finite number of the first output of the series' symbol (or its list entry).
std::optional<double> output_number(const Outputs& outputs, const SeriesRef& series);

}  // namespace qz::fig
