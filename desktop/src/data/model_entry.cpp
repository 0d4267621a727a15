/*
 * Holds the table of built-in models and finds an entry's index by id; an embedded document that
 * is not found becomes empty text.
 */
#include "data/model_entry.h"

#include "embed/embedded.h"
#include "lib/model.h"
#include "lib/model_id.h"

namespace vornik {

const std::array<ModelEntry, 1> BUILTIN_MODELS = {{
    {ie::kModelId, &ie::ie_model, qz::embedded("model/capabilities.json").value_or(std::string_view())},
}};

std::optional<size_t> find_model(std::string_view id) {
  for (size_t i = 0; i < BUILTIN_MODELS.size(); ++i)
    if (BUILTIN_MODELS[i].id == id) return i;
  return std::nullopt;
}

}  // namespace vornik
