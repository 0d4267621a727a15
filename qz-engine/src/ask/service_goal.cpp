// A share served within a time, read as a goal of service.
#include "ask/service_goal.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ask/model_tokens.h"
#include "ask/one_time_unit.h"
#include "ask/qualifiers.h"
#include "ask/bounds.h"
#include "ask/lexicon_words.h"
#include "ask/words.h"

namespace qz::ask {

namespace {


// The words of a symbol ("target_time": target, time).
std::vector<std::string> symbol_words(const std::string& symbol) {
  std::vector<std::string> out;
  std::string piece;
  for (char c : symbol + "_") {
    if (c != '_') {
      piece += c;
      continue;
    }
    if (!piece.empty()) out.push_back(piece);
    piece.clear();
  }
  return out;
}

bool meaning_has(const ProcedureInput& in, std::string_view word) {
  const Tokens& m = model_text_tokens(in.meaning);
  return std::any_of(m.begin(), m.end(), [&](const QuestionToken& x) { return x.is_word() && x.lower == word; });
}

// The time the goal is bounded by and the share it requires: an unplaced time of any unit, and an
// unplaced share whose meaning names that time by every word of its symbol.
std::optional<std::pair<const ProcedureInput*, const ProcedureInput*>> goal_inputs(const ReadingState& s, bool open = true) {
  std::optional<std::pair<const ProcedureInput*, const ProcedureInput*>> found;
  for (const ProcedureInput& time : s.capability.inputs) {
    if (time.type != "number" || (open && s.is_placed(time.symbol))) continue;
    const InputTiming& timing = input_timing(time);
    if (!timing.is_time || !timing.any_unit || timing.time_per_period) continue;
    const std::vector<std::string> words = symbol_words(time.symbol);
    for (const ProcedureInput& share : s.capability.inputs) {
      if (&share == &time || share.type != "number" || (open && s.is_placed(share.symbol)) || !input_timing(share).takes_share)
        continue;
      if (!std::all_of(words.begin(), words.end(), [&](const std::string& w) { return meaning_has(share, w); })) continue;
      if (found) return std::nullopt;
      found.emplace(&time, &share);
    }
  }
  return found;
}

// Where the words before token p bound a time from above ("within", "in under", "no more than",
// "no longer than", "less than", "at most", "up to"), or "in" after the verb of the service
// ("answered in 20 seconds", "picked up in 15 s"): the first of those words.
std::optional<size_t> goal_bound_before(const Tokens& t, size_t p) {
  if (p >= 1 && (word_is(t, p - 1, "within") || word_is(t, p - 1, "under"))) return p - 1;
  if (p >= 2 && word_is(t, p - 1, "in") && t[p - 2].is_word() && (t[p - 2].lower.ends_with("ed") || t[p - 2].lower == "up"))
    return p - 1;
  if (p >= 2 && ((word_is(t, p - 2, "at") && word_is(t, p - 1, "most")) || (word_is(t, p - 2, "up") && word_is(t, p - 1, "to"))))
    return p - 2;
  if (p >= 2 && word_is(t, p - 1, "than") &&
      (word_is(t, p - 2, "less") || word_is(t, p - 2, "shorter") || word_is(t, p - 2, "more") || word_is(t, p - 2, "longer"))) {
    const bool more = word_is(t, p - 2, "more") || word_is(t, p - 2, "longer");
    const bool negated = p >= 3 && (word_is(t, p - 3, "no") || word_is(t, p - 3, "not"));
    if (more && !negated) return std::nullopt;
    return negated ? p - 3 : p - 2;
  }
  return std::nullopt;
}

bool goal_clause_ends(const QuestionToken& x) {
  return x.is_symbol() && (x.text == "." || x.text == ";" || x.text == "?" || x.text == "!" || x.text == ",");
}

// The word that names the time a value is, where its name is "<word> time" right before it ("talk
// time 4 min", "a handle time of 3 minutes"): past a sign or a linking word.
std::optional<size_t> time_named_by(const Tokens& t, size_t p) {
  size_t k = p;
  while (k > 0 && ((t[k - 1].is_symbol() && (t[k - 1].text == "=" || t[k - 1].text == ":")) || word_is(t, k - 1, "of") ||
                   word_is(t, k - 1, "is") || word_is(t, k - 1, "was")))
    --k;
  if (k < 2 || !(word_is(t, k - 1, "time") || word_is(t, k - 1, "times")) || !t[k - 2].is_word()) return std::nullopt;
  return k - 2;
}

// A time the goal's bound holds that the question names as another time ("talk time 4 min" beside
// "service level 80%"): the time one service takes, or any other whose name is none of the bound's
// words. It is not the bound: left empty, and named.
void leave_time_named_otherwise(ReadingState& s, const ProcedureInput& time) {
  using Value = ReadingState::FreeUnitValue;
  auto placed = std::find_if(s.free_unit_values.begin(), s.free_unit_values.end(), [&](const Value& v) { return v.symbol == time.symbol; });
  if (placed == s.free_unit_values.end() || !s.is_placed(time.symbol)) return;
  if (std::find(s.clauses_read.begin(), s.clauses_read.end(), placed->first) != s.clauses_read.end()) return;
  const std::optional<size_t> name = time_named_by(s.tokens, placed->first);
  if (!name || meaning_has(time, s.tokens[*name].lower) || word_is(s.tokens, *name, "target") || word_is(s.tokens, *name, "goal"))
    return;
  const size_t first = placed->first, last = placed->last;
  s.placed.erase(time.symbol);
  s.withheld.push_back(time.symbol);
  s.leave_unread(first, last);
  s.free_unit_values.erase(placed);
  const size_t begin = s.tokens[*name].begin, end = s.tokens[last].end;
  std::string reason = "'" + std::string(s.text.substr(begin, end - begin)) + "' names another time than the one a goal of service is bounded by";
  std::vector<std::string>& reasons = s.reading.unplaced_reasons;
  if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(std::move(reason));
}

}  // namespace

void place_service_goal(ReadingState& s) {
  const auto inputs = goal_inputs(s);
  if (!inputs) return;
  const auto [time_in, share_in] = *inputs;
  const Tokens& t = s.tokens;
  struct Goal {
    const ValueReading* share;
    const ValueReading* time;
  };
  std::optional<Goal> goal;
  for (size_t i = 0; i < s.values.values.size(); ++i) {
    const ValueReading& share = s.values.values[i];
    const QualifiedValue& q = share.qualified;
    const bool percent = share.percent_sign || (q.percent.power == -2 && q.percent.dozens == 0);
    if (s.consumed[share.position()] || !percent || q.duration || q.period || !q.scale.is_one()) continue;
    if (!(q.number > 0.0) || !(q.number < 100.0)) continue;
    // The next value in its clause, within a few words: a length of time bounded from above.
    const ValueReading* time = i + 1 < s.values.values.size() ? &s.values.values[i + 1] : nullptr;
    if (!time || s.consumed[time->position()] || time->position() > share.end + 10) continue;
    if (std::any_of(t.begin() + static_cast<std::ptrdiff_t>(share.end) + 1, t.begin() + static_cast<std::ptrdiff_t>(time->position()),
                    goal_clause_ends))
      continue;
    const QualifiedValue& d = time->qualified;
    // A time under a bound is read as no one value, which here is the bound the goal sets.
    const bool bounded = bound_or_range(t, time->position(), time->number_last).has_value() && time->doubts.empty();
    if (!d.duration || d.period || (!d.understood && !bounded) || !d.scale.is_one() || !d.percent.is_one() || !(d.number > 0.0)) continue;
    const std::optional<size_t> bound = goal_bound_before(t, time->position());
    if (!bound || *bound <= share.end) continue;
    if (goal) return;  // two goals: which is meant is not said
    goal = Goal{&share, time};
  }
  if (!goal) return;
  // The words between say whose goal it is ("of calls answered", "of callers should wait"): read
  // with it.
  for (size_t k = goal->share->position(); k <= goal->time->end; ++k) {
    s.consumed[k] = true;
    if (s.tokens[k].is_word() && is_negation_word(s.tokens[k].lower)) ++s.reading.negations_read;
  }
  s.clauses_read.push_back(goal->share->position());
  s.clauses_read.push_back(goal->time->position());
  s.mark_unit_words(goal->time->number_last + 1, goal->time->end);
  s.place(share_in->symbol, InputValue::of_float(goal->share->qualified.number / 100.0));
  s.place(time_in->symbol, InputValue::of_float(goal->time->qualified.number));
  s.free_unit_values.push_back({time_in->symbol, goal->time->qualified.duration, true, false, goal->time->position(),
                                goal->time->end, 1.0, ReadingState::FreeUnitValue::Form::Time, std::nullopt});
}

void settle_service_goal(ReadingState& s) {
  using Value = ReadingState::FreeUnitValue;
  const auto inputs = goal_inputs(s, false);
  if (!inputs) return;
  const std::string& symbol = inputs->first->symbol;
  leave_time_named_otherwise(s, *inputs->first);
  auto goal = std::find_if(s.free_unit_values.begin(), s.free_unit_values.end(), [&](const Value& v) {
    return v.symbol == symbol && v.form == Value::Form::Time && v.unit;
  });
  if (goal == s.free_unit_values.end() || !s.is_placed(symbol)) return;
  const bool rate = std::any_of(s.free_unit_values.begin(), s.free_unit_values.end(), [&](const Value& v) {
    return v.form == Value::Form::Rate && v.unit && s.is_placed(v.symbol);
  });
  if (rate) return;
  const size_t first = goal->first, last = goal->last;
  s.placed.erase(symbol);
  s.withheld.push_back(symbol);
  s.leave_unread(first, last);
  s.free_unit_values.erase(goal);
}

}  // namespace qz::ask
