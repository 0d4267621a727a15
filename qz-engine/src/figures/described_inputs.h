#pragma once
// The user's inputs as the capability declares them: the descriptor of an input's symbol and the
// value read as its declared type.
#include <optional>
#include <string_view>

#include "common/coerced_input.h"
#include "figures/types.h"

namespace qz::fig {

// The first descriptor of that symbol, compared byte for byte; null when there is none.
const InputDescriptor* find_descriptor(const FigureContext& ctx, std::string_view symbol);

// The value read as the descriptor's declared type; nothing without a declaration or when it does
// not read.
std::optional<CoercedInput> coerce_described(const InputDescriptor& d, const InputValue& value);

}  // namespace qz::fig
