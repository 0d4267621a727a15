#pragma once
// The description of one solved answer that all figures of the set share, made once at the start
// of the set together with its budget.
#include <optional>
#include <string>
#include <string_view>

#include "engine/last_answer.h"
#include "figures/budget.h"
#include "figures/types.h"

namespace qz::fig {

struct FigureSetStart {
  FigureBudget budget;
  FigureContext context;
  std::string slug;
  std::string summary;  // " Your inputs: ...." or empty
};

// Nothing when no solved answer can be had or the answer has no outputs.
std::optional<FigureSetStart> figure_context(const ModelPack& model, std::string_view key, const InputList& inputs,
                                             const std::optional<std::string>& target,
                                             std::optional<uint64_t> budget, std::optional<double> ms,
                                             std::optional<CachedAnswer> cached, const FigureEnv& env);

// The declared inputs of a procedure or of a formula capability's symbols; empty for neither.
std::vector<InputDescriptor> input_descriptors(const ModelPack& model, std::string_view key);

// The headline of an answer's outputs (at most 64 characters), its numbers written with at least
// least_digits significant digits (more where they would not read consistently); `numbers`, when
// given, receives the values it writes. A figure whose other numbers need more digits writes its
// own headline with them, so that every number of the figure reads with every other.
std::string figure_headline(const std::string& primary, const Outputs& outputs, const std::vector<SeriesRef>& series,
                            int least_digits = 4, std::vector<double>* numbers = nullptr,
                            const std::vector<double>& beside = {});

// The answer's headline drawn over a value axis with these ticks: its numbers written so that each
// reads its true difference from every tick too (149.99 beside the tick 150, not 150).
std::string headline_beside(const FigureContext& ctx, const std::vector<double>& ticks);

// What the figures draw first: the primary output, or where the user gave that value (Little's
// law, any two of three given), the first numeric output that was not given, which the answer computed.
std::string computed_primary(const std::string& primary, const Outputs& outputs, const InputList& inputs);

// The plotted series of an answer's outputs.
std::vector<SeriesRef> figure_series(const std::string& primary, const Outputs& outputs);

// " Your inputs: a = 1, b = 2." for the first eight inputs; empty without inputs.
std::string inputs_summary(const InputList& inputs);

}  // namespace qz::fig
