// Sums of money told by what they are per: a cost of a period or a cost of one unit.
#include "ask/costs_by_period.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/money_words.h"
#include "ask/one_time_unit.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/rate_left.h"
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

// Whether the clause before the value says what things cost with a verb of costing ("the wood and
// screws cost $12", "the venue and staff come to $54,000", "parts and labour run $85"): a sum said
// so is a cost, though no word says whether of a period or of one unit.
bool told_as_a_cost(const Tokens& t, const ValueReading& v) {
  static constexpr std::string_view kVerbs[] = {"cost", "costs", "come", "comes", "run", "runs", "add", "adds", "amount", "amounts", "total", "totals"};
  for (size_t k : clause_word_positions_before(t, v.position()))
    if (std::find(std::begin(kVerbs), std::end(kVerbs), t[k].lower) != std::end(kVerbs)) return true;
  return false;
}

// Whether the clause before the value names one thing that is no period ("the frame and motor for
// each scooter", "hull and fittings for one kayak"), not "a month" or "each week".
bool said_of_one_thing_sold(const Tokens& t, const ValueReading& v) {
  const std::vector<size_t> words = clause_word_positions_before(t, v.position());
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = t[words[i]].lower;
    if (w != "a" && w != "an" && w != "each" && w != "every" && w != "per" && w != "one") continue;
    const size_t k = words[i] + 1;
    if (k >= t.size() || !t[k].is_word() || time_unit_word(t[k].lower) || period_word(t[k].lower)) return false;
    const EnglishWord e = english_word(t[k].lower);
    if (!(word_form(t[k].lower) == "unit" || e.thing || e.noun_first) || e.period || e.length_of_time) return false;
  }
  return std::any_of(words.begin(), words.end(), [&](size_t k) {
    const std::string& w = t[k].lower;
    return w == "a" || w == "an" || w == "each" || w == "every" || w == "per" || w == "one";
  });
}

// What a sum is per: a period, one thing sold, nothing its words say (a cost alone), or otherwise.
enum class Per { Period, Thing, Unsaid, Other };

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
    if (std::find(unread.begin(), unread.end(), unread_span(s, v)) == unread.end()) continue;
    const QualifiedValue& q = v.qualified;
    Per per = Per::Other;
    const bool of_thing = money_per_thing(t, v);
    if (!q.duration && q.percent.is_one() && !v.percent_sign) {
      if (q.period && !of_thing && !said_of_one_thing(t, v)) per = Per::Period;
      else if (!q.period && of_thing) per = Per::Thing;
      else if (!q.period && told_as_a_cost(t, v) && said_of_one_thing_sold(t, v)) per = Per::Thing;
      else if (!q.period && !said_of_one_thing(t, v) && told_as_a_cost(t, v)) per = Per::Unsaid;
    }
    left.push_back({&v, per});
  }
  auto one_of = [&](Per per) -> const ValueReading* {
    const ValueReading* found = nullptr;
    for (const Left& l : left) {
      if (l.per == Per::Other || l.per == Per::Unsaid) return nullptr;  // a sum of no telling beside it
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
    const auto it = std::find(unread.begin(), unread.end(), unread_span(s, v));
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
  // A cost that says neither what it is per, the one sum left, is the one of the two costs left:
  // beside a placed cost of the period, the cost of one unit; beside a placed cost of one unit, the
  // cost of the period.
  if (left.size() == 1 && left.front().per == Per::Unsaid) {
    const bool period_left = !s.is_placed(of_period->symbol), unit_left = !s.is_placed(of_unit->symbol);
    if (period_left && !unit_left) take(*of_period, *left.front().value);
    if (unit_left && !period_left && others_placed) take(*of_unit, *left.front().value);
  }
}

}  // namespace qz::ask
