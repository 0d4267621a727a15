// One value said of each of a counted number of things, placed once for each of them.
#include "ask/each_of_count.h"

#include <cmath>
#include <optional>

#include "ask/period_words.h"
#include "ask/value_reading.h"
#include "ask/words.h"
#include "json/json.h"

namespace qz::ask {

namespace {

constexpr double kMostThings = 50.0;
constexpr size_t kMostTokensToEach = 6;  // "each with a reliability of 0.97"
constexpr size_t kMostTokensFromCount = 14;

// The capability's one list of the values of each thing, where no input counts things.
const ProcedureInput* list_of_each(const ProcedureRecord& capability) {
  const ProcedureInput* list = nullptr;
  for (const ProcedureInput& in : capability.inputs) {
    if (in.type == "integer") return nullptr;
    if (in.type != "vector") continue;
    const WordList words = term_words(in.meaning);
    bool of_each = false;
    for (size_t k = 0; k + 1 < words.size(); ++k) of_each = of_each || (words[k] == "of" && words[k + 1] == "each");
    if (!of_each) continue;
    if (list) return nullptr;
    list = &in;
  }
  return list;
}

// How many things a token counts: a whole number from 2 up ("4", "Three") with a word after it.
std::optional<double> things_counted_at(const Tokens& t, size_t i) {
  if (i + 1 >= t.size() || !t[i + 1].is_word()) return std::nullopt;
  std::optional<double> n;
  if (t[i].is_number() && !t[i].joined) n = t[i].value;
  else if (t[i].is_word()) n = count_word(t[i].lower);
  if (!n || *n < 2.0 || *n > kMostThings || *n != std::floor(*n)) return std::nullopt;
  return n;
}

// Whether "each" stands among the few tokens before p, after the count at `count`.
bool each_before(const Tokens& t, size_t count, size_t p) {
  for (size_t k = p; k > count + 1 && p - k < kMostTokensToEach;)
    if (--k; t[k].is_word() && t[k].lower == "each") return true;
  return false;
}

}  // namespace

void place_value_of_each_counted(ReadingState& s) {
  const ProcedureInput* list = list_of_each(s.capability);
  if (!list || s.is_placed(list->symbol) || s.is_withheld(list->symbol)) return;
  const Tokens& t = s.tokens;
  std::optional<size_t> count_at;
  double count = 0.0;
  for (size_t i = 0; i < t.size(); ++i) {
    // "4 or 5 identical fans": the count is left open, and no list is as long as either.
    if (things_counted_at(t, i) && word_is(t, i + 1, "or") && i + 2 < t.size() &&
        (t[i + 2].is_number() || (t[i + 2].is_word() && count_word(t[i + 2].lower))))
      return;
    if (s.consumed[i]) continue;
    if (const std::optional<double> n = things_counted_at(t, i)) {
      if (count_at) return;
      count_at = i;
      count = *n;
    }
  }
  if (!count_at) return;
  const ValueReading* found = nullptr;
  for (const ValueReading& v : s.values.values) {
    if (!s.is_free(v) || v.position() == *count_at) continue;
    if (found) return;
    found = &v;
  }
  if (!found || found->position() < *count_at || found->position() - *count_at > kMostTokensFromCount ||
      !each_before(t, *count_at, found->position()))
    return;
  const QualifiedValue& q = found->qualified;
  // A share is written as a decimal or in percent ("each 90% reliable").
  const bool percent = found->percent_sign || !q.percent.is_one();
  if (q.period || q.duration || !q.scale.is_one() || (!q.percent.is_one() && q.percent.power != -2) || (found->unit && !found->percent_sign)) return;
  const double x = percent ? q.number / 100.0 : q.number;
  if (!(x > 0.0 && x <= 1.0)) return;
  json::Value values = json::Value::array();
  for (int k = 0; k < static_cast<int>(count); ++k) values.push_back(json::Value::number(x));
  for (size_t k = found->position(); k <= found->end; ++k) s.consumed[k] = true;
  s.consumed[*count_at] = true;
  s.place(list->symbol, InputValue::of_json(std::move(values)));
}

}  // namespace qz::ask
