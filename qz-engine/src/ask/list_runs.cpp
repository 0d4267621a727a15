// Lists written in a sentence: one scan over the tokens from the first number.
#include "ask/list_runs.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "ask/context.h"
#include "ask/money_words.h"
#include "ask/qualifiers.h"
#include "ask/read_capability.h"
#include "ask/words.h"
#include "num/nearest_double.h"
#include "pyfrac/fraction.h"

namespace qz::ask {

namespace {

bool percent_after(const Tokens& t, size_t p) { return p + 1 < t.size() && t[p + 1].text == "%" && !t[p + 1].spaced; }

constexpr size_t kMinSpacedItems = 3;

bool closer(const QuestionToken& x) { return x.is_word() && (x.lower == "and" || x.lower == "or"); }

}  // namespace

std::optional<std::pair<double, double>> written_range(std::string_view text) {
  const size_t to = text.find(" to ");
  if (to == std::string_view::npos) return std::nullopt;
  auto whole = [](std::string_view d) -> std::optional<double> {
    if (d.empty() || d.size() > 9 || !std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    return std::stod(std::string(d));
  };
  const std::optional<double> a = whole(text.substr(0, to)), b = whole(text.substr(to + 4));
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

bool joins_range(const QuestionToken& x) {
  return x.is_word() && (x.lower == "to" || x.lower == "through" || x.lower == "thru");
}

bool bars_part_headings(const Tokens& t) {
  for (size_t k = 0; k < t.size(); ++k)
    if (symbol_is(t, k, "|") && ((k > 0 && !t[k - 1].is_number()) || (k + 1 < t.size() && !t[k + 1].is_number())))
      return true;
  return false;
}

WrittenRun written_run(const Tokens& t, const std::vector<bool>& consumed, size_t p, size_t max, std::string_view text) {
  WrittenRun run;
  run.numbers.push_back(p);
  run.percent_items = percent_after(t, p);
  // A unit of time after the first item is every item's own when the next item writes it too.
  auto unit_after = [&](size_t q) -> std::optional<TimeUnit> {
    return q + 1 < t.size() && t[q + 1].is_word() ? time_unit_word(t[q + 1].lower) : std::nullopt;
  };
  const std::optional<TimeUnit> first_unit = run.percent_items ? std::nullopt : unit_after(p);
  // A currency before the first item is written before every other item too, or before none.
  const bool money = p > 0 && t[p - 1].is_symbol() && is_currency_sign(t[p - 1].text);
  auto item_end = [&](size_t q) { return run.percent_items || run.unit_items ? q + 1 : q; };
  // The number of the item that starts at j, past its currency: none when it is no item of this run.
  auto item_at = [&](size_t j) -> size_t {
    if (money && j < t.size() && t[j].is_symbol() && t[j].text == t[p - 1].text) ++j;
    if (j >= t.size() || !t[j].is_number() || t[j].is_unread_number() || consumed[j]) return t.size();
    if (percent_after(t, j) != run.percent_items) return t.size();
    if (run.unit_items && unit_after(j) != first_unit) return t.size();
    return j;
  };
  if (first_unit) {
    // Every item in the same unit, or the unit is the first item's alone and ends the run.
    size_t j = p + 2;
    if (j < t.size() && t[j].is_symbol() && t[j].text == ",") ++j;
    if (j < t.size() && closer(t[j])) ++j;
    run.unit_items = true;
    if (item_at(j) >= t.size()) run.unit_items = false;
  }
  // A list may also be written with plain spaces alone between its items ("18 22 19 25"): then no
  // item is set off by a comma, and it holds at least three items. A tab is no such space: it
  // parts the columns of a pasted table.
  auto plain_spaces = [&](size_t a, size_t b) {
    if (t[b].begin <= t[a].end || t[b].begin > text.size()) return false;
    const std::string_view gap = text.substr(t[a].end, t[b].begin - t[a].end);
    return std::all_of(gap.begin(), gap.end(), [](char c) { return c == ' '; });
  };
  bool spaces_alone = false;
  // Or with a "/" set off by spaces between them ("1,150 / 1,260 / 1,310"), at least three items,
  // which no ratio writes; "3/4" or "12 / 4" alone stays the number the number reader makes of it.
  // So are slashes with no spaces where the number reader left the numbers apart ("140/152/149").
  // A bar between them ("42 | 47 | 45") sets items apart the same way.
  auto slash_or_bar = [&](size_t j) {
    if (j + 1 < t.size() && t[j].is_symbol() && t[j].text == "|") return true;
    return j + 1 < t.size() && t[j].is_symbol() && t[j].text == "/" && t[j].spaced == t[j + 1].spaced;
  };
  bool slashes = false;
  for (size_t q = p; run.numbers.size() < max;) {
    size_t j = item_end(q) + 1;
    bool separated = false, closing = false;
    if (!spaces_alone && !slashes && j < t.size() && t[j].is_symbol() && t[j].text == ",") ++j, separated = true;
    if (!slashes && j < t.size() && closer(t[j])) ++j, separated = closing = true;
    if (!separated && !spaces_alone && (run.numbers.size() == 1 || slashes) && slash_or_bar(j) && item_at(j + 1) == j + 1)
      ++j, separated = slashes = true;
    if (!separated && !slashes && (run.numbers.size() == 1 || spaces_alone) && !money && j < t.size() && t[j].spaced &&
        plain_spaces(j - 1, j) && item_at(j) == j)
      separated = spaces_alone = true;
    const size_t next = separated ? item_at(j) : t.size();
    if (next >= t.size()) break;
    if (closing) {
      // "2, 4, 6 and 8, 10": the "and" joins two lists, not the last item of this one.
      const size_t after = item_end(next) + 1;
      if (after < t.size() && t[after].text == "," && item_at(after + 1) < t.size()) break;
      run.numbers.push_back(next);
      run.closed = true;
      break;
    }
    run.numbers.push_back(next);
    q = next;
  }
  if ((spaces_alone || slashes) && run.numbers.size() < kMinSpacedItems) run.numbers.resize(1), run.closed = false;
  run.last = item_end(run.numbers.back());
  return run;
}

std::optional<json::Value> list_times(const json::Value& list, const WordFactor& factor) {
  if (!list.is_array()) return std::nullopt;
  json::Value out = json::Value::array();
  for (const json::Value& item : list.items()) {
    // A number item writes the shortest digits that read back as it: the digits the user wrote.
    const std::optional<mpq_class> x = item.is_number() ? decimal_literal_value(json::write(item)) : std::nullopt;
    if (!x) return std::nullopt;
    out.push_back(json::Value::number(mpq_nearest_double(*x * word_factor_value(factor))));
  }
  return out;
}

std::optional<size_t> list_noun(const Tokens& t, size_t p) {
  auto links = [](const QuestionToken& x) {
    return x.text == ":" || x.text == "=" || x.lower == "of" || x.lower == "are" || x.lower == "were" || x.lower == "is" ||
           x.lower == "was";
  };
  size_t j = p;
  while (j > 0 && links(t[j - 1])) --j;
  if (j == 0 || !t[j - 1].is_word()) return std::nullopt;
  // An amount per a thing ("hours per unit: 55, 47") goes by the amount, not by what it is counted
  // against.
  if (j >= 3 && t[j - 2].lower == "per" && t[j - 3].is_word()) return j - 3;
  return j - 1;
}

bool names_input(const Tokens& t, size_t p, const ProcedureInput& in) {
  const std::optional<size_t> noun = list_noun(t, p);
  return noun && input_vocabulary(in).count(word_form(t[*noun].lower)) != 0;
}

bool names_one_factor(const Tokens& t, size_t p, size_t last, const ProcedureInput& in) {
  const std::string meaning = lower_text(in.meaning);
  const size_t open = meaning.find('(');
  const size_t close = open == std::string::npos ? std::string::npos : meaning.find(')', open);
  if (close == std::string::npos) return false;
  const std::string inside = meaning.substr(open + 1, close - open - 1);
  if (inside.find(" x ") == std::string::npos && inside.find(" * ") == std::string::npos &&
      inside.find(" times ") == std::string::npos && inside.find("\u00d7") == std::string::npos)
    return false;
  const KeptWords factors = kept_content_words(inside);
  const KeptWords outside = kept_content_words(meaning.substr(0, open) + " " + meaning.substr(close + 1));
  auto only_a_factor = [&](const std::string& word) {
    const std::string form = word_form(word);
    auto holds = [&](const WordList& words) {
      return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return word_form(w) == form; });
    };
    return holds(factors) && !holds(outside);
  };
  // The thing the items count, written after the last ("they sell 1,200, 300 and 650 units a year").
  size_t q = std::min(last, t.size() - 1);
  while (q > p && !t[q].is_number()) --q;
  if (q + 1 < t.size() && t[q + 1].is_word() && only_a_factor(t[q + 1].lower)) return true;
  if (p > 0 && t[p - 1].is_symbol() && is_currency_sign(t[p - 1].text)) --p;
  const std::optional<size_t> noun = list_noun(t, p);
  return noun && only_a_factor(t[*noun].lower);
}

bool names_times_to_failure(const Tokens& t, size_t p) {
  if (p > 0 && t[p - 1].is_symbol() && is_currency_sign(t[p - 1].text)) return false;
  const std::optional<size_t> noun = list_noun(t, p);
  if (!noun) return false;
  const std::string& w = t[*noun].lower;
  return w == "mtbf" || w == "mtbfs" || w == "mttf" || w == "mttfs";
}

std::optional<json::Value> list_inverse(const json::Value& list) {
  if (!list.is_array()) return std::nullopt;
  json::Value out = json::Value::array();
  for (const json::Value& item : list.items()) {
    const std::optional<double> x = item.is_number() ? item.as_double() : std::nullopt;
    if (!x || !(*x > 0.0)) return std::nullopt;
    const std::optional<mpq_class> exact = fraction_from_text(*x);
    if (!exact || *exact <= 0) return std::nullopt;
    const mpq_class inverse = 1 / *exact;
    out.push_back(json::Value::number(mpq_nearest_double(inverse)));
  }
  return out;
}

bool adjective_names_input(const Tokens& t, size_t last, const ProcedureInput& in) {
  size_t j = last;
  if (j < t.size() && !t[j].is_word()) ++j;
  if (j >= t.size() || !t[j].is_word()) return false;
  const std::string_view w = t[j].lower;
  constexpr std::string_view kAdjective = "able";
  if (w.size() <= kAdjective.size() + 2 || !w.ends_with(kAdjective)) return false;
  const std::string noun = std::string(w.substr(0, w.size() - kAdjective.size())) + "ability";
  return input_vocabulary(in).count(word_form(noun)) != 0;
}

bool words_name_a_list(const ReadingState& s, size_t p) {
  // A plural ("reliabilities 0.97 and 0.9", "yields of 0.9 and 0.8") that names a list input and no
  // input of one number.
  const std::optional<size_t> noun = list_noun(s.tokens, p);
  if (!noun) return false;
  const std::string& written = s.tokens[*noun].lower;
  const std::string form = word_form(written);
  if (written.back() != 's' || form == written) return false;
  bool list = false;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (s.is_placed(in.symbol) || !input_vocabulary(in).count(form)) continue;
    if (in.type == "vector") list = true;
    else if (in.type.empty() || in.type == "number" || in.type == "integer") return false;
  }
  return list;
}

std::vector<size_t> list_labels(const Tokens& t, const std::vector<bool>& consumed, const std::vector<size_t>& lists) {
  struct Label {
    std::string noun;
    double number;
    size_t at;
  };
  std::vector<Label> labels;
  for (size_t p : lists) {
    if (p < 3 || (t[p - 1].text != ":" && t[p - 1].text != "=")) continue;
    const QuestionToken& n = t[p - 2];
    if (!n.is_number() || n.joined || consumed[p - 2] || n.value < 1 || n.value != std::floor(n.value) || !t[p - 3].is_word())
      continue;
    labels.push_back({word_form(t[p - 3].lower), n.value, p - 2});
  }
  std::vector<size_t> out;
  for (size_t i = 0; i < labels.size();) {
    size_t j = i + 1;
    while (j < labels.size() && labels[j].noun == labels[i].noun && labels[j].number == labels[j - 1].number + 1) ++j;
    if (j - i >= 2 && labels[i].number == 1)
      for (size_t k = i; k < j; ++k) out.push_back(labels[k].at);
    i = j;
  }
  return out;
}

std::optional<size_t> one_duration_input(const std::vector<const ProcedureInput*>& inputs, const std::vector<bool>& fits) {
  std::optional<size_t> found;
  for (size_t c = 0; c < inputs.size(); ++c) {
    if (!fits[c] || !input_timing(*inputs[c]).is_time) continue;
    if (found) return std::nullopt;
    found = c;
  }
  return found;
}

std::vector<size_t> item_names_before(const ReadingState& s, size_t p, size_t items) {
  const Tokens& t = s.tokens;
  constexpr size_t kMaxBetween = 6;
  auto whole = [&](size_t i) {
    return t[i].is_number() && !t[i].joined && t[i].value >= 0 && t[i].value == std::floor(t[i].value);
  };
  size_t j = p;
  if (j > 0 && t[j - 1].is_symbol() && is_currency_sign(t[j - 1].text)) --j;
  // The size of each counted item placed already ("10 samples of 150 parts and found ...") stands
  // between the count and the list as its words do.
  auto size_of_each = [&](size_t k) { return t[k].is_number() && s.consumed[k] && k > 0 && t[k - 1].lower == "of"; };
  for (size_t k = 0; k < kMaxBetween && j > 0 && (t[j - 1].is_word() || t[j - 1].text == ":" || size_of_each(j - 1)); ++k) --j;
  if (j == 0 || j == p) return {};
  const size_t last = j - 1;
  const double n = static_cast<double>(items);
  // "1 to 5" written as one text the reader does not take for a number.
  if (t[last].is_unread_number()) {
    const std::optional<std::pair<double, double>> range = written_range(t[last].text);
    if (range && range->second > range->first && range->second - range->first + 1 == n) return {last};
    return {};
  }
  if (!whole(last)) return {};
  // A range: "1 to 5", "1-5", "2019 to 2024", "2019 through 2024" (its end already taken as the end of a range).
  if (last >= 2 && whole(last - 2) && !s.consumed[last - 2] &&
      (joins_range(t[last - 1]) || (t[last - 1].text == "-" && !t[last].spaced))) {
    const double from = t[last - 2].value;
    if (t[last].value > from && t[last].value - from + 1 == n) return {last - 2, last};
    return {};
  }
  if (s.consumed[last]) return {};
  // A count before its noun.
  if (t[last].value != n || !t[last + 1].is_word() || (last > 0 && t[last - 1].text == "-")) return {};
  const std::string noun = word_form(t[last + 1].lower);
  for (const ProcedureInput& in : s.capability.inputs) {
    const bool scalar = in.type.empty() || in.type == "number" || in.type == "integer";
    if (scalar && !s.is_placed(in.symbol) && input_vocabulary(in).count(noun)) return {};
  }
  return {last};
}

std::vector<std::pair<size_t, size_t>> pairs_one_by_one(const ScoreTable& table) {
  const size_t rows = table.size(), columns = rows ? table[0].size() : 0;
  std::vector<bool> row_done(rows, false), column_taken(columns, false);
  std::vector<std::pair<size_t, size_t>> pairs;
  // The one column still free that row r scores for, or `columns` when it scores for none or several.
  auto alone = [&](size_t r) {
    size_t found = columns;
    for (size_t c = 0; c < columns; ++c) {
      if (column_taken[c] || !(table[r][c] > 0.0f)) continue;
      if (found != columns) return columns;
      found = c;
    }
    return found;
  };
  while (pairs.size() < rows) {
    size_t row = rows, column = columns;
    for (size_t r = 0; r < rows; ++r) {
      if (row_done[r]) continue;
      const size_t c = alone(r);
      if (c == columns) continue;
      if (column != columns && c == column) return {};  // two lists, one input alone for both
      if (row == rows) row = r, column = c;
    }
    if (row == rows) return {};
    row_done[row] = true;
    column_taken[column] = true;
    pairs.emplace_back(row, column);
  }
  return pairs;
}

}  // namespace qz::ask
