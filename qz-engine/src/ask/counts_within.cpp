// A count of one thing found within a count of another ("27 defects in 1,800 invoices").
#include "ask/counts_within.h"

#include <cmath>
#include <vector>

#include "ask/lexicon.h"
#include "ask/model_tokens.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// The noun an input counts where its meaning opens "number of <nouns>", in its singular form.
std::string counted_noun_of(const ProcedureInput& in) {
  if (in.type != "number" && in.type != "integer") return {};
  const WordList& words = model_text_forms(in.meaning, ' ');
  if (words.size() < 3 || words[0] != "number" || words[1] != "of") return {};
  return word_form(words[2]);
}

// A whole count of at least 1 written plainly at p: no unit, period, percent or scale beside it.
bool plain_count(const ReadingState& s, size_t p) {
  const Tokens& t = s.tokens;
  if (p >= t.size() || !t[p].is_number() || t[p].joined || s.consumed[p]) return false;
  const double x = t[p].value;
  if (!(x >= 1 && x < 1e9 && x == std::floor(x))) return false;
  const ValueReading* v = s.values.find(p);
  if (!v || v->denied || v->percent_sign || v->unit || v->number_last != p) return false;
  const QualifiedValue& q = v->qualified;
  return q.understood && q.scale.is_one() && q.percent.is_one() && !q.duration && !q.period;
}

// A plural noun that names things one counts: no unit, period or quantity.
bool counted_things(const Tokens& t, size_t i) {
  if (i >= t.size() || !t[i].is_word() || word_form(t[i].lower) == t[i].lower) return false;
  const EnglishWord e = english_word(t[i].lower);
  return e.known && e.noun_first && !e.unit && !e.period && !e.length_of_time && !e.names_quantity;
}

}  // namespace

void place_counts_within(ReadingState& s) {
  const Tokens& t = s.tokens;
  std::vector<std::pair<const ProcedureInput*, std::string>> counts;
  for (const ProcedureInput& in : s.capability.inputs)
    if (std::string noun = counted_noun_of(in); !noun.empty() && !s.is_placed(in.symbol) && !s.is_withheld(in.symbol))
      counts.emplace_back(&in, std::move(noun));
  if (counts.size() != 2) return;
  for (size_t p = 0; p + 4 < t.size(); ++p) {
    if (!plain_count(s, p) || !t[p + 1].is_word()) continue;
    const std::string found = word_form(t[p + 1].lower);
    size_t own = counts.size();
    for (size_t k = 0; k < counts.size(); ++k)
      if (counts[k].second == found) own = k;
    if (own == counts.size()) continue;
    const std::string& within = t[p + 2].lower;
    if (!t[p + 2].is_word() || (within != "in" && within != "across" && within != "among")) continue;
    // The things, plural, may follow a noun that qualifies them ("600 purchase orders").
    // The other input's own noun names them too, whatever else the word may be ("900 units").
    const bool things = counted_things(t, p + 4) || (t[p + 4].is_word() && word_form(t[p + 4].lower) == counts[1 - own].second) ||
                        (t[p + 4].is_word() && english_word(t[p + 4].lower).noun_first && counted_things(t, p + 5));
    if (!plain_count(s, p + 3) || !things) continue;
    const ProcedureInput& base = *counts[1 - own].first;
    s.consumed[p] = s.consumed[p + 3] = true;
    s.place(counts[own].first->symbol, InputValue::of_float(t[p].value));
    s.place(base.symbol, InputValue::of_float(t[p + 3].value));
    return;
  }
}

}  // namespace qz::ask
