// A value said of what is left unsold: the salvage value, whatever verb tells what becomes of it.
#include "ask/leftover_values.h"

#include <optional>
#include <string>

#include "ask/lexicon.h"
#include "ask/money_words.h"
#include "ask/qualifiers.h"
#include "ask/value_reading.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// The words that only the salvage input's meaning writes ("unsold", "leftover"): what it is the
// value of. A word naming a quantity ("value") names any input's value, and no word another input
// is known by counts.
WordSet leftover_words(const ReadingState& s, const ProcedureInput& salvage) {
  WordSet own;
  for (const std::string& word : kept_content_words(salvage.meaning)) {
    const std::string w = word_form(word);
    const EnglishWord e = english_word(w);
    if (!e.known || e.names_quantity || e.any_quantity) continue;
    bool other = false;
    for (const ProcedureInput& in : s.capability.inputs)
      if (&in != &salvage && input_vocabulary(in).count(w)) other = true;
    if (!other) own.insert(w);
  }
  return own;
}

// Where the clause of the token at p opens: after the last sentence end, ";" or "," before it.
size_t clause_start(const Tokens& t, size_t p) {
  size_t k = p;
  while (k > 0 && !is_sentence_end(t[k - 1]) && t[k - 1].text != "," && t[k - 1].text != ";") --k;
  return k;
}

}  // namespace

void place_leftover_values(ReadingState& s) {
  const ProcedureInput* salvage = nullptr;
  for (const ProcedureInput& in : s.capability.inputs)
    if (in.symbol == "salvage" && is_scalar_type(in.type) && !s.is_placed(in.symbol) && !s.is_withheld(in.symbol))
      salvage = &in;
  if (!salvage) return;
  const WordSet own = leftover_words(s, *salvage);
  if (own.empty()) return;
  const Tokens& t = s.tokens;
  const ValueReading* found = nullptr;
  int count = 0;
  for (const ValueReading& v : s.values.values) {
    const size_t p = v.position();
    if (!s.is_free(v)) continue;
    const QualifiedValue& q = v.qualified;
    if (q.duration || q.period || !q.percent.is_one() || v.percent_sign) continue;
    // Money, by its sign or its word: a count of the leftovers ("5 go unsold") is no value of theirs.
    const bool money = (p > 0 && is_currency_sign(t[p - 1].text)) ||
                       (v.number_last + 1 < t.size() && t[v.number_last + 1].is_word() && is_currency_word(t[v.number_last + 1].lower));
    if (!money) continue;
    // The clause says of the leftovers this value alone.
    const size_t from = clause_start(t, p);
    bool said = false, other_number = false;
    for (size_t k = from; k < p; ++k) {
      if (t[k].is_word() && own.count(word_form(t[k].lower))) said = true;
      if (t[k].is_number()) other_number = true;
    }
    for (size_t k = v.end + 1; k < t.size() && !is_sentence_end(t[k]) && t[k].text != "," && t[k].text != ";"; ++k)
      if (t[k].is_number()) other_number = true;
    if (!said || other_number) continue;
    found = &v, ++count;
  }
  if (count != 1) return;
  const std::optional<ValueFit> fit = fit_stated_value(found->qualified, *salvage);
  if (!fit) return;
  for (size_t k = found->position(); k <= found->end; ++k) s.consumed[k] = true;
  s.place(salvage->symbol, InputValue::of_float(fit->value));
}

}  // namespace qz::ask
