// The unit of time a question asks its result in, and the result's own unit.
#include "ask/answer_unit.h"

#include "ask/model_tokens.h"
#include "ask/working_calendar.h"
#include "num/nearest_double.h"

#include <algorithm>

#include "ask/lexicon.h"
#include "ask/one_time_unit.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool unit_clause_ends(const Tokens& t, size_t i, size_t end) {
  if (i >= end || i >= t.size()) return true;
  const QuestionToken& tok = t[i];
  if (tok.is_symbol()) return tok.text == "?" || tok.text == "." || tok.text == "," || tok.text == ";" || tok.text == ":";
  return tok.is_word() && is_connector_word(tok.lower);
}

// A unit word as a result is asked in: a whole word, not a letter ("s", "h") that may be a symbol.
std::optional<TimeUnit> asked_unit_word(const QuestionToken& tok) {
  if (!tok.is_word() || tok.lower.size() < 3) return std::nullopt;
  return time_unit_word(tok.lower);
}

// Whether a stated value reads the token as its own qualifier or as the unit in its name.
bool a_values_unit(const ValueReadings& values, size_t i) {
  return std::any_of(values.values.begin(), values.values.end(), [&](const ValueReading& v) {
    const QualifiedValue& q = v.qualified;
    if (i > q.position && i <= q.last) return true;
    return q.name_unit && i >= q.name_unit->first && i <= q.name_unit->second;
  });
}

// What a result's record says of its unit of time: the unit its meaning states ("(years)"), and
// whether it is a length of time at all, by its symbol and the head noun of its meaning (WordNet's
// senses of "time", "wait", "delay").
struct ResultTiming {
  bool is_time = false;
  std::optional<TimeUnit> unit;
};

ResultTiming result_timing(const ProcedureOutput& o) {
  ProcedureInput as_input;
  as_input.symbol = o.symbol;
  as_input.meaning = o.meaning;
  const InputTiming& t = input_timing(as_input);
  ResultTiming r;
  r.unit = t.unit;
  if (t.is_rate) return r;
  const Tokens& meaning = model_text_tokens(o.meaning);
  // A time counted per a period ("downtime hours per year") is in the unit it is counted in; the
  // period is what it is per.
  for (size_t k = 0; k + 2 < meaning.size(); ++k)
    if (meaning[k].is_word() && meaning[k].lower.size() > 2 && meaning[k + 1].is_word() && meaning[k + 1].lower == "per")
      if (const std::optional<TimeUnit> counted = time_unit_word(meaning[k].lower); counted && time_unit_word(meaning[k + 2].lower)) {
        r.unit = counted;
        break;
      }
  const NounPhrase p = noun_phrase(meaning, 0, meaning.size());
  // A result named by its unit ("days of supply") is in it.
  for (const std::string& w : p.head)
    if (!r.unit && w.size() > 2) r.unit = time_unit_word(w);
  const bool named_time = !p.head.empty() && english_word(p.head.back()).length_of_time;
  r.is_time = t.is_time || r.unit.has_value() || named_time;
  return r;
}

// The unit of time the question's values give a time result of a capability that takes any unit.
// A capability with inputs of time gives it in their unit (a takt time is in the unit of the
// available time, whatever the period of the demand): the unit its placed times write, none where
// a required one is not placed. One of rates alone gives it in their period (a queue's times).
std::optional<TimeUnit> question_time_unit(const ReadingState& s) {
  using Form = ReadingState::FreeUnitValue::Form;
  bool timed = false, time_missing = false;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.symbol == s.reading.target || !input_timing(in).is_time) continue;
    timed = true;
    const bool placed = std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(), [&](const auto& x) { return x.first == in.symbol; });
    time_missing = time_missing || (in.required && !placed);
  }
  if (time_missing) return std::nullopt;
  std::optional<TimeUnit> time, rate;
  for (const ReadingState::FreeUnitValue& v : s.free_unit_values) {
    if (std::none_of(s.reading.inputs.begin(), s.reading.inputs.end(), [&](const auto& in) { return in.first == v.symbol; }))
      continue;
    if (v.own_time && !time) time = v.own_time;
    if (v.form == Form::Time && v.unit && !time) time = v.unit;
    if (v.form == Form::Rate && v.unit && !rate) rate = v.unit;
  }
  return timed ? time : rate;
}

std::string plural_unit(TimeUnit u) { return std::string(time_unit_name(u)) + "s"; }

}  // namespace

std::optional<AskedTimeUnit> asked_time_unit(const Tokens& t, const ValueReadings& values) {
  const std::optional<std::pair<size_t, size_t>> span = asked_span(t);
  if (!span) return std::nullopt;
  const size_t from = span->first > 0 ? span->first - 1 : 0, end = std::min(span->second, t.size());
  for (size_t i = from; i + 1 < end; ++i) {
    const std::optional<TimeUnit> u = asked_unit_word(t[i + 1]);
    if (!u || a_values_unit(values, i + 1)) continue;
    const bool in_unit = t[i].is_word() && t[i].lower == "in" && unit_clause_ends(t, i + 2, end);
    const bool how_many = t[i].is_word() && t[i].lower == "many" && i > 0 && t[i - 1].is_word() && t[i - 1].lower == "how";
    if (in_unit || how_many) return AskedTimeUnit{*u, t[i + 1].lower, in_unit ? i : i + 1, i + 1};
  }
  return std::nullopt;
}

void answer_in_asked_unit(ReadingState& s, const AskedTimeUnit& asked) {
  const ProcedureRecord& cap = s.capability;
  // A reading that lacks a required value or a result says so already.
  if (!s.reading.target || !s.reading.needs.empty()) return;
  const auto o = std::find_if(cap.outputs.begin(), cap.outputs.end(),
                              [&](const ProcedureOutput& x) { return x.symbol == *s.reading.target; });
  if (o == cap.outputs.end()) return;
  const std::string& symbol = o->symbol;
  const ResultTiming timing = result_timing(*o);
  if (!timing.is_time) {
    s.doubt("the question asks for " + symbol + " in " + asked.written + ", and " + symbol + " is not a length of time");
    return;
  }
  const bool any_unit = std::any_of(cap.inputs.begin(), cap.inputs.end(),
                                    [](const ProcedureInput& in) { return input_timing(in).any_unit; });
  const std::optional<TimeUnit> own = timing.unit ? timing.unit : any_unit ? question_time_unit(s) : std::nullopt;
  if (!own) {
    s.doubt("the question asks for " + symbol + " in " + asked.written + ", and no stated value says which unit of time " +
            symbol + " is in");
    return;
  }
  // The calendar the question writes converts the result as it does the values.
  if (const std::optional<CalendarFactor> c = calendar_factor(s.calendar, *own, asked.unit)) {
    if (!c->factor) {
      s.doubt("the question asks for " + symbol + " in " + asked.written + ", and " + c->reason);
      return;
    }
    s.calendar_used = true;
    s.reading.answer_unit = Reading::AnswerUnit{plural_unit(asked.unit), plural_unit(*own), mpq_nearest_double(*c->factor), c->named};
    return;
  }
  const std::optional<double> factor = time_ratio(*own, asked.unit);
  if (!factor) {
    s.doubt("the question asks for " + symbol + " in " + asked.written + ", and " + symbol + " is in " + plural_unit(*own) +
            " here, which convert into " + plural_unit(asked.unit) + " by no exact factor");
    return;
  }
  s.reading.answer_unit = Reading::AnswerUnit{plural_unit(asked.unit), plural_unit(*own), *factor,
                                              *own == asked.unit ? std::string() : conversion_text(*own, asked.unit)};
}

}  // namespace qz::ask
