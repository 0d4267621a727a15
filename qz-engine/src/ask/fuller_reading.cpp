#include "ask/fuller_reading.h"

#include <algorithm>

#include "ask/response.h"
#include "ask/told_apart.h"

namespace qz::ask {

namespace {

// Whether a reading leaves a required input empty that no value withheld for its words stands for.
bool short_of_an_input(const Reading& r) {
  return std::any_of(r.needs.begin(), r.needs.end(), [&](const std::string& n) {
    return std::find(r.withheld.begin(), r.withheld.end(), n) == r.withheld.end();
  });
}

// Whether the reading holds that a word the question asks with is no word of its capability.
bool asked_word_not_its_own(const Reading& r) {
  return std::any_of(r.doubts.begin(), r.doubts.end(), [](const std::string& d) {
    return d.rfind("the asked '", 0) == 0 && d.find("' is not a word of this capability") != std::string::npos;
  });
}

}  // namespace

void put_fuller_family_reading_first(const ModelPack& model, std::vector<Reading>& readings, float close) {
  if (readings.size() < 2) return;
  const Reading& first = readings.front();
  // The first reading leaves more of the stated values unread than it places.
  if (!short_of_an_input(first) || !(first.unread > first.inputs.size() + first.withheld.size())) return;
  const ProcedureRecord* own = find_procedure(model, first.key);
  if (!own) return;
  for (size_t j = 1; j < readings.size(); ++j) {
    const Reading& other = readings[j];
    // The other reads more than half of what the first leaves unread.
    if (!other.needs.empty() || other.asks_nothing || asked_word_not_its_own(other) || !(2 * other.unread < first.unread) ||
        !(other.score * close > first.score))
      continue;
    const ProcedureRecord* p = find_procedure(model, other.key);
    if (!p || !same_family(*own, *p)) continue;
    std::rotate(readings.begin(), readings.begin() + static_cast<std::ptrdiff_t>(j),
                readings.begin() + static_cast<std::ptrdiff_t>(j) + 1);
    return;
  }
}

}  // namespace qz::ask
