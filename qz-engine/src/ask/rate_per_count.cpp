// A rate per a count of things that are no unit of time, and the times beside it.
#include "ask/rate_per_count.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/value_reading.h"

namespace qz::ask {

namespace {

// The tokens of "<n> per <m> <things>" or "once per <m> <things>", where the things are no unit or
// period of time.
std::optional<std::pair<size_t, size_t>> rate_per_count(const ReadingState& s) {
  const Tokens& t = s.tokens;
  for (size_t i = 1; i + 2 < t.size(); ++i) {
    if (!t[i].is_word() || t[i].lower != "per") continue;
    const bool before = t[i - 1].is_number() || (t[i - 1].is_word() && t[i - 1].lower == "once");
    if (!before || !t[i + 1].is_number()) continue;
    // A number before "per" read as a rate per a period ("20 per million hours") is one per time.
    if (const ValueReading* n = s.values.find(i - 1); n && (n->qualified.period || n->qualified.duration)) continue;
    // The count after "per", a run of digit groups ("20,000") as one, and the word after it.
    size_t w = i + 2;
    while (w < t.size() && w <= i + 5 && !t[w].is_word() && (t[w].is_number() || !t[w].spaced) && t[w].text != ".") ++w;
    if (const ValueReading* v = s.values.find(i + 1);
        v && (v->qualified.duration || v->qualified.period || !v->qualified.scale.is_one()))
      continue;
    if (w >= t.size() || !t[w].is_word() || time_unit_word(t[w].lower) || period_word(t[w].lower)) continue;
    return std::pair{i - 1, w};
  }
  return std::nullopt;
}

}  // namespace

void leave_times_beside_rate_per_count(ReadingState& s) {
  const bool takes_rate = std::any_of(s.capability.inputs.begin(), s.capability.inputs.end(),
                                      [](const ProcedureInput& in) { return input_timing(in).is_rate; });
  if (!takes_rate) return;
  const std::optional<std::pair<size_t, size_t>> rate = rate_per_count(s);
  if (!rate) return;
  s.leave_unread(rate->first, rate->second);
  for (const ProcedureInput& in : s.capability.inputs) {
    const InputTiming timing = input_timing(in);
    if (!s.is_placed(in.symbol) || !(timing.is_time || timing.is_rate)) continue;
    const auto record = std::find_if(s.free_unit_values.begin(), s.free_unit_values.end(),
                                     [&](const ReadingState::FreeUnitValue& f) { return f.symbol == in.symbol; });
    const bool recorded = record != s.free_unit_values.end();
    // A rate read from the count's own words goes; another rate stays.
    if (timing.is_rate && recorded && (record->last < rate->first || record->first > rate->second)) continue;
    // A time in hours or any unit that converts into hours exactly stays, as the question's
    // operating time; a time in months or years counts the calendar, which cycles or starts per
    // month would have to turn into the count the rate is per.
    if (timing.is_time && (!recorded || !record->unit || time_ratio(*record->unit, TimeUnit::Hour))) continue;
    s.placed.erase(in.symbol);
    s.withheld.push_back(in.symbol);
    for (const ReadingState::FreeUnitValue& f : s.free_unit_values)
      if (f.symbol == in.symbol) s.leave_unread(f.first, f.last);
    std::erase_if(s.free_unit_values, [&](const ReadingState::FreeUnitValue& f) { return f.symbol == in.symbol; });
  }
}

}  // namespace qz::ask
