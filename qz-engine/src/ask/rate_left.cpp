// The one count of things in a period left unread, into the one input left of that period.
#include "ask/rate_left.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ask/able_amount.h"
#include "ask/costs_by_period.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether the input is an amount of things in a period of its own: a number whose meaning states the
// period, names no money, and is no time, share or count of its own.
bool amount_of_a_period(const ProcedureInput& in) {
  if (in.type != "number") return false;
  const InputTiming& timing = input_timing(in);
  if (!timing.unit || timing.is_time || timing.takes_share || timing.percent_meaning || timing.time_per_period ||
      timing.deviation || timing.any_unit)
    return false;
  const std::string meaning = lower_text(in.meaning);
  for (const char* money : {"cost", "price", "revenue", "profit", "value", "$", "money", "charge", "rate"})
    if (meaning.find(money) != std::string::npos) return false;
  return true;
}

// Whether the word after the number (and its scale: "60k units") names things in general, the
// things made, sold or used ("units", "items", "pieces"), not things of their own ("orders", "runs").
bool counts_things_in_general(const ReadingState& s, const ValueReading& v) {
  const Tokens& t = s.tokens;
  size_t k = v.number_last + 1;
  if (k < t.size() && t[k].is_word() && !t[k].spaced && k + 1 < t.size()) ++k;  // "60k units"
  if (k >= t.size() || !t[k].is_word()) return false;
  const std::string& w = t[k].lower;
  static constexpr std::string_view kThings[] = {"unit", "units", "item", "items", "piece", "pieces", "pcs", "part", "parts", "product", "products"};
  return std::find(std::begin(kThings), std::end(kThings), w) != std::end(kThings);
}

}  // namespace

void place_rate_left(ReadingState& s) {
  std::vector<std::string>& unread = s.reading.unread_texts;
  if (s.reading.unread != 1 || unread.size() != 1) return;
  const ProcedureInput* in = one_required_left(s);
  if (!in || s.is_withheld(in->symbol) || !amount_of_a_period(*in)) return;
  const Tokens& t = s.tokens;
  const ValueReading* found = nullptr;
  for (const ValueReading& v : s.values.values) {
    if (!s.is_free(v)) continue;
    if (unread_span(s, v) != unread.front()) continue;
    if (found) return;
    found = &v;
  }
  if (!found) return;
  const ValueReading& v = *found;
  const QualifiedValue& q = v.qualified;
  // A count of things ("units", "housings") in a period, as written: no sum of money, percent or time.
  if (!q.understood || !q.counts_things || !q.period || q.duration || !q.percent.is_one() || v.percent_sign ||
      q.times != 1.0 || q.period_count != 1.0 || written_as_money(t, v))
    return;
  if (!counts_things_in_general(s, v) || written_as_able(t, v.position()) || named_as_another(s, v, *in)) return;
  const std::optional<ValueFit> fit = fit_stated_value(q, *in);
  // Of the input's own period: a conversion would need a calendar the question may not keep.
  if (!fit || fit->converted || fit->per_count) return;
  unread.clear();
  s.reading.unread = 0;
  for (size_t k = v.position(); k <= v.end && k < s.consumed.size(); ++k) s.consumed[k] = true;
  s.place(in->symbol, InputValue::of_float(fit->value));
}

std::string unread_span(const ReadingState& s, const ValueReading& v) {
  const size_t begin = s.tokens[v.position()].begin, end = s.tokens[v.end].end;
  return std::string(s.text.substr(begin, end > begin ? end - begin : 0));
}

const ProcedureInput* one_required_left(const ReadingState& s) {
  const ProcedureInput* left = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (!in.required || s.is_placed(in.symbol)) continue;
    if (left) return nullptr;
    left = &in;
  }
  return left;
}

bool named_as_another(const ReadingState& s, const ValueReading& v, const ProcedureInput& own) {
  const Tokens& t = s.tokens;
  const WordSet& mine = input_vocabulary(own);
  for (size_t k = v.position(); k-- > 0;) {
    if (t[k].is_number() || is_sentence_end(t[k]) || (t[k].is_symbol() && (t[k].text == "," || t[k].text == ":" || t[k].text == ";")))
      break;
    if (!t[k].is_word() || is_stop_word(t[k].lower)) continue;
    const std::string w = word_form(t[k].lower);
    if (mine.count(w)) continue;
    for (const ProcedureInput& in : s.capability.inputs)
      if (&in != &own && input_vocabulary(in).count(w)) return true;
  }
  return false;
}

}  // namespace qz::ask
