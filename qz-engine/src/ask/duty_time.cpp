// A count of periods of a length each, into one length of time.
#include "ask/duty_time.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ask/calendar.h"
#include "ask/context.h"
#include "ask/lexicon.h"
#include "ask/one_time_unit.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/value_reading.h"
#include "ask/words.h"
#include "lib/excerpt.h"
#include "num/float_text.h"
#include "num/nearest_double.h"

namespace qz::ask {

namespace {

struct Duty {
  size_t first = 0, last = 0;     // the tokens of the whole duty
  bool kind = false;              // its unit has a kind of its own ("operating hours", "working days")
  bool working = false;           // that kind is of the working calendar ("working", "operating")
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
  const bool working = kind && working_calendar_word(t[u].lower);
  if (kind) unit = time_unit_at(t, ++u);
  if (!unit) return std::nullopt;
  const std::optional<mpq_class> n = exact_stated(count->qualified, false);
  const std::optional<mpq_class> m = exact_stated(length->qualified, false);
  if (!n || !m || *n <= 0 || *m <= 0 || !part_of(*unit, *period, *m)) return std::nullopt;
  const size_t last = word_is(t, u + 1, "each") ? u + 1 : u;
  // "2 shifts of 8 hours a day" is a time per day, the working calendar's, no length of time.
  if ((word_is(t, last + 1, "a") || word_is(t, last + 1, "per") || word_is(t, last + 1, "each")) && time_unit_at(t, last + 2))
    return std::nullopt;
  return Duty{i, last, kind, working, count, length, *period, *unit, *n * *m};
}

// A duty whose length counts no unit of time, from the number at i: "3 years of 2,000 cycles". Its
// first and last token; none for any other text.
std::optional<std::pair<size_t, size_t>> duty_of_no_time_at(const ReadingState& s, size_t i) {
  const Tokens& t = s.tokens;
  const ValueReading* count = s.values.find(i);
  if (!count || count->percent_sign) return std::nullopt;
  const size_t p = count->number_last + 1;
  if (!time_unit_at(t, p) || !word_is(t, p + 1, "of")) return std::nullopt;
  const ValueReading* length = s.values.find(p + 2);
  if (!length || length->percent_sign || length->qualified.duration || length->qualified.period) return std::nullopt;
  const size_t u = length->number_last + 1;
  if (u >= t.size() || !t[u].is_word() || time_unit_at(t, u) || !plural_noun(t[u].lower)) return std::nullopt;
  if (u + 1 < t.size() && time_unit_at(t, u + 1)) return std::nullopt;
  return std::make_pair(i, u);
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
    const InputTiming& timing = input_timing(in);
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

// What the working calendar the question states says of a duty's length: the duty counts so many
// of its unit in each of its periods ("3 weeks of 6 days" counts 6 days a week), which the calendar
// counts too where its counts reach them.
enum class Says { Nothing, Same, Otherwise };
struct CalendarSays {
  Says says = Says::Nothing;
  std::string named;  // the calendar's count, as the reading names it, where it is the duty's
};

CalendarSays calendar_says(ReadingState& s, const Calendar& calendar, const Duty& d) {
  const std::optional<CalendarFactor> f = calendar_factor(calendar, d.period, d.unit);
  if (!f) return {};
  const Tokens& t = s.tokens;
  const std::string written = message_excerpt(std::string(s.text.substr(t[d.first].begin, t[d.last].end - t[d.first].begin)));
  const std::string counts = d.length->written + " " + time_unit_name(d.unit) + "s a " + time_unit_name(d.period);
  std::string reason;
  if (f->factor && *f->factor == exact_stated(d.length->qualified, false).value_or(0)) return {Says::Same, f->named};
  if (f->factor)
    reason = "'" + written + "' counts " + counts + ", where the working calendar written (" + calendar.written() + ") gives " + f->named;
  else if (!calendar.disagreement.empty())
    reason = "'" + written + "' is not formed: " + f->reason;
  // The calendar's counts do not reach the duty's ("16 hours a day" beside weeks of days): the duty's
  // own count stands, as it does with no calendar written.
  else
    return {};
  std::vector<std::string>& reasons = s.reading.unplaced_reasons;
  if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(std::move(reason));
  return {Says::Otherwise, ""};
}

// The calendar's count a duty placed is formed by, named as the calendar's conversions are; the
// duty's own count held as the calendar's, for the conversions of the question's other values.
void name_calendar_count(ReadingState& s, const Duty& d, const CalendarSays& c) {
  if (const std::optional<mpq_class> length = exact_stated(d.length->qualified, false))
    hold_calendar_count(s, d.unit, d.period, *length, d.first, d.last);
  if (c.says != Says::Same) return;
  std::vector<std::string>& named = s.reading.conversions;
  if (std::find(named.begin(), named.end(), c.named) == named.end()) named.push_back(c.named);
  s.calendar_used = true;
}

}  // namespace

void place_duty_time(ReadingState& s) {
  const Tokens& t = s.tokens;
  const Calendar calendar = read_calendar(s);
  for (size_t i = 0; i < t.size(); ++i) {
    if (s.consumed[i] || !t[i].is_number()) continue;
    // A duty in no unit of time ("runs 3 years of 2,000 cycles") is no length of time, nor is
    // either count alone: both are named, not placed.
    if (const std::optional<std::pair<size_t, size_t>> none = duty_of_no_time_at(s, i); none && !s.consumed[none->second]) {
      for (size_t k = none->first; k <= none->second; ++k) s.consumed[k] = true;
      s.leave_unread(none->first, none->second);
      continue;
    }
    const std::optional<Duty> d = duty_at(s, i);
    if (!d || s.consumed[d->length->position()]) continue;
    // Neither count alone is the time meant: the duty is read whole, now or once the other values
    // are placed.
    for (size_t k = d->first; k <= d->last; ++k) s.consumed[k] = true;
    s.mark_unit_words(d->first, d->last);
    // A duty whose periods hold other counts of its unit than the stated calendar's ("3 weeks of 6
    // days" beside "5 days a week") is not formed: which of the two the question's other values
    // count is not said.
    const CalendarSays says = calendar_says(s, calendar, *d);
    if (says.says == Says::Otherwise) {
      s.leave_unread(d->first, d->last);
      continue;
    }
    // Hours of a kind ("30 days of 8 operating hours") are no plain hours: whether a rate or a time
    // in plain hours counts them is not said, so the duty is named, not placed. Where the question
    // states the working calendar they are the hours or days of, and it counts as many in each
    // period ("4 weeks of 100 operating hours" beside "it runs 100 hours a week"), the question's
    // values are all of that calendar, and the duty is its time.
    if (d->kind && !(d->working && says.says == Says::Same)) {
      s.leave_unread(d->first, d->last);
      continue;
    }
    QualifiedValue q = product_value(*d);
    std::optional<ValueFit> fit;
    if (const ProcedureInput* in = input_for(s, *d, q, fit); in && fit && place_product(s, *d, *in, *fit, q)) {
      name_calendar_count(s, *d, says);
      continue;
    }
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
    else name_calendar_count(s, *d, calendar_says(s, s.calendar, *d));
  }
  s.duties_left.clear();
}

}  // namespace qz::ask
