// A count of periods of a length each, into one length of time.
#include "ask/duty_time.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ask/context.h"
#include "ask/one_time_unit.h"
#include "ask/qualifiers.h"
#include "ask/value_reading.h"
#include "ask/words.h"
#include "num/float_text.h"
#include "num/nearest_double.h"

namespace qz::ask {

namespace {

struct Duty {
  size_t first = 0, last = 0;     // the tokens of the whole duty
  bool kind = false;              // its unit has a kind of its own ("operating hours", "working days")
  const ValueReading* count = nullptr;
  const ValueReading* length = nullptr;
  TimeUnit period = TimeUnit::Year, unit = TimeUnit::Hour;
  mpq_class total;
};

// Whether a length in `unit` is a part of one `period`: a finer unit, and no more than the period
// holds where the two convert ("3 weeks of 6 working days", never "of 10 days"). A shift holds hours
// and finer of a length the question gives.
bool part_of(TimeUnit unit, TimeUnit period, const mpq_class& length) {
  if (unit == TimeUnit::Shift) return false;
  if (period == TimeUnit::Shift) return unit <= TimeUnit::Hour;
  if (!(unit < period)) return false;
  if (const std::optional<double> r = time_ratio(period, unit)) return length <= mpq_class(*r);
  return true;
}

// The duty written from the number at i: "<count> <period> of [<kind>] <length> <unit> [each]".
std::optional<Duty> duty_at(const ReadingState& s, size_t i) {
  const Tokens& t = s.tokens;
  const ValueReading* count = s.values.find(i);
  if (!count || count->percent_sign) return std::nullopt;
  const size_t p = count->number_last + 1;
  const std::optional<TimeUnit> period = time_unit_at(t, p);
  if (!period || !word_is(t, p + 1, "of")) return std::nullopt;
  const ValueReading* length = s.values.find(p + 2);
  if (!length || length->percent_sign) return std::nullopt;
  size_t u = length->number_last + 1;
  std::optional<TimeUnit> unit = time_unit_at(t, u);
  // One word between the length and its unit says of what the hours are ("operating", "working").
  const bool kind = !unit && u < t.size() && t[u].is_word() && !word_is(t, u, "per") && !word_is(t, u, "a");
  if (kind) unit = time_unit_at(t, ++u);
  if (!unit) return std::nullopt;
  const std::optional<mpq_class> n = exact_stated(count->qualified, false);
  const std::optional<mpq_class> m = exact_stated(length->qualified, false);
  if (!n || !m || *n <= 0 || *m <= 0 || !part_of(*unit, *period, *m)) return std::nullopt;
  const size_t last = word_is(t, u + 1, "each") ? u + 1 : u;
  // "2 shifts of 8 hours a day" is a time per day, the working calendar's, no length of time.
  if ((word_is(t, last + 1, "a") || word_is(t, last + 1, "per") || word_is(t, last + 1, "each")) && time_unit_at(t, last + 2))
    return std::nullopt;
  return Duty{i, last, kind, count, length, *period, *unit, *n * *m};
}

QualifiedValue product_value(const Duty& d) {
  QualifiedValue q;
  q.position = d.first;
  q.last = d.last;
  q.number = mpq_nearest_double(d.total);
  q.number_text = float_repr(q.number);
  q.duration = d.unit;
  q.sense = ValueSense::Time;
  return q;
}

// The input the product goes into: the one time input left that takes it, else the one the words
// before the duty name most, else (words naming none of them) the one time the capability needs,
// as any length of time left over goes there. None where that is not plain.
const ProcedureInput* input_for(const ReadingState& s, const Duty& d, const QualifiedValue& q, std::optional<ValueFit>& fit) {
  const ProcedureInput* best_input = nullptr;
  const ProcedureInput* needed = nullptr;
  std::optional<ValueFit> best_fit, needed_fit;
  float best = 0.0f;
  bool tied = false;
  size_t takers = 0, required = 0;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (!is_scalar_type(in.type) || s.is_placed(in.symbol) || s.is_withheld(in.symbol)) continue;
    const InputTiming timing = input_timing(in);
    if (!timing.is_time || timing.time_per_period) continue;
    const std::optional<ValueFit> f = fit_stated_value(q, in);
    if (!f) continue;
    ++takers;
    if (in.required) ++required, needed = &in, needed_fit = f;
    const float score = context_score(d.count->words_before, input_vocabulary(in), s.index.idf);
    if (!best_input || score > best) best_input = &in, best_fit = f, best = score, tied = false;
    else if (score == best) tied = true;
  }
  if (takers == 1 || (best > 0.0f && !tied)) return fit = best_fit, best_input;
  if (takers > 1 && best == 0.0f && required == 1) return fit = needed_fit, needed;
  return nullptr;
}

// Places the product, naming how it was formed; false where the input's unit does not agree.
bool place_product(ReadingState& s, const Duty& d, const ProcedureInput& in, const ValueFit& fit, QualifiedValue& q) {
  if (!takes_time_unit(s, in, fit, &q, q.position, q.last)) return false;
  s.place(in.symbol, InputValue::of_float(fit.value));
  const std::string each = std::string(time_unit_name(d.unit)) + "s a " + time_unit_name(d.period);
  s.reading.formed.push_back(in.symbol + " = " + d.count->written + " " + time_unit_name(d.period) + "s x " + d.length->written + " " +
                             each + " = " + exact_number_text(d.total) + " " + time_unit_name(d.unit) + "s");
  return true;
}

}  // namespace

void place_duty_time(ReadingState& s) {
  const Tokens& t = s.tokens;
  for (size_t i = 0; i < t.size(); ++i) {
    if (s.consumed[i] || !t[i].is_number()) continue;
    const std::optional<Duty> d = duty_at(s, i);
    if (!d || s.consumed[d->length->position()]) continue;
    // Neither count alone is the time meant: the duty is read whole, now or once the other values
    // are placed.
    for (size_t k = d->first; k <= d->last; ++k) s.consumed[k] = true;
    s.mark_unit_words(d->first, d->last);
    // Hours of a kind ("30 days of 8 operating hours") are no plain hours: whether a rate or a time
    // in plain hours counts them is not said, so the duty is named, not placed.
    if (d->kind) {
      s.leave_unread(d->first, d->last);
      continue;
    }
    QualifiedValue q = product_value(*d);
    std::optional<ValueFit> fit;
    if (const ProcedureInput* in = input_for(s, *d, q, fit); in && fit && place_product(s, *d, *in, *fit, q)) continue;
    s.duties_left.push_back(d->first);
  }
}

void place_duties_left(ReadingState& s) {
  for (size_t first : s.duties_left) {
    const std::optional<Duty> d = duty_at(s, first);
    if (!d) continue;
    QualifiedValue q = product_value(*d);
    std::optional<ValueFit> fit;
    const ProcedureInput* in = input_for(s, *d, q, fit);
    if (!in || !fit || !place_product(s, *d, *in, *fit, q)) s.leave_unread(d->first, d->last);
  }
  s.duties_left.clear();
}

}  // namespace qz::ask
