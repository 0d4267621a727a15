#include "ask/constant_series.h"

#include <algorithm>
#include <optional>

#include "ask/labelled_items.h"
#include "ask/qualifiers.h"
#include "ask/stated.h"
#include "ask/value_reading.h"

namespace qz::ask {

namespace {

// The period's word when "every" or "each" and a period follow the number of `v`, with at most a
// count noun between ("50 units every week", "200 each month", "100 every period").
std::optional<size_t> said_for_every_period(const Tokens& t, const ValueReading& v) {
  size_t k = v.number_last + 1;
  auto every = [&](size_t j) { return j < t.size() && (t[j].lower == "every" || t[j].lower == "each"); };
  if (!every(k) && k < t.size() && t[k].is_word() && is_count_noun(t[k].lower)) ++k;
  if (k + 1 >= t.size() || !t[k].is_word() || !t[k + 1].is_word()) return std::nullopt;
  if (!every(k)) return std::nullopt;
  const std::string& period = t[k + 1].lower;
  if (!time_unit_word(period) && period != "period") return std::nullopt;
  return k + 1;
}

// The one length of the series the capability's list inputs hold; none when they hold none, or
// series of several lengths.
std::optional<size_t> placed_series_length(const ReadingState& s) {
  std::optional<size_t> length;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.type != "vector") continue;
    auto it = s.placed.find(in.symbol);
    if (it == s.placed.end() || !it->second.is_json()) continue;
    const json::Value& held = it->second.as_json();
    if (!held.is_array() || held.items().empty() || list_depth(held) != 1) return std::nullopt;
    if (length && *length != held.items().size()) return std::nullopt;
    length = held.items().size();
  }
  return length;
}

}  // namespace

void place_constant_series(ReadingState& s) {
  const Tokens& t = s.tokens;
  for (const ValueReading& v : s.values.values) {
    const QualifiedValue& q = v.qualified;
    const std::optional<size_t> period = said_for_every_period(t, v);
    if (s.consumed[v.position()] || !period) continue;
    if (!q.scale.is_one() || !q.percent.is_one() || q.duration || v.percent_sign || (v.unit && !q.counts_things)) continue;
    const std::optional<size_t> length = placed_series_length(s);
    if (!length) return;
    const ProcedureInput* in = input_named_above_others(s, v.words_before);
    if (!in) in = input_named_above_others(s, v.words);
    if (!in || in->type != "vector" || s.is_withheld(in->symbol)) continue;
    json::Value series = json::Value::array();
    for (size_t i = 0; i < *length; ++i) series.push_back(json::Value::number(q.number));
    for (size_t k = v.position(); k <= std::max(v.end, *period); ++k) s.consumed[k] = true;
    s.place(in->symbol, InputValue::of_json(std::move(series)));
  }
}

}  // namespace qz::ask
