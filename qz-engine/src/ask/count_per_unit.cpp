// A count of things in each unit, placed into the input that counts per unit.
#include "ask/count_per_unit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "ask/lexicon.h"
#include "ask/qualifiers.h"
#include "ask/value_reading.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// The one input left that takes a count per unit: its meaning says "per unit" and names no money.
const ProcedureInput* input_per_unit(const ReadingState& s) {
  const ProcedureInput* found = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (!in.required || !is_scalar_type(in.type) || s.is_placed(in.symbol) || s.is_withheld(in.symbol)) continue;
    const std::string meaning = lower_text(in.meaning);
    if (meaning.find("per unit") == std::string::npos) continue;
    if (meaning.find("cost") != std::string::npos || meaning.find("price") != std::string::npos) continue;
    if (found) return nullptr;
    found = &in;
  }
  return found;
}

bool word_at_is(const Tokens& t, size_t k, std::string_view w) { return k < t.size() && t[k].is_word() && t[k].lower == w; }

// The words that give each unit what follows: "each has 5", "each with 7", "each call contains 3".
bool gives_each(const QuestionToken& t) {
  return t.is_word() && (t.lower == "has" || t.lower == "have" || t.lower == "with" || t.lower == "having" ||
                         t.lower == "contains" || t.lower == "carries");
}

// The noun right after the nearest number before token `before` in its sentence, when only "," or
// ";" (`comma_between`, before "each") or "with" (before the value) stands between it and `before`.
std::optional<size_t> counted_noun_before(const Tokens& t, size_t before, bool comma_between) {
  size_t k = before;
  while (k > 0 && !is_sentence_end(t[k - 1]) && !t[k - 1].is_number()) --k;
  if (k == 0 || !t[k - 1].is_number() || k >= before || !t[k].is_word()) return std::nullopt;
  // Only the noun, then "," (or ";") before "each", or "with" before the value.
  const size_t rest = k + 1;
  if (comma_between) {
    if (rest + 1 != before || !(t[rest].text == "," || t[rest].text == ";")) return std::nullopt;
  } else if (rest + 1 != before || !word_at_is(t, rest, "with")) {
    return std::nullopt;
  }
  return k;
}

// Where the clause after token p ends: the next ",", ";" or sentence end.
size_t clause_end_after(const Tokens& t, size_t p) {
  size_t k = p + 1;
  while (k < t.size() && !is_sentence_end(t[k]) && t[k].text != "," && t[k].text != ";") ++k;
  return k;
}

// The noun for the units "each" names for the value at p, if its words say it of each unit.
std::optional<std::string> units_of_each(const Tokens& t, const ValueReading& v) {
  const size_t p = v.position();
  // "each [noun] has|with N ...".
  if (p >= 2 && gives_each(t[p - 1])) {
    if (word_at_is(t, p - 2, "each")) {
      const std::optional<size_t> noun = counted_noun_before(t, p - 2, true);
      if (noun) return word_form(t[*noun].lower);
      return std::nullopt;
    }
    if (p >= 3 && word_at_is(t, p - 3, "each") && t[p - 2].is_word()) return word_form(t[p - 2].lower);
  }
  // "M units with N things ... on each": "on each" closes the clause of N, or the part of it that
  // "and" joins to the next ("... on each and found 75 bad crimps").
  const size_t end = clause_end_after(t, v.end);
  size_t close = end;
  for (size_t k = v.end + 1; k + 1 < end; ++k)
    if (word_at_is(t, k + 1, "each") && word_at_is(t, k + 2, "and")) close = k + 2;
  if (close >= 2 && word_at_is(t, close - 1, "each") && (word_at_is(t, close - 2, "on") || word_at_is(t, close - 2, "in")) &&
      p >= 1)
    if (const std::optional<size_t> noun = counted_noun_before(t, p, false)) return word_form(t[*noun].lower);
  return std::nullopt;
}

}  // namespace

void place_counts_per_unit(ReadingState& s) {
  const ProcedureInput* target = input_per_unit(s);
  if (!target) return;
  const Tokens& t = s.tokens;
  const ValueReading* found = nullptr;
  int count = 0;
  for (const ValueReading& v : s.values.values) {
    if (!s.is_free(v) || v.percent_sign) continue;
    const QualifiedValue& q = v.qualified;
    if (q.duration || q.period || !q.percent.is_one() || !q.formed.empty()) continue;
    if (!(q.number >= 1.0) || q.number != std::floor(q.number)) continue;
    if (v.unit && !(v.unit->quantity.dim == DimensionVector{})) continue;
    // A count of things: a plural noun that is no unit, period or quantity ("7 threads", "4 chances").
    const size_t n = v.number_last + 1;
    if (n >= t.size() || !t[n].is_word() || !plural_noun(t[n].lower) || reader_value_word(t[n].lower) != ValueWord::Unknown)
      continue;
    const EnglishWord thing = english_word(t[n].lower);
    if (thing.unit || thing.names_quantity || thing.period || thing.length_of_time) continue;
    const std::optional<std::string> units = units_of_each(t, v);
    if (!units || *units == word_form(t[n].lower)) continue;
    // The units are no thing another input counts ("30 defects, each with 4 rivets").
    bool of_other = false;
    for (const ProcedureInput& in : s.capability.inputs)
      if (&in != target && input_vocabulary(in).count(*units) && lower_text(in.meaning).find("unit") == std::string::npos)
        of_other = true;
    if (of_other) continue;
    found = &v, ++count;
  }
  if (count != 1) return;
  QualifiedValue counted = found->qualified;
  counted.understood = true;
  const std::optional<ValueFit> fit = fit_stated_value(counted, *target);
  if (!fit) return;
  for (size_t k = found->position(); k <= found->end; ++k) s.consumed[k] = true;
  s.place(target->symbol, InputValue::of_float(fit->value));
}

}  // namespace qz::ask
