// The total test time of units that each ran the same time.
#include "ask/units_time_each.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "ask/lexicon.h"
#include "ask/one_time_unit.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/unplaced_input.h"
#include "ask/words.h"
#include "num/float_text.h"
#include "num/nearest_double.h"

namespace qz::ask {

namespace {

bool ends_clause_of_units(const QuestionToken& x) {
  return is_sentence_end(x) || (x.is_symbol() && (x.text == "," || x.text == ":"));
}

// The whole count at p, in figures or in words ("12", "ten"), not yet taken.
std::optional<double> count_of_units_at(const ReadingState& s, size_t p) {
  const QuestionToken& x = s.tokens[p];
  if (s.consumed[p]) return std::nullopt;
  std::optional<double> n;
  if (x.is_number() && !x.joined) n = x.value;
  else if (x.is_word()) n = count_word(x.lower);
  if (!n || !(*n >= 1.0) || *n != std::floor(*n)) return std::nullopt;
  return n;
}

// A test stopped at the time each unit ran is one stopped at a set time: the choice of how the test
// ended whose meaning says so ("time (test stopped at a set time)"), where the question has not chosen.
void choose_stopped_at_a_set_time(ReadingState& s) {
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.type != "choice" || s.is_placed(in.symbol) || s.is_withheld(in.symbol)) continue;
    if (std::find(in.choices.begin(), in.choices.end(), "time") == in.choices.end()) continue;
    if (in.meaning.find("stopped at a set time") == std::string::npos) continue;
    s.place(in.symbol, InputValue::of_text("time"));
    return;
  }
}

struct UnitsTimeEach {
  size_t count = 0;  // the token of the count of units
  double units = 0.0;
  const ValueReading* time = nullptr;
  size_t each = 0;
};

}  // namespace

void place_units_time_each(ReadingState& s) {
  const ProcedureInput* in = one_unplaced_input_meaning(s, "number", {"total", "all", "units"});
  if (!in) return;
  const Tokens& t = s.tokens;
  std::optional<UnitsTimeEach> found;
  bool several = false;
  for (size_t e = 2; e < t.size(); ++e) {
    if (!word_is(t, e, "each")) continue;
    // "1,000 hours each": a length of time right before "each".
    if (!t[e - 1].is_word() || !time_unit_word(t[e - 1].lower)) continue;
    const ValueReading* v = s.values.find(e - 2);
    if (!v || s.consumed[e - 2] || (v->end != e - 1 && v->end != e) || !v->qualified.duration || v->qualified.period ||
        !v->qualified.percent.is_one() || !v->qualified.scale.is_one() || !(v->qualified.number > 0.0))
      continue;
    // The count of units: the nearest whole count before a noun, back through the clause, with
    // only words between it and the time.
    std::optional<size_t> count;
    for (size_t k = e - 2; k-- > 0 && k + 10 > e;) {
      if (ends_clause_of_units(t[k])) break;
      if (t[k].is_number() || (t[k].is_word() && count_word(t[k].lower))) {
        if (count_of_units_at(s, k) && k + 1 < e - 2 && t[k + 1].is_word() && !is_stop_word(t[k + 1].lower) &&
            english_word(t[k + 1].lower).known && !time_unit_word(t[k + 1].lower))
          count = k;
        break;
      }
    }
    if (!count || found) {
      several = several || found.has_value() || !count;
      continue;
    }
    found = UnitsTimeEach{*count, *count_of_units_at(s, *count), v, e};
  }
  if (!found || several) return;
  const ValueReading& time = *found->time;
  const std::optional<mpq_class> one = exact_stated(time.qualified, false);
  if (!one) return;
  const mpq_class total = *one * mpq_class(static_cast<long>(found->units));
  // The product read as a length of time in the unit of the time each, placed as any stated time
  // is, where the input's unit agrees.
  QualifiedValue q = time.qualified;
  q.position = time.position();
  q.last = found->each;
  q.number = mpq_nearest_double(total);
  q.number_text = float_repr(q.number);
  const std::optional<ValueFit> fit = fit_stated_value(q, *in);
  if (!fit || !takes_time_unit(s, *in, *fit, &q, q.position, q.last)) return;
  s.consumed[found->count] = true;
  for (size_t k = time.position(); k <= found->each; ++k) s.consumed[k] = true;
  s.clauses_read.push_back(time.position());
  s.place(in->symbol, InputValue::of_float(fit->value));
  const std::string written(s.text.substr(t[time.position()].begin, t[found->each].end - t[time.position()].begin));
  s.reading.formed.push_back(in->symbol + " = " + exact_number_text(mpq_class(static_cast<long>(found->units))) + " x " +
                             written + " = " + exact_number_text(total) + " " + time_unit_name(*time.qualified.duration) + "s");
  // The same test told again: its total in the same unit ("10,000 unit-hours in all"), or the time
  // each ran as the time the test stopped at ("the test ended at 1,200 hours"). Read with it.
  for (const ValueReading& v : s.values.values) {
    const size_t p = v.position();
    if (p <= found->each || s.consumed[p] || v.qualified.duration != time.qualified.duration || v.qualified.period ||
        !v.qualified.percent.is_one() || !v.qualified.understood)
      continue;
    const std::optional<mpq_class> again = exact_stated(v.qualified, false);
    if (!again) continue;
    const bool stopped_at = p >= 1 && word_is(t, p - 1, "at") && *again == *one;
    if (*again != total && !stopped_at) continue;
    for (size_t k = p; k <= v.end; ++k) s.consumed[k] = true;
    s.clauses_read.push_back(p);
    if (stopped_at && *again != total) choose_stopped_at_a_set_time(s);
  }
}

}  // namespace qz::ask
