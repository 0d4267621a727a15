// The one count of things per unit of time left unread, into the one rate left.
#include "ask/things_per_time_left.h"

#include <optional>
#include <string>
#include <vector>

#include "ask/able_amount.h"
#include "ask/costs_by_period.h"
#include "ask/lexicon.h"
#include "ask/one_time_unit.h"
#include "ask/qualifiers.h"
#include "ask/rate_left.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether the input is a rate of things per unit of time ("mean arrival rate lambda (per time
// unit)"): no time, share or sum of money.
bool rate_of_things(const ProcedureInput& in) {
  if (in.type != "number") return false;
  const InputTiming& timing = input_timing(in);
  if (!timing.is_rate || timing.is_time || timing.takes_share || timing.percent_meaning || timing.deviation) return false;
  const std::string meaning = lower_text(in.meaning);
  for (const char* money : {"cost", "price", "revenue", "profit", "$", "money", "charge", "wage", "pay"})
    if (meaning.find(money) != std::string::npos) return false;
  return true;
}

// Whether a word before the value is a word of another input than `own` alone, its verbs among them
// ("trucks pull up to the dock 4 times an hour": the arrivals, whatever input is left).
bool words_before_name_another(const ReadingState& s, const ValueReading& v, const ProcedureInput& own) {
  const WordSet& mine = input_vocabulary(own);
  for (const ContextWord& w : v.words_before) {
    if (mine.count(w.word)) continue;
    for (const ProcedureInput& in : s.capability.inputs)
      if (&in != &own && input_vocabulary(in).count(w.word)) return true;
  }
  return false;
}

// Whether the number is written with the things it counts right after it ("24 customers an hour",
// "240 chats/hr"): a bare rate ("about 30 an hour") says nothing of what it counts.
bool things_written_after(const ReadingState& s, const ValueReading& v) {
  const Tokens& t = s.tokens;
  const size_t k = v.number_last + 1;
  return k < t.size() && t[k].is_word() && plural_noun(t[k].lower);
}

// Whether another rate of things of the capability holds a value: the rate left stands beside it.
bool beside_a_placed_rate(const ReadingState& s, const ProcedureInput& own) {
  for (const ProcedureInput& in : s.capability.inputs)
    if (&in != &own && rate_of_things(in) && s.is_placed(in.symbol)) return true;
  return false;
}

}  // namespace

void place_things_per_time_left(ReadingState& s) {
  std::vector<std::string>& unread = s.reading.unread_texts;
  if (s.reading.unread != 1 || unread.size() != 1) return;
  const ProcedureInput* in = one_required_left(s);
  if (!in || s.is_withheld(in->symbol) || !rate_of_things(*in) || !beside_a_placed_rate(s, *in)) return;
  const Tokens& t = s.tokens;
  const ValueReading* found = nullptr;
  for (const ValueReading& v : s.values.values) {
    if (!s.is_free(v) || unread_span(s, v) != unread.front()) continue;
    if (found) return;
    found = &v;
  }
  if (!found) return;
  const ValueReading& v = *found;
  const QualifiedValue& q = v.qualified;
  // A number of things in one unit of time, as written: no time, money, percent or repeat.
  if (!q.understood || !q.period || q.duration || q.counts_uses || !q.percent.is_one() || v.percent_sign || q.times != 1.0 ||
      q.period_count != 1.0 || q.working_period || q.period_of_clause || written_as_money(t, v))
    return;
  if (!things_written_after(s, v) || written_as_able(t, v.position()) || named_as_another(s, v, *in) || words_before_name_another(s, v, *in)) return;
  const std::optional<ValueFit> fit = fit_stated_value(q, *in);
  if (!fit || fit->per_count) return;
  if (!takes_time_unit(s, *in, *fit, &q, v.position(), v.end)) return;
  unread.clear();
  s.reading.unread = 0;
  for (size_t k = v.position(); k <= v.end && k < s.consumed.size(); ++k) s.consumed[k] = true;
  s.place(in->symbol, InputValue::of_float(fit->value));
}

}  // namespace qz::ask
