// The one rate of things left unread, into the one time per thing left, as its reciprocal.
#include "ask/rate_as_cycle_left.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/costs_by_period.h"
#include "ask/lexicon.h"
#include "ask/qualifiers.h"
#include "ask/ratio_of_times.h"
#include "ask/words.h"
#include "ask/value_reading.h"
#include "num/nearest_double.h"
#include "pyfrac/fraction.h"

namespace qz::ask {

namespace {

// The one input left without a value that is the time of one thing ("ideal time per unit"); none
// where no such input or more than one is left.
const ProcedureInput* one_time_per_thing_left(const ReadingState& s) {
  const ProcedureInput* left = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (s.is_placed(in.symbol) || in.type != "number") continue;
    const InputTiming& timing = input_timing(in);
    if (!timing.is_time || !timing.any_unit || timing.is_rate || timing.time_per_period || timing.takes_share) continue;
    // The time of one thing: "time per unit", "time per piece".
    if (lower_text(in.meaning).find(" per ") == std::string::npos) continue;
    if (left) return nullptr;
    left = &in;
  }
  return left && left->required ? left : nullptr;
}

// Whether the words before the rate name the input, and no word of theirs names another input only.
bool rate_named_for(const ReadingState& s, const ValueReading& v, const ProcedureInput& own) {
  const WordSet& mine = input_vocabulary(own);
  bool named = false;
  for (const ContextWord& w : v.words_before) {
    if (mine.count(w.word)) {
      named = true;
      continue;
    }
    for (const ProcedureInput& in : s.capability.inputs)
      if (&in != &own && input_vocabulary(in).count(w.word)) return false;
  }
  return named;
}

// Whether the question's placed times are all written in one unit of time: the unit the cycle is
// then brought into. Times in several units leave the question's unit a choice the rate does not
// settle.
bool times_in_one_unit(const ReadingState& s) {
  std::optional<TimeUnit> one;
  for (const ReadingState::FreeUnitValue& v : s.free_unit_values) {
    if (v.form != ReadingState::FreeUnitValue::Form::Time || !s.is_placed(v.symbol)) continue;
    if (!v.unit || (one && *one != *v.unit)) return false;
    one = v.unit;
  }
  return one.has_value();
}

// Whether every required input but `in` holds a value.
bool cycle_is_the_one_input_left(const ReadingState& s, const ProcedureInput& in) {
  return std::all_of(s.capability.inputs.begin(), s.capability.inputs.end(),
                     [&](const ProcedureInput& o) { return &o == &in || !o.required || s.is_placed(o.symbol); });
}

// Whether the value is a number of things in one calendar unit of time, as written, that the words
// before it give the input: no time, money, percent or repeat.
bool rate_of_things_for(const ReadingState& s, const ValueReading& v, const ProcedureInput& in) {
  const Tokens& t = s.tokens;
  const QualifiedValue& q = v.qualified;
  if (!q.understood || !q.period || q.duration || q.counts_uses || !q.percent.is_one() || !q.scale.is_one() || v.percent_sign ||
      q.times != 1.0 || q.period_count != 1.0 || q.working_period || q.period_of_clause || q.no_calendar_period ||
      written_as_money(t, v) || !(q.number > 0.0))
    return false;
  const size_t k = v.number_last + 1;
  if (!(k < t.size() && t[k].is_word() && plural_noun(t[k].lower))) return false;
  return rate_named_for(s, v, in);
}

}  // namespace

void place_rate_as_cycle_left(ReadingState& s) {
  std::vector<std::string>& unread = s.reading.unread_texts;
  if (s.reading.unread == 0 || unread.empty()) return;
  const ProcedureInput* in = one_time_per_thing_left(s);
  if (!in || s.is_withheld(in->symbol)) return;
  // Where the results are ratios of the times, any one unit serves, and the times are brought into
  // the one the capability names: the rate needs no unit the other times share.
  const bool any_one_unit = results_are_ratios_of_times(s.capability);
  if (!any_one_unit && (s.reading.unread != 1 || unread.size() != 1 || !cycle_is_the_one_input_left(s, *in) || !times_in_one_unit(s)))
    return;
  const Tokens& t = s.tokens;
  const ValueReading* found = nullptr;
  size_t found_text = 0;
  for (const ValueReading& v : s.values.values) {
    if (!s.is_free(v)) continue;
    const size_t begin = t[v.position()].begin, end = t[v.end].end;
    const std::string_view written = std::string_view(s.text).substr(begin, end > begin ? end - begin : 0);
    const auto at = std::find(unread.begin(), unread.end(), written);
    if (at == unread.end() || !rate_of_things_for(s, v, *in)) continue;
    if (found) return;
    found = &v;
    found_text = static_cast<size_t>(at - unread.begin());
  }
  if (!found) return;
  const ValueReading& v = *found;
  const QualifiedValue& q = v.qualified;
  const std::optional<mpq_class> rate = fraction_from_text(q.number);
  if (!rate || *rate <= 0) return;
  const mpq_class time = 1 / *rate;
  const TimeUnit unit = *q.period;
  unread.erase(unread.begin() + static_cast<std::ptrdiff_t>(found_text));
  --s.reading.unread;
  for (size_t j = v.position(); j <= v.end && j < s.consumed.size(); ++j) s.consumed[j] = true;
  s.mark_unit_words(v.number_last + 1, v.end);
  s.place(in->symbol, InputValue::of_float(mpq_nearest_double(time)));
  s.free_unit_values.push_back({in->symbol, unit, true, false, v.position(), v.end, 1.0, ReadingState::FreeUnitValue::Form::Time, std::nullopt});
  s.reading.formed.push_back(in->symbol + " = 1 / " + v.written + " = " + time.get_str() + " " + time_unit_name(unit));
}

}  // namespace qz::ask
