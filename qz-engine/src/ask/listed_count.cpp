// Count words that restate the count of what the reading placed.
#include "ask/listed_count.h"

#include <algorithm>
#include <cmath>

#include "ask/period_words.h"
#include "ask/lexicon.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// The whole counts the placed values state: a whole count placed, the length of a list, the rows
// and the columns of a table.
std::vector<double> placed_counts(const ReadingState& s) {
  std::vector<double> counts;
  for (const auto& [symbol, value] : s.reading.inputs) {
    if (value.is_int()) counts.push_back(static_cast<double>(value.as_int()));
    if (!value.is_json() || !value.as_json().is_array()) continue;
    const auto& rows = value.as_json().items();
    counts.push_back(static_cast<double>(rows.size()));
    if (rows.empty() || !rows.front().is_array()) continue;
    const size_t columns = rows.front().items().size();
    if (std::all_of(rows.begin(), rows.end(), [&](const json::Value& r) { return r.is_array() && r.items().size() == columns; }))
      counts.push_back(static_cast<double>(columns));
  }
  return counts;
}

}  // namespace

std::vector<bool> counted_placed_words(const ReadingState& s) {
  const Tokens& t = s.tokens;
  std::vector<bool> counted(t.size(), false);
  std::vector<double> counts;
  bool read = false;
  for (size_t i = 0; i < t.size(); ++i) {
    if (!t[i].is_word()) continue;
    // A count joined to the noun it counts ("three-period", "two-bin") is a count word too; not one
    // joined to an adjective ("two-sided").
    const std::string_view word = t[i].lower;
    const size_t hyphen = word.find('-');
    if (hyphen != std::string_view::npos && !english_word(word.substr(hyphen + 1)).noun_first) continue;
    const std::optional<double> n = count_word(word.substr(0, hyphen));
    if (!n || *n < 2 || *n != std::floor(*n)) continue;
    if (!read) counts = placed_counts(s), read = true;
    if (!s.consumed[i] && std::find(counts.begin(), counts.end(), *n) == counts.end()) continue;
    counted[i] = true;
    for (size_t k = i + 1; k < t.size() && k <= i + 3 && t[k].is_word() && !is_stop_word(t[k].lower); ++k) counted[k] = true;
  }
  return counted;
}

}  // namespace qz::ask
