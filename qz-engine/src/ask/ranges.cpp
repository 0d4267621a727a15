// Two bounds written as one value, placed into a lower and an upper bound of one quantity.
#include "ask/ranges.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ask/clause_period.h"
#include "ask/context.h"
#include "ask/hyphen_range.h"
#include "ask/lexicon.h"
#include "ask/model_tokens.h"
#include "ask/qualifiers.h"
#include "ask/required_band.h"
#include "ask/words.h"
#include "lib/number_words.h"
#include "num/float_text.h"
#include "num/nearest_double.h"

namespace qz::ask {

namespace {

bool is_scalar(const ProcedureInput& in) { return in.type.empty() || in.type == "number" || in.type == "integer"; }

// Which bound an input is, by the words of its symbol and meaning: -1 a lower bound ("lowest
// possible demand", "lsl" = "lower specification limit"), +1 an upper one, 0 neither or both.
int bound_side(const ProcedureInput& in) {
  WordList words = content_words(in.meaning);
  for (const std::string& piece : model_text_forms(in.symbol, '_')) words.push_back(piece);
  bool lo = false, hi = false;
  for (const std::string& w : words) lo = lo || scale_end_word(w) < 0, hi = hi || scale_end_word(w) > 0;
  return lo == hi ? 0 : lo ? -1 : 1;
}


// Two bounds written from token `first`: the first number, the second (the tolerance of a
// nominal), and whether the second is a tolerance.
struct Written {
  size_t first = 0, second = 0;
  bool tolerance = false;
  std::string low_text, high_text;  // the two numbers as plain decimals
  bool unit_between = false;         // the nominal's unit before its tolerance ("32 mm ± 0.05")
};

// The one number a text writes ("3,000" -> "3000"), as the question's grammar reads it.
std::optional<std::string> one_number(std::string_view text) {
  const Tokens t = tokenize_question(text);
  if (t.size() != 1 || !plain_number(t, 0)) return std::nullopt;
  return t[0].text;
}

// Whether the token at i is a hyphen or a dash written with no space before it nor after it,
// between two numbers.
bool hyphen_joins(const Tokens& t, size_t i) {
  return i > 0 && i < t.size() && t[i].is_symbol() && !t[i].spaced && t[i - 1].is_number() && i + 1 < t.size() && !t[i + 1].spaced &&
         t[i + 1].is_number() && t[i].begin == t[i - 1].end && t[i + 1].begin == t[i].end;
}

// `after` is the token after the first number and its unit, where a tolerance's sign follows it.
std::optional<Written> written_at(const Tokens& t, std::string_view text, size_t p, size_t after) {
  // "200 to 600", which the grammar keeps as one text.
  if (p < t.size() && t[p].is_unread_number()) {
    const std::string_view whole = text.substr(t[p].begin, t[p].end - t[p].begin);
    const size_t to = whole.find(" to ");
    if (to == std::string_view::npos) return std::nullopt;
    std::optional<std::string> a = one_number(whole.substr(0, to)), b = one_number(whole.substr(to + 4));
    if (!a || !b) return std::nullopt;
    return Written{p, p, false, *a, *b};
  }
  if (!plain_number(t, p)) return std::nullopt;
  // "9.95 to 10.05", "from 200 to 600", "between 1,000 and 3,000".
  if (after == p + 1) {
    if (word_is(t, p + 1, "to") && plain_number(t, p + 2)) return Written{p, p + 2, false, t[p].text, t[p + 2].text};
    if (p > 0 && word_is(t, p - 1, "between") && word_is(t, p + 1, "and") && plain_number(t, p + 2)) return Written{p, p + 2, false, t[p].text, t[p + 2].text};
    // "7.95-8.05", "245–255", a hyphen or a dash with no space either side, as tickets write a range,
    // low to high.
    if (hyphen_joins(t, p + 1) && plain_number(t, p + 2))
      if (const auto ends = hyphen_range_ends(text.substr(t[p].begin, t[p + 2].end - t[p].begin)))
        return Written{p, p + 2, false, ends->first, ends->second};
  }
  // "25 ± 0.05", "25 +/- 0.05" (the minus read as the tolerance's sign when nothing stands between).
  const size_t a = after;
  const bool between = a != p + 1;
  if (symbol_is(t, a, "\u00b1") && plain_number(t, a + 1) && t[a + 1].value > 0) return Written{p, a + 1, true, t[p].text, t[a + 1].text, between};
  if (symbol_is(t, a, "+") && symbol_is(t, a + 1, "/")) {
    if (symbol_is(t, a + 2, "-") && plain_number(t, a + 3) && t[a + 3].value > 0) return Written{p, a + 3, true, t[p].text, t[a + 3].text, between};
    if (plain_number(t, a + 2) && t[a + 2].value < 0) return Written{p, a + 2, true, t[p].text, t[a + 2].text, between};
  }
  return std::nullopt;
}

// The exact value of a plain decimal; a tolerance written "+/-0.05" is its size.
std::optional<mpq_class> exact(const std::string& text) {
  std::optional<mpq_class> x = decimal_literal_value(text);
  if (x && *x < 0) *x = -*x;
  return x;
}

// The words of the range's clause back from token p to its head ("Demand for programs is uniformly
// distributed between"): words alone, up to a number, a sign or the start of the question, at most
// kHeadWords of them.
constexpr size_t kHeadWords = 10;
std::vector<ContextWord> clause_head_words(const Tokens& t, size_t p) {
  std::vector<ContextWord> out;
  for (size_t k = p, n = 0; k > 0 && n < kHeadWords; --k, ++n) {
    const QuestionToken& w = t[k - 1];
    if (!w.is_word()) break;
    if (is_stop_word(w.lower)) continue;
    for (const std::string& piece : split_normalised(w.lower, '-')) out.push_back(ContextWord{piece, 1.0f});
  }
  return out;
}

// The last token of the unit of measure `measure` written from token k on ("40 to 50 Nm", "3 m/s"),
// none when anything else stands there.
std::optional<size_t> measure_written_at(const Tokens& t, size_t k, const std::string& measure) {
  std::string written;
  for (size_t j = k; j < t.size(); ++j) {
    if (j > k && t[j].spaced) return std::nullopt;
    written += lower_text(t[j].text);
    if (written == measure) return j;
    if (written.size() >= measure.size() || measure.compare(0, written.size(), written) != 0) return std::nullopt;
  }
  return std::nullopt;
}

// The last token of a unit of measure written right after the range that ends at `end` ("100 to 120
// psi"), where no value of the question writes another unit of measure: the unit says what both ends
// measure and changes neither (a time another value is in measures something else). None for a unit
// of time, which would make the bounds times.
std::optional<size_t> own_unit_after(const ReadingState& s, size_t end) {
  const std::optional<UnitReading> u = read_unit_after(s.tokens, end);
  if (!u || u->quantity.dim == DimensionVector{} || time_unit_word(lower_text(u->unit_text))) return std::nullopt;
  const std::string text = lower_text(u->unit_text);
  for (const ValueReading& v : s.values.values)
    if (v.unit && !(v.unit->quantity.dim == DimensionVector{}) && !time_unit_word(lower_text(v.unit->unit_text)) &&
        lower_text(v.unit->unit_text) != text)
      return std::nullopt;
  return end + u->count;
}

// Whether the period of the range's first value is only the one period its clause opens with
// ("demand this year will be between 300 and 500"): which period the bounds are of, where bounds
// taking pure numbers are an amount of one period anyway. A period written after the range ("300
// to 500 a week") or a count of periods ("over the last three years") is not.
bool of_the_named_period(const Tokens& t, size_t p, const QualifiedValue& q) {
  const std::optional<ClausePeriod> c = period_opening_clause(t, p);
  return c && c->one && !c->each && q.period == c->unit && q.period_count == 1.0 && q.times == 1.0;
}

}  // namespace

std::optional<std::pair<double, double>> joined_range_at(const Tokens& t, std::string_view text, size_t p) {
  if (p >= t.size() || !t[p].is_unread_number()) return std::nullopt;
  const std::optional<Written> w = written_at(t, text, p, p + 1);
  if (!w || w->tolerance) return std::nullopt;
  const std::optional<mpq_class> a = exact(w->low_text), b = exact(w->high_text);
  if (!a || !b) return std::nullopt;
  return std::pair{mpq_nearest_double(*a), mpq_nearest_double(*b)};
}

void place_ranges(ReadingState& s) {
  const Tokens& t = s.tokens;
  const ProcedureInput* lower = nullptr;
  const ProcedureInput* upper = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (!is_scalar(in) || s.is_placed(in.symbol) || s.is_withheld(in.symbol)) continue;
    const int side = bound_side(in);
    if (side == 0) continue;
    const ProcedureInput*& slot = side < 0 ? lower : upper;
    if (slot) return;  // two lower bounds: which is meant is not plain
    slot = &in;
  }
  if (!lower || !upper) return;
  // A range followed by the one unit of measure every other value writes ("limits 40 to 50 Nm, mean
  // 46 Nm") is in that unit as they are, where the bounds take pure numbers.
  const bool bounds_pure = !input_dimensional(s.model, *lower) && !input_dimensional(s.model, *upper);
  const std::optional<std::string> measure = bounds_pure ? one_unit_of_measure(s) : std::nullopt;
  for (size_t p = 0; p < t.size(); ++p) {
    if (s.consumed[p]) continue;
    std::optional<Written> w = written_at(t, s.text, p, p + 1);
    // A nominal with the one unit of measure the question writes before its tolerance ("32 mm ±
    // 0.05", "2.0 Nm +/- 0.4 Nm").
    if (!w && bounds_pure && s.values.find(p))
      if (const std::optional<size_t> unit = own_unit_after(s, p)) w = written_at(t, s.text, p, *unit + 1);
    if (!w || s.consumed[w->second]) continue;
    // The range is read as one value with the words after it: a count or a plain number, nothing
    // that scales it or makes it a time ("9.95 to 10.05", "1,000 and 3,000 units").
    const ValueReading* first = s.values.find(p);
    size_t end = w->second;
    std::vector<ContextWord> before;
    if (first) {
      const QualifiedValue& q = first->qualified;
      if (!q.scale.is_one() || !q.percent.is_one() || q.duration) continue;
      if (q.period && !(bounds_pure && of_the_named_period(t, p, q))) continue;
      // The one unit of measure every other value writes, right after the range ("between 7.90 and
      // 8.10 mm", "mean 8.02 mm"), says what both ends measure, as after a range kept as one text.
      size_t words_from = w->second + 1;
      if (const std::optional<size_t> unit = measure ? measure_written_at(t, w->second + 1, *measure) : std::nullopt)
        words_from = *unit + 1;
      else if (const std::optional<size_t> own = bounds_pure && w->second == p + 2 ? own_unit_after(s, w->second) : std::nullopt)
        words_from = *own + 1;  // "12.00-12.05 mm", where no value writes another unit
      else if (first->unit && !w->unit_between)
        continue;
      bool plain = true;
      for (size_t k = words_from; k <= q.last && k < t.size(); ++k)
        plain = plain && t[k].is_word() && (is_count_noun(t[k].lower) || !may_change_value(s.index, t[k].lower));
      if (!plain) continue;
      end = std::max({first->end, w->second, words_from - 1});
      before = first->words_before;
    } else {
      // A range the grammar keeps as one text has no reading of its own: a count noun may follow
      // it, then the clause ends.
      if (end + 1 < t.size() && t[end + 1].is_word() && is_count_noun(t[end + 1].lower)) ++end;
      else if (const std::optional<size_t> unit = measure ? measure_written_at(t, end + 1, *measure) : std::nullopt) end = *unit;
      else if (const std::optional<size_t> own = bounds_pure ? own_unit_after(s, end) : std::nullopt) end = *own;
      if (end + 1 < t.size() && !t[end + 1].is_symbol() && !(t[end + 1].is_word() && is_stop_word(t[end + 1].lower))) continue;
      before = words_before_value(t, p);
    }
    // A range written for one bound ("minimum demand = 100 to 300") or after a name's "=" is that
    // one input's value, which a range is not.
    if (p > 0 && t[p - 1].is_symbol() && t[p - 1].text == "=") continue;
    if (std::any_of(before.begin(), before.end(), [](const ContextWord& c) {
          return scale_end_word(c.word) != 0;
        }))
      continue;
    // The words before the range name the quantity both bounds are of ("uniform demand", "the
    // specification"); a tolerance gives limits by itself, where both bounds are limits.
    const WordSet &lower_words = input_vocabulary(*lower), &upper_words = input_vocabulary(*upper);
    auto names_both = [&](const std::vector<ContextWord>& words) {
      return context_score(words, lower_words, s.index.idf) > 0.0f && context_score(words, upper_words, s.index.idf) > 0.0f;
    };
    // Words before the range name its quantity close by, or at the head of its clause.
    const bool named = names_both(before) || names_both(clause_head_words(t, p));
    // A range told as the tolerance ("the tolerance is 48 to 52") is the band between the limits.
    auto told_as_tolerance = [](const std::vector<ContextWord>& words) {
      return std::any_of(words.begin(), words.end(), [](const ContextWord& c) { return names_tolerance(c.word); });
    };
    const bool tolerance = w->tolerance || told_as_tolerance(before) || told_as_tolerance(clause_head_words(t, p)) ||
                           band_required_before(t, p);
    const bool limits = tolerance && lower_words.count("limit") && upper_words.count("limit");
    if (!named && !limits) continue;
    const std::optional<mpq_class> a = exact(w->low_text), b = exact(w->high_text);
    if (!a || !b) continue;
    // A tolerance in percent ("220 uF ±10%") is that share of the nominal either side of it.
    const bool percent = w->tolerance && symbol_is(t, w->second + 1, "%");
    const mpq_class half = percent ? mpq_class(*a * *b / 100) : *b;
    if (percent) end = std::max(end, w->second + 1);
    const mpq_class lo = w->tolerance ? mpq_class(*a - half) : *a;
    const mpq_class hi = w->tolerance ? mpq_class(*a + half) : *b;
    if (!(lo < hi)) continue;
    auto value = [](const ProcedureInput& in, const mpq_class& x) -> std::optional<InputValue> {
      const double d = mpq_nearest_double(x);
      if (in.type != "integer") return InputValue::of_float(d);
      if (x.get_den() != 1 || std::fabs(d) > 9.0e15) return std::nullopt;
      return InputValue::of_int(static_cast<int64_t>(d));
    };
    std::optional<InputValue> low = value(*lower, lo), high = value(*upper, hi);
    if (!low || !high) continue;
    for (size_t k = p; k <= end && k < t.size(); ++k) s.consumed[k] = true;
    s.place(lower->symbol, std::move(*low));
    s.place(upper->symbol, std::move(*high));
    if (w->tolerance) {
      const std::string n = w->low_text, tol = float_repr(mpq_nearest_double(*b));
      if (percent) {
        const std::string share = tol + "% of " + n, by = float_repr(mpq_nearest_double(half));
        s.reading.formed.push_back(lower->symbol + " = " + n + " - " + share + " = " + n + " - " + by + " = " + float_repr(mpq_nearest_double(lo)));
        s.reading.formed.push_back(upper->symbol + " = " + n + " + " + share + " = " + n + " + " + by + " = " + float_repr(mpq_nearest_double(hi)));
      } else {
        s.reading.formed.push_back(lower->symbol + " = " + n + " - " + tol + " = " + float_repr(mpq_nearest_double(lo)));
        s.reading.formed.push_back(upper->symbol + " = " + n + " + " + tol + " = " + float_repr(mpq_nearest_double(hi)));
      }
    }
    return;
  }
}

}  // namespace qz::ask
