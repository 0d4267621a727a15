#pragma once
// The desktop's built-in models: one table entry per model the program carries, with its id, its
// model accessor and its embedded capability document. This program carries one model.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "pack/model_pack.h"

namespace vornik {

// Returns the process-wide model record, building it on first use.
using ModelAccessor = const qz::ModelPack& (*)();

struct ModelEntry {
  std::string_view id;
  ModelAccessor model;
  std::string_view capability_document;  // compact UTF-8 JSON, embedded in the program
};

extern const std::array<ModelEntry, 1> BUILTIN_MODELS;

// The index of the entry whose id equals `id` byte for byte.
std::optional<size_t> find_model(std::string_view id);

}  // namespace vornik
