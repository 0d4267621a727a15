#pragma once
// The whole counts the model's figures bisect on: the count an answer is chosen by, found by the
// capability's own choice without the rest of its answer.
#include <cstdint>
#include <optional>
#include <string_view>

#include "lib/input_value.h"

namespace ie {

// The servers Erlang C staffing needs, the components a redundancy target needs; nothing for any
// other capability, for inputs that are not plain numbers, or for inputs the capability refuses.
std::optional<int64_t> whole_count(std::string_view key, const qz::InputList& inputs);

}  // namespace ie
