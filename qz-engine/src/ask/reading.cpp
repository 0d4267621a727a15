/*
 * Orders candidate readings in place and narrows them to given capabilities; since filtering
 * preserves order, either step may come first.
 */
#include "ask/reading.h"

#include <algorithm>

namespace qz::ask {

void sort_readings(std::vector<Reading>& readings) {
  std::stable_sort(readings.begin(), readings.end(), [](const Reading& a, const Reading& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.key < b.key;
  });
}

void keep_readings_of(std::vector<Reading>& readings, const std::vector<RelationRecord>& capabilities) {
  std::erase_if(readings, [&](const Reading& r) {
    // With no capabilities given, none_of holds and every reading is dropped.
    return std::none_of(capabilities.begin(), capabilities.end(),
                        [&](const RelationRecord& c) { return c.key == r.key; });
  });
}

}  // namespace qz::ask
