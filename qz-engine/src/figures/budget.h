#pragma once
// The re-solve budget of one figure set: a count of solves and an allowance of counted work units.
// Every re-solve of every builder goes through it.
//
// Nothing here reads a clock: the count and the work alone decide how many solves a figure makes,
// so that one request gives the same figures, byte for byte, on a quiet and on a busy machine, fast
// or slow. The work window is set so that the heaviest set measured takes about a quarter of a
// second here (industrial-engineering/bench/figures_work_bench.cpp and worst_inputs_bench.cpp
// measure them; the former records the measurement).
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

// The solver a figure set uses; tests put a scripted solver in.
struct FigureEnv {
  std::function<Answer(const ModelPack&, std::string_view, const InputList&, const std::optional<std::string>&)>
      solver;
  // The engine's solve.
  static FigureEnv standard();
};

// The work of a whole figure set, the measuring solve's included: about a quarter of a second for
// the heaviest set measured, but the same count on every machine and every run.
inline constexpr uint64_t kWindowWork = 12'000'000;
// The least work a solve is charged for each value of its inputs: reading a list into the runtime,
// checking it and what the counted operations do not see of the work on each value (measured at
// 20 to 80 ns a value where a list is refused, at most some 370 ns a value where it is answered
// with the heavy parts charged where they happen: a ranking's key comparisons, a least-squares
// line's exact sums), at the window's pace of some 21 ns a unit.
inline constexpr uint64_t kWorkPerInputValue = 40;
// The work a solve is charged for each value of a list (or record) among its outputs, beyond what
// it counted: turning the procedure's values into the answer's rows and a figure's samples costs
// about 0.4 microseconds a value (a tabular CUSUM answers with two sums for every one of its
// values), unseen by the counted operations. A single number costs nothing worth counting.
inline constexpr uint64_t kWorkPerOutputValue = 20;
// The fewest re-solves worth starting: a set whose work window holds fewer solves of the user's
// size makes none, since no sweep could be drawn from them and each would cost as much as the answer.
inline constexpr uint64_t kFewestReSolves = 9;

// A budget the request names counts solves. Without one, a solve weighed by its work
// (FigureBudget::weighed) counts against the count of 400 as the share of a whole solve its work is, a whole one being the window's work over the most solves a
// budget may count (400): a solve charged a tenth of that counts a tenth of a solve. Never less than
// one part in kSolveParts: what a solve costs beyond its counted work (its answer's rows, the
// curve's reading of it) bounds how many a count may hold.
inline constexpr uint64_t kWholeSolveWork = kWindowWork / 400;
inline constexpr uint64_t kSolveParts = 8;

struct FigureBudget {
  std::optional<double> ms;
  std::optional<uint64_t> base_work;
  const ModelPack* model = nullptr;
  std::string key;
  std::optional<std::string> target;
  // Solves started, each counted whole, or, while weighed, by its share (parts below).
  uint64_t solves_started = 0;
  // Whether the solves started now are weighed by their work, and the parts of a solve (out of
  // kSolveParts) weighed solves have counted beyond the whole ones in solves_started.
  bool weighed = false;
  uint64_t parts = 0;
  // The least work one solve of inputs of the user's size is charged (input_work).
  uint64_t least_solve_work = 0;
  uint64_t budget = 400;
  // The request named its budget: every solve counts whole.
  bool named = false;
  uint64_t limited_work = 0;
  uint64_t limited_solves = 0;
  uint64_t work_used = 0;
  bool exceeded = false;
  const FigureEnv* env = nullptr;

  // The request's budget clamped to 1..400, 400 when absent.
  static FigureBudget begin(const ModelPack& model, std::string_view key, std::optional<std::string> target,
                            std::optional<uint64_t> budget, std::optional<double> ms, const FigureEnv& env);

  uint64_t count_cap() const;
  // Defined only when base_work is known: the work window, or with an ms hint its share of the
  // user's solve.
  uint64_t total_allowance() const;
  // What the set may spend: the total allowance, never beyond the work window.
  uint64_t work_allowance() const;
  // Whether a re-solve may start now: below the count cap and below the allowance.
  bool may_start() const;
  // Whether one solve of the user's inputs is so heavy that the work window holds fewer than
  // kFewestReSolves more of them.
  bool too_heavy_to_re_solve() const;
};

// The work of reading these inputs: kWorkPerInputValue for each number, text or other value in
// them, a text counted as one value for each 8 bytes.
uint64_t input_work(const InputList& inputs);

// The work of writing this answer's outputs: kWorkPerOutputValue for each number, text or other
// value in a list or record among them, a text counted as one value for each 8 bytes.
uint64_t output_work(const Answer& answer);

// The work a solve is charged: what it counted, never below the reading of its inputs (least), and
// the writing of its outputs.
uint64_t solve_charge(uint64_t counted, uint64_t least, const Answer& answer);

// One re-solve with these inputs under the budget, or nothing (refused by the budget, stopped at
// its work limit, or any outcome but SOLVED).
std::optional<Answer> solve_within_budget(FigureBudget& budget, const InputList& inputs);

// The solves counted so far in parts of a solve (kSolveParts to a whole one).
uint64_t parts_counted(const FigureBudget& budget);

// How many more re-solves fit, by count and work.
uint64_t solves_left(const FigureBudget& budget);
// The solves a sweep may spend on drawing its curve (the same as solves_left: a set started from the
// last answer counts that answer's solve as its first, so it draws what it would have drawn without it).
uint64_t drawing_solves_left(const FigureBudget& budget);

// The inputs with every input of that symbol set to the text.
InputList inputs_with_text(const InputList& inputs, std::string_view symbol, std::string_view text);

// The answer's outputs with their units and the declared meanings.
Outputs answer_output_rows(const ModelPack& model, std::string_view key, const Answer& answer);
// The same, taking the answer's values rather than copying them.
Outputs answer_output_rows(const ModelPack& model, std::string_view key, Answer&& answer);

// Hands the lists among these rows back to the figure set's list memory (keep_list_memory), for
// the next re-solve to build its lists in, once what a figure reads of them is read.
void give_back_lists(Outputs&& rows);

// The finite number of the first output of the series' symbol (or its list entry).
std::optional<double> output_number(const Outputs& outputs, const SeriesRef& series);

}  // namespace qz::fig
