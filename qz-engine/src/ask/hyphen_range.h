#pragma once
// Two numbers joined by a hyphen or a dash, kept by the grammar as one text: "30.00-30.08",
// "245–255". Written low to high they are a range, as "30.00 to 30.08" is.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qz::ask {

// The two ends of `whole` as plain decimals, low first, where it writes one number, a hyphen or a
// dash, and a larger number; none otherwise.
std::optional<std::pair<std::string, std::string>> hyphen_range_ends(std::string_view whole);

}  // namespace qz::ask
