// "The first 40 pumps": the count of a run from its first unit.
#include "ask/first_run_count.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ask/lexicon.h"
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

// The nouns of the first one the question names ("the first bridge module": bridge, module), and
// the unit.
std::vector<std::string> nouns_of_the_first(const Tokens& t) {
  std::vector<std::string> nouns = {word_form("unit")};
  for (size_t p = 0; p < t.size(); ++p)
    if (word_is(t, p, "first"))
      for (size_t k = p + 1; k < t.size() && k <= p + 2 && t[k].is_word(); ++k) nouns.push_back(word_form(t[k].lower));
  return nouns;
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
    // The things it counts are the first one's ("the first 10 housings" after "the first bracket"
    // counts other things).
    if (p + 1 < t.size() && t[p + 1].is_word() && english_word(t[p + 1].lower).noun_first) {
      const std::vector<std::string> firsts = nouns_of_the_first(t);
      if (std::find(firsts.begin(), firsts.end(), word_form(t[p + 1].lower)) == firsts.end()) return;
    }
    if (at) return;  // two runs counted: which is asked is not said
    at = p;
  }
  if (!at) return;
  s.consumed[*at] = true;
  s.place(count->symbol, InputValue::of_int(static_cast<int64_t>(t[*at].value)));
}

}  // namespace qz::ask
