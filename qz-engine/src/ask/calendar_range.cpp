// Two calendar names joined by a hyphen.
#include "ask/calendar_range.h"

#include <optional>
#include <utility>

#include "ask/lexicon_words.h"

namespace qz::ask {

bool calendar_range_word(std::string_view lower) {
  const size_t dash = lower.find('-');
  if (dash == std::string_view::npos || dash == 0 || lower.find('-', dash + 1) != std::string_view::npos) return false;
  const std::string_view from = lower.substr(0, dash), to = lower.substr(dash + 1);
  if (!calendar_name(from) || !calendar_name(to)) return false;
  // Both months or both days of the week: the same calendar cycle.
  const std::optional<std::pair<size_t, size_t>> a = calendar_place(from), b = calendar_place(to);
  return a && b && a->first == b->first && a->second != b->second;
}

}  // namespace qz::ask
