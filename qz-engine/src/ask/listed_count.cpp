// Count words that restate the count of what the reading placed, and the past periods they count.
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

// Whether the figure at p is written as one item of a list ("7, 2, 5, 4 hours"), not before it.
bool in_a_list(const Tokens& t, size_t p) {
  auto symbol = [&](size_t k, std::string_view text) { return k < t.size() && t[k].is_symbol() && t[k].text == text; };
  if (p > 0 && (symbol(p - 1, ",") || symbol(p - 1, ";"))) return true;
  if (p > 1 && t[p - 1].is_word() && (t[p - 1].lower == "and" || t[p - 1].lower == "or") && t[p - 2].is_number()) return true;
  return symbol(p + 1, ",") && p + 2 < t.size() && t[p + 2].is_number();
}

// "The last five days", "the past 6 weeks" before their count: the past periods a list placed was
// counted over, one a value, which say which observations the values are.
bool past_periods_counted(const Tokens& t, size_t count) {
  if (count == 0 || count + 1 >= t.size() || !t[count - 1].is_word() || !t[count + 1].is_word()) return false;
  const std::string& before = t[count - 1].lower;
  return (before == "last" || before == "past" || before == "previous") && time_unit_word(t[count + 1].lower).has_value();
}

}  // namespace

std::vector<bool> counted_placed_words(const ReadingState& s) {
  const Tokens& t = s.tokens;
  std::vector<bool> counted(t.size(), false);
  std::vector<double> counts;
  bool read = false;
  for (size_t i = 0; i < t.size(); ++i) {
    // A figure counting the items of a list placed ("our 6 SKUs: 52k, ...").
    if (t[i].is_number() && !t[i].joined && !in_a_list(t, i) && t[i].value >= 2 && t[i].value == std::floor(t[i].value)) {
      if (!read) counts = placed_counts(s), read = true;
      if (std::find(counts.begin(), counts.end(), t[i].value) == counts.end()) continue;
      counted[i] = true;
      if (past_periods_counted(t, i)) counted[i - 1] = true;
      for (size_t k = i + 1; k < t.size() && k <= i + 3 && t[k].is_word() && !is_stop_word(t[k].lower); ++k) counted[k] = true;
      continue;
    }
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
    if (past_periods_counted(t, i)) counted[i - 1] = true;
    for (size_t k = i + 1; k < t.size() && k <= i + 3 && t[k].is_word() && !is_stop_word(t[k].lower); ++k) counted[k] = true;
  }
  return counted;
}

bool counts_a_placed_list(const ReadingState& s, size_t position) {
  const Tokens& t = s.tokens;
  if (position >= t.size() || !t[position].is_number() || in_a_list(t, position) || t[position].value < 2 ||
      t[position].value != std::floor(t[position].value))
    return false;
  for (const auto& [symbol, value] : s.placed)
    if (value.is_json() && value.as_json().is_array() &&
        static_cast<double>(value.as_json().items().size()) == t[position].value)
      return true;
  return false;
}

}  // namespace qz::ask
