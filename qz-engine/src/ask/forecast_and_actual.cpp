// A forecast and the actual of one named month.
#include "ask/forecast_and_actual.h"

#include <string>

#include "ask/month_series.h"
#include "ask/lexicon_words.h"
#include "ask/words.h"
#include "ask/read_capability.h"
#include "ask/time_order.h"
#include "lib/number_words.h"
#include "num/nearest_double.h"

namespace qz::ask {

namespace {

// A verb that states a forecast made ahead of the month ("we predicted", "we had projected").
bool forecast_verb(const Tokens& t, size_t i) {
  return word_is(t, i, "forecast") || word_is(t, i, "forecasted") || word_is(t, i, "predicted") ||
         word_is(t, i, "projected");
}

// The month a month name at i writes, also as a possessive ("November's forecast").
std::optional<size_t> month_named(const Tokens& t, size_t i) {
  if (const std::optional<size_t> m = month_at(t, i)) return m;
  if (i >= t.size() || !t[i].is_word() || t[i].text.empty() || t[i].text[0] < 'A' || t[i].text[0] > 'Z') return std::nullopt;
  const std::string w = without_apostrophes(t[i].lower);
  if (w.size() < 2 || w.back() != 's' || w.size() == t[i].lower.size()) return std::nullopt;
  return month_number(std::string_view(w).substr(0, w.size() - 1));
}

// The month token of the forecast whose number is at p: "predicted 1,050 for March", "predicted
// 1,050 units for March" (the word after the number names what is counted).
std::optional<size_t> forecast_month(const Tokens& t, size_t p) {
  if (p == 0 || !plain_number(t, p) || !forecast_verb(t, p - 1)) return std::nullopt;
  size_t k = p + 1;
  if (k < t.size() && t[k].is_word() && !word_is(t, k, "for")) ++k;
  if (!word_is(t, k, "for") || !month_at(t, k + 1)) return std::nullopt;
  return k + 1;
}

// The actual's number after the forecast's month at m: "and shipped 1,120", "and actually sold
// 1,110", ending its clause.
std::optional<size_t> actual_after(const Tokens& t, size_t m) {
  if (!word_is(t, m + 1, "and")) return std::nullopt;
  constexpr size_t kMaxWords = 2;
  size_t k = m + 2;
  while (k < t.size() && k < m + 2 + kMaxWords && t[k].is_word()) ++k;
  if (k == m + 2 || !plain_number(t, k)) return std::nullopt;
  if (k + 1 < t.size() && !t[k + 1].is_symbol()) return std::nullopt;
  return k;
}

}  // namespace

std::optional<ForecastAndActual> forecast_and_actual(const Tokens& t) {
  std::optional<ForecastAndActual> pair;
  for (size_t p = 0; p < t.size(); ++p) {
    const std::optional<size_t> m = forecast_month(t, p);
    if (!m) continue;
    const std::optional<size_t> actual = actual_after(t, *m);
    if (!actual || pair) return std::nullopt;
    pair = ForecastAndActual{p, *m, *actual};
  }
  if (!pair || !month_series(t).empty()) return std::nullopt;
  // Any other month named is the one after the pair's: the period asked for, never a value's.
  const size_t month = *month_at(t, pair->month);
  for (size_t i = 0; i < t.size(); ++i) {
    const std::optional<size_t> other = month_named(t, i);
    if (other && i != pair->month && *other != (month + 1) % 12) return std::nullopt;
  }
  return pair;
}

std::optional<size_t> month_after_actual(const Tokens& t) {
  const std::optional<ForecastAndActual> pair = forecast_and_actual(t);
  if (!pair) return std::nullopt;
  for (size_t i = pair->actual + 1; i < t.size(); ++i)
    if (month_named(t, i)) return i;
  return std::nullopt;
}

void place_forecast_and_actual(ReadingState& s) {
  const Tokens& t = s.tokens;
  const std::optional<ForecastAndActual> pair = forecast_and_actual(t);
  if (!pair) return;
  for (size_t k = pair->forecast; k <= pair->actual; ++k)
    if (s.consumed[k]) return;
  const ProcedureInput* series = nullptr;
  const ProcedureInput* first = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.type == "vector" && input_time_order(in) == TimeOrder::OldestFirst) {
      if (series) return;  // two series inputs: which one the actual fills is not said
      series = &in;
    }
    if (in.type == "number" && !in.required && lower_text(in.meaning).starts_with("forecast for period 1")) first = &in;
  }
  if (!series || !first || s.is_placed(series->symbol) || s.is_placed(first->symbol) || s.is_withheld(first->symbol))
    return;
  const std::optional<mpq_class> forecast = decimal_literal_value(t[pair->forecast].text);
  const std::optional<mpq_class> actual = decimal_literal_value(t[pair->actual].text);
  if (!forecast || !actual) return;
  json::Value list = json::Value::array();
  list.push_back(json::Value::number(mpq_nearest_double(*actual)));
  for (size_t k = pair->forecast; k <= pair->month; ++k) s.consumed[k] = true;
  s.consumed[pair->actual] = true;
  s.clauses_read.push_back(pair->forecast);
  s.clauses_read.push_back(pair->actual);
  s.place(first->symbol, InputValue::of_float(mpq_nearest_double(*forecast)));
  s.place(series->symbol, InputValue::of_json(std::move(list)));
}

}  // namespace qz::ask
