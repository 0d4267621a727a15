#include "ask/every_value_read.h"

#include <algorithm>

#include "ask/response.h"
#include "ask/told_apart.h"

namespace qz::ask {

namespace {

// The stated values a reading placed: a choice it fills by default ("time" of a test's kind) is no
// stated value, nor is one held back for its words.
size_t stated_values_placed(const Reading& r) {
  return static_cast<size_t>(
      std::count_if(r.inputs.begin(), r.inputs.end(), [](const auto& in) { return !in.second.is_text(); }));
}

}  // namespace

void put_every_value_reading_first(const ModelPack& model, std::vector<Reading>& readings, float close) {
  if (readings.size() < 2) return;
  const Reading& first = readings.front();
  if (first.target) return;
  const bool short_of_input = std::any_of(first.needs.begin(), first.needs.end(), [&](const std::string& n) {
    return std::find(first.withheld.begin(), first.withheld.end(), n) == first.withheld.end();
  });
  const size_t placed = stated_values_placed(first);
  if (!short_of_input || !(first.unread > placed + first.withheld.size())) return;
  const ProcedureRecord* own = find_procedure(model, first.key);
  if (!own) return;
  for (size_t j = 1; j < readings.size(); ++j) {
    const Reading& other = readings[j];
    if (!other.needs.empty() || other.unread != 0 || !other.withheld.empty() || other.target || stated_values_placed(other) == 0 ||
        (other.asks_nothing && !first.asks_nothing))
      continue;
    if (!(placed == 0 || other.score * close > first.score)) continue;
    // One that takes none of the stated values reads nothing of the question, whatever its family.
    const ProcedureRecord* p = find_procedure(model, other.key);
    if (!p || (placed != 0 && !same_family(*own, *p))) continue;
    std::rotate(readings.begin(), readings.begin() + static_cast<std::ptrdiff_t>(j),
                readings.begin() + static_cast<std::ptrdiff_t>(j) + 1);
    return;
  }
}

}  // namespace qz::ask
