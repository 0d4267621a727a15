// A count of shifts times their length, less their breaks, into the time available per period.
#include "ask/shift_time.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "ask/one_time_unit.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"
#include "lib/number_words.h"
#include "num/float_text.h"
#include "num/nearest_double.h"

namespace qz::ask {

namespace {

// "8-hour": a number joined by a hyphen to its unit, at i; the unit's token is i + 2.
std::optional<TimeUnit> hyphened_unit_at(const Tokens& t, size_t i) {
  if (!plain_number(t, i) || !symbol_is(t, i + 1, "-") || t[i + 1].spaced || i + 2 >= t.size() || t[i + 2].spaced) return std::nullopt;
  return time_unit_at(t, i + 2);
}

// A whole count written at i, in digits or a word ("two").
std::optional<mpq_class> shift_count_at(const Tokens& t, size_t i) {
  if (word_is(t, i, "a") || word_is(t, i, "an")) return mpq_class(1);
  if (plain_number(t, i) && t[i].value >= 1 && t[i].value == std::floor(t[i].value) && t[i].value < 1e6)
    return mpq_class(static_cast<long>(t[i].value));
  if (i < t.size() && t[i].is_word())
    if (std::optional<double> n = count_word(t[i].lower); n && *n >= 1 && *n < 1e6) return mpq_class(static_cast<long>(*n));
  return std::nullopt;
}

// "productive", "working": a word between a shift's length and its unit saying the hours are the
// ones worked.
bool worked_word(const Tokens& t, size_t i) {
  return word_is(t, i, "productive") || word_is(t, i, "working") || word_is(t, i, "operating") || word_is(t, i, "running") ||
         word_is(t, i, "run") || word_is(t, i, "available") || word_is(t, i, "net");
}

struct Product {
  size_t first = 0, last = 0;
  mpq_class count, length;
  TimeUnit unit = TimeUnit::Hour;
  size_t length_at = 0;
};

// The product written from token i: "2 shifts of 7.5 hours", "2 x 8 hours", "two 8-hour shifts",
// "two 8 hour shifts", "2 x 8-hour shifts".
std::optional<Product> product_at(const Tokens& t, size_t i) {
  const std::optional<mpq_class> n = shift_count_at(t, i);
  if (!n) return std::nullopt;
  auto length = [&](size_t k) { return decimal_literal_value(t[k].text); };
  if (time_unit_at(t, i + 1) && word_is(t, i + 2, "of") && plain_number(t, i + 3)) {
    // "2 shifts of 7.5 productive hours": a word saying the hours are those worked.
    const size_t unit_at = worked_word(t, i + 4) ? i + 5 : i + 4;
    if (std::optional<TimeUnit> u = time_unit_at(t, unit_at); u && *u != TimeUnit::Shift)
      if (std::optional<mpq_class> m = length(i + 3)) return Product{i, unit_at, *n, *m, *u, i + 3};
  }
  if ((symbol_is(t, i + 1, "x") || symbol_is(t, i + 1, "\u00d7") || word_is(t, i + 1, "x")) && plain_number(t, i + 2))
    if (std::optional<TimeUnit> u = time_unit_at(t, i + 3); u && *u != TimeUnit::Shift)
      if (std::optional<mpq_class> m = length(i + 2)) return Product{i, i + 3, *n, *m, *u, i + 2};
  if (std::optional<TimeUnit> u = hyphened_unit_at(t, i + 1); u && *u != TimeUnit::Shift && time_unit_at(t, i + 4) == TimeUnit::Shift)
    if (std::optional<mpq_class> m = length(i + 1)) return Product{i, i + 4, *n, *m, *u, i + 1};
  // "two 8 hour shifts": the length and its unit written apart.
  if (plain_number(t, i + 1) && time_unit_at(t, i + 3) == TimeUnit::Shift)
    if (std::optional<TimeUnit> u = time_unit_at(t, i + 2); u && *u != TimeUnit::Shift)
      if (std::optional<mpq_class> m = length(i + 1)) return Product{i, i + 3, *n, *m, *u, i + 1};
  // "2 x 8-hour shifts": the count times a shift written by its length.
  if (symbol_is(t, i + 1, "x") || symbol_is(t, i + 1, "\u00d7") || word_is(t, i + 1, "x"))
    if (std::optional<TimeUnit> u = hyphened_unit_at(t, i + 2); u && *u != TimeUnit::Shift && time_unit_at(t, i + 5) == TimeUnit::Shift)
      if (std::optional<mpq_class> m = length(i + 2)) return Product{i, i + 5, *n, *m, *u, i + 2};
  return std::nullopt;
}

// One shift written by its length alone, opening its clause with no count before it: "8-hour shift
// minus a 30 minute lunch". After a word it may be the period of a rate ("400 units per 8-hour
// shift", "each 8-hour shift").
std::optional<Product> one_shift_at(const Tokens& t, size_t i) {
  if (i > 0 && !(symbol_is(t, i - 1, ".") || symbol_is(t, i - 1, ";") || symbol_is(t, i - 1, ":") || symbol_is(t, i - 1, ",")))
    return std::nullopt;
  const std::optional<mpq_class> m = plain_number(t, i) ? decimal_literal_value(t[i].text) : std::nullopt;
  if (!m) return std::nullopt;
  if (const std::optional<TimeUnit> u = hyphened_unit_at(t, i);
      u && *u != TimeUnit::Shift && time_unit_at(t, i + 3) == TimeUnit::Shift && t[i + 3].lower == "shift")
    return Product{i, i + 3, mpq_class(1), *m, *u, i};
  // "8 hr shift": the length and its unit written apart.
  if (const std::optional<TimeUnit> u = time_unit_at(t, i + 1);
      u && *u != TimeUnit::Shift && time_unit_at(t, i + 2) == TimeUnit::Shift && t[i + 2].lower == "shift")
    return Product{i, i + 2, mpq_class(1), *m, *u, i};
  return std::nullopt;
}

bool sentence_ends(const Tokens& t, size_t i) {
  return i >= t.size() || symbol_is(t, i, ".") || symbol_is(t, i, ";") || symbol_is(t, i, "?") || symbol_is(t, i, "!");
}

// The breaks of each shift written after the product in its sentence: "each with 30 minutes of
// breaks", "each with two 15-minute breaks", "less 30 minutes of breaks per shift", "with a 30-minute
// lunch and two 15-minute breaks" (a lunch is a break; the breaks of one list are added); the time,
// its unit and the last token.
struct Breaks {
  mpq_class time;
  TimeUnit unit = TimeUnit::Minute;
  size_t first = 0, last = 0;
  bool each = false;  // written for each shift
};

// "break", "breaks", "lunch", "lunches": a pause the shift's time for work leaves out.
bool break_word(const Tokens& t, size_t j) {
  return j < t.size() && t[j].is_word() && (t[j].lower.rfind("break", 0) == 0 || t[j].lower.rfind("lunch", 0) == 0);
}

// One item of breaks at k: "two 15-minute breaks", "a 30-minute planned break", "a 30 minute lunch
// break", "30 minutes of breaks"; its time, unit and last token.
struct BreakItem {
  mpq_class time;
  TimeUnit unit = TimeUnit::Minute;
  size_t last = 0;
};

std::optional<BreakItem> break_item_at(const Tokens& t, size_t k) {
  mpq_class count = 1;
  if (!plain_number(t, k)) {
    const std::optional<mpq_class> n = shift_count_at(t, k);
    if (!n) return std::nullopt;
    count = *n;
    ++k;
  }
  std::optional<mpq_class> b = plain_number(t, k) ? decimal_literal_value(t[k].text) : std::nullopt;
  if (!b) return std::nullopt;
  // The break's words after its length, one word between at most ("planned"), and a second break
  // word closing them ("lunch break").
  auto closed = [&](size_t from) -> size_t {
    const size_t last = break_word(t, from) ? from : (from < t.size() && t[from].is_word() && break_word(t, from + 1)) ? from + 1 : 0;
    if (last && break_word(t, last + 1)) return last + 1;
    return last;
  };
  if (std::optional<TimeUnit> u = hyphened_unit_at(t, k))
    if (const size_t last = closed(k + 3)) return BreakItem{count * *b, *u, last};
  if (std::optional<TimeUnit> u = time_unit_at(t, k + 1); u && *u != TimeUnit::Shift) {
    if (word_is(t, k + 2, "of") && break_word(t, k + 3)) return BreakItem{count * *b, *u, k + 3};
    if (const size_t last = closed(k + 2)) return BreakItem{count * *b, *u, last};
  }
  return std::nullopt;
}

std::optional<Breaks> breaks_after(const Tokens& t, size_t from, bool& unclear) {
  for (size_t i = from; !sentence_ends(t, i); ++i) {
    if (!word_is(t, i, "with") && !word_is(t, i, "less") && !word_is(t, i, "minus")) continue;
    const bool each = i > from && word_is(t, i - 1, "each");
    std::optional<BreakItem> item = break_item_at(t, i + 1);
    if (!item) {
      if (plain_number(t, i + 1) || (plain_number(t, i + 2) && shift_count_at(t, i + 1))) unclear = true;  // "with" some other time: what it takes off is not plain
      return std::nullopt;
    }
    // Breaks of one list, in one unit, are added: "a 30-minute lunch and two 15-minute breaks".
    mpq_class time = item->time;
    const TimeUnit unit = item->unit;
    size_t last = item->last;
    while ((word_is(t, last + 1, "and") || symbol_is(t, last + 1, ",")) && !(word_is(t, last + 1, "and") && word_is(t, last + 2, "each"))) {
      const size_t next = symbol_is(t, last + 1, ",") && word_is(t, last + 2, "and") ? last + 3 : last + 2;
      const std::optional<BreakItem> more = break_item_at(t, next);
      if (!more) break;
      if (more->unit != unit) {
        unclear = true;
        return std::nullopt;
      }
      time += more->time;
      last = more->last;
    }
    // The breaks closed by the shift they belong to: "... breaks each", "per shift", "each shift",
    // "a shift".
    Breaks out{std::move(time), unit, each ? i - 1 : i, last, each};
    if (word_is(t, last + 1, "each") && time_unit_at(t, last + 2) == TimeUnit::Shift) out.last = last + 2, out.each = true;
    else if (word_is(t, last + 1, "each") && !time_unit_at(t, last + 2)) out.last = last + 1, out.each = true;
    else if ((word_is(t, last + 1, "per") || word_is(t, last + 1, "a")) && time_unit_at(t, last + 2) == TimeUnit::Shift)
      out.last = last + 2, out.each = true;
    return out;
  }
  return std::nullopt;
}

bool clause_ends(const Tokens& t, size_t i) { return sentence_ends(t, i) || symbol_is(t, i, ",") || symbol_is(t, i, ":"); }

// "planned" saying the time written beside it is all planned: at its clause's end ("all of it
// planned"), or before the time ("planned for", "planned time", "planned production time"); never
// the planned stop or break it names ("planned maintenance"), nor a time said not to be planned.
bool calls_time_planned(const Tokens& t, size_t k) {
  if (!word_is(t, k, "planned") || word_is(t, k - 1, "not") || word_is(t, k - 1, "un")) return false;
  return clause_ends(t, k + 1) || word_is(t, k + 1, "for") || word_is(t, k + 1, "to") || word_is(t, k + 1, "time") ||
         word_is(t, k + 1, "production");
}

// Whether the words of the shifts' own clause call them planned ("planned for 2 shifts of 8 hours",
// "one 8-hour shift all planned"), back to its sentence's start over a label's colon ("planned time:
// 2 shifts of 8 hours"). A clause of its own after them ("..., all of it planned") is not read: the
// stops beside them may be another day's.
bool shifts_called_planned(const Tokens& t, size_t first, size_t last) {
  size_t from = first;
  while (from > 0 && !sentence_ends(t, from - 1) && !symbol_is(t, from - 1, ",")) --from;
  size_t to = last + 1;
  while (!clause_ends(t, to)) ++to;
  for (size_t k = from; k < to && k < t.size(); ++k)
    if ((k < first || k > last) && calls_time_planned(t, k)) return true;
  return false;
}

// The time a shift's length goes into: the one time available for work per period, or the planned
// production time, each net of the shift's breaks.
bool takes_shift_time(const ProcedureInput& in) {
  if (input_timing(in).time_per_period) return true;
  const KeptWords meaning = kept_content_words(in.meaning);
  return input_timing(in).is_time && !meaning.empty() && meaning.front() == "planned";
}

}  // namespace

void place_shift_time(ReadingState& s) {
  const Tokens& t = s.tokens;
  const ProcedureInput* input = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (s.is_placed(in.symbol) || s.is_withheld(in.symbol) || !takes_shift_time(in)) continue;
    if (input) return;
    input = &in;
  }
  if (!input) return;
  for (size_t i = 0; i < t.size(); ++i) {
    if (s.consumed[i]) continue;
    std::optional<Product> p = product_at(t, i);
    if (!p) p = one_shift_at(t, i);
    if (!p) continue;
    // Breaks come off the time available for work; any other time per period keeps them, and then
    // they are named.
    bool unclear = false;
    const std::optional<Breaks> b = breaks_after(t, p->last + 1, unclear);
    if (unclear) return;
    // Breaks of several shifts not written for each: all of them, or each shift's, is not plain.
    // Neither the shifts nor the breaks are a time of their own: both are named, not placed.
    if (b && p->count != 1 && !b->each) {
      for (size_t k = p->first; k <= p->last; ++k) s.consumed[k] = true;
      for (size_t k = b->first; k <= b->last; ++k) s.consumed[k] = true;
      s.leave_unread(p->first, p->last);
      s.leave_unread(b->first, b->last);
      return;
    }
    const KeptWords meaning = kept_content_words(input->meaning);
    const bool planned = !input_timing(*input).time_per_period;
    const bool net = std::find(meaning.begin(), meaning.end(), "available") != meaning.end() || planned;
    if (b && !net) return;
    // A planned production time is the shift less its planned stops: a shift with no breaks named
    // may be planned otherwise ("planned production time is 420 minutes of an 8-hour shift").
    if (planned && !b && !shifts_called_planned(t, p->first, p->last)) return;
    TimeUnit unit = p->unit;
    mpq_class each = p->length;
    const std::string times = p->count == 1 ? std::string() : exact_number_text(p->count) + " x ";
    std::string text = times + t[p->length_at].text + " " + time_unit_name(p->unit) + "s";
    if (b) {
      const std::optional<double> r = time_ratio(p->unit, b->unit);
      if (!r || *r < 1 || *r != std::floor(*r)) return;
      unit = b->unit;
      each = p->length * mpq_class(*r) - b->time;
      if (each <= 0) return;
      text = t[p->length_at].text + " " + time_unit_name(p->unit) + "s - " + exact_number_text(b->time) + " " + time_unit_name(b->unit) + "s";
      if (p->count != 1) text = times + "(" + text + ")";
    } else if (planned && p->unit == TimeUnit::Hour) {
      // Shifts planned whole, in hours, are counted in minutes, as the planned time less its breaks
      // is: the unit the stops within them are timed in.
      unit = TimeUnit::Minute;
      each = p->length * 60;
    }
    const mpq_class total = p->count * each;
    // The time worked out again later in the question ("..., so 540 minutes are planned") restates
    // it: no value of its own. Another time the words call planned is the planned time itself.
    std::vector<const ValueReading*> restated;
    for (size_t k = (b ? b->last : p->last) + 1; k < t.size(); ++k) {
      const ValueReading* v = s.values.find(k);
      if (!v || s.consumed[k] || !v->qualified.duration || v->qualified.period) continue;
      const std::optional<double> r = time_ratio(*v->qualified.duration, unit);
      const std::optional<mpq_class> x = exact_stated(v->qualified, false);
      if (r && x && *r == std::floor(*r) && *x * mpq_class(*r) == total) restated.push_back(v);
    }
    if (planned)
      for (const ValueReading& v : s.values.values)
        if (v.qualified.duration && !s.consumed[v.position()] && (v.position() < p->first || v.position() > (b ? b->last : p->last)) &&
            std::find(restated.begin(), restated.end(), &v) == restated.end() &&
            std::any_of(v.words.begin(), v.words.end(), [](const ContextWord& w) { return w.word == "planned"; }))
          return;
    QualifiedValue q;
    q.position = p->first;
    q.last = b ? b->last : p->last;
    q.number = mpq_nearest_double(total);
    q.number_text = float_repr(q.number);
    q.duration = unit;
    q.sense = ValueSense::Time;
    const std::optional<ValueFit> fit = fit_stated_value(q, *input);
    if (!fit || !takes_time_unit(s, *input, *fit, &q, q.position, q.last)) return;
    // The words of the product say what the value is, not what the question asks about.
    for (size_t k = p->first; k <= p->last; ++k) s.consumed[k] = true;
    s.mark_unit_words(p->first, p->last);
    if (b) {
      for (size_t k = b->first; k <= b->last; ++k) s.consumed[k] = true;
      s.mark_unit_words(b->first, b->last);
    }
    // "2 shifts of 8 hours a day": the day is the period the shifts are worked in, the time
    // available's own period, and no word of the question's.
    if (const size_t after = (b ? b->last : p->last) + 1;
        (word_is(t, after, "a") || word_is(t, after, "per") || word_is(t, after, "each")) && time_unit_at(t, after + 1) == TimeUnit::Day) {
      s.consumed[after] = s.consumed[after + 1] = true;
      s.mark_unit_words(after, after + 1);
    }
    for (const ValueReading* v : restated) {
      for (size_t j = v->position(); j <= v->end; ++j) s.consumed[j] = true;
      s.mark_unit_words(v->position(), v->end);
    }
    s.place(input->symbol, InputValue::of_float(fit->value));
    s.reading.formed.push_back(input->symbol + " = " + text + " = " + exact_number_text(total) + " " + time_unit_name(unit) + "s");
    return;
  }
}

}  // namespace qz::ask
