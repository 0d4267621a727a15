#pragma once
// The figures of one solved request: at most four, chosen and ordered from end to end within one
// budget of re-solves and counted work units, so that they are a function of the request alone.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/last_answer.h"
#include "figures/budget.h"
#include "figures/types.h"

namespace qz::fig {

std::vector<Figure> figures_for_answer(const ModelPack& model, std::string_view key, const InputList& inputs,
                                       const std::optional<std::string>& target, std::optional<uint64_t> budget,
                                       std::optional<double> ms, std::optional<CachedAnswer> cached,
                                       const FigureEnv& env);

// The same with the engine's solve.
std::vector<Figure> figures_for_answer(const ModelPack& model, std::string_view key, const InputList& inputs,
                                       const std::optional<std::string>& target, std::optional<uint64_t> budget,
                                       std::optional<double> ms, std::optional<CachedAnswer> cached);

}  // namespace qz::fig
