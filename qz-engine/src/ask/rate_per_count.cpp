// A rate per a count of things that are no unit of time, and the times beside it.
#include "ask/rate_per_count.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "ask/period_words.h"
#include "ask/working_calendar.h"
#include "ask/qualifiers.h"
#include "ask/value_reading.h"
#include "num/nearest_double.h"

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

// The time placed in `symbol`, in a unit the stated working calendar turns into hours, converted
// into them and the conversion named; false, the time as it was, where the calendar gives none.
bool in_operating_hours(ReadingState& s, const std::string& symbol, ReadingState::FreeUnitValue& record) {
  const std::optional<CalendarFactor> f = calendar_factor(s.calendar, *record.unit, TimeUnit::Hour);
  auto it = s.placed.find(symbol);
  if (!f || !f->factor || it == s.placed.end() || !it->second.is_float()) return false;
  it->second = InputValue::of_float(mpq_nearest_double(mpq_class(it->second.as_float()) * *f->factor));
  record.unit = TimeUnit::Hour;
  std::vector<std::string>& named = s.reading.conversions;
  if (std::find(named.begin(), named.end(), f->named) == named.end()) named.push_back(f->named);
  s.calendar_used = true;
  return true;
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
    const InputTiming& timing = input_timing(in);
    if (!s.is_placed(in.symbol) || !(timing.is_time || timing.is_rate)) continue;
    const auto record = std::find_if(s.free_unit_values.begin(), s.free_unit_values.end(),
                                     [&](const ReadingState::FreeUnitValue& f) { return f.symbol == in.symbol; });
    const bool recorded = record != s.free_unit_values.end();
    // A rate read from the count's own words goes; another rate stays.
    if (timing.is_rate && recorded && (record->last < rate->first || record->first > rate->second)) continue;
    // A time in hours or any unit that converts into hours exactly stays, as the question's
    // operating time; a time in months or years counts the calendar, which cycles or starts per
    // month would have to turn into the count the rate is per, unless the working calendar the
    // question states counts the hours of those months ("16 hours a day, 20 days a month"): then
    // it is so many operating hours, named with the calendar's count.
    if (timing.is_time && (!recorded || !record->unit || time_ratio(*record->unit, TimeUnit::Hour))) continue;
    if (timing.is_time && in_operating_hours(s, in.symbol, *record)) continue;
    s.placed.erase(in.symbol);
    s.withheld.push_back(in.symbol);
    for (const ReadingState::FreeUnitValue& f : s.free_unit_values)
      if (f.symbol == in.symbol) s.leave_unread(f.first, f.last);
    std::erase_if(s.free_unit_values, [&](const ReadingState::FreeUnitValue& f) { return f.symbol == in.symbol; });
  }
}

}  // namespace qz::ask
