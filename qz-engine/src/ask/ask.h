#pragma once
// The question reader's entry: a question in words to the reader's response, a JSON object with
// the outcome, the message, the capability read, the values placed, what is missing, the
// alternatives and, for a complete reading, the answer of one solve. Never fails.
#include <cstddef>
#include <string_view>

#include "json/json.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The longest question the reader reads, in characters; a longer one is refused.
inline constexpr size_t kMaxQuestionChars = 2000;

json::Value ask(const ModelPack& model, std::string_view question);

}  // namespace qz::ask
