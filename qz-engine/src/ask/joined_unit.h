#pragma once
// A number written with its unit joined to it, no space between ("4d", "45s", "300hrs", "25.10mm",
// "6min"): the number and the unit word, read as if a space stood between them. Only a unit that
// reads one way after a number is taken: "5m" (minutes, metres or a million) stays one text that is
// no number.
#include <cstddef>
#include <optional>
#include <string_view>

namespace qz::ask {

struct JoinedUnit {
  size_t number_end = 0;  // character offsets in the scanned text: the number is [from, number_end)
  size_t unit_end = 0;    // and the unit word [number_end, unit_end)
};

// The number and the unit word joined to it at s[from], where the text there is a plain decimal
// number (digits, one point) followed at once by a unit word written in lower case that ends the
// run (no letter, digit or underscore after it).
std::optional<JoinedUnit> number_with_joined_unit(std::u32string_view s, size_t from);

}  // namespace qz::ask
