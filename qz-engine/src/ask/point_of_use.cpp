// The count of uses a result is asked at, where the life is counted in the same uses.
#include "ask/point_of_use.h"

#include <optional>
#include <string_view>

#include "ask/model_tokens.h"
#include "lib/number_words.h"
#include "num/nearest_double.h"

namespace qz::ask {

namespace {

// The thing a count of uses counts: the word right after its number ("cycles" of "2,000 cycles").
std::string_view counted_use(const Tokens& t, const ValueReading& v) {
  const size_t k = v.number_last + 1;
  return k < t.size() && t[k].is_word() ? std::string_view(t[k].lower) : std::string_view();
}

// The one input that is the time a result is asked at: required, a length of time, and named a time
// by its symbol ("time", "mission_time"), not a life; none when there are several.
const ProcedureInput* asked_time_input(const ReadingState& s) {
  const ProcedureInput* time = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (!in.required || !is_scalar_type(in.type) || !input_timing(in).is_time) continue;
    const WordList& pieces = model_text_forms(in.symbol, '_');
    bool named_time = false;
    for (const std::string& piece : pieces) named_time = named_time || piece == "time";
    if (!named_time) continue;
    if (time) return nullptr;
    time = &in;
  }
  return time;
}

}  // namespace

void place_point_of_use(ReadingState& s) {
  const Tokens& t = s.tokens;
  const ValueReading* asked = nullptr;
  std::string_view counted;
  size_t lives = 0;
  for (const ValueReading& v : s.values.values) {
    const QualifiedValue& q = v.qualified;
    if (q.duration || q.period) return;
    if (!q.counts_uses) continue;
    const std::string_view noun = counted_use(t, v);
    if (noun.empty() || (!counted.empty() && noun != counted)) return;  // two things counted
    counted = noun;
    const size_t p = v.position();
    if (p > 0 && word_is(t, p - 1, "at")) {
      if (asked) return;
      asked = &v;
    } else {
      ++lives;
    }
  }
  if (!asked || lives == 0 || !s.is_free(*asked) || asked->unit) return;
  const QualifiedValue& q = asked->qualified;
  if (!q.scale.is_one() || !q.percent.is_one()) return;
  const ProcedureInput* time = asked_time_input(s);
  if (!time || s.is_placed(time->symbol) || s.is_withheld(time->symbol) || input_dimensional(s.model, *time) ||
      time->type == "integer")
    return;
  const std::optional<mpq_class> x = decimal_literal_value(q.number_text);
  if (!x) return;
  for (size_t k = asked->position(); k <= asked->end && k < t.size(); ++k) s.consumed[k] = true;
  s.place(time->symbol, InputValue::of_float(mpq_nearest_double(*x)));
}

}  // namespace qz::ask
