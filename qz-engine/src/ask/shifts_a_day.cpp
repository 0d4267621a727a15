// The time of a day's shifts: a time per shift times the shifts worked in the day.
#include "ask/shifts_a_day.h"

#include <cmath>
#include <optional>
#include <string>

#include "ask/one_input.h"
#include "ask/one_time_unit.h"
#include "ask/value_reading.h"
#include "num/float_text.h"
#include "num/nearest_double.h"

namespace qz::ask {

// Turns a time per shift and a whole count of shifts into one time per period for the only open
// input that takes such a time. It first picks exactly one value of each sort, then checks that
// the question's other values are counted by the same period, and only then multiplies. Each
// failed check returns before any word is marked consumed or any input is placed.
void place_time_of_shifts_a_day(ReadingState& s) {
  const ProcedureInput* input = the_one_open_input(s, [](const ProcedureInput& in) { return input_timing(in).time_per_period; });
  if (!input) return;
  const ValueReading* per_shift = nullptr;  // "450 minutes a shift"
  const ValueReading* shifts = nullptr;     // "2 shifts a day"
  for (const ValueReading& v : s.values.values) {
    const QualifiedValue& q = v.qualified;
    if (v.denied || v.names_period || s.consumed[v.position()]) continue;
    if (q.duration && *q.duration != TimeUnit::Shift && q.period == TimeUnit::Shift) {
      // A second time per shift leaves no way to tell which one the count belongs to, so nothing
      // is formed. The count of shifts below follows the same rule.
      if (per_shift) return;
      per_shift = &v;
    } else if (q.duration == TimeUnit::Shift && q.period && *q.period != TimeUnit::Shift) {
      if (shifts) return;
      shifts = &v;
    }
  }
  if (!per_shift || !shifts) return;
  const QualifiedValue& count = shifts->qualified;
  // The negated comparison also turns away NaN. A count of 2 passes, while 0 and 2.5 do not.
  if (!(count.number >= 1) || count.number != std::floor(count.number) || count.period_count != 1.0 || count.times != 1.0 ||
      !count.scale.is_one() || !count.percent.is_one())
    return;
  const QualifiedValue& length = per_shift->qualified;
  if (length.period_count != 1.0 || length.times != 1.0 || !length.scale.is_one() || !length.percent.is_one()) return;
  // The question's other values are counted by the shifts' period, none by the shift.
  const TimeUnit period = *count.period;
  // One other value counted by the same period is required, and a single value that mentions the
  // shift, or that is itself a time per period, ends the attempt.
  bool by_period = false;
  for (const ValueReading& v : s.values.values) {
    if (&v == per_shift || &v == shifts || v.denied || v.names_period) continue;
    const QualifiedValue& q = v.qualified;
    if (q.period == TimeUnit::Shift || q.duration == TimeUnit::Shift || (q.duration && q.period)) return;
    by_period = by_period || q.period == period;
  }
  if (!by_period) return;
  const std::optional<mpq_class> each = exact_stated(length, false);
  if (!each) return;
  // The product is kept as an exact fraction and rounded once, when it becomes a double: 450 x 2 =
  // 900.
  const mpq_class total = *each * mpq_class(static_cast<long>(count.number));
  // Copying the time per shift keeps its unit, so 450 minutes a shift at 2 shifts a day becomes
  // 900 minutes a day.
  QualifiedValue q = length;
  q.number = mpq_nearest_double(total);
  q.number_text = float_repr(q.number);
  q.period = period;
  const std::optional<ValueFit> fit = fit_stated_value(q, *input);
  if (!fit || !takes_time_unit(s, *input, *fit, &q, per_shift->position(), per_shift->end)) return;
  for (const ValueReading* v : {per_shift, shifts}) {
    // The end position is inclusive. Marking both phrases keeps passes that check consumed, as the
    // first loop here does, from using them again.
    for (size_t k = v->position(); k <= v->end; ++k) s.consumed[k] = true;
    s.mark_unit_words(v->position(), v->end);
  }
  s.place(input->symbol, InputValue::of_float(fit->value));
  const std::string unit = time_unit_name(*length.duration);
  s.reading.formed.push_back(input->symbol + " = " + exact_number_text(*each) + " " + unit + "s x " + exact_number_text(mpq_class(static_cast<long>(count.number))) +
                             " shifts = " + exact_number_text(total) + " " + unit + "s a " + time_unit_name(period));
}

}  // namespace qz::ask
