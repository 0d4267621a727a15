// A unit of time written before its values, against the units written after the others.
#include "ask/unit_before_values.h"

#include "ask/lexicon.h"
#include "ask/qualifiers.h"

namespace qz::ask {

UnitBefore unit_before_values(const Tokens& t, size_t i, std::string* other) {
  if (i + 1 >= t.size() || !t[i].is_word() || !t[i + 1].is_number() || !plural_noun(t[i].lower)) return UnitBefore::None;
  const std::optional<TimeUnit> unit = time_unit_word(t[i].lower);
  if (!unit) return UnitBefore::None;
  bool same = false;
  for (size_t k = 1; k < t.size(); ++k) {
    if (!t[k].is_word() || !t[k - 1].is_number()) continue;
    const std::optional<TimeUnit> after = time_unit_word(t[k].lower);
    if (!after) continue;
    if (*after != *unit) {
      if (other) *other = t[k].text;
      return UnitBefore::Other;
    }
    same = true;
  }
  return same ? UnitBefore::Same : UnitBefore::None;
}

}  // namespace qz::ask
