// Labelled values placed as the one series they write.
#include "ask/labelled_series.h"

#include <optional>

#include "ask/read_capability.h"
#include "ask/time_order.h"
#include "ask/value_reading.h"
#include "num/nearest_double.h"

namespace qz::ask {

// Every check and every number conversion comes before the first write to s, so a false return
// leaves the question as it was and another reader may still try it.
bool place_labelled_series(ReadingState& s, const std::vector<LabelledValue>& values) {
  for (const LabelledValue& v : values)
    for (size_t k = v.first; k <= v.last; ++k)
      if (s.consumed[k]) return false;
  const ProcedureInput* series = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.type != "vector" || s.is_placed(in.symbol) || input_time_order(in) != TimeOrder::OldestFirst) continue;
    // A second open list in time order ends the search, since the values could belong to either.
    if (series) return false;
    series = &in;
  }
  if (!series) return false;
  json::Value list = json::Value::array();
  for (const LabelledValue& v : values) {
    const std::optional<mpq_class> x = decimal_literal_value(s.tokens[v.number].text);
    if (!x) return false;
    list.push_back(json::Value::number(mpq_nearest_double(*x)));
  }
  // From here nothing can fail: the label tokens are consumed along with the numbers, so no later
  // step reads them again.
  for (const LabelledValue& v : values) {
    for (size_t k = v.first; k <= v.last; ++k) s.consumed[k] = true;
    s.clauses_read.push_back(v.number);
  }
  s.place(series->symbol, InputValue::of_json(std::move(list)));
  return true;
}

}  // namespace qz::ask
