// "The first 40 pumps": the count of a run from its first unit.
#include "ask/first_run_count.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "ask/words.h"

namespace qz::ask {

namespace {

// The one open whole-count input whose meaning counts units, where another input is the first
// unit's own value.
const ProcedureInput* open_count_of_run(const ReadingState& s) {
  const ProcedureInput* count = nullptr;
  bool first_unit = false;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.meaning.find("first unit") != std::string::npos) first_unit = true;
    if (in.type != "integer" || s.is_placed(in.symbol) || s.is_withheld(in.symbol)) continue;
    const KeptWords words = kept_content_words(in.meaning);
    if (std::find(words.begin(), words.end(), word_form("units")) == words.end()) continue;
    if (count) return nullptr;
    count = &in;
  }
  return first_unit ? count : nullptr;
}

}  // namespace

void place_count_of_the_first_run(ReadingState& s) {
  const Tokens& t = s.tokens;
  const ProcedureInput* count = open_count_of_run(s);
  if (!count) return;
  std::optional<size_t> at;
  for (size_t p = 1; p < t.size(); ++p) {
    if (!word_is(t, p - 1, "first") || !plain_number(t, p)) continue;
    const double n = t[p].value;
    const ValueReading* v = s.values.find(p);
    if (s.consumed[p] || !v || v->denied || v->percent_sign || v->unit || !(n >= 2 && n < 1e9 && n == std::floor(n)))
      return;
    const QualifiedValue& q = v->qualified;
    if (!q.percent.is_one() || !q.scale.is_one() || q.duration || q.period) return;
    if (at) return;  // two runs counted: which is asked is not said
    at = p;
  }
  if (!at) return;
  s.consumed[*at] = true;
  s.place(count->symbol, InputValue::of_int(static_cast<int64_t>(t[*at].value)));
}

}  // namespace qz::ask
