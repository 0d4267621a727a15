// One unit of time for the values of a question: what each value writes, whether the values
// agree, and the conversions into the question's one unit.
#include "ask/one_time_unit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ask/calendar.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/money_words.h"
#include "ask/next_period.h"
#include "ask/ratio_of_times.h"
#include "ask/value_reading.h"
#include "ask/working_calendar.h"
#include "lib/excerpt.h"
#include "num/nearest_double.h"
#include "pyfrac/fraction.h"

namespace qz::ask {

namespace {

using FreeValue = ReadingState::FreeUnitValue;

const ProcedureInput* input_of(const ReadingState& s, const std::string& symbol) {
  for (const ProcedureInput& in : s.capability.inputs)
    if (in.symbol == symbol) return &in;
  return nullptr;
}

// The standard deviation of the quantity an input is the mean of: "sd_demand" beside
// "mean_demand" or "demand".
const ProcedureInput* deviation_of(const ProcedureRecord& capability, const ProcedureInput& mean) {
  if (deviation_per_period(mean)) return nullptr;
  std::string quantity = mean.symbol;
  if (quantity.rfind("mean_", 0) == 0) quantity = quantity.substr(5);
  for (const ProcedureInput& in : capability.inputs)
    if (in.symbol == "sd_" + quantity && deviation_per_period(in)) return &in;
  return nullptr;
}

std::string written_of(const ReadingState& s, const ReadingState::FreeUnitValue& v) {
  return message_excerpt(std::string(s.text.substr(s.tokens[v.first].begin, s.tokens[v.last].end - s.tokens[v.first].begin)));
}

void name_text(ReadingState& s, std::string text) {
  if (text.empty()) return;
  std::vector<std::string>& named = s.reading.conversions;
  if (std::find(named.begin(), named.end(), text) == named.end()) named.push_back(std::move(text));
}

// A conversion from one unit of time into another: by the working calendar the question writes,
// where the two units lie across it (a day and a week), else by the standard factors. None where the
// calendar does not give it, with the reason.
struct Conversion {
  std::optional<double> factor;
  std::optional<mpq_class> exact;  // the calendar's factor, exactly
  std::string named, reason;
  bool by_calendar = false;
  bool converts() const { return factor || exact; }
};

Conversion conversion(const ReadingState& s, TimeUnit from, TimeUnit to) {
  if (const std::optional<CalendarFactor> f = calendar_factor(s.calendar, from, to))
    return Conversion{std::nullopt, f->factor, f->named, f->reason, true};
  return Conversion{time_ratio(from, to), std::nullopt, conversion_text(from, to), "", false};
}

std::optional<InputValue> scaled_exact(const InputValue& value, const mpq_class& factor) {
  if (value.is_float()) return InputValue::of_float(mpq_nearest_double(mpq_class(value.as_float()) * factor));
  if (!value.is_json() || !value.as_json().is_array()) return std::nullopt;
  json::Value list = json::Value::array();
  for (const json::Value& item : value.as_json().items()) {
    const std::optional<double> x = item.is_number() ? item.as_double() : std::nullopt;
    if (!x) return std::nullopt;
    list.push_back(json::Value::number(mpq_nearest_double(mpq_class(*x) * factor)));
  }
  return InputValue::of_json(std::move(list));
}

// The value converted; none where the conversion is none or the value no number or list of them.
std::optional<InputValue> converted_value(const InputValue& value, const Conversion& c) {
  if (c.exact) return scaled_exact(value, *c.exact);
  return c.factor ? scaled_value(value, *c.factor) : std::nullopt;
}

// A value left unplaced for its unit of time: named, and the reason said once where there is one.
void withhold(ReadingState& s, const FreeValue& v, std::string reason) {
  s.placed.erase(v.symbol);
  s.withheld.push_back(v.symbol);
  s.leave_unread(v.first, v.last);
  std::vector<std::string>& reasons = s.reading.unplaced_reasons;
  if (!reason.empty() && std::find(reasons.begin(), reasons.end(), reason) == reasons.end())
    reasons.push_back(std::move(reason));
}

// The values that write no unit of time, where the question's other values write different ones
// ("review interval of 7 wks, lead time 2, mean demand 40 per day"): which unit they are in is not
// said, and none is assumed. They are named and not placed.
void leave_values_of_no_unit(ReadingState& s) {
  std::vector<FreeValue>& values = s.free_unit_values;
  std::vector<TimeUnit> written;
  for (const FreeValue& v : values)
    if (v.unit && v.form != FreeValue::Form::Own && std::find(written.begin(), written.end(), *v.unit) == written.end())
      written.push_back(*v.unit);
  if (written.size() < 2) return;
  std::string units;
  for (size_t k = 0; k < written.size(); ++k)
    units += (k == 0 ? "" : k + 1 == written.size() ? " and " : ", ") + std::string(time_unit_name(written[k])) + "s";
  std::vector<std::string> dropped;
  for (const FreeValue& v : values) {
    if (v.unit || v.form == FreeValue::Form::Own || !s.is_placed(v.symbol)) continue;
    const std::string written_text(s.text.substr(s.tokens[v.first].begin, s.tokens[v.last].end - s.tokens[v.first].begin));
    withhold(s, v, "'" + message_excerpt(written_text) + "' writes no unit of time, beside values in " + units);
    dropped.push_back(v.symbol);
  }
  std::erase_if(values, [&](const FreeValue& v) { return std::find(dropped.begin(), dropped.end(), v.symbol) != dropped.end(); });
}

// The things a length of use is counted in, written right after its number ("2,000 cycles", "800
// operations", "1,500 landings"): a plural noun that is no unit of time, no currency and no word
// that joins. None where the number writes no such word.
std::optional<std::string> things_counted_after(const Tokens& t, size_t last) {
  const size_t k = last + 1;
  if (k >= t.size() || !t[k].is_word()) return std::nullopt;
  const std::string& w = t[k].lower;
  if (is_stop_word(w) || time_unit_word(w) || is_currency_word(w) || !plural_noun(w)) return std::nullopt;
  return t[k].text;
}

// A length of use counted in things ("MTBF of 2,000 cycles"), beside a length of time the question
// writes in a unit of time ("MTTR of 4 hours"): the two are in no one unit, and nothing stated
// brings a count of uses into hours. The count is named and not placed. Counts of the same things
// on both sides ("MTBF 2,000 cycles, MTTR 40 cycles") write no unit of time and are kept.
void leave_lengths_counted_in_things(ReadingState& s) {
  std::vector<FreeValue>& values = s.free_unit_values;
  const auto timed = std::find_if(values.begin(), values.end(), [&](const FreeValue& v) {
    return v.form == FreeValue::Form::Time && v.unit && s.is_placed(v.symbol);
  });
  if (timed == values.end()) return;
  const std::string beside = written_of(s, *timed);
  std::vector<std::string> dropped;
  for (const FreeValue& v : values) {
    if (v.form != FreeValue::Form::Time || v.unit || !s.is_placed(v.symbol)) continue;
    const std::optional<std::string> things = things_counted_after(s.tokens, v.last);
    if (!things) continue;
    withhold(s, v, "'" + written_of(s, v) + " " + *things + "' counts " + *things + ", which no unit of time is, beside '" +
                       beside + "'");
    dropped.push_back(v.symbol);
  }
  std::erase_if(values, [&](const FreeValue& v) { return std::find(dropped.begin(), dropped.end(), v.symbol) != dropped.end(); });
}

// A length of time that writes no unit, where only rates write one ("demand 100 per hour, lead time
// 45"): a rate's period says nothing of what unit the time was measured in, and none is assumed.
// Another time that writes its unit binds it ("review interval 2 days, lead time 2"). It is named
// and not placed.
void leave_times_of_no_unit_beside_rates(ReadingState& s) {
  std::vector<FreeValue>& values = s.free_unit_values;
  std::optional<TimeUnit> rate_unit;
  for (const FreeValue& v : values) {
    if (!v.unit || !s.is_placed(v.symbol)) continue;
    if (v.form == FreeValue::Form::Time) return;
    if (v.form == FreeValue::Form::Rate && !rate_unit) rate_unit = v.unit;
  }
  if (!rate_unit) return;
  std::vector<std::string> dropped;
  for (const FreeValue& v : values) {
    if (v.unit || v.form != FreeValue::Form::Time || !s.is_placed(v.symbol)) continue;
    const std::string written_text(s.text.substr(s.tokens[v.first].begin, s.tokens[v.last].end - s.tokens[v.first].begin));
    withhold(s, v, "'" + message_excerpt(written_text) + "' writes no unit of time, beside a rate per " +
                       time_unit_name(*rate_unit));
    dropped.push_back(v.symbol);
  }
  std::erase_if(values, [&](const FreeValue& v) { return std::find(dropped.begin(), dropped.end(), v.symbol) != dropped.end(); });
}

// A time per period made of shifts ("one 8-hour shift", "2 shifts of 8 hours", "7.5 hours a shift")
// is the time of the shifts worked in a day; beside a rate per week, month or year it is not the
// time of the rate's period, and whether the user meant the day's time or the rate's period is not
// said. Neither is placed, and the reading says why.
void leave_shifts_beside_longer_periods(ReadingState& s) {
  std::vector<FreeValue>& values = s.free_unit_values;
  auto written = [&](const FreeValue& v) {
    return std::string(s.text.substr(s.tokens[v.first].begin, s.tokens[v.last].end - s.tokens[v.first].begin));
  };
  auto of_shifts = [&](const FreeValue& v) {
    if (v.form != FreeValue::Form::Own || !v.own_time || !s.is_placed(v.symbol)) return false;
    for (size_t k = v.first; k <= v.last && k < s.tokens.size(); ++k)
      if (s.tokens[k].is_word() && time_unit_word(s.tokens[k].lower) == TimeUnit::Shift) return true;
    return false;
  };
  const auto shifts = std::find_if(values.begin(), values.end(), of_shifts);
  if (shifts == values.end()) return;
  std::vector<std::string> dropped;
  for (FreeValue& v : values) {
    if (v.form != FreeValue::Form::Rate || !v.unit || !s.is_placed(v.symbol)) continue;
    // A week, a month, a quarter or a year: the calendar units longer than a day.
    if (*v.unit <= TimeUnit::Day || *v.unit == TimeUnit::Shift) continue;
    // The working calendar the question writes tells how much of it comes in a day: x per week is
    // x * (how many weeks one day makes) per day.
    if (const Conversion c = conversion(s, TimeUnit::Day, *v.unit); c.by_calendar && c.exact)
      if (auto it = s.placed.find(v.symbol); it != s.placed.end())
        if (std::optional<InputValue> scaled = scaled_exact(it->second, *c.exact)) {
          it->second = std::move(*scaled);
          name_text(s, c.named);
          s.calendar_used = true;
          v.unit = TimeUnit::Day;
          continue;
        }
    withhold(s, v, "'" + message_excerpt(written(v)) + "' is per " + time_unit_name(*v.unit) + ", beside '" +
                       message_excerpt(written(*shifts)) + "', a time of shifts worked in a day");
    dropped.push_back(v.symbol);
  }
  if (dropped.empty()) return;
  withhold(s, *shifts, "");
  dropped.push_back(shifts->symbol);
  std::erase_if(values, [&](const FreeValue& v) { return std::find(dropped.begin(), dropped.end(), v.symbol) != dropped.end(); });
}

// A rate per several of a unit ("150 per 4 weeks") beside values of the question that write no
// period: taken per one unit, it would make them per one week, where they may as well be per 4
// weeks; neither is said. It is not placed, and the reading says why.
void leave_per_several_beside_no_unit(ReadingState& s) {
  std::vector<FreeValue>& values = s.free_unit_values;
  const bool no_unit = std::any_of(values.begin(), values.end(), [&](const FreeValue& v) {
    return !v.unit && v.form != FreeValue::Form::Own && s.is_placed(v.symbol);
  });
  if (!no_unit) return;
  std::vector<std::string> dropped;
  for (const FreeValue& v : values) {
    if (v.per_count == 1.0 || !v.unit || !s.is_placed(v.symbol)) continue;
    char count[32];
    std::snprintf(count, sizeof count, "%.17g", v.per_count);
    const std::string written(s.text.substr(s.tokens[v.first].begin, s.tokens[v.last].end - s.tokens[v.first].begin));
    withhold(s, v, "'" + message_excerpt(written) + "' is per " + count + " " + time_unit_name(*v.unit) +
                       "s, beside values that write no period");
    dropped.push_back(v.symbol);
  }
  std::erase_if(values, [&](const FreeValue& v) { return std::find(dropped.begin(), dropped.end(), v.symbol) != dropped.end(); });
}

// The period a value's clause writes after it where its qualifiers read none: "40 diners walk in
// every hour", "made 2,100 parts in a day", "760 over the shift". A unit of time after "per", "a",
// "an", "the", "each" or "every" before the clause ends or another number begins.
std::optional<TimeUnit> period_later_in_clause(const ReadingState& s, size_t end) {
  const Tokens& t = s.tokens;
  for (size_t j = end + 1; j < t.size() && j <= end + 6; ++j) {
    if (t[j].is_number()) return std::nullopt;
    if (t[j].is_symbol() && (t[j].text == "," || t[j].text == ";" || t[j].text == "." || t[j].text == "?")) return std::nullopt;
    if (!t[j].is_word()) continue;
    if (t[j].lower == "and") return std::nullopt;
    const std::string& before = t[j - 1].lower;
    if (!t[j - 1].is_word() || (before != "per" && before != "a" && before != "an" && before != "the" && before != "each" && before != "every"))
      continue;
    if (const std::optional<TimeUnit> u = time_unit_word(t[j].lower)) return u;
  }
  return std::nullopt;
}

// Lengths of time placed where no rate is, beside a rate of the question's that found no input ("120
// calls an hour" read by no word of the arrival rate): the user fills that input from the question,
// per the rate's period, so a time in another unit ("6 minutes in the system") is brought into it
// (0.1 hours). Where a rate is placed its unit settles the question's one, as any value's does.
void times_into_period_of_unplaced_rate(ReadingState& s) {
  std::vector<FreeValue>& values = s.free_unit_values;
  if (std::any_of(values.begin(), values.end(), [&](const FreeValue& v) { return v.form != FreeValue::Form::Time && s.is_placed(v.symbol); }))
    return;
  const bool rate_left = std::any_of(s.capability.inputs.begin(), s.capability.inputs.end(), [&](const ProcedureInput& in) {
    const InputTiming& timing = input_timing(in);
    return timing.any_unit && !timing.is_time && !s.is_placed(in.symbol) && !s.is_withheld(in.symbol);
  });
  if (!rate_left) return;
  // Where what is left is an amount made or needed (a demand, an output), its day is the plant's
  // working day, which holds as many hours as only a calendar the question states says: a time in
  // hours is not brought into a period of days (nor days into hours) by the 24 hours of a calendar
  // day, and is left, named, for the user to fill beside that amount.
  const bool amounts_left = std::all_of(s.capability.inputs.begin(), s.capability.inputs.end(), [&](const ProcedureInput& in) {
    const InputTiming& timing = input_timing(in);
    return !timing.any_unit || timing.is_time || s.is_placed(in.symbol) || s.is_withheld(in.symbol) || timing.amount_per_period;
  });
  const ValueReading* rate = nullptr;
  std::optional<TimeUnit> period;
  for (const ValueReading& r : s.values.values) {
    const QualifiedValue& q = r.qualified;
    if (r.denied || r.names_period || s.consumed[r.position()] || q.duration || q.working_period || !q.percent.is_one()) continue;
    if (q.period_count != 1.0 || q.times != 1.0) continue;
    period = q.period ? q.period : period_later_in_clause(s, r.end);
    if (!period || *period == TimeUnit::Shift) continue;
    rate = &r;
    break;
  }
  if (!rate) return;
  const TimeUnit to = *period;
  for (FreeValue& v : values) {
    if (v.form != FreeValue::Form::Time || !v.unit || *v.unit == to || !s.is_placed(v.symbol)) continue;
    auto it = s.placed.find(v.symbol);
    const Conversion c = conversion(s, *v.unit, to);
    if (amounts_left && !c.by_calendar && *v.unit != TimeUnit::Shift && to != TimeUnit::Shift && (*v.unit < TimeUnit::Day) != (to < TimeUnit::Day)) {
      withhold(s, v, "'" + written_of(s, v) + "' is in " + time_unit_name(*v.unit) + "s beside an amount per " + time_unit_name(to) +
                         ", and no hours of work a day are read: it is not converted");
      continue;
    }
    std::optional<InputValue> scaled = converted_value(it->second, c);
    if (!scaled) {
      withhold(s, v, c.reason.empty() ? "" : "'" + written_of(s, v) + "' is not converted: " + c.reason);
      continue;
    }
    it->second = std::move(*scaled);
    name_text(s, c.by_calendar ? c.named : conversion_text(*v.unit, to));
    s.calendar_used = s.calendar_used || c.by_calendar;
    v.unit = to;
  }
  std::erase_if(values, [&](const FreeValue& v) { return !s.is_placed(v.symbol); });
}

// A length of time placed beside lengths of time of the question's in other units that found no
// input, while a length of time of the capability's is left to fill ("the ideal cycle is 30 seconds"
// beside "down 90 minutes" and "2 shifts of 8 hours", read by no input): the user fills the others
// from the question, in a unit the question leaves open, so the one placed is in no unit the form
// is sure to share. It is named and not placed.
void leave_times_beside_unplaced_times(ReadingState& s) {
  // A list takes its times later ("task 2 = 90 s"): only a capability of single values is read here.
  if (std::any_of(s.capability.inputs.begin(), s.capability.inputs.end(),
                  [](const ProcedureInput& in) { return in.type == "vector" || in.type == "matrix" || in.type == "edges"; }))
    return;
  const bool time_left = std::any_of(s.capability.inputs.begin(), s.capability.inputs.end(), [&](const ProcedureInput& in) {
    const InputTiming& timing = input_timing(in);
    return timing.any_unit && timing.is_time && !timing.time_per_period && !s.is_placed(in.symbol) &&
           !s.is_withheld(in.symbol);
  });
  if (!time_left) return;
  std::vector<TimeUnit> unplaced;
  for (const ValueReading& r : s.values.values) {
    const QualifiedValue& q = r.qualified;
    if (r.denied || s.consumed[r.position()] || !q.duration || q.period || !q.understood) continue;
    unplaced.push_back(*q.duration);
  }
  if (unplaced.empty()) return;
  for (const FreeValue& v : std::vector<FreeValue>(s.free_unit_values)) {
    if (v.form != FreeValue::Form::Time || !v.unit || !s.is_placed(v.symbol)) continue;
    if (std::all_of(unplaced.begin(), unplaced.end(), [&](TimeUnit u) { return u == *v.unit; })) continue;
    withhold(s, v, "'" + written_of(s, v) + "' is in " + time_unit_name(*v.unit) +
                       "s, beside lengths of time in other units that no input took: which unit the form takes is not said");
  }
  std::erase_if(s.free_unit_values, [&](const FreeValue& v) { return !s.is_placed(v.symbol); });
}

// How a value placed into an input that takes any unit of time converts into another unit: a rate
// or an amount per period by the periods, a length of time by its unit. A time per period ("480
// minutes per shift") converts by neither: its minutes and its shift are two units at once.
ReadingState::FreeUnitValue::Form free_unit_form(const InputTiming& timing, const QualifiedValue* v, bool qualified) {
  using Form = ReadingState::FreeUnitValue::Form;
  if (!timing.is_time && (!qualified || (v->period && !v->duration))) return Form::Rate;
  if (timing.is_time && !timing.time_per_period && (!qualified || (v->duration && !v->period))) return Form::Time;
  return Form::Fixed;
}

// The values placed into inputs that take any unit of time, brought into one unit: the unit of a
// time per period where one is written (it converts to no other), else the first stated unit. A
// rate x per u is x * (how many u make one U) per U; a time x u is x * (how many U one u is) U.
// A value whose unit converts exactly into none of the question's is not placed, and named. A
// standard deviation per period is never converted (per week it is sqrt(7) times per day only if
// the days are independent, which the question does not say), and the mean of the same quantity
// is not converted while its deviation stays unplaced: both are named.
// A time per period ("7.5 hours per day") beside lengths of time in another unit ("total work
// content 12.5 minutes"): the times are in one unit with its time, not with its period. It is
// brought into the unit of the first length of time stated, which converts exactly into its own
// (7.5 hours per day = 450 minutes per day); the lengths of time are then converted into that unit
// as any are, and the period stays the question's one unit for its rates.
std::optional<TimeUnit> convert_time_per_period(ReadingState& s) {
  std::vector<FreeValue>& values = s.free_unit_values;
  const FreeValue* first_time = nullptr;
  for (const FreeValue& v : values)
    if (v.form == FreeValue::Form::Time && v.unit && s.is_placed(v.symbol) && (!first_time || v.first < first_time->first))
      first_time = &v;
  if (!first_time) return std::nullopt;
  const TimeUnit to = *first_time->unit;
  bool any = false;
  for (FreeValue& v : values) {
    if ((v.form != FreeValue::Form::Own && v.form != FreeValue::Form::Fixed) || !v.own_time) continue;
    auto it = s.placed.find(v.symbol);
    if (it == s.placed.end()) continue;
    any = true;
    if (*v.own_time == to) continue;
    const Conversion c = conversion(s, *v.own_time, to);
    std::optional<InputValue> scaled = converted_value(it->second, c);
    if (!scaled) {
      withhold(s, v, c.reason);
      continue;
    }
    it->second = std::move(*scaled);
    name_text(s, c.named);
    s.calendar_used = s.calendar_used || c.by_calendar;
    if (v.form == FreeValue::Form::Own) v.unit = to;
    v.own_time = to;
  }
  if (!any) return std::nullopt;
  return to;
}

// Whether an input is an amount made or needed per period: a capacity, an output, a demand.
bool amount_per_period(const ProcedureInput* in) {
  if (!in) return false;
  const InputTiming& timing = input_timing(*in);
  return timing.any_unit && !timing.is_rate && !timing.is_time && !timing.time_per_period;
}

// An amount made or needed per hour beside another per day or longer: a day holds as many hours of
// work as the plant runs, which only a working calendar the question states gives. The 24 hours of
// a calendar day are no such count. (A time available "per 24 hours" counts its own hours.)
bool output_across_the_day(const ProcedureInput* in, const ProcedureInput* chosen, const Conversion& c, TimeUnit a, TimeUnit b) {
  if (c.by_calendar || !amount_per_period(in) || !amount_per_period(chosen) || a == TimeUnit::Shift || b == TimeUnit::Shift)
    return false;
  return (a < TimeUnit::Day) != (b < TimeUnit::Day);
}

constexpr size_t kMostUnitsToConvert = 2;

// Lengths of time alone, stated in three units or more and none of them twice ("7 hours", "50
// minutes", "9 seconds"): no unit is the question's own, and which the form takes is not said. None
// of them is placed, and the reading says why.
bool lengths_in_units_each_once(ReadingState& s) {
  using Value = ReadingState::FreeUnitValue;
  std::vector<TimeUnit> units;
  for (const Value& v : s.free_unit_values) {
    if (!v.unit || !s.is_placed(v.symbol)) continue;
    if (v.form != Value::Form::Time) return false;
    if (std::find(units.begin(), units.end(), *v.unit) != units.end()) return false;
    units.push_back(*v.unit);
  }
  if (units.size() <= kMostUnitsToConvert) return false;
  std::vector<std::string> dropped;
  for (const Value& v : s.free_unit_values)
    if (v.unit && s.is_placed(v.symbol)) {
      withhold(s, v, "the lengths of time are stated in " + std::to_string(units.size()) +
                         " units of time, none of them twice: which unit the form takes is not said");
      dropped.push_back(v.symbol);
    }
  std::erase_if(s.free_unit_values, [&](const Value& v) { return std::find(dropped.begin(), dropped.end(), v.symbol) != dropped.end(); });
  return true;
}

void convert_to_one_unit(ReadingState& s) {
  using Value = ReadingState::FreeUnitValue;
  std::vector<Value>& values = s.free_unit_values;
  // Lengths of time beside a time per period go into its unit of time; rates into the question's.
  const std::optional<TimeUnit> time_to = convert_time_per_period(s);
  const Value* chosen = nullptr;
  for (const Value& v : values) {
    if (!v.unit || v.form == Value::Form::Own) continue;
    if (v.form == Value::Form::Fixed) {
      chosen = &v;
      break;
    }
    if (!chosen || v.first < chosen->first) chosen = &v;
  }
  // A time per period gives its period to the rates beside it ("demand 300 per day" beside "7.5
  // hours per day"), whatever unit a length of time was stated in before it.
  // A time per period whose period is not written leaves the rates to agree among themselves.
  if (time_to) {
    chosen = nullptr;
    for (const Value& v : values) {
      if (!v.unit || v.form == Value::Form::Time || v.form == Value::Form::Own) continue;
      if (v.form == Value::Form::Fixed) {
        chosen = &v;
        break;
      }
      if (!chosen || v.first < chosen->first) chosen = &v;
    }
  }
  if (!chosen && time_to) {
    for (Value& v : values)
      if (v.form == Value::Form::Time && v.unit && *v.unit != *time_to && s.is_placed(v.symbol)) {
        auto it = s.placed.find(v.symbol);
        const Conversion c = conversion(s, *v.unit, *time_to);
        std::optional<InputValue> scaled = converted_value(it->second, c);
        if (!scaled) {
          withhold(s, v, c.reason);
          continue;
        }
        it->second = std::move(*scaled);
        name_text(s, c.named);
        s.calendar_used = s.calendar_used || c.by_calendar;
        v.unit = time_to;
      }
    return;
  }
  if (!chosen) return;
  // Results that are ratios of the times come out the same in any one unit: the times go into the
  // unit the capability names, and the reading says which.
  const Value* giver = unit_giver_of_ratio_times(s);
  if (giver) chosen = giver;
  else if (lengths_in_units_each_once(s)) return;
  const TimeUnit to = *chosen->unit;
  auto target = [&](const Value& v) { return v.form == Value::Form::Time && time_to ? *time_to : to; };
  auto converts = [&](const Value& v) {
    return v.unit && *v.unit != target(v) && v.form != Value::Form::Own && s.placed.count(v.symbol) != 0;
  };
  std::vector<std::string> dropped;
  bool unconverted = false;
  for (const Value& v : values) {
    const ProcedureInput* in = input_of(s, v.symbol);
    if (!converts(v) || !in || !deviation_per_period(*in)) continue;
    withhold(s, v, "a standard deviation per " + std::string(time_unit_name(*v.unit)) + " is not converted into one per " +
                       time_unit_name(to) + ": that would take the " + time_unit_name(*v.unit) + "s as independent");
    dropped.push_back(v.symbol);
  }
  for (Value& v : values) {
    if (!converts(v)) continue;
    auto it = s.placed.find(v.symbol);
    const ProcedureInput* in = input_of(s, v.symbol);
    const ProcedureInput* deviation = in ? deviation_of(s.capability, *in) : nullptr;
    if (deviation && s.is_withheld(deviation->symbol)) {
      withhold(s, v, v.symbol + " is not converted into one per " + std::string(time_unit_name(to)) +
                         " while its standard deviation " + deviation->symbol + " is not placed");
      dropped.push_back(v.symbol);
      continue;
    }
    const TimeUnit into = target(v);
    // A rate x per u is x * (how many u make one `to`) per `to`; a time x u is x * (how many `into`
    // one u makes) `into`.
    Conversion c;
    if (v.form == Value::Form::Rate) c = conversion(s, to, *v.unit);
    else if (v.form == Value::Form::Time) c = conversion(s, *v.unit, into);
    if (v.form == Value::Form::Rate && chosen->per_count == 1.0 && v.per_count == 1.0 &&
        output_across_the_day(in, input_of(s, chosen->symbol), c, to, *v.unit)) {
      // Hours a day written of something else ("down 2 hours a day") are named, with why they count
      // no working day.
      const std::optional<std::string> not_worked = hours_a_day_not_worked(s);
      const std::string hours = not_worked ? "'" + *not_worked + "' is not read as hours of work a day, as no word says they are worked"
                                           : "no hours of work a day are read";
      withhold(s, v, "'" + written_of(s, v) + "' is per " + time_unit_name(*v.unit) + " beside values per " + time_unit_name(to) +
                         ", and " + hours + ": it is not converted");
      dropped.push_back(v.symbol);
      continue;
    }
    std::optional<InputValue> scaled = converted_value(it->second, c);
    if (!scaled) {
      withhold(s, v, c.reason.empty() ? "" : "'" + written_of(s, v) + "' is not converted: " + c.reason);
      dropped.push_back(v.symbol);
      unconverted = unconverted || (chosen->form != Value::Form::Fixed && v.form != chosen->form);
      continue;
    }
    it->second = std::move(*scaled);
    name_text(s, c.by_calendar ? c.named : conversion_text(*v.unit, into));
    s.calendar_used = s.calendar_used || c.by_calendar;
    v.unit = into;
    if (!giver) s.reading.converted_to = time_unit_name(to);
  }
  if (giver && !s.reading.conversions.empty())
    name_text(s, "into the unit of " + giver->symbol + ", the " + time_unit_name(to));
  // A time in a unit that converts by no exact factor into the period of a rate (a failure rate per
  // year over 500 hours), or a rate against such a time, leaves the unit of their product in doubt:
  // which of the two the user works in is not said, and neither is placed. Two rates keep the first.
  if (unconverted)
    for (const Value& v : values)
      if (v.unit == to && v.form != Value::Form::Fixed && s.is_placed(v.symbol) && std::find(dropped.begin(), dropped.end(), v.symbol) == dropped.end()) {
        withhold(s, v, "");
        dropped.push_back(v.symbol);
      }
  std::erase_if(values, [&](const Value& v) { return std::find(dropped.begin(), dropped.end(), v.symbol) != dropped.end(); });
}

// An amount made or needed whose period its clause writes only later ("made 2,100 parts in a day",
// "produced 760 over the shift"), beside amounts per another period ("300 parts an hour"): the two
// are over no common period, and how many hours the day or the shift holds is not stated. It is
// not placed, and the reading says why.
void leave_output_over_another_period(ReadingState& s) {
  std::vector<FreeValue>& values = s.free_unit_values;
  std::vector<std::string> dropped;
  for (const FreeValue& v : values) {
    if (v.unit || v.form != FreeValue::Form::Rate || !amount_per_period(input_of(s, v.symbol)) || !s.is_placed(v.symbol)) continue;
    const std::optional<TimeUnit> own = period_later_in_clause(s, v.last);
    if (!own) continue;
    const auto other = std::find_if(values.begin(), values.end(), [&](const FreeValue& o) {
      return &o != &v && o.unit && o.form == FreeValue::Form::Rate && *o.unit != *own && s.is_placed(o.symbol) &&
             amount_per_period(input_of(s, o.symbol));
    });
    if (other == values.end()) continue;
    withhold(s, v, "'" + written_of(s, v) + "' is over a " + time_unit_name(*own) + ", beside values per " +
                       time_unit_name(*other->unit) + ", and how many hours the " + time_unit_name(*own) + " holds is not stated");
    dropped.push_back(v.symbol);
  }
  std::erase_if(values, [&](const FreeValue& v) { return std::find(dropped.begin(), dropped.end(), v.symbol) != dropped.end(); });
}

// A unit of time binds a time to an input that takes any unit only where the question says its
// other values are in it: beside "demand rate = 40", whose period is not written, "lead time = 20
// hrs" may not be 20 of the rate's periods, so it is named and not placed. Another value in the
// same unit ("420 min available ... total task time 28 min") binds it; a rate that writes its
// period ("0.5 per min") gives the question its unit for the times that write none. A rate whose
// clause writes its period after the things it counts ("8 trucks arrive an hour") binds a time in
// that unit ("3 hours in the system") as one that writes it would.
void bind_free_unit(ReadingState& s) {
  using Value = ReadingState::FreeUnitValue;
  const std::vector<Value>& values = s.free_unit_values;
  if (std::none_of(values.begin(), values.end(), [](const Value& v) { return v.per_period && !v.unit; })) return;
  auto unit_of = [&](const Value& o) -> std::optional<TimeUnit> {
    if (o.unit || !o.per_period) return o.unit;
    return period_later_in_clause(s, o.last);
  };
  // A count of periods ahead in the unit a series is stated by ("3 months ahead" of monthly sales)
  // is bound by that series.
  const std::vector<bool> step = forecast_step_words(s.tokens);
  std::vector<const Value*> unbound;
  for (const Value& v : values) {
    if (!v.time_in_unit || step[v.first]) continue;
    const bool bound = std::any_of(values.begin(), values.end(), [&](const Value& o) {
      return &o != &v && unit_of(o) == v.unit;
    });
    if (!bound) unbound.push_back(&v);
  }
  for (const Value* v : unbound) withhold(s, *v, "");
}

// Whether a rate the capability takes in any unit of time is left for the user to fill: an input
// the capability needs, or, where it takes any two of its inputs, one beside at most one placed.
bool rate_left_to_fill(const ReadingState& s) {
  const std::vector<ProcedureInput>& inputs = s.capability.inputs;
  const bool any_two = std::none_of(inputs.begin(), inputs.end(), [](const ProcedureInput& in) { return in.required; });
  const size_t placed = static_cast<size_t>(
      std::count_if(inputs.begin(), inputs.end(), [&](const ProcedureInput& in) { return s.is_placed(in.symbol); }));
  return std::any_of(inputs.begin(), inputs.end(), [&](const ProcedureInput& in) {
    const InputTiming& timing = input_timing(in);
    if (!timing.any_unit || !timing.is_rate || timing.is_time || s.is_placed(in.symbol)) return false;
    return any_two ? placed <= 1 : in.required;
  });
}

// Rates and times placed in minutes or seconds, while a rate of the capability's is left for the
// user to fill ("lambda 0.5 per minute" beside a service time no input took; "each guest spends 40
// minutes" and no rate): the user fills that rate from what they know, and rates of arrival and
// service are quoted per hour, as a rate formed from a time in minutes is. The values placed are
// brought into hours and the conversion named, so that the form holds one unit the reading says.
// A rate the question states and no input took tells the unit the user fills in: nothing is
// converted beside one.
void minutes_into_hours_beside_rate_left(ReadingState& s) {
  std::vector<FreeValue>& values = s.free_unit_values;
  if (!rate_left_to_fill(s)) return;
  // The values placed; a value read for an input and then placed in none holds nothing to convert.
  std::optional<TimeUnit> unit;
  for (const FreeValue& v : values) {
    if (!s.is_placed(v.symbol)) continue;
    if (!unit) unit = v.unit;
    if (v.unit != unit || (v.form != FreeValue::Form::Rate && v.form != FreeValue::Form::Time) || v.per_count != 1.0 ||
        !s.placed.at(v.symbol).is_float())
      return;
  }
  if (!unit || (*unit != TimeUnit::Minute && *unit != TimeUnit::Second)) return;
  for (const ProcedureInput& in : s.capability.inputs) {
    const InputTiming& timing = input_timing(in);
    const bool recorded = std::any_of(values.begin(), values.end(), [&](const FreeValue& v) { return v.symbol == in.symbol; });
    if (s.is_placed(in.symbol) && timing.any_unit && !recorded) return;
  }
  auto placed_here = [&](size_t p) {
    return std::any_of(values.begin(), values.end(),
                       [&](const FreeValue& v) { return s.is_placed(v.symbol) && v.first <= p && p <= v.last; });
  };
  for (const ValueReading& r : s.values.values)
    if (!r.denied && !r.names_period && r.qualified.period && !s.consumed[r.position()] && !placed_here(r.position()))
      return;
  const mpq_class seconds = *unit == TimeUnit::Minute ? mpq_class(60) : mpq_class(1);
  std::vector<std::string> converted;  // each input once, however many times its value was noted
  for (FreeValue& v : values) {
    auto it = s.placed.find(v.symbol);
    if (it == s.placed.end()) continue;
    v.unit = TimeUnit::Hour;
    if (std::find(converted.begin(), converted.end(), v.symbol) != converted.end()) continue;
    converted.push_back(v.symbol);
    const mpq_class factor = v.form == FreeValue::Form::Rate ? mpq_class(3600) / seconds : seconds / mpq_class(3600);
    it->second = *scaled_exact(it->second, factor);
  }
  name_text(s, conversion_text(*unit, TimeUnit::Hour));
}

}  // namespace

// Whether the value's unit of time may stand beside the question's other values, for an input that
// takes any unit: a rate or a time is taken in any unit, and brought into the question's one once
// every value is placed ("0.2 per minute and 15 per hour" are 0.2 and 0.25 per minute); a value
// that converts into no other unit is not placed beside one of its kind in another unit. A value it
// takes is noted with the unit it writes, so that the question's values can be checked to agree on
// one unit once all are placed.
bool takes_time_unit(ReadingState& s, const ProcedureInput& in, const ValueFit& fit, const QualifiedValue* v,
                     size_t first, size_t last) {
  const InputTiming& timing = input_timing(in);
  if (timing.deviation && fit.per_count) {
    const std::string unit = time_unit_name(fit.per_count->second);
    char count[32];
    std::snprintf(count, sizeof count, "%.17g", fit.per_count->first);
    std::string reason = "a standard deviation per " + std::string(count) + " " + unit + "s is not converted into one per " +
                         unit + ": that would take the " + unit + "s as independent";
    std::vector<std::string>& reasons = s.reading.unplaced_reasons;
    if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(std::move(reason));
    return false;
  }
  const bool qualified = v && (v->duration || v->period);
  const ReadingState::FreeUnitValue::Form form = free_unit_form(timing, v, qualified);
  if (fit.free_unit && form == ReadingState::FreeUnitValue::Form::Fixed) {
    if (!s.free_unit) s.free_unit = fit.free_unit;
    if (*s.free_unit != *fit.free_unit) return false;
  }
  if (fit.converted && fit.converted->first != fit.converted->second)
    name_text(s, conversion_text(fit.converted->first, fit.converted->second));
  if (fit.per_count) name_text(s, per_count_text(fit.per_count->first, fit.per_count->second));
  if (!timing.any_unit) return true;
  // The unit its qualifiers read, its name's among them ("lead time in days = 5").
  const std::optional<TimeUnit> unit = fit.free_unit ? fit.free_unit
                                       : qualified   ? (v->period ? v->period : v->duration)
                                                     : std::nullopt;
  const bool time_in_unit = timing.is_time && !timing.time_per_period && v && v->duration && !v->period;
  // A time per period whose period is not written ("7.5 hours of production time per day") writes
  // the unit of its time, which says nothing of the question's periods: it sets none.
  const ReadingState::FreeUnitValue::Form noted =
      form == ReadingState::FreeUnitValue::Form::Fixed && !fit.free_unit ? ReadingState::FreeUnitValue::Form::Own : form;
  s.free_unit_values.push_back({in.symbol, unit, time_in_unit, !timing.is_time, first, last,
                                fit.per_count ? fit.per_count->first : 1.0, noted,
                                timing.time_per_period && v ? v->duration : std::nullopt});
  return true;
}

std::optional<InputValue> scaled_value(const InputValue& value, double factor) {
  if (value.is_float()) return InputValue::of_float(value.as_float() * factor);
  if (!value.is_json() || !value.as_json().is_array()) return std::nullopt;
  json::Value list = json::Value::array();
  for (const json::Value& item : value.as_json().items()) {
    const std::optional<double> x = item.is_number() ? item.as_double() : std::nullopt;
    if (!x) return std::nullopt;
    list.push_back(json::Value::number(*x * factor));
  }
  return InputValue::of_json(std::move(list));
}

bool deviation_per_period(const ProcedureInput& in) { return input_timing(in).deviation; }

std::string per_count_text(double count, TimeUnit unit) {
  const std::optional<mpq_class> exact = fraction_from_text(count);
  if (!exact) return "";
  const mpq_class each = 1 / *exact;
  // "twice a day" is per half a day: named as the times in one unit.
  const double times = std::round(1.0 / count);
  if (count < 1.0 && times >= 2.0 && std::fabs(times * count - 1.0) < 1e-12) {
    char n[32];
    std::snprintf(n, sizeof n, "%.17g", times);
    return std::string(n) + " times a " + time_unit_name(unit) + " = " + n + " per " + time_unit_name(unit);
  }
  char written[32];
  std::snprintf(written, sizeof written, "%.17g", count);
  return std::string("1 per ") + written + " " + time_unit_name(unit) + "s = " + each.get_str() + " per " + time_unit_name(unit);
}

std::string conversion_text(TimeUnit a, TimeUnit b) {
  std::optional<double> r = time_ratio(a, b);
  if (r && *r < 1.0) {
    std::swap(a, b);
    r = time_ratio(a, b);
  }
  if (!r) return "";
  char count[32];
  std::snprintf(count, sizeof count, "%.17g", *r);
  return std::string("1 ") + time_unit_name(a) + " = " + count + " " + time_unit_name(b) + (*r == 1.0 ? "" : "s");
}

void agree_on_one_time_unit(ReadingState& s) {
  leave_per_several_beside_no_unit(s);
  leave_shifts_beside_longer_periods(s);
  leave_values_of_no_unit(s);
  leave_lengths_counted_in_things(s);
  leave_times_of_no_unit_beside_rates(s);
  times_into_period_of_unplaced_rate(s);
  leave_times_beside_unplaced_times(s);
  convert_to_one_unit(s);
  leave_output_over_another_period(s);
  bind_free_unit(s);
  minutes_into_hours_beside_rate_left(s);
}

}  // namespace qz::ask
