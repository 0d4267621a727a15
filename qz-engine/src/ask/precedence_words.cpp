// Precedence in words: one walk over the relation words, each with the numbers on either side.
#include "ask/precedence_words.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ask/words.h"

namespace qz::ask {

namespace {

constexpr size_t kMaxFillers = 3;  // words between the numbers and "before": "must be done before"
constexpr double kMaxTask = 10000;

enum class Order { None, Forward, Backward };

struct Relation {
  Order order = Order::None;
  size_t width = 1;  // tokens the relation takes: two for "->"
};

bool comma_at(const Tokens& t, size_t i) { return i < t.size() && t[i].is_symbol() && t[i].text == ","; }

// "precede(s)", "before" and an arrow ("->", "\u2192") put the items before them first; "follow(s)"
// and "after" last.
Relation relation_at(const Tokens& t, size_t i) {
  if (symbol_is(t, i, "\u2192")) return {Order::Forward, 1};
  if (symbol_is(t, i, "-") && symbol_is(t, i + 1, ">") && !t[i + 1].spaced) return {Order::Forward, 2};
  if (i >= t.size() || !t[i].is_word()) return {};
  const std::string& w = t[i].lower;
  if (w == "precede" || w == "precedes" || w == "before") return {Order::Forward, 1};
  if (w == "follow" || w == "follows" || w == "after") return {Order::Backward, 1};
  return {};
}

// The letters that label the question's values in the order of the alphabet ("A = 2, B = 4, C = 3",
// "A 5, B 7", "a = 20 s, b = 15 s"): each letter names the item of its place, A the first. A capital
// labels a value written right after it or after "="; a small letter, which may be an article, only
// after "=". Empty where the labels do not run from A (or a) one by one.
std::string value_letters(const Tokens& t) {
  std::string letters;
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (!t[i].is_word() || t[i].text.size() != 1 || !std::isalpha(static_cast<unsigned char>(t[i].text[0]))) continue;
    const bool capital = std::isupper(static_cast<unsigned char>(t[i].text[0]));
    const size_t v = symbol_is(t, i + 1, "=") ? i + 2 : (capital ? i + 1 : t.size());
    if (v >= t.size() || !t[v].is_number() || t[v].joined) continue;
    const char c = t[i].text[0];
    if (letters.find(c) != std::string::npos) continue;
    const char first = capital ? 'A' : 'a';
    if (c != first + static_cast<char>(letters.size()) || (!letters.empty() && capital != bool(std::isupper(letters[0]))))
      return {};
    letters += c;
  }
  return letters.size() >= 2 ? letters : std::string();
}

// A task's number: whole, from 1, written alone (no unit or percent right after it); or a letter of
// the question's value labels, by its place.
std::optional<double> task_id(const Tokens& t, size_t i, const std::string& letters) {
  if (i >= t.size()) return std::nullopt;
  if (t[i].is_word()) {
    if (t[i].text.size() != 1) return std::nullopt;
    const size_t at = letters.find(t[i].text[0]);
    if (at == std::string::npos) return std::nullopt;
    return static_cast<double>(at + 1);
  }
  if (!t[i].is_number() || t[i].joined || !(t[i].value >= 1 && t[i].value <= kMaxTask)) return std::nullopt;
  if (t[i].value != std::floor(t[i].value)) return std::nullopt;
  if (i + 1 < t.size() && !t[i + 1].spaced && (t[i + 1].is_word() || t[i + 1].text == "%")) return std::nullopt;
  return t[i].value;
}

// Words that stand between a relation and its numbers without changing it: "task 2", "both 3 and 4".
bool item_word(const Tokens& t, size_t i) {
  return word_is(t, i, "task") || word_is(t, i, "tasks") || word_is(t, i, "both") || word_is(t, i, "job") ||
         word_is(t, i, "jobs") || word_is(t, i, "element") || word_is(t, i, "elements");
}

// A word at i that is no relation, no "and" and no item's noun: in a run of numbers, a word the
// walk does not know.
bool unknown_between(const Tokens& t, size_t i) {
  return i < t.size() && t[i].is_word() && !word_is(t, i, "and") && !item_word(t, i) && relation_at(t, i).order == Order::None;
}

// Whether the numbers from i lead to a relation, past at most three words: they are then that
// relation's, not the end of the list before them. After "and" they are joined by "and" alone ("1
// precedes 2 and 3, 2 and 3 precede 4": the 3 is the first relation's); after "," by either.
bool leads_to_relation(const Tokens& t, size_t i, bool after_comma, const std::string& letters) {
  while (item_word(t, i)) ++i;
  if (!task_id(t, i, letters)) return false;
  ++i;
  while (i + 1 < t.size()) {
    // A word the walk does not know before the joining word ("4 take and 5 before 6") hides no
    // relation: the numbers still lead to the one after them.
    const size_t at = unknown_between(t, i) ? i + 1 : i;
    if (at + 1 < t.size() && (word_is(t, at, "and") || (after_comma && comma_at(t, at))) && task_id(t, at + 1, letters)) i = at + 2;
    else break;
  }
  if (relation_at(t, i).order != Order::None) return true;
  for (size_t k = 0; k <= kMaxFillers && i < t.size() && t[i].is_word(); ++k, ++i)
    if (relation_at(t, i).order != Order::None) return true;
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
  bool broken = false;
  const std::string letters = value_letters(t);
  auto task_number = [&](size_t i) { return task_id(t, i, letters).has_value(); };
  for (size_t r = 0; r < t.size(); ++r) {
    const Relation rel = relation_at(t, r);
    const Order order = rel.order;
    if (order == Order::None) continue;
    // The numbers before: back over at most three words ("must be done"), then numbers joined by
    // "and" or ",", down to what an earlier relation took.
    size_t j = r;
    for (size_t k = 0; k < kMaxFillers && j > claimed && t[j - 1].is_word() && !word_is(t, j - 1, "and") && !task_number(j - 1);
         ++k)
      --j;
    std::vector<size_t> left;
    while (j > claimed && task_number(j - 1) && !s.consumed[j - 1]) {
      left.insert(left.begin(), j - 1);
      j -= 1;
      if (j >= claimed + 2 && (word_is(t, j - 1, "and") || comma_at(t, j - 1)) && task_number(j - 2)) --j;
      else break;
    }
    // A word the walk does not know between two numbers of one run ("1 lift and 2 precede 3", "1
    // precedes 2 lift and 3, 2 and 3 precede 4") breaks the run: the relations read would not be
    // all the question states.
    // Before the first relation a comma may end the list of task times ("2, 5, 3 minutes, 1->2").
    if (!left.empty() && j >= claimed + 3 && (word_is(t, j - 1, "and") || (claimed > 0 && comma_at(t, j - 1))) &&
        unknown_between(t, j - 2) && task_number(j - 3))
      broken = true;
    // The numbers after: joined by "and" or ",", until the numbers of the next relation.
    std::vector<size_t> right;
    size_t i = r + rel.width;
    while (item_word(t, i)) ++i;
    while (task_number(i) && !s.consumed[i]) {
      right.push_back(i);
      const size_t sep = i + 1;
      if (unknown_between(t, sep) && (word_is(t, sep + 1, "and") || comma_at(t, sep + 1)) && task_number(sep + 2) &&
          !leads_to_relation(t, sep + 2, comma_at(t, sep + 1), letters))
        broken = true;
      if (!(word_is(t, sep, "and") || comma_at(t, sep))) break;
      i = sep + 1;
      if (comma_at(t, sep) && word_is(t, i, "and")) ++i;  // ", and 4 and 5 before 6"
      if (leads_to_relation(t, i, comma_at(t, sep), letters)) break;
      while (item_word(t, i)) ++i;
    }
    // A relation with numbers on one side alone ("1 comes before 2 follow and 3") is a word the walk
    // cannot read inside the relations.
    if (left.empty() != right.empty()) broken = true;
    if (left.empty() || right.empty()) continue;
    const std::vector<size_t>& first = order == Order::Forward ? left : right;
    const std::vector<size_t>& then = order == Order::Forward ? right : left;
    for (size_t a : first)
      for (size_t b : then) {
        json::Value pair = json::Value::array();
        pair.push_back(json::Value::number(*task_id(t, a, letters)));
        pair.push_back(json::Value::number(*task_id(t, b, letters)));
        pairs.push_back(std::move(pair));
      }
    used.insert(used.end(), left.begin(), left.end());
    used.insert(used.end(), right.begin(), right.end());
    if (t[r].is_symbol())  // an arrow's signs are no bound or sign of the numbers beside them
      for (size_t k = 0; k < rel.width; ++k) used.push_back(r + k);
    claimed = right.back() + 1;
    r = right.back();
  }
  if (pairs.items().empty()) return;
  // A task number inside the relations that no relation takes ("1 precedes 2 lift and 3, 2 and 3
  // both precede 4"): a word the walk does not know broke a run of numbers, and the pairs read are
  // not all the question states. The precedence is left unread rather than read in part, and its
  // numbers are no other input's values.
  // A relation read twice ("... 2 lift and 3, 2 and 3 both precede 4" gives 3 before 4 twice) is
  // the same sign: the number a relation lost was taken by the next.
  const size_t lo = *std::min_element(used.begin(), used.end()), hi = *std::max_element(used.begin(), used.end());
  std::vector<std::pair<double, double>> read;
  for (const json::Value& pair : pairs.items()) read.emplace_back(*pair.items()[0].as_double(), *pair.items()[1].as_double());
  std::sort(read.begin(), read.end());
  bool twice = broken || std::adjacent_find(read.begin(), read.end()) != read.end();
  for (size_t k = lo; k + 3 <= hi && !twice; ++k)
    twice = task_number(k) && t[k + 1].is_word() && !word_is(t, k + 1, "and") && !item_word(t, k + 1) &&
            (word_is(t, k + 2, "and") || comma_at(t, k + 2)) && task_number(k + 3) &&
            !leads_to_relation(t, k + 3, comma_at(t, k + 2), letters);
  for (size_t k = lo; k <= hi; ++k)
    if (twice || (task_number(k) && t[k].is_number() && std::find(used.begin(), used.end(), k) == used.end())) {
      for (size_t m = lo; m <= hi; ++m) s.consumed[m] = true;
      s.leave_unread(lo, hi);
      return;
    }
  for (size_t k : used) s.consumed[k] = true;
  s.place(input->symbol, InputValue::of_json(std::move(pairs)));
}

}  // namespace qz::ask
