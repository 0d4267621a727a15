// A demand per day or per week over the working calendar the question states, into a demand per year.
#include "ask/calendar.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"
#include "lib/number_words.h"
#include "num/float_text.h"
#include "num/nearest_double.h"

namespace qz::ask {

namespace {

std::optional<TimeUnit> unit_at(const Tokens& t, size_t i) {
  return i < t.size() && t[i].is_word() ? time_unit_word(t[i].lower) : std::nullopt;
}
bool plain_number(const Tokens& t, size_t i) { return i < t.size() && t[i].is_number() && !t[i].joined && !std::isnan(t[i].value); }
bool per_word(const Tokens& t, size_t i) { return word_is(t, i, "a") || word_is(t, i, "per") || word_is(t, i, "each") || word_is(t, i, "an"); }
bool working_word(const Tokens& t, size_t i) { return i < t.size() && t[i].is_word() && working_calendar_word(t[i].lower); }

// One count of the calendar: so many of `unit` in one `period`, written by tokens first to last.
struct Count {
  TimeUnit unit, period;
  double count;
  std::string text;
  size_t first, last;
};

// "5 days a week", "250 working days per year", "50 weeks a year", at the number at i; "working
// days per week = 5", "days per week: 5", at the name's first word i.
std::optional<Count> count_at(const Tokens& t, size_t i) {
  if (plain_number(t, i)) {
    size_t k = i + 1;
    if (working_word(t, k)) ++k;
    const std::optional<TimeUnit> u = unit_at(t, k);
    if (!u || !per_word(t, k + 1)) return std::nullopt;
    const std::optional<TimeUnit> p = unit_at(t, k + 2);
    if (!p) return std::nullopt;
    return Count{*u, *p, t[i].value, std::string(), i, k + 2};
  }
  size_t k = i;
  if (working_word(t, k)) ++k;
  const std::optional<TimeUnit> u = unit_at(t, k);
  if (!u || !per_word(t, k + 1)) return std::nullopt;
  const std::optional<TimeUnit> p = unit_at(t, k + 2);
  if (!p || k + 4 >= t.size() || !(t[k + 3].text == "=" || t[k + 3].text == ":" || word_is(t, k + 3, "is")) || !plain_number(t, k + 4))
    return std::nullopt;
  return Count{*u, *p, t[k + 4].value, std::string(), i, k + 4};
}

std::string number_text(double x) {
  std::string s = float_repr(x);
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

}  // namespace

Calendar read_calendar(const ReadingState& s) {
  const Tokens& t = s.tokens;
  std::optional<Count> days_week, weeks_year, days_year;
  for (size_t i = 0; i < t.size(); ++i) {
    if (s.consumed[i]) continue;
    std::optional<Count> c = count_at(t, i);
    if (!c || c->count <= 0 || c->count != std::floor(c->count)) continue;
    std::optional<Count>* slot = nullptr;
    if (c->unit == TimeUnit::Day && c->period == TimeUnit::Week && c->count <= 7) slot = &days_week;
    else if (c->unit == TimeUnit::Week && c->period == TimeUnit::Year && c->count <= 52) slot = &weeks_year;
    else if (c->unit == TimeUnit::Day && c->period == TimeUnit::Year && c->count <= 366) slot = &days_year;
    if (!slot) continue;
    if (*slot) return {};  // stated twice: which holds is not plain
    c->text = number_text(c->count) + " " + time_unit_name(c->unit) + "s a " + time_unit_name(c->period);
    *slot = c;
    i = c->last;
  }
  Calendar calendar;
  if (days_year) calendar.days_a_year = days_year->count, calendar.day_text = days_year->text;
  else if (days_week && weeks_year)
    calendar.days_a_year = days_week->count * weeks_year->count, calendar.day_text = days_week->text + " x " + weeks_year->text;
  if (weeks_year) calendar.weeks_a_year = weeks_year->count, calendar.week_text = weeks_year->text;
  for (const std::optional<Count>* c : {&days_week, &weeks_year, &days_year})
    if (*c) calendar.spans.emplace_back((*c)->first, (*c)->last);
  return calendar;
}

std::optional<ValueFit> fit_by_calendar(const Calendar& calendar, const QualifiedValue& v, const ProcedureInput& in,
                                        std::string& note) {
  if (!v.understood || v.duration || !v.period || v.period_count != 1.0) return std::nullopt;
  const bool day = *v.period == TimeUnit::Day;
  if (!day && *v.period != TimeUnit::Week) return std::nullopt;
  const std::optional<double>& factor = day ? calendar.days_a_year : calendar.weeks_a_year;
  const InputTiming timing = input_timing(in);
  if (!factor || timing.unit != TimeUnit::Year || timing.is_time || timing.deviation) return std::nullopt;
  const std::optional<mpq_class> x = decimal_literal_value(v.number_text);
  if (!x) return std::nullopt;
  QualifiedValue yearly = v;
  yearly.period = TimeUnit::Year;
  yearly.working_period = false;
  yearly.number = mpq_nearest_double(*x * mpq_class(*factor));
  yearly.number_text = float_repr(yearly.number);
  std::optional<ValueFit> fit = fit_stated_value(yearly, in);
  if (fit)
    note = in.symbol + " = " + number_text(v.number) + " a " + time_unit_name(*v.period) + " x " +
           (day ? calendar.day_text : calendar.week_text) + " = " + number_text(fit->value) + " a year";
  return fit;
}

}  // namespace qz::ask
