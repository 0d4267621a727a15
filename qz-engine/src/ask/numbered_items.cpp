// Numbered items: one walk from each noun followed by the number 1, then the input their words name.
#include "ask/numbered_items.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "ask/context.h"
#include "ask/money_words.h"
#include "ask/qualifiers.h"
#include "ask/time_order.h"
#include "ask/value_reading.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

constexpr size_t kMinNumberedItems = 2;
// Items named by letters alone ("A 6 h, B 2 h, C 8 h"), or by letters from another than "A" ("job P
// = 4 days, job Q = ..."), are a list from three items on: two capitals side by side name no items.
constexpr size_t kMinLetterItems = 3;
constexpr float kRoleMargin = 1.25f;  // the input named must score this far above every other

// The item number k right at i: a whole number written alone, not yet read, or the capital letter
// of that place in the alphabet from `first` ("job C" is the third from "A").
bool item_number(const ReadingState& s, size_t i, double k, char first = 'A') {
  const Tokens& t = s.tokens;
  if (i >= t.size() || s.consumed[i]) return false;
  const int place = first - 'A' + static_cast<int>(k) - 1;
  if (t[i].is_word()) return place < 26 && t[i].text == std::string(1, static_cast<char>('A' + place));
  return t[i].is_number() && !t[i].joined && t[i].value == k;
}

// The capital letter a word at i writes alone ("P" of "job P"); none for any other token.
std::optional<char> capital_letter(const Tokens& t, size_t i) {
  if (i >= t.size() || !t[i].is_word() || t[i].text.size() != 1 || t[i].text[0] < 'A' || t[i].text[0] > 'Z')
    return std::nullopt;
  return t[i].text[0];
}

// Words between an item's label and its value that say only that the value is the item's.
bool joins_item_value(const Tokens& t, size_t i) {
  if (symbol_is(t, i, "=") || symbol_is(t, i, ":")) return true;
  return word_is(t, i, "takes") || word_is(t, i, "took") || word_is(t, i, "needs") || word_is(t, i, "requires") ||
         word_is(t, i, "is");
}

// The unit of time written in brackets right after the list: "(minutes)", "(in s)".
std::optional<TimeUnit> bracket_unit(const Tokens& t, size_t i) {
  if (i >= t.size() || !t[i].is_group()) return std::nullopt;
  std::string inner = t[i].lower;
  if (inner.size() < 3 || inner.front() != '(' || inner.back() != ')') return std::nullopt;
  inner = inner.substr(1, inner.size() - 2);
  if (inner.rfind("in ", 0) == 0) inner = inner.substr(3);
  return time_unit_word(inner);
}

struct Run {
  size_t first = 0, last = 0;
  bool noun = true;  // each item opens with the noun at `first`; else with its letter alone
  std::vector<const ValueReading*> values;
  std::optional<TimeUnit> after;  // a unit in brackets after the list
};

// The run of numbered items whose first noun (or first letter "A", items named by letters alone) is
// at i; none when fewer items stand there than such a run needs.
std::optional<Run> run_at(const ReadingState& s, size_t i) {
  const Tokens& t = s.tokens;
  if (!t[i].is_word() || s.consumed[i]) return std::nullopt;
  // Letters alone from "A", each before its value; or a noun before each item's number or letter.
  const bool noun = !(t[i].text == "A" && i + 1 < t.size() && t[i + 1].is_number());
  const std::optional<char> letter = capital_letter(t, i + 1);
  const char first = noun && letter ? *letter : 'A';
  if (noun && (t[i].lower.size() < 2 || !item_number(s, i + 1, 1.0, first))) return std::nullopt;
  const std::string noun_word = t[i].lower;
  // Numbers that are values of an input of their own ("unit 1 = 50, unit 2 = 41" beside the units)
  // name no items.
  if (noun)
    for (const ProcedureInput& in : s.capability.inputs)
      if (word_form(lower_text(in.symbol)) == word_form(noun_word)) return std::nullopt;
  Run run;
  run.first = i;
  run.noun = noun;
  size_t j = i;
  for (double k = 1.0;; k += 1.0) {
    if (noun ? !word_is(t, j, noun_word) || !item_number(s, j + 1, k, first) : !item_number(s, j, k)) break;
    size_t p = noun ? j + 2 : j + 1;
    if (joins_item_value(t, p)) ++p;
    if (p < t.size() && t[p].is_symbol() && is_currency_sign(t[p].text)) ++p;  // "item A = $12,000"
    const ValueReading* v = s.values.find(p);
    if (!v || s.consumed[p]) break;
    run.values.push_back(v);
    run.last = v->end;
    // The next item after ",", ";", "and" or ", and".
    size_t e = v->end + 1;
    if (symbol_is(t, e, ",") || symbol_is(t, e, ";")) ++e;
    if (word_is(t, e, "and")) ++e;
    if (e == v->end + 1) break;
    j = e;
  }
  if (run.values.size() < (!noun || first != 'A' ? kMinLetterItems : kMinNumberedItems)) return std::nullopt;
  if (std::optional<TimeUnit> u = bracket_unit(t, run.last + 1)) {
    run.after = u;
    ++run.last;
  }
  return run;
}

// The list input still unplaced that the words name above every other; where no words name one, the
// capability's one list input still unplaced; none otherwise.
const ProcedureInput* numbered_list_input(const ReadingState& s, const Run& run) {
  std::vector<ContextWord> words = words_before_value(s.tokens, run.first);
  if (run.noun) words.push_back({word_form(s.tokens[run.first].lower), 1.5f});
  float top = 0.0f, second = 0.0f;
  const ProcedureInput* best = nullptr;
  const ProcedureInput* only = nullptr;
  size_t lists = 0;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (s.is_placed(in.symbol) || in.type != "vector" || input_time_order(in)) continue;
    only = &in, ++lists;
    const float score = context_score(words, input_vocabulary(in), s.index.idf);
    if (score > top) second = top, top = score, best = &in;
    else second = std::max(second, score);
  }
  if (top <= 0.0f) return lists == 1 ? only : nullptr;
  if (second * kRoleMargin > top) return nullptr;
  return best;
}

}  // namespace

std::vector<NumberedList> numbered_lists(ReadingState& s) {
  std::vector<NumberedList> found;
  for (size_t i = 0; i + 2 < s.tokens.size(); ++i) {
    std::optional<Run> run = run_at(s, i);
    if (!run) continue;
    const size_t end = run->last;
    NumberedList list;
    list.first = run->first;
    list.last = run->last;
    list.list = json::Value::array();
    list.percent = run->values.front()->qualified.percent;
    bool plain = true;
    for (const ValueReading* v : run->values) {
      const QualifiedValue& q = v->qualified;
      if (q.period || !q.understood || q.scale_in_brackets || !q.scale.is_one() || q.percent.power != list.percent.power ||
          q.percent.dozens != list.percent.dozens)
        plain = false;
      list.unit.take(q.duration, std::nullopt);
      list.list.push_back(json::Value::number(q.number));
    }
    if (run->after) list.unit.take(run->after, std::nullopt);
    i = end;
    if (!plain || !list.unit.understood) continue;
    list.input = numbered_list_input(s, *run);
    if (!list.input) continue;
    for (size_t k = run->first; k <= run->last; ++k) s.consumed[k] = true;
    found.push_back(std::move(list));
  }
  return found;
}

}  // namespace qz::ask
