#pragma once
// The unit of time written once for every item of a list: in the list's name ("processing times
// (days) = [4, 7]", "failure rates per hour: 1, 2, 3"), right after a bracket list ("[4, 7, 2, 5]
// days", "[2, 3] (weeks)", "[1, 2, 0.5] fortnightly", "[1, 2] every two weeks"), or after its last
// item ("0.5, 1.2 and 0.8 min").
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "ask/qualifiers.h"
#include "ask/tokens.h"

namespace qz::ask {

struct ListUnit {
  std::optional<TimeUnit> duration, period;
  double period_count = 1.0;  // "per 2 years", "half-yearly": 6 months
  bool understood = true;     // its items and its name write no units that disagree

  // Takes a unit its clause writes; two different ones leave the list not understood.
  void take(std::optional<TimeUnit> duration, std::optional<TimeUnit> period, double period_count = 1.0);
};

// A bracket list read once with the unit written for its items.
struct ListReading {
  size_t position = 0;
  size_t last = 0;  // its last token, the unit written after it included
  ListUnit unit;
  std::vector<std::pair<size_t, size_t>> unit_words;  // the tokens of the unit's words, first to last
};

// The unit of the bracket list at p, in its name or right after it.
ListReading read_list_unit(const TokenizedText& text, size_t p);

}  // namespace qz::ask
