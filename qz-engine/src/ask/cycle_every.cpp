// One thing every so long, into the capability's time per unit.
#include "ask/cycle_every.h"

#include <cmath>
#include <optional>
#include <string>

#include "ask/lexicon.h"
#include "ask/one_input.h"
#include "ask/one_time_unit.h"
#include "ask/value_reading.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether "a part every" stands before the value at p: "a", "an" or "one", a noun, then "every".
bool one_thing_every_before(const Tokens& t, size_t p) {
  if (p < 3 || !word_is(t, p - 1, "every") || !t[p - 2].is_word()) return false;
  const std::string& noun = t[p - 2].lower;
  if (is_stop_word(noun) || !english_word(noun).noun_first) return false;
  return word_is(t, p - 3, "a") || word_is(t, p - 3, "an") || word_is(t, p - 3, "one");
}

}  // namespace

void place_cycle_every(ReadingState& s) {
  const ProcedureInput* input = the_one_open_input(s, [](const ProcedureInput& in) {
    return input_timing(in).is_time && lower_text(in.meaning).find("time per unit") != std::string::npos;
  });
  if (!input) return;
  const Tokens& t = s.tokens;
  const ValueReading* found = nullptr;
  for (const ValueReading& v : s.values.values) {
    const QualifiedValue& q = v.qualified;
    if (v.denied || v.names_period || s.consumed[v.position()] || !q.duration || q.period) continue;
    if (!one_thing_every_before(t, v.position())) continue;
    if (found) return;
    found = &v;
  }
  if (!found) return;
  // Beside lengths of time in one other unit the cycle converts into it exactly ("30 seconds" beside
  // minutes is 0.5 minutes); in several, or inexactly, the form's unit is not plain.
  std::optional<TimeUnit> other;
  for (const ValueReading& v : s.values.values) {
    const QualifiedValue& q = v.qualified;
    if (&v == found || v.denied || !q.duration || q.period || *q.duration == *found->qualified.duration) continue;
    if (other && *other != *q.duration) return;
    other = q.duration;
  }
  if (other) {
    const std::optional<double> r = time_ratio(*found->qualified.duration, *other);
    if (!r) return;
    const double scaled = found->qualified.number * *r * 1e6;
    if (std::fabs(scaled - std::round(scaled)) > 1e-6) return;
  }
  QualifiedValue q = found->qualified;
  q.understood = true;
  const std::optional<ValueFit> fit = fit_stated_value(q, *input);
  if (!fit || !takes_time_unit(s, *input, *fit, &q, q.position, q.last)) return;
  for (size_t k = found->position() - 3; k <= found->end; ++k) s.consumed[k] = true;
  s.place(input->symbol, InputValue::of_float(fit->value));
}

}  // namespace qz::ask
