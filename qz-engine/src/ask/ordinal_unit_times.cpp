// Two units named by their ordinals, each with its time.
#include "ask/ordinal_unit_times.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ask/index_numbers.h"
#include "ask/model_tokens.h"
#include "ask/value_reading.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// The noun an input's meaning numbers ("first unit number": unit), or empty.
std::string noun_numbered_by(const ProcedureInput& in) {
  const Tokens& m = model_text_tokens(in.meaning);
  // Starts at 1 because the noun is the word before "number". "Number of" is passed over, since
  // there the word opens a count and numbers no unit.
  for (size_t k = 1; k < m.size(); ++k)
    if (m[k].is_word() && m[k].lower == "number" && m[k - 1].is_word() && (k + 1 >= m.size() || m[k + 1].lower != "of"))
      return word_form(m[k - 1].lower);
  return {};
}

// The noun an input's meaning points back at ("time of that unit": unit), or empty.
std::string noun_pointed_back_at(const ProcedureInput& in) {
  const Tokens& m = model_text_tokens(in.meaning);
  for (size_t k = 0; k + 2 < m.size(); ++k)
    if (m[k].is_word() && m[k].lower == "of" && m[k + 1].is_word() && m[k + 1].lower == "that" && m[k + 2].is_word())
      return word_form(m[k + 2].lower);
  return {};
}

struct NumberAndTime {
  const ProcedureInput* number;
  const ProcedureInput* time;
};

}  // namespace

// Every check comes before the first write, so an early return leaves the reading state as it was.
void place_ordinal_unit_times(ReadingState& s) {
  const Tokens& t = s.tokens;
  const std::vector<ProcedureInput>& inputs = s.capability.inputs;
  std::vector<NumberAndTime> pairs;
  for (size_t i = 0; i + 1 < inputs.size(); ++i) {
    const std::string noun = noun_numbered_by(inputs[i]);
    // The empty test matters: two inputs that both lack a noun would otherwise compare equal and
    // pair up.
    if (noun.empty() || noun_pointed_back_at(inputs[i + 1]) != noun) continue;
    if (s.is_placed(inputs[i].symbol) || s.is_placed(inputs[i + 1].symbol)) return;
    pairs.push_back({&inputs[i], &inputs[i + 1]});
  }
  if (pairs.size() != 2) return;
  std::vector<size_t> ordinals;
  for (size_t p = 0; p + 1 < t.size(); ++p) {
    if (!plain_number(t, p) || !written_ordinal(t, p)) continue;
    // One ordinal already consumed, below 1 or fractional gives up the whole reading, as the two
    // units are placed together or not at all.
    if (s.consumed[p] || t[p].value < 1 || t[p].value != std::floor(t[p].value)) return;
    ordinals.push_back(p);
  }
  if (ordinals.size() != 2) return;
  // The one value after each ordinal, before the next ordinal or the end of its sentence.
  std::vector<const ValueReading*> times;
  for (size_t o = 0; o < 2; ++o) {
    size_t end = o == 0 ? ordinals[1] : t.size();
    // Lowering `end` also stops this loop, so the first sentence end counts. A semicolon does not
    // close the stretch.
    for (size_t k = ordinals[o] + 2; k < end; ++k)
      if (is_sentence_end(t[k]) && t[k].text != ";") end = k;
    const ValueReading* found = nullptr;
    for (const ValueReading& v : s.values.values) {
      const size_t p = v.position();
      if (p <= ordinals[o] + 1 || p >= end) continue;
      // A second value in the same stretch leaves it unclear which is the time, so nothing is
      // placed.
      if (found || s.consumed[p] || v.denied || v.percent_sign) return;
      const QualifiedValue& q = v.qualified;
      if (!q.understood || q.period || !q.percent.is_one() || !q.scale.is_one() || !(q.number > 0.0)) return;
      found = &v;
    }
    if (!found) return;
    times.push_back(found);
  }
  // Numbers are placed as written, with no conversion, so 80 hours beside 2 days must stop here.
  if (times[0]->qualified.duration != times[1]->qualified.duration) return;
  for (size_t o = 0; o < 2; ++o) {
    s.consumed[ordinals[o]] = s.consumed[ordinals[o] + 1] = true;
    for (size_t k = times[o]->position(); k <= times[o]->end; ++k) s.consumed[k] = true;
    // Inputs pair with ordinals by order alone: "the 5th trailer took 80 hours and the 20th took
    // 61 hours" places 5 and 80, then 20 and 61.
    s.place(pairs[o].number->symbol, InputValue::of_float(t[ordinals[o]].value));
    s.place(pairs[o].time->symbol, InputValue::of_float(times[o]->qualified.number));
  }
}

}  // namespace qz::ask
