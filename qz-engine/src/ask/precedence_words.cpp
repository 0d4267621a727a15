// Precedence in words: one walk over the relation words, each with the numbers on either side.
#include "ask/precedence_words.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "ask/words.h"

namespace qz::ask {

namespace {

constexpr size_t kMaxFillers = 3;  // words between the numbers and "before": "must be done before"
constexpr double kMaxTask = 10000;

enum class Order { None, Forward, Backward };

// "precede(s)" and "before" put the numbers before them first; "follow(s)" and "after" last.
Order relation(const QuestionToken& x) {
  if (!x.is_word()) return Order::None;
  const std::string& w = x.lower;
  if (w == "precede" || w == "precedes" || w == "before") return Order::Forward;
  if (w == "follow" || w == "follows" || w == "after") return Order::Backward;
  return Order::None;
}

bool comma_at(const Tokens& t, size_t i) { return i < t.size() && t[i].is_symbol() && t[i].text == ","; }

// A task's number: whole, from 1, written alone (no unit or percent right after it).
bool task_number(const Tokens& t, size_t i) {
  if (i >= t.size() || !t[i].is_number() || t[i].joined || !(t[i].value >= 1 && t[i].value <= kMaxTask)) return false;
  if (t[i].value != std::floor(t[i].value)) return false;
  return !(i + 1 < t.size() && !t[i + 1].spaced && (t[i + 1].is_word() || t[i + 1].text == "%"));
}

// Words that stand between a relation and its numbers without changing it: "task 2", "both 3 and 4".
bool item_word(const Tokens& t, size_t i) {
  return word_is(t, i, "task") || word_is(t, i, "tasks") || word_is(t, i, "both") || word_is(t, i, "job") ||
         word_is(t, i, "jobs") || word_is(t, i, "element") || word_is(t, i, "elements");
}

// Whether the numbers from i lead to a relation, past at most three words: they are then that
// relation's, not the end of the list before them. After "and" they are joined by "and" alone ("1
// precedes 2 and 3, 2 and 3 precede 4": the 3 is the first relation's); after "," by either.
bool leads_to_relation(const Tokens& t, size_t i, bool after_comma) {
  while (item_word(t, i)) ++i;
  if (!task_number(t, i)) return false;
  ++i;
  while (i + 1 < t.size() && (word_is(t, i, "and") || (after_comma && comma_at(t, i))) && task_number(t, i + 1)) i += 2;
  for (size_t k = 0; k <= kMaxFillers && i < t.size() && t[i].is_word(); ++k, ++i)
    if (relation(t[i]) != Order::None) return true;
  return false;
}

}  // namespace

void place_precedence_words(ReadingState& s) {
  const Tokens& t = s.tokens;
  const ProcedureInput* input = nullptr;
  for (const ProcedureInput& in : s.capability.inputs)
    if ((in.type == "matrix" || in.type == "edges") && !s.is_placed(in.symbol) && input_vocabulary(in).count("precedence"))
      input = &in;
  if (!input) return;
  json::Value pairs = json::Value::array();
  std::vector<size_t> used;
  size_t claimed = 0;  // tokens before this belong to an earlier relation
  for (size_t r = 0; r < t.size(); ++r) {
    const Order order = relation(t[r]);
    if (order == Order::None) continue;
    // The numbers before: back over at most three words ("must be done"), then numbers joined by
    // "and" or ",", down to what an earlier relation took.
    size_t j = r;
    for (size_t k = 0; k < kMaxFillers && j > claimed && t[j - 1].is_word() && !word_is(t, j - 1, "and"); ++k) --j;
    std::vector<size_t> left;
    while (j > claimed && task_number(t, j - 1) && !s.consumed[j - 1]) {
      left.insert(left.begin(), j - 1);
      j -= 1;
      if (j >= claimed + 2 && (word_is(t, j - 1, "and") || comma_at(t, j - 1)) && task_number(t, j - 2)) --j;
      else break;
    }
    // The numbers after: joined by "and" or ",", until the numbers of the next relation.
    std::vector<size_t> right;
    size_t i = r + 1;
    while (item_word(t, i)) ++i;
    while (task_number(t, i) && !s.consumed[i]) {
      right.push_back(i);
      const size_t sep = i + 1;
      if (!(word_is(t, sep, "and") || comma_at(t, sep))) break;
      i = sep + 1;
      if (comma_at(t, sep) && word_is(t, i, "and")) ++i;  // ", and 4 and 5 before 6"
      if (leads_to_relation(t, i, comma_at(t, sep))) break;
      while (item_word(t, i)) ++i;
    }
    if (left.empty() || right.empty()) continue;
    const std::vector<size_t>& first = order == Order::Forward ? left : right;
    const std::vector<size_t>& then = order == Order::Forward ? right : left;
    for (size_t a : first)
      for (size_t b : then) {
        json::Value pair = json::Value::array();
        pair.push_back(json::Value::number(t[a].value));
        pair.push_back(json::Value::number(t[b].value));
        pairs.push_back(std::move(pair));
      }
    used.insert(used.end(), left.begin(), left.end());
    used.insert(used.end(), right.begin(), right.end());
    claimed = right.back() + 1;
    r = right.back();
  }
  if (pairs.items().empty()) return;
  for (size_t k : used) s.consumed[k] = true;
  s.place(input->symbol, InputValue::of_json(std::move(pairs)));
}

}  // namespace qz::ask
