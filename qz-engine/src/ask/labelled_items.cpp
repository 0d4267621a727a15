// Items labelled one by one: the first item's roles, then its order repeated item by item.
#include "ask/labelled_items.h"

#include <optional>
#include <string>
#include <vector>

#include "ask/context.h"
#include "ask/costs_by_period.h"
#include "ask/money_words.h"
#include "ask/qualifiers.h"
#include "ask/value_reading.h"
#include "ask/words.h"
#include "lib/number_words.h"
#include "num/nearest_double.h"

namespace qz::ask {

const ProcedureInput* input_named_above_others(const ReadingState& s, const std::vector<ContextWord>& words) {
  constexpr float kRoleMargin = 1.25f;  // the words score above every other input's by this much
  const ProcedureInput* best = nullptr;
  float top = 0.0f, second = 0.0f;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (s.is_placed(in.symbol) || in.type == "choice") continue;
    const float score = context_score(words, input_vocabulary(in), s.index.idf);
    if (score > top) second = top, top = score, best = &in;
    else second = std::max(second, score);
  }
  if (!best || second * kRoleMargin > top) return nullptr;
  return best;
}

namespace {

struct Item {
  std::vector<const ValueReading*> values;
};

// What stands between two values: a sentence's end, a ";", a "," or "and", and a word after the
// last of those (a sentence's end parts them as well).
struct Gap {
  bool sentence_end = false;
  bool semicolon = false;
  bool separated = false;
  bool word_after_separator = false;
};

Gap gap_between(const Tokens& t, const ValueReading& a, const ValueReading& b) {
  Gap g;
  for (size_t k = a.end + 1; k < b.position() && k < t.size(); ++k) {
    const QuestionToken& x = t[k];
    const bool ends_sentence = x.text == "." || x.text == "?" || x.text == "!";
    if (ends_sentence) g.sentence_end = true;
    if (x.text == ";") g.semicolon = true;
    if (x.text == "," || x.text == ";" || (x.is_word() && x.lower == "and") || ends_sentence) {
      g.separated = true;
      g.word_after_separator = false;
    } else if (x.is_word() && g.separated) {
      g.word_after_separator = true;
    }
  }
  return g;
}

// The words of the gap between two values after its last separator, in order ("takes" in ", and
// takes 30%").
std::vector<std::string> words_after_separator(const Tokens& t, const ValueReading& a, const ValueReading& b) {
  std::vector<std::string> out;
  for (size_t k = a.end + 1; k < b.position() && k < t.size(); ++k) {
    const QuestionToken& x = t[k];
    if (x.text == "," || x.text == ";" || (x.is_word() && x.lower == "and")) out.clear();
    else if (x.is_word()) out.push_back(x.lower);
  }
  return out;
}

// "plus", or its sign "+" standing apart from the numbers ("$1.2M/yr fixed + $6/unit").
bool is_plus(const QuestionToken& x) { return (x.is_word() && x.lower == "plus") || (x.is_symbol() && x.text == "+"); }

// A value right after "plus" (past a currency sign) is joined to the one before it as by "and"
// ("$210k a year fixed plus $7 a unit"): the words before "plus" are the value before's.
bool joined_by_plus(const Tokens& t, size_t p) {
  if (p > 0 && t[p - 1].is_symbol() && is_currency_sign(t[p - 1].text)) --p;
  return p > 0 && is_plus(t[p - 1]);
}

// The words between a value and a "plus" that joins the next value to it ("$210k a year fixed plus
// $7"): they name the value before "plus"; empty where no such words stand.
std::vector<ContextWord> words_before_plus(const Tokens& t, const ValueReading& v) {
  constexpr size_t kMaxWords = 3;
  std::vector<ContextWord> out;
  for (size_t k = v.end + 1; k < t.size() && out.size() <= kMaxWords; ++k) {
    if (is_plus(t[k])) {
      const size_t next = k + 1 < t.size() && t[k + 1].is_symbol() ? k + 2 : k + 1;
      return next < t.size() && t[next].is_number() && joined_by_plus(t, next) ? out : std::vector<ContextWord>{};
    }
    if (!t[k].is_word()) return {};
    out.push_back({t[k].lower, 1.0f});
  }
  return {};
}

// The words a value's own reading spans, one form for one and many ("crates" as "crate").
std::vector<std::string> words_of_value(const Tokens& t, const ValueReading& v) {
  std::vector<std::string> out;
  for (size_t k = v.position() + 1; k <= v.end && k < t.size(); ++k)
    if (t[k].is_word()) out.push_back(t[k].lower.size() > 3 && t[k].lower.back() == 's' ? t[k].lower.substr(0, t[k].lower.size() - 1) : t[k].lower);
  return out;
}

// Whether the value after the items counts things where their values are all money ("$200k/yr
// fixed + $5/crate, ... $150k/yr + $7/crate, we'll ship 40k crates a yr"): a count noun or the
// thing the items' money is per, no item cut short but a value of another kind.
bool counts_apart(const Tokens& t, const std::vector<Item>& items, const ValueReading& v) {
  if (written_as_money(t, v)) return false;
  std::vector<std::string> per_thing;
  for (const Item& item : items)
    for (const ValueReading* x : item.values) {
      if (!written_as_money(t, *x)) return false;
      for (std::string& w : words_of_value(t, *x)) per_thing.push_back(std::move(w));
    }
  for (const std::string& w : words_of_value(t, v))
    if (is_count_noun(w) || (!time_unit_word(w) && std::find(per_thing.begin(), per_thing.end(), w) != per_thing.end())) return true;
  return false;
}

std::vector<ContextWord> words_after(const std::vector<ContextWord>& words) {
  std::vector<ContextWord> out;
  for (const ContextWord& w : words)
    if (w.after) out.push_back(w);
  return out;
}

}  // namespace

void place_labelled_items(ReadingState& s) {
  const Tokens& t = s.tokens;
  std::vector<const ProcedureInput*> lists;
  for (const ProcedureInput& in : s.capability.inputs)
    if (in.type == "vector" && !s.is_placed(in.symbol)) lists.push_back(&in);
  if (lists.size() < 2) return;
  // The values still free, with the input each one's own words name: the words before it alone,
  // or else all its words.
  // A value after a name and "=" or ":" is that name's ("its time = 100"), unless the name is a
  // list input's own symbol ("x=10"): it is no item's value, and no item holds it. An item's label
  // and ":" ("option B: $320k") name no input: the value after them is the item's.
  auto named_by_sign = [&](size_t p) {
    size_t j = p;
    if (j > 0 && t[j - 1].is_symbol() && t[j - 1].text != "=" && t[j - 1].text != ":") --j;
    if (j < 2 || (t[j - 1].text != "=" && t[j - 1].text != ":")) return false;
    for (const ProcedureInput* in : lists)
      if (t[j - 2].lower == lower_text(in->symbol)) return false;
    if (t[j - 1].text == ":" && !input_named_above_others(s, words_before_value(t, j))) return false;
    return true;
  };
  std::vector<const ValueReading*> values;
  std::vector<const ProcedureInput*> before, named;
  std::vector<bool> assigned;
  for (const ValueReading& v : s.values.values) {
    if (s.consumed[v.position()] || !t[v.position()].is_number() || v.names_period || v.denied) continue;
    values.push_back(&v);
    if (joined_by_plus(t, v.position())) {
      before.push_back(nullptr);
      named.push_back(input_named_above_others(s, words_after(v.words)));
    } else {
      before.push_back(input_named_above_others(s, v.words_before));
      const std::vector<ContextWord> own = words_before_plus(t, v);
      named.push_back(before.back() ? before.back() : input_named_above_others(s, own.empty() ? v.words : own));
    }
    assigned.push_back(named_by_sign(v.position()));
  }
  auto is_list = [&](const ProcedureInput* in) { return in && in->type == "vector"; };
  for (size_t start = 0; start < values.size(); ++start) {
    // An item may open with a value its words do not name when "plus" joins to it a value of a
    // list role ("$300k a year to run plus $9 a unit"): it takes the list input the item leaves.
    const bool opens_joined = !named[start] && start + 1 < values.size() &&
                              joined_by_plus(t, values[start + 1]->position()) && is_list(named[start + 1]);
    if ((!is_list(named[start]) && !opens_joined) || assigned[start]) continue;
    // The first item: values of distinct list roles, or a value whose words name nothing written
    // right after the one before it.
    std::vector<const ProcedureInput*> roles{named[start]};
    size_t end = start + 1;
    for (; end < values.size(); ++end) {
      const Gap g = gap_between(t, *values[end - 1], *values[end]);
      if (g.sentence_end || g.semicolon) break;
      const ProcedureInput* role = named[end];
      if (assigned[end] || (!role && g.separated)) break;
      if (role && (!is_list(role) || std::find(roles.begin(), roles.end(), role) != roles.end())) break;
      roles.push_back(role);
    }
    const size_t k = roles.size();
    if (k < 2) continue;
    // A value whose words name nothing takes the one list input no other value of the item names.
    size_t unnamed = 0;
    for (const ProcedureInput* r : roles) unnamed += r == nullptr;
    if (unnamed > 1) continue;
    if (unnamed == 1) {
      const ProcedureInput* left = nullptr;
      size_t free = 0;
      for (const ProcedureInput* in : lists)
        if (std::find(roles.begin(), roles.end(), in) == roles.end()) left = in, ++free;
      if (free != 1) continue;
      for (const ProcedureInput*& r : roles)
        if (!r) r = left;
    }
    // The later items: k values each, after a separator and a word (the item's label), every role
    // one of them names the one the first item gives its place.
    std::vector<Item> items(1);
    for (size_t j = start; j < end; ++j) items[0].values.push_back(values[j]);
    bool unequal = false;
    size_t next = end;
    while (next < values.size()) {
      const Gap g = gap_between(t, *values[next - 1], *values[next]);
      if (!g.separated || !g.word_after_separator) break;
      // An item of a sentence of its own is one where each of its values names again the role the
      // first item gives its place ("Line X: price $25, variable cost $15. Line Y: price $40, ...").
      if (g.sentence_end) {
        bool renamed = next + k <= values.size();
        for (size_t j = 0; j < k && renamed; ++j) renamed = before[next + j] == roles[j];
        if (!renamed) break;
      }
      // A value whose own words name an input outside the items ends them ("; the revenue mix is
      // 50%, ...").
      if (before[next] && std::find(roles.begin(), roles.end(), before[next]) == roles.end()) break;
      if (next + k > values.size()) {
        unequal = !counts_apart(t, items, *values[next]);
        break;
      }
      Item item;
      for (size_t j = 0; j < k && !unequal; ++j) {
        const size_t at = next + j;
        if (j > 0) {
          const Gap inside = gap_between(t, *values[at - 1], *values[at]);
          // A value brought in by words its own words do not name stays the item's where the first
          // item brings in its field by the same words ("... and takes 70% of the mix; ... and takes 30%").
          if (inside.sentence_end || inside.semicolon ||
              (inside.word_after_separator && !before[at] &&
               words_after_separator(t, *values[at - 1], *values[at]) != words_after_separator(t, *values[start + j - 1], *values[start + j]))) {
            unequal = true;
          }
        }
        if (assigned[at] || (before[at] && before[at] != roles[j])) unequal = true;
        // "plus" joins the same fields in every item: a number that only labels an item ("plant 2
        // costs 300k plus 12") would shift them.
        if (joined_by_plus(t, values[at]->position()) != joined_by_plus(t, values[start + j]->position())) unequal = true;
        item.values.push_back(values[at]);
      }
      if (unequal) break;
      items.push_back(std::move(item));
      next += k;
    }
    // The value after the last item, in the same sentence and after a label, would be an item cut short.
    if (!unequal && next < values.size()) {
      const Gap g = gap_between(t, *values[next - 1], *values[next]);
      if (!g.sentence_end && g.separated && g.word_after_separator && !before[next] && !counts_apart(t, items, *values[next]))
        unequal = true;
    }
    if (unequal) return;
    if (items.size() < 2) continue;
    std::vector<json::Value> columns(k, json::Value::array());
    for (const Item& item : items)
      for (size_t j = 0; j < k; ++j) {
        const QualifiedValue& q = item.values[j]->qualified;
        if (q.duration) return;
        const std::optional<mpq_class> x = decimal_literal_value(q.number_text);
        if (!x) return;
        columns[j].push_back(json::Value::number(mpq_nearest_double(*x * word_factor_value(q.scale) * word_factor_value(q.percent))));
      }
    for (const Item& item : items)
      for (const ValueReading* v : item.values)
        for (size_t p = v->position(); p <= v->end && p < s.consumed.size(); ++p) s.consumed[p] = true;
    for (size_t j = 0; j < k; ++j) s.place(roles[j]->symbol, InputValue::of_json(std::move(columns[j])));
    return;
  }
}

}  // namespace qz::ask
