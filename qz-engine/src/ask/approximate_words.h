#pragma once
// Words of approximation written right before a number ("about 9,000", "roughly 40", "some 300"):
// they say how sure the number is, never what it measures, so a verb or a name before them is the
// number's as if they were not written.
#include <string_view>

namespace qz::ask {

bool approximate_word(std::string_view w);

}  // namespace qz::ask
