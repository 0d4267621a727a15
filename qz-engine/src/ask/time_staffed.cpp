// A time per period written after the verb of working or staffing it, into the time available.
#include "ask/time_staffed.h"

#include <optional>
#include <string_view>

#include "ask/approximate_words.h"
#include "ask/one_input.h"
#include "ask/one_time_unit.h"
#include "ask/value_reading.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// "staffed", "manned", "crewed", "worked", "work", "works", "have", "has", "get", "gets": a verb whose
// object is the time the line or the crew has for work.
bool verb_of_time_worked(std::string_view w) {
  return w == "staffed" || w == "manned" || w == "crewed" || w == "worked" || w == "work" || w == "works" || w == "have" ||
         w == "has" || w == "get" || w == "gets";
}

// Whether the value at `p` follows such a verb, with "for" or a word of approximation between
// them ("staffed for 900 minutes", "we work about 7.5 hours").
bool after_verb_of_time_worked(const Tokens& t, size_t p) {
  size_t k = p;
  if (k > 0 && approximation_mark(t[k - 1])) --k;
  if (k > 0 && word_is(t, k - 1, "for")) --k;
  return k > 0 && t[k - 1].is_word() && verb_of_time_worked(t[k - 1].lower);
}

}  // namespace

void place_time_staffed(ReadingState& s) {
  const ProcedureInput* input = the_one_open_input(s, [](const ProcedureInput& in) { return input_timing(in).time_per_period; });
  if (!input) return;
  const Tokens& t = s.tokens;
  const ValueReading* found = nullptr;
  for (const ValueReading& v : s.values.values) {
    const QualifiedValue& q = v.qualified;
    if (v.denied || v.names_period || s.consumed[v.position()] || !after_verb_of_time_worked(t, v.position())) continue;
    // Minutes in each day, shift or week, the unit the time available is read in: a time per period,
    // no count of days, and no hours the question may mean otherwise.
    if (!q.duration || !q.period || *q.duration != TimeUnit::Minute || *q.period < TimeUnit::Day) continue;
    if (found) return;
    found = &v;
  }
  if (!found) return;
  // Another period beside it ("450 minutes a shift" beside "2 shifts a day" or "1,200 a day"): the
  // time per its period is not yet the time of the period the question counts in.
  const TimeUnit period = *found->qualified.period;
  for (const ValueReading& v : s.values.values) {
    if (&v == found || v.denied || v.names_period) continue;
    const QualifiedValue& q = v.qualified;
    if ((q.period && *q.period != period) || (q.duration && *q.duration == period)) return;
  }
  const std::optional<ValueFit> fit = fit_stated_value(found->qualified, *input);
  if (!fit || !takes_time_unit(s, *input, *fit, &found->qualified, found->position(), found->end)) return;
  for (size_t k = found->position(); k <= found->end; ++k) s.consumed[k] = true;
  s.place(input->symbol, InputValue::of_float(fit->value));
}

}  // namespace qz::ask
