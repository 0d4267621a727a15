/*
 * Makes one forward scan from the given offset, over digits, an optional point and lower-case
 * letters, and gives the two end offsets only if the letters are an accepted unit: "25.10mm" from
 * 0 gives 5 and 7.
 */
#include "ask/joined_unit.h"

#include <string>

#include "ask/lexicon_words.h"
#include "ask/qualifiers.h"

namespace qz::ask {

std::optional<JoinedUnit> number_with_joined_unit(std::u32string_view s, size_t from) {
  auto digit = [&](size_t i) { return i < s.size() && s[i] >= U'0' && s[i] <= U'9'; };
  size_t i = from, digits = 0;
  while (digit(i)) ++i, ++digits;
  // A point counts only with a digit after it.
  if (i < s.size() && s[i] == U'.' && digit(i + 1)) {
    ++i;
    while (digit(i)) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  const size_t number_end = i;
  std::string unit;
  while (i < s.size() && s[i] >= U'a' && s[i] <= U'z') unit += static_cast<char>(s[i++]);
  if (unit.empty()) return std::nullopt;
  // Any character beyond ASCII also refuses the match, so "25mm²" is not cut down to 25 mm.
  if (i < s.size() && (s[i] == U'_' || (s[i] >= U'0' && s[i] <= U'9') || (s[i] >= U'A' && s[i] <= U'Z') ||
                       (s[i] >= U'a' && s[i] <= U'z') || s[i] > 0x7F))
    return std::nullopt;
  if (!time_unit_word(unit) && !joined_measure_unit(unit)) return std::nullopt;
  return JoinedUnit{number_end, i};
}

}  // namespace qz::ask
