// The things there at any one time, into the capability's average number in the system.
#include "ask/count_at_any_time.h"

#include <cmath>
#include <optional>
#include <string>

#include "ask/one_input.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/value_reading.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether "at any (given | one) time" or "at any moment" starts at i.
bool at_any_time_at(const Tokens& t, size_t i) {
  if (!word_is(t, i, "at") || !word_is(t, i + 1, "any")) return false;
  if (word_is(t, i + 2, "time") || word_is(t, i + 2, "moment")) return true;
  return (word_is(t, i + 2, "given") || word_is(t, i + 2, "one")) && (word_is(t, i + 3, "time") || word_is(t, i + 3, "moment"));
}

// The sentence around i, as [first, last).
std::pair<size_t, size_t> sentence_around(const Tokens& t, size_t i) {
  size_t first = i, last = i;
  while (first > 0 && !is_sentence_end(t[first - 1])) --first;
  while (last < t.size() && !is_sentence_end(t[last])) ++last;
  return {first, last};
}

// Whether the value counts things per a period, written after them ("90 shoppers come in an hour",
// "6 forklifts arrive a day"): a period or time unit after "a", "an", "per" or "each" before the
// next number, comma or sentence end.
bool counted_per_period(const Tokens& t, const ValueReading& v) {
  for (size_t i = v.number_last + 1; i + 1 < t.size(); ++i) {
    if (t[i].is_number() || is_sentence_end(t[i]) || t[i].text == ",") return false;
    if (!(word_is(t, i, "a") || word_is(t, i, "an") || word_is(t, i, "per") || word_is(t, i, "each"))) continue;
    if (t[i + 1].is_word() && (time_unit_word(t[i + 1].lower) || period_word(t[i + 1].lower))) return true;
  }
  return false;
}

// The word form of the things a value counts, written right after its number.
std::optional<std::string> things_of(const Tokens& t, const ValueReading& v) {
  if (v.number_last + 1 >= t.size() || !t[v.number_last + 1].is_word()) return std::nullopt;
  return word_form(t[v.number_last + 1].lower);
}

}  // namespace

void place_count_at_any_time(ReadingState& s) {
  const ProcedureInput* input = the_one_open_input(s, [](const ProcedureInput& in) {
    return lower_text(in.meaning).find("number in the system") != std::string::npos;
  });
  if (!input) return;
  const Tokens& t = s.tokens;
  std::optional<std::pair<size_t, size_t>> sentence;
  for (size_t i = 0; i < t.size(); ++i)
    if (at_any_time_at(t, i)) {
      if (sentence) return;
      sentence = sentence_around(t, i);
    }
  if (!sentence) return;
  const ValueReading* found = nullptr;
  for (const ValueReading& v : s.values.values) {
    const size_t p = v.position();
    if (p < sentence->first || p >= sentence->second) continue;
    const QualifiedValue& q = v.qualified;
    if (v.denied || v.names_period || s.consumed[p] || q.duration || q.period || v.unit || v.percent_sign ||
        !q.percent.is_one() || !q.scale.is_one() || counted_per_period(t, v))
      continue;
    if (found) return;  // two counts at once: which is the number there is not said
    found = &v;
  }
  if (!found) return;
  const double n = found->qualified.number;
  if (!(n >= 1 && n == std::floor(n))) return;
  // The same things arrive per a period elsewhere ("40 patients an hour"): those the system holds.
  const std::optional<std::string> things = things_of(t, *found);
  bool arrivals = false;
  for (const ValueReading& v : s.values.values)
    arrivals = arrivals || (&v != found && !v.denied && things && things_of(t, v) == things && counted_per_period(t, v));
  if (!arrivals) return;
  for (size_t k = found->position(); k <= found->number_last; ++k) s.consumed[k] = true;
  s.place(input->symbol, InputValue::of_float(n));
}

}  // namespace qz::ask
