#include "figures/figure_set.h"

#include <algorithm>
#include <cmath>

#include "figures/builders.h"
#include "figures/context.h"
#include "figures/document.h"
#include "py/convert.h"

namespace qz::fig {

namespace {

// A whole number with its thousands grouped ("8,000,000").
std::string grouped(uint64_t n) {
  std::string digits = std::to_string(n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Why no input of the answer is swept, where the bound on the set's solves is the reason: one
// solve of the user's inputs takes more of the work window than a sweep can be drawn from, or the
// budget leaves no solve beyond the answer's own. Empty where a sweep was drawn, none was to be
// had, or the bound was not what stopped it.
std::string unswept_note(const FigureBudget& b, const std::vector<SweepCandidate>& ranked, bool swept,
                         bool budget_spent_at_start) {
  if (swept || ranked.empty()) return "";
  const std::string what = " No figure shows how the answer changes with " + ranked[0].symbol + ": ";
  if (b.too_heavy_to_re_solve())
    return what + "one solve of these inputs counts " + grouped(*b.base_work) +
           " units of work, and the figures of an answer may count " + grouped(kWindowWork) +
           ", fewer than the " + std::to_string(kFewestReSolves + 1) + " solves such a figure needs.";
  if (budget_spent_at_start)
    return what + "the budget of " + std::to_string(b.budget) + (b.budget == 1 ? " solve" : " solves") +
           " leaves none beyond the answer's own.";
  return "";
}

}  // namespace

std::vector<Figure> figures_for_answer(const ModelPack& model, std::string_view key, const InputList& inputs,
                                       const std::optional<std::string>& target, std::optional<uint64_t> budget,
                                       std::optional<double> ms, std::optional<CachedAnswer> cached,
                                       const FigureEnv& env) {
  std::vector<Figure> figures;
  // The re-solves build their list outputs in the memory of those before them.
  ListMemory list_memory;
  // 1. Context.
  std::optional<FigureSetStart> start = figure_context(model, key, inputs, target, budget, ms, std::move(cached), env);
  if (!start) return figures;
  FigureBudget& b = start->budget;
  const FigureContext& ctx = start->context;
  // The parts of the figures drawn, at most four; made documents once the set is complete, so
  // that the first can say what the bound left out.
  std::vector<FigureParts> drawn;
  auto push = [&](std::optional<FigureParts> parts) {
    if (parts && drawn.size() < 4) drawn.push_back(std::move(*parts));
  };

  // 2. Sweep plan.
  std::vector<SweepCandidate> ranked = rank_sweep_candidates(ctx, b);

  // 3.1 Sweep of the top candidate.
  bool first_drawn = false, swept = false;
  const bool budget_spent_at_start = b.solves_started >= b.count_cap();
  // The first sweep's samples, and its count of samples to start from.
  SweepKept first_kept;
  size_t first_n = 0;
  if (!ranked.empty() && b.may_start()) {
    uint64_t r = solves_left(b);
    size_t n = static_cast<size_t>(std::min<uint64_t>(41, std::max<uint64_t>(std::min<uint64_t>(r, 9), r * 2 / 5)));
    first_n = n;
    std::optional<FigureParts> parts = sweep_plot(b, ctx, ranked[0], n, SweepShare::kHalf, &first_kept);
    first_drawn = parts.has_value();
    push(std::move(parts));
  }
  swept = first_drawn;
  // 3.2 Choice bars; 3.3 truth table.
  push(choice_bars(b, ctx));
  push(truth_table_figure(b, ctx));
  // 3.4 Genotype bars and grid.
  for (FigureParts& parts : genotype_figures(ctx, b)) push(std::move(parts));
  // 3.5 Further builders, every one run, the first two drawn kept.
  std::vector<std::optional<FigureParts>> held;
  held.push_back(network_graph(ctx));
  held.push_back(plane_plot(ctx));
  held.push_back(complex_roots_plot(b, ctx, ranked.empty() ? nullptr : &ranked[0]));
  held.push_back(list_plot(ctx));
  held.push_back(matrix_heat_map(ctx));
  held.push_back(object_output_bars(ctx, 2));
  held.push_back(letter_shift_bars(ctx));
  size_t kept = 0;
  for (auto& h : held)
    if (h && kept < 2) {
      push(std::move(h));
      ++kept;
    }
  // 3.6 Two-input map.
  if (ranked.size() >= 2 && ranked[0].kind == 0 && ranked[1].kind == 0 && !ranked[0].in_text() &&
      !ranked[1].in_text() && ranked[0].label_output)
    push(category_map(b, ctx, ranked[0], ranked[1]));
  // The input a further sweep was due for, where the set's work ran out before it could be drawn.
  std::optional<std::string> left_for_work;
  if (drawn.size() < 3) {
    // 3.7 Further sweeps.
    size_t next = first_drawn ? 1 : 0;
    for (int attempt = 0; attempt < 2 && next < ranked.size() && drawn.size() <= 2; ++attempt, ++next) {
      uint64_t r = solves_left(b);
      uint64_t m = std::max<uint64_t>(std::min<uint64_t>(r, 9), r * 3 / 5);
      if (m < 5) {
        // Where the budget's count still held the solves, the work is what ran out.
        if (attempt == 0 && b.count_cap() >= b.solves_started + 5) left_for_work = ranked[next].symbol;
        break;
      }
      // Only the prefix figure, for a set that would hold one figure, may solve after this sweep.
      SweepShare share = drawn.empty() ? SweepShare::kHalf : SweepShare::kAll;
      std::optional<FigureParts> parts =
          sweep_plot(b, ctx, ranked[next], static_cast<size_t>(std::min<uint64_t>(m, 29)), share);
      bool made = parts.has_value();
      push(std::move(parts));
      if (made) {
        swept = true;
        break;
      }
    }
    // 3.8 Text prefixes.
    if (drawn.size() < 2) push(text_prefix_figure(b, ctx));
    // 3.9 Fallback bars.
    if (drawn.size() < 2) push(one_unit_bars(ctx, 2));
    if (drawn.empty()) push(object_output_bars(ctx, 1));
    if (drawn.empty()) push(one_unit_bars(ctx, 1));
  }
  // The first sweep kept half of what was left for the figures after it; where its share ran out
  // and they left solves, it is drawn again from its samples with all that is left.
  constexpr uint64_t kFewestHandedBack = 8;
  if (first_drawn && first_kept.ran_out && b.may_start() && solves_left(b) >= kFewestHandedBack) {
    std::optional<FigureParts> again = sweep_plot(b, ctx, ranked[0], first_n, SweepShare::kAll, &first_kept);
    if (again) drawn[0] = std::move(*again);
  }
  if (!drawn.empty()) drawn[0].caption += unswept_note(b, ranked, swept, budget_spent_at_start);
  if (!drawn.empty() && left_for_work)
    drawn[0].caption += " No figure shows how the answer changes with " + *left_for_work +
                        ": the work the figures of an answer may count (" + grouped(kWindowWork) +
                        " units) ran out first.";
  for (FigureParts& parts : drawn) svg_document(start->summary, start->slug, figures, std::move(parts));
  return figures;
}

std::vector<Figure> figures_for_answer(const ModelPack& model, std::string_view key, const InputList& inputs,
                                       const std::optional<std::string>& target, std::optional<uint64_t> budget,
                                       std::optional<double> ms, std::optional<CachedAnswer> cached) {
  static const FigureEnv env = FigureEnv::standard();
  return figures_for_answer(model, key, inputs, target, budget, ms, std::move(cached), env);
}

}  // namespace qz::fig
