// Lists with a label on each item: one scan from each colon, then the inputs their names name.
#include "ask/labelled_lists.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "ask/context.h"
#include "ask/labelled_items.h"
#include "ask/lexicon.h"
#include "ask/money_words.h"
#include "ask/time_order.h"
#include "ask/value_reading.h"
#include "ask/words.h"
#include "lib/number_words.h"
#include "num/nearest_double.h"

namespace qz::ask {

namespace {

constexpr size_t kMaxLabelWords = 3;
constexpr size_t kMinItems = 2;
// A list with no name of its own opens its sentence; two named values there may as well be two
// inputs of one number each.
constexpr size_t kMinUnnamedItems = 3;

struct LabelledList {
  size_t colon = 0;    // the colon or dash before the list; of a list with no name, its first token
  bool unnamed = false;  // the list opens its sentence, with no name before it
  std::vector<size_t> numbers;  // each item's number token
  std::vector<size_t> labels;   // every label word's token
  bool percent = false;
  const ProcedureInput* input = nullptr;
};

bool is_sign(const QuestionToken& x, const char* text) { return x.is_symbol() && x.text == text; }

bool joins_items(const QuestionToken& x) { return x.is_word() && (x.lower == "and" || x.lower == "or"); }

bool joins_nouns(const QuestionToken& x) { return x.is_word() && (x.lower == "to" || x.lower == "of" || x.lower == "for"); }
bool label_article(const QuestionToken& x) { return x.is_word() && (x.lower == "the" || x.lower == "a" || x.lower == "an"); }

// A name of an item ("A", "J1", "P3"): a letter, or a letter and digits.
bool item_name(const QuestionToken& x) {
  const std::string& w = x.lower;
  if (w.empty() || w.size() > 3 || !std::isalpha(static_cast<unsigned char>(w[0]))) return false;
  return std::all_of(w.begin() + 1, w.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A word that may stand as an item's label: a name, or a word that says nothing of a value (no
// unit, period, scale, bound, share or link) and names no input of one number. A noun of a
// quantity ("labour cost") names an item here: the list's name says what its values are.
bool label_word(const ReadingState& s, const QuestionToken& x) {
  if (!x.is_word() || joins_items(x)) return false;
  if (item_name(x)) return true;
  if (reader_value_word(x.lower) != ValueWord::Unknown) return false;
  const EnglishWord e = english_word(x.lower);
  // A verb's form that names a step or a machine ("cutting", "dryer") is no unit where only the stem
  // it inflects is one ("cut", "dry"); a plural of a unit ("inches") is the unit.
  const bool step = e.verb && !e.names_quantity && !x.lower.ends_with('s') && !unit_as_written(x.lower);
  if ((e.unit && !step) || e.period || e.period_adjective || e.length_of_time) return false;
  const std::string form = word_form(x.lower);
  for (const ProcedureInput& in : s.capability.inputs)
    if (is_scalar_type(in.type) && input_vocabulary(in).count(form)) return false;
  return true;
}

// Whether the token at c opens a list as a colon does: a colon, or a dash with space on both sides
// ("yields by step - casting 94%, ...").
bool opens_list(const Tokens& t, size_t c) {
  if (is_sign(t[c], ":")) return true;
  return (is_sign(t[c], "-") || is_sign(t[c], "\u2013") || is_sign(t[c], "\u2014")) && c > 0 && t[c].spaced &&
         c + 1 < t.size() && t[c + 1].spaced;
}

// Whether the token at j opens a sentence: the question's first, or the first after a full stop.
bool sentence_start_at(const Tokens& t, size_t j) {
  return j == 0 || is_sign(t[j - 1], ".") || is_sign(t[j - 1], "?") || is_sign(t[j - 1], "!");
}

// Whether an item named alone starts at j: a name ("J2", "B"), "=" or nothing, a currency sign or
// none, and a number. Names of other kinds ("order_cost = 49; holding_rate = 0.2") are values of
// their own after ";".
bool named_item_at(const Tokens& t, size_t j) {
  if (j >= t.size() || !t[j].is_word() || !item_name(t[j])) return false;
  ++j;
  if (symbol_is(t, j, "=")) ++j;
  if (j < t.size() && t[j].is_symbol() && is_currency_sign(t[j].text)) ++j;
  return plain_number(t, j);
}

// The list whose first label starts at j, after the colon at j - 1 or at a sentence's start; none
// when the words there are no such list.
std::optional<LabelledList> list_from(const ReadingState& s, size_t j, bool unnamed) {
  const Tokens& t = s.tokens;
  LabelledList list;
  list.colon = unnamed ? j : j - 1;
  list.unnamed = unnamed;
  std::optional<std::string> currency;
  std::optional<bool> by_comma;  // how the items are set apart, once two are
  for (;;) {
    // The label: up to three words, a word that joins two nouns inside ("access to market"), an
    // article after it not counted ("access to the motorway"), then "=" or nothing.
    size_t words = 0, articles = 0;
    while (j + words + articles < t.size() && words < kMaxLabelWords) {
      const size_t k = j + words + articles;
      const QuestionToken& x = t[k];
      const size_t article = k + 2 < t.size() && label_article(t[k + 1]) ? 1 : 0;
      if (label_word(s, x)) ++words;
      else if (words > 0 && joins_nouns(x) && k + article + 1 < t.size() && label_word(s, t[k + article + 1])) {
        ++words;
        articles += article;
      } else break;
    }
    if (words == 0) return std::nullopt;
    for (size_t k = 0; k < words + articles; ++k) list.labels.push_back(j + k);
    j += words + articles;
    if (j < t.size() && is_sign(t[j], "=")) ++j;
    // The value: a currency sign as every item writes it, a number, a percent sign as every item.
    std::optional<std::string> sign;
    if (j < t.size() && t[j].is_symbol() && is_currency_sign(t[j].text)) sign = t[j].text, ++j;
    if (list.numbers.empty()) currency = sign;
    if (sign != currency) return std::nullopt;
    if (j >= t.size() || !t[j].is_number() || t[j].is_unread_number() || t[j].joined || s.consumed[j])
      return std::nullopt;
    list.numbers.push_back(j);
    ++j;
    const bool percent = j < t.size() && is_sign(t[j], "%") && !t[j].spaced;
    if (list.numbers.size() == 1) list.percent = percent;
    if (percent != list.percent) return std::nullopt;
    if (percent) ++j;
    // What follows the item: another item after "," or "and", or the list's end.
    if (j >= t.size()) break;
    // Items are set apart by "," or, all alike, by ";" where every item is named alone ("J1 3.5; J2 1.25").
    bool separated = false;
    const bool comma = is_sign(t[j], ",");
    const bool named_alone = list.labels.size() == list.numbers.size() &&
                             std::all_of(list.labels.begin(), list.labels.end(), [&](size_t p) { return item_name(t[p]); });
    const bool semicolon = is_sign(t[j], ";") && named_alone && named_item_at(t, j + 1);
    if ((comma || semicolon) && (!by_comma || *by_comma == comma)) {
      by_comma = comma;
      ++j, separated = true;
    }
    if (j < t.size() && joins_items(t[j])) ++j, separated = true;
    if (!separated) {
      // A word right after the value is its unit or its clause: the items are no bare values.
      if (t[j].is_word() || t[j].is_group() || t[j].is_number()) return std::nullopt;
      break;
    }
    if (j < t.size() && !label_word(s, t[j])) {
      // A list closed before a new clause (", which ...") holds the items read so far; a number
      // a few words on is an item whose label says something of its value, or none.
      for (size_t k = j; k < t.size() && k <= j + kMaxLabelWords + 1; ++k) {
        if (t[k].is_number()) return std::nullopt;
        if (t[k].is_symbol() && (t[k].text == "." || t[k].text == ";" || t[k].text == "?")) break;
      }
      break;
    }
  }
  if (list.numbers.size() < (unnamed ? kMinUnnamedItems : kMinItems)) return std::nullopt;
  // With no name to say what its values are, a label that names a quantity ("weight 0.97") says it.
  if (unnamed)
    for (size_t p : list.labels) {
      const EnglishWord e = english_word(t[p].lower);
      if (e.names_quantity || e.dimension) return std::nullopt;
    }
  return list;
}

// The list inputs still unplaced whose score for the words is the best, within the margin one input
// must score above the others by.
std::vector<const ProcedureInput*> best_lists(const ReadingState& s, const std::vector<ContextWord>& words) {
  constexpr float kRoleMargin = 1.25f;
  float top = 0.0f;
  std::vector<std::pair<float, const ProcedureInput*>> scored;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (s.is_placed(in.symbol) || in.type != "vector" || input_time_order(in)) continue;
    const float score = context_score(words, input_vocabulary(in), s.index.idf);
    scored.emplace_back(score, &in);
    top = std::max(top, score);
  }
  std::vector<const ProcedureInput*> best;
  if (top <= 0.0f) return best;
  for (auto [score, in] : scored)
    if (score * kRoleMargin > top) best.push_back(in);
  return best;
}

// The symbol with its digits taken out: inputs that differ only by their number share it.
std::string without_digits(const std::string& symbol) {
  std::string out;
  for (char ch : symbol)
    if (!std::isdigit(static_cast<unsigned char>(ch))) out += ch;
  return out;
}

void place_labelled_list(ReadingState& s, const LabelledList& list) {
  const Tokens& t = s.tokens;
  json::Value items = json::Value::array();
  for (size_t p : list.numbers) {
    const std::optional<mpq_class> x = decimal_literal_value(t[p].text);
    if (!x) return;
    const mpq_class value = list.percent ? mpq_class(*x / 100) : *x;
    items.push_back(json::Value::number(mpq_nearest_double(value)));
  }
  for (size_t p : list.numbers) {
    s.consumed[p] = true;
    if (list.percent && p + 1 < s.consumed.size()) s.consumed[p + 1] = true;
  }
  for (size_t p : list.labels) s.consumed[p] = true;
  for (const ValueReading& v : s.values.values)
    if (std::find(list.numbers.begin(), list.numbers.end(), v.position()) != list.numbers.end())
      s.clauses_read.push_back(v.position());
  s.place(list.input->symbol, InputValue::of_json(std::move(items)));
}

}  // namespace

void place_labelled_lists(ReadingState& s) {
  const Tokens& t = s.tokens;
  std::vector<LabelledList> lists;
  for (size_t c = 0; c < t.size(); ++c) {
    std::optional<LabelledList> list;
    if (opens_list(t, c) && !s.consumed[c]) list = list_from(s, c + 1, false);
    else if (sentence_start_at(t, c) && !s.consumed[c]) list = list_from(s, c, true);
    if (list) {
      c = list->numbers.back();
      lists.push_back(std::move(*list));
    }
  }
  if (lists.empty()) return;
  // Each list's inputs: the one its words name, or the numbered inputs they name alike.
  std::vector<std::vector<const ProcedureInput*>> named;
  for (const LabelledList& list : lists)
    named.push_back(list.unnamed ? std::vector<const ProcedureInput*>() : best_lists(s, words_before_value(t, list.colon)));
  std::vector<size_t> numbered;
  // One list whose name names no input ("In series: pump 0.97, ...") beside the capability's one
  // list input still unplaced is that input's.
  // A label that writes an input's own symbol ("k 0.5, h 5") names that value, not an item.
  if (lists.size() == 1 && named.front().empty()) {
    const ProcedureInput* only = nullptr;
    size_t count = 0;
    bool symbol_label = false;
    for (const ProcedureInput& in : s.capability.inputs) {
      if (!s.is_placed(in.symbol) && in.type == "vector" && !input_time_order(in)) only = &in, ++count;
      for (size_t p : lists.front().labels) symbol_label = symbol_label || t[p].lower == lower_text(in.symbol);
    }
    if (count == 1 && !symbol_label) named.front().push_back(only);
  }
  for (size_t k = 0; k < lists.size(); ++k) {
    if (named[k].size() == 1) {
      lists[k].input = named[k].front();
      continue;
    }
    if (named[k].size() < 2) continue;
    const std::string shared = without_digits(named[k].front()->symbol);
    const bool siblings = std::all_of(named[k].begin(), named[k].end(), [&](const ProcedureInput* in) {
      return in->symbol != shared && without_digits(in->symbol) == shared;
    });
    if (siblings) numbered.push_back(k);
  }
  // Numbered inputs named alike take the lists in the order written, as many lists as inputs.
  if (!numbered.empty()) {
    std::vector<const ProcedureInput*> inputs = named[numbered.front()];
    const bool alike = std::all_of(numbered.begin(), numbered.end(), [&](size_t k) { return named[k] == inputs; });
    if (alike && numbered.size() == inputs.size()) {
      std::sort(inputs.begin(), inputs.end(),
                [](const ProcedureInput* a, const ProcedureInput* b) { return a->symbol < b->symbol; });
      for (size_t k = 0; k < numbered.size(); ++k) lists[numbered[k]].input = inputs[k];
    }
  }
  // An input two lists name is neither's.
  for (size_t a = 0; a < lists.size(); ++a)
    for (size_t b = a + 1; b < lists.size(); ++b)
      if (lists[a].input && lists[a].input == lists[b].input) lists[a].input = lists[b].input = nullptr;
  for (const LabelledList& list : lists)
    if (list.input) place_labelled_list(s, list);
}

}  // namespace qz::ask
