#include "ask/one_observation.h"

#include <algorithm>

#include "ask/labelled_items.h"
#include "ask/time_order.h"
#include "ask/value_reading.h"

namespace qz::ask {

namespace {

// Whether the words before the value say it is what actually happened.
bool said_actual(const ValueReading& v) {
  return std::any_of(v.words_before.begin(), v.words_before.end(),
                     [](const ContextWord& w) { return w.word == "actual" || w.word == "actually"; });
}

}  // namespace

void place_one_observation(ReadingState& s) {
  const ProcedureInput* series = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (s.is_placed(in.symbol) || s.is_withheld(in.symbol)) continue;
    if (in.type != "vector" && in.type != "matrix") continue;
    if (series || in.type != "vector" || !in.required || !input_time_order(in)) return;
    series = &in;
  }
  if (!series) return;
  const ValueReading* actual = nullptr;
  for (const ValueReading& v : s.values.values) {
    if (s.consumed[v.position()] || !said_actual(v)) continue;
    if (actual) return;
    actual = &v;
  }
  if (!actual) return;
  // The forecast made for it is stated too: a value that names an optional input of one number (the
  // forecast the series starts from). Alone, one actual value would be smoothed from itself.
  const bool beside_forecast = std::any_of(s.values.values.begin(), s.values.values.end(), [&](const ValueReading& v) {
    if (&v == actual || s.consumed[v.position()]) return false;
    const ProcedureInput* in = input_named_above_others(s, v.words_before);
    if (!in) in = input_named_above_others(s, v.words);
    return in && !in->required && in->type != "vector" && in->type != "matrix" && in->type != "choice";
  });
  if (!beside_forecast) return;
  const QualifiedValue& q = actual->qualified;
  // The one period its clause names ("actual demand last week was 82") says which period it is of.
  if (!q.scale.is_one() || !q.percent.is_one() || q.duration || (q.period && !q.period_of_clause) || actual->percent_sign ||
      (actual->unit && !q.counts_things))
    return;
  json::Value list = json::Value::array();
  list.push_back(json::Value::number(q.number));
  for (size_t k = actual->position(); k <= actual->end; ++k) s.consumed[k] = true;
  s.place(series->symbol, InputValue::of_json(std::move(list)));
}

}  // namespace qz::ask
