// The working calendar a question states, read from its words, and the values it converts.
#include "ask/calendar.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/answer_unit.h"
#include "ask/one_time_unit.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/question_memo.h"
#include "ask/words.h"
#include "lib/number_words.h"
#include "num/float_text.h"
#include "num/nearest_double.h"

namespace qz::ask {

namespace {

bool per_word(const Tokens& t, size_t i) { return word_is(t, i, "a") || word_is(t, i, "per") || word_is(t, i, "each") || word_is(t, i, "an"); }
bool working_word(const Tokens& t, size_t i) { return i < t.size() && t[i].is_word() && working_calendar_word(t[i].lower); }

// One count of the calendar as read, before it is checked.
struct Read {
  TimeUnit unit, period;
  mpq_class count;
  size_t first, last;
  bool working = false;  // its own words say the time is worked ("working days", "8-hour shifts")
};

std::optional<mpq_class> number_at(const Tokens& t, size_t i) {
  if (!plain_number(t, i)) return std::nullopt;
  return decimal_literal_value(t[i].text);
}

// A whole count written at i, in digits or a word ("two").
std::optional<mpq_class> whole_at(const Tokens& t, size_t i) {
  if (word_is(t, i, "a") || word_is(t, i, "an") || word_is(t, i, "one")) return mpq_class(1);
  if (plain_number(t, i) && t[i].value >= 1 && t[i].value == std::floor(t[i].value) && t[i].value < 100)
    return mpq_class(static_cast<long>(t[i].value));
  if (i < t.size() && t[i].is_word())
    if (std::optional<double> n = count_word(t[i].lower); n && *n >= 1 && *n < 100) return mpq_class(static_cast<long>(*n));
  return std::nullopt;
}

// "8-hour": a number joined by a hyphen to its unit at i, the unit at i + 2.
std::optional<TimeUnit> joined_unit_at(const Tokens& t, size_t i) {
  if (!plain_number(t, i) || !symbol_is(t, i + 1, "-") || t[i + 1].spaced || i + 2 >= t.size() || t[i + 2].spaced) return std::nullopt;
  return time_unit_at(t, i + 2);
}

// The count read at token i:
//   "5 days a week", "250 working days per year", "16 hours a day" (the number at i);
//   "working days per week = 5", "days per week: 5" (the name's first word at i);
//   "a 5-day week", "a 40-hour working week" (the number at i);
//   "2 shifts of 8 hours a day", "two 8-hour shifts a day" (the count of shifts at i).
std::optional<Read> count_at(const Tokens& t, size_t i) {
  // A count written as a word ("seven days a week") counts as its digits do.
  std::optional<mpq_class> written = number_at(t, i);
  if (!written && i < t.size() && t[i].is_word() && !word_is(t, i, "a") && !word_is(t, i, "an")) written = whole_at(t, i);
  if (const std::optional<mpq_class> n = written) {
    size_t k = i + 1;
    const bool working = working_word(t, k);
    if (working) ++k;
    if (const std::optional<TimeUnit> u = time_unit_at(t, k); u && per_word(t, k + 1))
      if (const std::optional<TimeUnit> p = time_unit_at(t, k + 2)) return Read{*u, *p, *n, i, k + 2, working};
    if (const std::optional<TimeUnit> u = joined_unit_at(t, i)) {
      k = i + 3;
      const bool working_period = working_word(t, k);
      if (working_period) ++k;
      if (const std::optional<TimeUnit> p = time_unit_at(t, k); p && *p != *u && *p != TimeUnit::Shift)
        return Read{*u, *p, *n, i, k, working_period};
    }
  }
  if (const std::optional<mpq_class> shifts = whole_at(t, i)) {
    // "2 shifts of 8 hours a day"
    if (time_unit_at(t, i + 1) == TimeUnit::Shift && word_is(t, i + 2, "of"))
      if (const std::optional<mpq_class> h = number_at(t, i + 3); h && time_unit_at(t, i + 4) == TimeUnit::Hour && per_word(t, i + 5))
        if (time_unit_at(t, i + 6) == TimeUnit::Day) return Read{TimeUnit::Hour, TimeUnit::Day, *shifts * *h, i, i + 6, true};
    // "two 8-hour shifts a day"
    if (joined_unit_at(t, i + 1) == TimeUnit::Hour && time_unit_at(t, i + 4) == TimeUnit::Shift && per_word(t, i + 5) &&
        time_unit_at(t, i + 6) == TimeUnit::Day)
      if (const std::optional<mpq_class> h = number_at(t, i + 1)) return Read{TimeUnit::Hour, TimeUnit::Day, *shifts * *h, i, i + 6, true};
  }
  size_t k = i;
  const bool working = working_word(t, k);
  if (working) ++k;
  const std::optional<TimeUnit> u = time_unit_at(t, k);
  if (!u || !per_word(t, k + 1)) return std::nullopt;
  const std::optional<TimeUnit> p = time_unit_at(t, k + 2);
  if (!p || k + 4 >= t.size() || !(t[k + 3].text == "=" || t[k + 3].text == ":" || word_is(t, k + 3, "is")))
    return std::nullopt;
  const std::optional<mpq_class> n = number_at(t, k + 4);
  if (!n) return std::nullopt;
  return Read{*u, *p, *n, i, k + 4, working};
}

// The last token of the words at i that say the work never stops: "24/7", "round the clock",
// "around the clock"; none where they say nothing of it.
std::optional<size_t> round_the_clock_at(const Tokens& t, std::string_view text, size_t i) {
  // "24/7" reads as one number, a fraction: its written text tells it.
  if (i < t.size() && t[i].is_number() && t[i].end <= text.size() && text.substr(t[i].begin, t[i].end - t[i].begin) == "24/7")
    return i;
  if (i + 2 < t.size() && t[i].is_number() && t[i].text == "24" && symbol_is(t, i + 1, "/") && !t[i + 1].spaced &&
      t[i + 2].is_number() && !t[i + 2].spaced && t[i + 2].text == "7")
    return i + 2;
  const size_t k = word_is(t, i, "round") || word_is(t, i, "around") ? i + 1 : t.size();
  if (word_is(t, k, "the") && word_is(t, k + 1, "clock")) return k + 1;
  return std::nullopt;
}

// The word that says the work is done, a few words before i ("the kiln runs round the clock").
std::optional<size_t> working_verb_before(const Tokens& t, size_t i) {
  for (size_t k = i, seen = 0; k > 0 && seen < 4; ++seen) {
    --k;
    if (t[k].is_symbol() || t[k].is_number()) return std::nullopt;
    if (working_time_word(t[k].lower)) return k;
  }
  return std::nullopt;
}

// The most of `unit` one `period` holds, for the pairs a working calendar counts; none for others.
std::optional<mpq_class> most_in(TimeUnit unit, TimeUnit period) {
  using U = TimeUnit;
  if (unit == U::Hour && period == U::Day) return mpq_class(24);
  if (unit == U::Hour && period == U::Week) return mpq_class(168);
  if (unit == U::Day && period == U::Week) return mpq_class(7);
  if (unit == U::Day && period == U::Month) return mpq_class(31);
  if (unit == U::Day && period == U::Year) return mpq_class(366);
  if (unit == U::Week && period == U::Month) return mpq_class(5);
  if (unit == U::Week && period == U::Year) return mpq_class(53);
  return std::nullopt;
}

// Whether a count of hours is said to be worked: its own words ("16 working hours a day", "2 shifts
// of 8 hours a day"), or a word of working before it in its clause ("the plant runs 16 hours a
// day", "open 10 hours a day"). Hours a day of anything else ("down 2 hours a day") are no calendar.
bool hours_worked(const Tokens& t, const Read& r, std::optional<size_t>& verb) {
  if (r.working) return true;
  for (size_t k = r.first, seen = 0; k > 0 && seen < 4; ++seen) {
    --k;
    if (t[k].is_symbol() || t[k].is_number()) return false;
    if (working_time_word(t[k].lower)) {
      verb = k;
      return true;
    }
  }
  return false;
}

// Whether an input of the capability takes the count as its value as well: a time available per
// day ("16 hours a day"), or a count of days in a year where the input counts them ("a 360-day
// year" of the days of supply).
bool an_input_takes(const ReadingState& s, const Read& r) {
  QualifiedValue q;
  q.number = mpq_nearest_double(r.count);
  q.number_text = exact_number_text(r.count);
  q.duration = r.unit;
  q.period = r.period;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (input_timing(in).time_per_period) {
      if (r.unit == TimeUnit::Hour) return true;
      continue;
    }
    if (fit_stated_value(q, in)) return true;
  }
  return false;
}

std::string number_text(const mpq_class& x) { return exact_number_text(x); }

std::string count_text(const Read& r) {
  std::string unit = time_unit_name(r.unit);
  if (r.count != 1) unit += "s";
  return number_text(r.count) + " " + unit + " a " + time_unit_name(r.period);
}

// The counts written at each token of a question, the same whichever capability it is read as: while
// a QuestionMemo is held, each is read once a question.
class CountsAt {
 public:
  explicit CountsAt(const Tokens& t) : t_(t), memo_(memo_tokens(t)) {}

  std::optional<Read> at(size_t i) const {
    if (!memo_) return count_at(t_, i);
    if (kept_for_ != memo_) {
      kept_.assign(t_.size(), std::nullopt);
      kept_for_ = memo_;
    }
    if (!kept_[i]) kept_[i] = count_at(t_, i);
    return *kept_[i];
  }

 private:
  const Tokens& t_;
  std::optional<MemoTokens> memo_;
  static thread_local std::optional<MemoTokens> kept_for_;
  static thread_local std::vector<std::optional<std::optional<Read>>> kept_;
};

thread_local std::optional<MemoTokens> CountsAt::kept_for_;
thread_local std::vector<std::optional<std::optional<Read>>> CountsAt::kept_;

}  // namespace

Calendar read_calendar(const ReadingState& s) {
  const Tokens& t = s.tokens;
  Calendar calendar;
  for (const CalendarCount& c : s.calendar.counts)
    if (c.held) calendar.counts.push_back(c);
  auto add = [&](CalendarCount c) {
    bool same = false;
    for (const CalendarCount& o : calendar.counts) {
      if (o.unit != c.unit || o.period != c.period) continue;
      if (o.count == c.count) same = true;
      else if (calendar.disagreement.empty())
        calendar.disagreement = "the calendar is written twice, '" + o.text + "' and '" + c.text + "'";
    }
    if (!same) calendar.counts.push_back(std::move(c));
  };
  const CountsAt counts(t);
  for (size_t i = 0; i < t.size(); ++i) {
    // Work that never stops counts every hour of the day and every day of the week (its tokens are
    // taken before any value is placed: see take_round_the_clock).
    if (const std::optional<size_t> last = round_the_clock_at(t, s.text, i)) {
      add(CalendarCount{TimeUnit::Hour, TimeUnit::Day, 24, "24 hours a day", i, *last, false, working_verb_before(t, i), false});
      add(CalendarCount{TimeUnit::Day, TimeUnit::Week, 7, "7 days a week", i, *last, false, std::nullopt, false});
      calendar.spans.emplace_back(i, *last);
      i = *last;
      continue;
    }
    if (s.consumed[i]) continue;
    std::optional<Read> r = counts.at(i);
    if (!r || sgn(r->count) <= 0) continue;
    const std::optional<mpq_class> most = most_in(r->unit, r->period);
    if (!most || r->count > *most) continue;
    // Days and weeks are counted whole; hours and weeks of a month may be parts ("7.5 hours a day").
    const bool whole = r->unit == TimeUnit::Day || (r->unit == TimeUnit::Week && r->period == TimeUnit::Year);
    if (whole && r->count.get_den() != 1) continue;
    std::optional<size_t> verb;
    if (r->unit == TimeUnit::Hour && !hours_worked(t, *r, verb)) continue;
    bool consumed = false;
    for (size_t k = r->first; k <= r->last; ++k) consumed = consumed || s.consumed[k];
    if (consumed) continue;
    CalendarCount c{r->unit, r->period, r->count, count_text(*r), r->first, r->last, false, verb, false};
    c.value_too = an_input_takes(s, *r);
    if (!c.value_too) calendar.spans.emplace_back(r->first, r->last);
    i = r->last;
    add(std::move(c));
  }
  return calendar;
}

std::optional<std::string> hours_a_day_not_worked(const ReadingState& s) {
  const Tokens& t = s.tokens;
  const CountsAt counts(t);
  for (size_t i = 0; i < t.size(); ++i) {
    const std::optional<Read> r = counts.at(i);
    std::optional<size_t> verb;
    if (!r || r->unit != TimeUnit::Hour || r->period != TimeUnit::Day || hours_worked(t, *r, verb)) continue;
    return std::string(s.text.substr(t[r->first].begin, t[r->last].end - t[r->first].begin));
  }
  return std::nullopt;
}

void hold_calendar_count(ReadingState& s, TimeUnit unit, TimeUnit period, const mpq_class& count, size_t first, size_t last) {
  const std::optional<mpq_class> most = most_in(unit, period);
  if (!most || sgn(count) <= 0 || count > *most) return;
  const bool whole = unit == TimeUnit::Day || (unit == TimeUnit::Week && period == TimeUnit::Year);
  if (whole && count.get_den() != 1) return;
  for (const CalendarCount& c : s.calendar.counts)
    if (c.unit == unit && c.period == period && c.count == count) return;
  s.calendar.counts.push_back(
      CalendarCount{unit, period, count, count_text(Read{unit, period, count, first, last, false}), first, last, true, std::nullopt, true});
}

std::optional<ValueFit> fit_by_calendar(const Calendar& calendar, const QualifiedValue& v, const ProcedureInput& in,
                                        std::string& note, std::string* reason) {
  if (!v.understood || v.period_count != 1.0 || v.times != 1.0) return std::nullopt;
  const InputTiming& timing = input_timing(in);
  if (!timing.unit || timing.deviation) return std::nullopt;
  const bool rate = v.period && !v.duration && !timing.is_time;
  const bool time = v.duration && !v.period && timing.is_time;
  if (!rate && !time) return std::nullopt;
  const TimeUnit written = rate ? *v.period : *v.duration;
  // x per p is x * (how many p make one unit) per unit; x d is x * (how many units one d makes).
  const std::optional<CalendarFactor> f =
      rate ? calendar_factor(calendar, *timing.unit, written) : calendar_factor(calendar, written, *timing.unit);
  if (f && !f->factor && reason) *reason = f->reason;
  if (!f || !f->factor) return std::nullopt;
  const std::optional<mpq_class> x = decimal_literal_value(v.number_text);
  if (!x) return std::nullopt;
  QualifiedValue converted = v;
  if (rate) converted.period = *timing.unit;
  else converted.duration = *timing.unit;
  converted.working_period = false;
  converted.number = mpq_nearest_double(*x * *f->factor);
  converted.number_text = float_repr(converted.number);
  std::optional<ValueFit> fit = fit_stated_value(converted, in);
  if (!fit) return std::nullopt;
  // The note writes the number as the input takes it, its scale word applied ("2 dozen a day" is
  // 24 a day), so that both sides of its conversion are the values used.
  const std::optional<mpq_class> stated = exact_stated(v, !timing.percent_meaning);
  if (!stated) return std::nullopt;
  const std::string before = exact_number_text(*stated), value = exact_number_text(*stated * *f->factor);
  if (rate)
    note = in.symbol + " = " + before + " a " + time_unit_name(written) + " = " + value + " a " +
           time_unit_name(*timing.unit) + " (" + f->named + ")";
  else
    note = in.symbol + " = " + before + " " + time_unit_name(written) + "s = " + value + " " +
           time_unit_name(*timing.unit) + "s (" + f->named + ")";
  return fit;
}

namespace {

// A calendar no value used is named as any value left unplaced ("7 days a week" that converts
// nothing is still the week the reader's own conversions count).
void name_unused(ReadingState& s) {
  const Tokens& t = s.tokens;
  // Nor is work said never to stop ("runs 24/7") a value, where nothing needed its counts.
  if (!s.calendar_used)
    for (auto [first, last] : s.calendar.spans)
      if (!(t[first].is_number() && t[first].value == 7 && time_unit_word(t[first + 1].lower) == TimeUnit::Day) &&
          !round_the_clock_at(t, s.text, first))
        s.leave_unread(first, last);
}

}  // namespace

void take_round_the_clock(ReadingState& s) {
  for (size_t i = 0; i < s.tokens.size(); ++i)
    if (const std::optional<size_t> last = round_the_clock_at(s.tokens, s.text, i))
      for (size_t k = i; k <= *last; ++k) s.consumed[k] = true;
}

void settle_calendar_of_result(ReadingState& s) {
  if (s.calendar_result_pending) name_unused(s);
  s.calendar_result_pending = false;
}

void settle_calendar(ReadingState& s) {
  const Tokens& t = s.tokens;
  if (!s.calendar.disagreement.empty()) s.doubt(s.calendar.disagreement);
  // Where the result is asked in a unit of time, its conversion may be the one that takes it.
  if (!s.calendar_used && asked_time_unit(t, s.values)) s.calendar_result_pending = true;
  else name_unused(s);
  // A calendar used says what its counts are ("working days a year"): its words are their units.
  if (s.calendar_used) {
    for (auto [first, last] : s.calendar.spans)
      for (size_t k = first; k <= last; ++k)
        if (t[k].is_word()) s.mark_unit_words(k, k);
    for (const CalendarCount& c : s.calendar.counts)
      if (c.verb) s.mark_unit_words(*c.verb, *c.verb);
  }
}

}  // namespace qz::ask
