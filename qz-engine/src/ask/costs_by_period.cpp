// Sums of money told by what they are per: a cost of a period or a cost of one unit.
#include "ask/costs_by_period.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ask/lexicon_words.h"
#include "ask/money_words.h"
#include "ask/one_time_unit.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool cost_meaning_has(const ProcedureInput& in, std::string_view words) {
  return lower_text(in.meaning).find(words) != std::string::npos;
}

// The one scalar cost input whose meaning is per `what` ("per period", "per unit"); none where the
// capability has none or several.
const ProcedureInput* one_cost_per(const ProcedureRecord& capability, std::string_view what) {
  const ProcedureInput* found = nullptr;
  for (const ProcedureInput& in : capability.inputs) {
    if (!is_scalar_type(in.type) || !cost_meaning_has(in, "cost") || !cost_meaning_has(in, what)) continue;
    if (found) return nullptr;
    found = &in;
  }
  return found;
}

// The value as the placing of numbers left it unread: its tokens' text among the unread ones.
std::string written_span(const ReadingState& s, const ValueReading& v) {
  const size_t begin = s.tokens[v.position()].begin, end = s.tokens[v.end].end;
  return std::string(s.text.substr(begin, end > begin ? end - begin : 0));
}

// Whether a word of the clause before the value, back to a separator or another number, is a word
// of an input other than `own` that `own` does not share ("a profit of $4,000 a month").
bool named_as_another_input(const ReadingState& s, const ValueReading& v, const ProcedureInput& own) {
  const Tokens& t = s.tokens;
  const WordSet& mine = input_vocabulary(own);
  for (size_t k : clause_word_positions_before(t, v.position())) {
    if (is_stop_word(t[k].lower)) continue;
    const std::string w = word_form(t[k].lower);
    if (mine.count(w)) continue;
    for (const ProcedureInput& in : s.capability.inputs)
      if (&in != &own && input_vocabulary(in).count(w)) return true;
  }
  return false;
}

// Whether the clause before the value names one of a thing ("keeping a tyre in stock costs $4 a
// year", "each site costs $200k a year"): a sum of a period said of one thing is a cost of that
// thing over the period, no cost of the period.
bool said_of_one_thing(const Tokens& t, const ValueReading& v) {
  for (size_t k : clause_word_positions_before(t, v.position())) {
    const std::string& w = t[k].lower;
    if (w == "a" || w == "an" || w == "each" || w == "every" || w == "per" || w == "one") return true;
  }
  return false;
}

// Whether every required input but `own` is placed: the sum is the one value left for the one input.
bool only_input_left(const ReadingState& s, const ProcedureInput& own) {
  return std::all_of(s.capability.inputs.begin(), s.capability.inputs.end(), [&](const ProcedureInput& in) {
    return &in == &own || !in.required || s.is_placed(in.symbol);
  });
}

enum class Per { Period, Thing, Other };

}  // namespace

void place_costs_by_what_they_are_per(ReadingState& s) {
  const ProcedureInput* of_period = one_cost_per(s.capability, "per period");
  const ProcedureInput* of_unit = one_cost_per(s.capability, "per unit");
  if (!of_period || !of_unit) return;
  const Tokens& t = s.tokens;
  std::vector<std::string>& unread = s.reading.unread_texts;
  // The sums of money left unread, each by what it is per.
  struct Left {
    const ValueReading* value;
    Per per;
  };
  std::vector<Left> left;
  for (const ValueReading& v : s.values.values) {
    if (!s.is_free(v) || !written_as_money(t, v)) continue;
    if (std::find(unread.begin(), unread.end(), written_span(s, v)) == unread.end()) continue;
    const QualifiedValue& q = v.qualified;
    Per per = Per::Other;
    const bool of_thing = money_per_thing(t, v);
    if (!q.duration && q.percent.is_one() && !v.percent_sign) {
      if (q.period && !of_thing && !said_of_one_thing(t, v)) per = Per::Period;
      else if (!q.period && of_thing) per = Per::Thing;
    }
    left.push_back({&v, per});
  }
  auto one_of = [&](Per per) -> const ValueReading* {
    const ValueReading* found = nullptr;
    for (const Left& l : left) {
      if (l.per == Per::Other) return nullptr;  // a sum of no telling beside it
      if (l.per != per) continue;
      if (found) return nullptr;
      found = l.value;
    }
    return found;
  };
  auto take = [&](const ProcedureInput& in, const ValueReading& v) {
    if (s.is_placed(in.symbol) || s.is_withheld(in.symbol) || !only_input_left(s, in) || named_as_another_input(s, v, in)) return;
    const std::optional<ValueFit> fit = fit_stated_value(v.qualified, in);
    if (!fit || !takes_time_unit(s, in, *fit, &v.qualified, v.position(), v.end)) return;
    const auto it = std::find(unread.begin(), unread.end(), written_span(s, v));
    if (it == unread.end() || s.reading.unread == 0) return;
    unread.erase(it);
    --s.reading.unread;
    for (size_t k = v.position(); k <= v.end && k < s.consumed.size(); ++k) s.consumed[k] = true;
    s.place(in.symbol, InputValue::of_float(fit->value));
  };
  if (const ValueReading* v = one_of(Per::Period)) take(*of_period, *v);
  // The cost of one unit, once every other amount per unit (the price) is placed.
  const bool others_placed = std::all_of(s.capability.inputs.begin(), s.capability.inputs.end(), [&](const ProcedureInput& in) {
    return &in == of_unit || !is_scalar_type(in.type) || !cost_meaning_has(in, "per unit") || s.is_placed(in.symbol);
  });
  if (others_placed)
    if (const ValueReading* v = one_of(Per::Thing)) take(*of_unit, *v);
}

}  // namespace qz::ask
