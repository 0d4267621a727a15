#pragma once
#include <memory>
// The figure builders of an answer. Each returns its parts, or nothing when it has nothing worth
// drawing; re-solves go through the set's budget.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/budget.h"
#include "figures/candidates.h"
#include "figures/types.h"

namespace qz::fig {

// Who else draws from the budget after a sweep: the first sweep keeps half of what is left for
// the figures after it, the set's last solving figure may spend all of it.
enum class SweepShare { kHalf, kAll };

// The answer against one swept candidate, n samples at most (41 for the top candidate), then as
// many more as its share allows where the drawn curve could stand a pixel off the answer.
// What a sweep solved, kept by the figure set so that the sweep may be drawn again with the solves
// the figures after it left: it starts from these samples and solves only what it adds.
struct SweepSamples;
struct SweepKept {
  std::shared_ptr<const SweepSamples> samples;
  // Its share of the solves ran out with places still open.
  bool ran_out = false;
};
std::optional<FigureParts> sweep_plot(FigureBudget& budget, const FigureContext& ctx, const SweepCandidate& c,
                                      size_t n, SweepShare share = SweepShare::kHalf, SweepKept* kept = nullptr);

// Bars of the first series for every choice of a choice or boolean input.
std::optional<FigureParts> choice_bars(FigureBudget& budget, const FigureContext& ctx);
// A heat map of the first output that is a numeric matrix of more than one cell.
std::optional<FigureParts> matrix_heat_map(const FigureContext& ctx);
// How far each letter of a text input moved in a text output of the same length.
std::optional<FigureParts> letter_shift_bars(const FigureContext& ctx);
// The answer over growing prefixes of one or two word-like text inputs.
std::optional<FigureParts> text_prefix_figure(FigureBudget& budget, const FigureContext& ctx);

// Bars of the numeric outputs of the most common unit, at least `least` of them.
std::optional<FigureParts> one_unit_bars(const FigureContext& ctx, size_t least);
// Bars of the first output that is an object of names to numbers.
std::optional<FigureParts> object_output_bars(const FigureContext& ctx, size_t least);
// A category output mapped over two scalar candidates.
std::optional<FigureParts> category_map(FigureBudget& budget, const FigureContext& ctx, const SweepCandidate& a,
                                        const SweepCandidate& b);

// The bars of each genotype of each gene of the last genotype input, then the grid of the first
// genes of the first two; either may be missing.
std::vector<FigureParts> genotype_figures(const FigureContext& ctx, FigureBudget& budget);
// The network of an "edges" input, or of outputs named for edges, with what the answer and the
// other inputs say of its nodes.
std::optional<FigureParts> network_graph(const FigureContext& ctx);
// The rows of a two-column matrix input as points, else two-entry vectors as arrows.
std::optional<FigureParts> plane_plot(const FigureContext& ctx);
// The complex outputs in the plane, traced along the candidate when one is given.
std::optional<FigureParts> complex_roots_plot(FigureBudget& budget, const FigureContext& ctx,
                                              const SweepCandidate* candidate);
// The answer's lists of numbers against an increasing list or against the entry number.
std::optional<FigureParts> list_plot(const FigureContext& ctx);

// The pieces of a text between ",", ";" and spaces, trimmed, empty ones left out.
std::vector<std::string> name_pieces(std::string_view text);
// Whether a list may be drawn beside a base list: same length and unit, both whole numbers
// throughout or both with a fraction, and alike symbols.
bool related_lists(std::string_view base_symbol, std::string_view base_unit, const std::vector<double>& base,
                   std::string_view symbol, std::string_view unit, const std::vector<double>& values);

// The answer for every combination of boolean variables held in text inputs.
std::optional<FigureParts> truth_table_figure(FigureBudget& budget, const FigureContext& ctx);

// The rows of a JSON value that is a table of finite numbers, 1 to 40 by 1 to 40.
std::optional<std::vector<std::vector<double>>> numeric_matrix(const json::Value& v);

// Evenly spread prefix lengths 1..n, k of them (all when k >= n); nothing useful for k < 2.
std::vector<size_t> spread_indices(size_t n, size_t k);
// One label per prefix: itself up to 6 characters, else ".." and its last 4.
std::vector<std::string> prefix_labels(const std::vector<size_t>& lengths, const std::u32string& text);
// The first `limit` inputs declared "text" whose text has 3 to 400 letters or spaces.
std::vector<std::pair<std::string, std::string>> word_text_inputs(const FigureContext& ctx, size_t limit);

}  // namespace qz::fig
