// Values in brackets after each item's name, read as one list.
#include "ask/bracket_values.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ask/context.h"
#include "ask/labelled_items.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// One bracket "(" [words] number [%] ")" from the "(" at `open`.
struct Bracketed {
  size_t open = 0, number = 0, close = 0;
  std::vector<size_t> words;
  bool percent = false;
};

std::optional<Bracketed> bracketed_at(const Tokens& t, size_t open) {
  if (open >= t.size() || !t[open].is_symbol() || t[open].text != "(") return std::nullopt;
  Bracketed b{open, 0, 0, {}, false};
  size_t k = open + 1;
  for (; k < t.size() && t[k].is_word() && b.words.size() < 3; ++k) b.words.push_back(k);
  if (k >= t.size() || !t[k].is_number()) return std::nullopt;
  b.number = k++;
  if (k < t.size() && t[k].text == "%") {
    b.percent = true;
    ++k;
  }
  if (k >= t.size() || !t[k].is_symbol() || t[k].text != ")") return std::nullopt;
  b.close = k;
  return b;
}

// Whether only item names, commas and "and" stand between two brackets: words, at least one.
bool names_between(const Tokens& t, size_t from, size_t to) {
  bool word = false;
  for (size_t k = from; k < to; ++k) {
    if (t[k].is_word()) word = true;
    else if (!(t[k].is_symbol() && t[k].text == ",")) return false;
  }
  return word;
}

// The one unplaced list input the words of the first bracket name ("weight").
const ProcedureInput* bracketed_list_input(const ReadingState& s, const Bracketed& b) {
  std::vector<ContextWord> words;
  for (size_t k : b.words) words.push_back(ContextWord{word_form(s.tokens[k].lower), 1.0f});
  const ProcedureInput* in = input_named_above_others(s, words);
  return in && in->type == "vector" ? in : nullptr;
}

// The one unplaced list input whose meaning names a probability, and the one other unplaced list
// input: the shares and the values they are the shares of.
std::pair<const ProcedureInput*, const ProcedureInput*> shares_and_values(const ReadingState& s) {
  const ProcedureInput *shares = nullptr, *values = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.type != "vector" || s.is_placed(in.symbol)) continue;
    const ProcedureInput*& slot = content_word_set(in.meaning).count("probability") ? shares : values;
    if (slot) return {nullptr, nullptr};
    slot = &in;
  }
  return {shares, values};
}

// Whether only a comma, "or" or "and" stands between two tokens: ", ", " or ", ", or ".
bool joined_as_items(const Tokens& t, size_t from, size_t to) {
  if (to <= from || to - from > 2) return false;
  for (size_t k = from; k < to; ++k)
    if (!(t[k].is_symbol() && t[k].text == ",") && !(t[k].is_word() && (t[k].lower == "or" || t[k].lower == "and")))
      return false;
  return true;
}

}  // namespace

void place_values_with_shares(ReadingState& s) {
  const auto [shares, values] = shares_and_values(s);
  if (!shares || !values) return;
  const Tokens& t = s.tokens;
  // The words a bracket may name its share by: the shares input's own ("probability") and their
  // shortenings ("prob").
  const WordSet own = content_word_set(shares->meaning);
  auto names_share = [&](size_t k) {
    const std::string w = word_form(t[k].lower);
    return own.count(w) != 0 || std::any_of(own.begin(), own.end(), [&](const std::string& o) {
             return w.size() >= 4 && o.size() > w.size() && o.compare(0, w.size(), w) == 0;
           });
  };
  // A value and its share: a number, then a bracket holding a number, named as a share or not.
  auto item_at = [&](size_t p) -> std::optional<Bracketed> {
    if (p + 1 >= t.size() || !t[p].is_number() || t[p].is_unread_number() || s.consumed[p]) return std::nullopt;
    std::optional<Bracketed> b = bracketed_at(t, p + 1);
    if (!b || s.consumed[b->number] || !std::all_of(b->words.begin(), b->words.end(), names_share)) return std::nullopt;
    return b;
  };
  for (size_t p = 0; p < t.size(); ++p) {
    std::optional<Bracketed> first = item_at(p);
    if (!first) continue;
    std::vector<size_t> numbers{p};
    std::vector<Bracketed> run{*first};
    for (size_t q = first->close + 1; q < t.size(); ++q) {
      std::optional<Bracketed> next = item_at(q);
      if (!next) continue;
      if (!joined_as_items(t, run.back().close + 1, q)) break;
      numbers.push_back(q);
      run.push_back(*next);
      q = next->close;
    }
    p = run.back().close;
    if (run.size() < 2) continue;
    // Shares of one whole, all in percent or none: anything else is no table of shares.
    double total = 0.0;
    bool same_percent = true;
    json::Value written = json::Value::array(), share = json::Value::array();
    for (size_t k = 0; k < run.size(); ++k) {
      const Bracketed& b = run[k];
      same_percent = same_percent && b.percent == first->percent;
      const double v = b.percent ? t[b.number].value / 100.0 : t[b.number].value;
      total += v;
      written.push_back(json::Value::number(t[numbers[k]].value));
      share.push_back(json::Value::number(v));
    }
    if (!same_percent || std::fabs(total - 1.0) > 1e-9) return;
    for (size_t k = 0; k < run.size(); ++k)
      for (size_t j = numbers[k]; j <= run[k].close; ++j) s.consumed[j] = true;
    s.place(values->symbol, InputValue::of_json(std::move(written)));
    s.place(shares->symbol, InputValue::of_json(std::move(share)));
    return;
  }
}

void place_bracket_values(ReadingState& s) {
  const Tokens& t = s.tokens;
  for (size_t p = 0; p < t.size(); ++p) {
    std::optional<Bracketed> first = bracketed_at(t, p);
    if (!first || first->words.empty() || s.consumed[first->number]) continue;
    std::vector<Bracketed> run{*first};
    for (size_t q = first->close + 1; q < t.size(); ++q) {
      if (!t[q].is_symbol() || t[q].text != "(") continue;
      std::optional<Bracketed> next = bracketed_at(t, q);
      if (!next || !names_between(t, run.back().close + 1, q) || s.consumed[next->number]) break;
      run.push_back(*next);
      q = next->close;
    }
    p = run.back().close;
    if (run.size() < 2) continue;
    const ProcedureInput* in = bracketed_list_input(s, *first);
    if (!in) continue;
    // The later brackets name no other thing: no words, or the first bracket's own.
    bool same_words = true, same_percent = true;
    for (const Bracketed& b : run) {
      same_percent = same_percent && b.percent == first->percent;
      if (b.words.empty()) continue;
      same_words = same_words && b.words.size() == first->words.size();
      for (size_t k = 0; same_words && k < b.words.size(); ++k)
        same_words = word_form(t[b.words[k]].lower) == word_form(t[first->words[k]].lower);
    }
    if (!same_words || !same_percent || (first->percent && !input_timing(*in).takes_share)) continue;
    json::Value list = json::Value::array();
    for (const Bracketed& b : run) {
      list.push_back(json::Value::number(b.percent ? t[b.number].value / 100.0 : t[b.number].value));
      for (size_t k = b.open; k <= b.close; ++k) s.consumed[k] = true;
    }
    s.place(in->symbol, InputValue::of_json(std::move(list)));
  }
}

}  // namespace qz::ask
