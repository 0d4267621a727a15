#pragma once
// The "budget" of a figure request: how many solves its figure set may make.
#include <cstdint>
#include <optional>
#include <string>

#include "common/result.h"
#include "json/json.h"

namespace qz::fig {

inline constexpr uint64_t kMostFigureSolves = 400;

// Absent (the figure set takes the most, 400), or a JSON number written as a whole number from 0
// to 400 (0 and 1 both leave the answer's own solve alone). Anything else is an error naming the
// value given, never a budget quietly put in its place.
Result<std::optional<uint64_t>, std::string> request_budget(const json::Value& request);

}  // namespace qz::fig
