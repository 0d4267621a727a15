#pragma once
// The inputs a figure may sweep: whole number inputs, vector entries, matrix cells and whole
// numbers inside texts; probed with a few re-solves and ranked by how strongly the answer reacts.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "figures/budget.h"
#include "figures/ranges.h"
#include "figures/types.h"

namespace qz::fig {

struct SweepCandidate {
  uint8_t kind = 0;  // 0 scalar, 1 entry (vector entry or matrix cell)
  size_t entry_index = 0;
  std::optional<double> lower;
  std::optional<double> upper;
  uint32_t step_kind = 0;  // 1: reacted to fixed steps
  double step_weight = 0.0;
  bool matrix = false;
  size_t row_length = 0;
  std::string symbol;
  std::string typed_unit;
  std::string label;
  std::string display_unit;
  std::vector<double> values;
  std::vector<SeriesRef> series;
  std::optional<std::string> source_text;
  std::pair<size_t, size_t> number_range{0, 0};
  std::optional<std::string> label_output;
  std::optional<std::vector<double>> sample_values;
  double base = 0.0;
  bool integer = false;
  bool wide = false;
  bool decades = false;
  bool integer_steps = false;

  bool in_text() const { return source_text.has_value(); }
  VariedValue varied() const { return {base, integer, lower, upper}; }
};

// The candidates of the user inputs before probing, in list order (numbers, then entries and
// numbers in texts, else matrix cells), at most 10, without network node numbers.
std::vector<SweepCandidate> sweep_candidates(const InputList& inputs, const std::vector<InputDescriptor>& descriptors);

// Candidates probed against the answer and ranked by score, strongest first.
std::vector<SweepCandidate> rank_sweep_candidates(const FigureContext& context, FigureBudget& budget);

// The user's inputs with the candidate set to x, written in the form of its input.
InputList inputs_with_value(const InputList& inputs, const SweepCandidate& c, double x);

// Whether the candidate may stay when the inputs describe a network with these node names.
bool candidate_not_node(const std::vector<std::string>& nodes, const std::vector<InputDescriptor>& descriptors,
                        const SweepCandidate& c);

// "the number in {}", the symbol, "{}[{}]" or "{}[{},{}]".
std::string candidate_label(const SweepCandidate& c);
// The label capitalised and cut to 52, with " ({unit})".
std::string candidate_axis_label(const SweepCandidate& c);

std::pair<double, double> sweep_range(const SweepCandidate& c);
std::vector<double> sweep_values(const SweepCandidate& c, size_t count);

// Nearest integer, halves away from zero, saturating; NaN gives 0.
int64_t round_to_i64(double x);

}  // namespace qz::fig
