#pragma once
// An output whose number stands for "nothing happened": "first sample number with C+ or C- above
// H (0 = none)", "first period with |TS| > limit (0 = never)". Drawn as a value, that number reads
// as an event at sample 0; a figure leaves it out and says what it means instead.
#include <optional>
#include <string_view>

namespace qz::fig {

// The number a meaning declares to mean none: its bracket "({number} = none)" or
// "({number} = never)"; nothing for any other meaning.
std::optional<double> none_value(std::string_view meaning);

}  // namespace qz::fig
