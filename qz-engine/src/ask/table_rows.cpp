// Rows of a table by their labels: the runs of numbers, each with the label beside it.
#include "ask/table_rows.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ask/list_runs.h"
#include "ask/model_tokens.h"
#include "ask/period_words.h"
#include "ask/words.h"
#include "lib/number_words.h"
#include "lib/unicode.h"
#include "num/nearest_double.h"

namespace qz::ask {

namespace {

constexpr size_t kMaxRowItems = 2000;
constexpr size_t kMaxLabelGap = 3;  // words between a label and its row: "scores", "takes", ":"

// The noun the input's meaning gives a row: "one row per site", "row = job (in processing order)".
std::string row_noun(const ProcedureInput& in) {
  const Tokens& m = model_text_tokens(in.meaning);
  for (size_t i = 0; i + 2 < m.size(); ++i)
    if (m[i].lower == "row" && (m[i + 1].lower == "per" || m[i + 1].text == "=") && m[i + 2].is_word())
      return word_form(m[i + 2].lower);
  return "";
}

bool whole_number_token(const QuestionToken& x) { return x.is_number() && !x.joined && x.value == std::floor(x.value) && x.value >= 0; }

// A year as people write it: four plain digits ("2023", not "2,023"). Before a row of a table of
// years it labels the row, after a colon or words that tell the row ("2023: 80, 95", "2022 was 820,
// 210, ...", "in 2024 we had 88, 150, ...").
bool written_year(const QuestionToken& x) {
  return whole_number_token(x) && x.value >= 1000 && x.value <= 9999 && x.text.size() == 4 &&
         std::all_of(x.text.begin(), x.text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct Row {
  double label = 0;
  std::vector<size_t> numbers;  // the label's and the row's number tokens
  json::Value items;
};

bool capitalised(const QuestionToken& x) {
  if (!x.is_word()) return false;
  const std::u32string chars = utf8_decode(x.text);
  return chars.size() >= 2 && u_isupper(static_cast<UChar32>(chars[0])) && u_islower(static_cast<UChar32>(chars[1]));
}

// Rows each led by a proper name and a word of the input ("Austin scores 7, 8, 6 and Denver scores
// 9, 6, 8"): two or more, of one length, under different names that are no words of the input.
std::vector<Row> rows_by_name(const ReadingState& s, const ProcedureInput& input) {
  const Tokens& t = s.tokens;
  const WordSet& vocabulary = input_vocabulary(input);
  std::vector<Row> rows;
  std::vector<std::string> names;
  for (size_t p = 0; p < t.size(); ++p) {
    if (!t[p].is_number() || t[p].is_unread_number() || s.consumed[p]) continue;
    const WrittenRun run = written_run(t, s.consumed, p, kMaxRowItems);
    if (run.numbers.size() < 2 || run.percent_items) {
      p = run.last;
      continue;
    }
    if (p < 2 || !t[p - 1].is_word() || !vocabulary.count(word_form(t[p - 1].lower)) || !capitalised(t[p - 2]) ||
        vocabulary.count(word_form(t[p - 2].lower))) {
      p = run.last;
      continue;
    }
    const std::string& name = t[p - 2].lower;
    if (std::find(names.begin(), names.end(), name) != names.end()) return {};
    names.push_back(name);
    Row row;
    row.numbers = run.numbers;
    row.items = json::Value::array();
    for (size_t k : run.numbers) row.items.push_back(json::Value::number(t[k].value));
    if (!rows.empty() && row.items.items().size() != rows[0].items.items().size()) return {};
    rows.push_back(std::move(row));
    p = run.last;
  }
  if (rows.size() < 2) return {};
  return rows;
}

// Whether the input's meaning says its rows stand in an order ("row = job (in processing order)").
bool rows_in_order(const ProcedureInput& in) {
  const Tokens& m = model_text_tokens(in.meaning);
  return std::any_of(m.begin(), m.end(), [](const QuestionToken& x) { return x.is_word() && x.lower == "order"; });
}

// The order the rows run in, written as their labels after "order" or "sequence", a few words at
// most between ("in the order 2, 1, 3", "we sequence the jobs 3, 1, 2"): the run's numbers, each
// label once, or none when no such run is written. A run after those words that names a label not
// in the table is no order of its rows and is left as it stands.
struct StatedOrder {
  std::vector<size_t> rows;     // the index of each row, in the order the rows run
  std::vector<size_t> numbers;  // the run's number tokens
};

std::optional<StatedOrder> stated_row_order(const ReadingState& s, const std::vector<Row>& rows) {
  const Tokens& t = s.tokens;
  for (size_t p = 0; p < t.size(); ++p) {
    if (!t[p].is_number() || t[p].is_unread_number() || s.consumed[p]) continue;
    const WrittenRun run = written_run(t, s.consumed, p, kMaxRowItems);
    bool ordered = false;
    for (size_t k = 0, j = p; k <= kMaxLabelGap && j > 0 && t[j - 1].is_word() && !ordered; ++k, --j) {
      const std::string w = word_form(t[j - 1].lower);
      ordered = w == "order" || w == "sequence";
    }
    if (!ordered || run.numbers.size() != rows.size() || run.percent_items) {
      p = run.last;
      continue;
    }
    std::vector<size_t> order;
    for (size_t k : run.numbers) {
      auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return whole_number_token(t[k]) && r.label == t[k].value; });
      if (row == rows.end()) return std::nullopt;
      const size_t index = static_cast<size_t>(row - rows.begin());
      if (std::find(order.begin(), order.end(), index) != order.end()) return std::nullopt;
      order.push_back(index);
    }
    return StatedOrder{std::move(order), run.numbers};
  }
  return std::nullopt;
}

// Rows written in words, each after its label (the row noun and its number, 1, 2, 3, ... in order)
// up to the next label or the sentence's end: a count in words of units with one value "each"
// ("stage 1 has three valves at 0.85 each"), one unit and its value ("stage 2 is a single motor at
// 0.97"), or the values themselves ("two boards rated 0.9 and 0.85"). None when a row is written
// any other way, or no row writes a count or "each".
std::vector<Row> rows_of_units(const ReadingState& s, const std::string& noun) {
  const Tokens& t = s.tokens;
  std::vector<size_t> labels;
  for (size_t q = 1; q < t.size(); ++q)
    if (whole_number_token(t[q]) && !s.consumed[q] && t[q - 1].is_word() && word_form(t[q - 1].lower) == noun) labels.push_back(q);
  if (labels.size() < 2) return {};
  std::vector<Row> rows;
  bool counted = false;
  for (size_t r = 0; r < labels.size(); ++r) {
    if (t[labels[r]].value != static_cast<double>(r + 1)) return {};
    const size_t to = r + 1 < labels.size() ? labels[r + 1] - 1 : t.size();
    std::optional<double> count;
    size_t count_at = 0;
    bool each = false;
    std::vector<size_t> values;
    std::vector<mpq_class> items;
    for (size_t k = labels[r] + 1; k < to; ++k) {
      const QuestionToken& x = t[k];
      if (x.text == "." || x.text == "?" || x.text == "!" || x.text == ";") break;
      if (x.is_number()) {
        if (x.is_unread_number() || x.joined || s.consumed[k]) return {};
        std::optional<mpq_class> v = decimal_literal_value(x.text);
        if (!v) return {};
        if (k + 1 < t.size() && t[k + 1].text == "%" && !t[k + 1].spaced) *v /= 100;
        values.push_back(k);
        items.push_back(*v);
        continue;
      }
      if (!x.is_word()) continue;
      std::optional<double> n = x.lower == "single" ? std::optional<double>(1) : count_word(x.lower);
      if (x.lower == "other" || (n && (*n < 1 || *n != std::floor(*n)))) n.reset();
      if (n) {
        if (count) return {};
        count = n;
        count_at = k;
      }
      if (x.lower == "each") each = true;
    }
    if (items.empty() || (each && (items.size() != 1 || !count))) return {};
    if (items.size() == 1 && count && *count > 1 && !each) return {};
    if (items.size() > 1 && count && *count != static_cast<double>(items.size())) return {};
    counted = counted || count || each;
    Row row;
    row.label = t[labels[r]].value;
    row.numbers = values;
    row.numbers.push_back(labels[r]);
    // The count word is read: it counts the row's units.
    if (count) row.numbers.push_back(count_at);
    row.items = json::Value::array();
    const size_t units = each ? static_cast<size_t>(*count) : items.size();
    for (size_t u = 0; u < units; ++u)
      row.items.push_back(json::Value::number(mpq_nearest_double(each ? items[0] : items[u])));
    rows.push_back(std::move(row));
  }
  if (!counted) return {};
  return rows;
}

}  // namespace

void place_table_rows(ReadingState& s) {
  const Tokens& t = s.tokens;
  const ProcedureInput* input = nullptr;
  std::string noun;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.type != "matrix" || s.is_placed(in.symbol)) continue;
    const std::string n = row_noun(in);
    if (n.empty()) continue;
    if (input) return;  // two tables: which is which, the labels do not say
    input = &in;
    noun = n;
  }
  if (!input) return;
  // A label before the row at p: the noun and a number, or a year for rows of years.
  auto label_before = [&](size_t p) -> std::optional<size_t> {
    size_t j = p;
    for (size_t k = 0; k < kMaxLabelGap && j > 0 && (t[j - 1].is_word() || t[j - 1].text == ":" || t[j - 1].text == "="); ++k) --j;
    if (j == 0 || !whole_number_token(t[j - 1]) || s.consumed[j - 1]) return std::nullopt;
    const size_t q = j - 1;
    if (q > 0 && t[q - 1].is_word() && word_form(t[q - 1].lower) == noun) return q;
    if (noun == "year" && written_year(t[q])) return q;
    return std::nullopt;
  };
  // A capital letter as a label before the row at p, the row noun before it or not ("site A scores
  // 80, 70; site B 60, 90"): the letter's place in the alphabet, A being 1. Only words, ":" or "="
  // stand between it and the row.
  auto letter_before = [&](size_t p) -> std::optional<size_t> {
    size_t j = p;
    for (size_t k = 0; k < kMaxLabelGap && j > 0; ++k, --j) {
      const QuestionToken& x = t[j - 1];
      if (x.is_word() && x.text.size() == 1 && x.text[0] >= 'A' && x.text[0] <= 'Z' && !s.consumed[j - 1]) return j - 1;
      if (!x.is_word() && x.text != ":" && x.text != "=") return std::nullopt;
    }
    return std::nullopt;
  };
  // A label after the row ending at `last`: "in stage 1", "for site 2".
  auto label_after = [&](size_t last) -> std::optional<size_t> {
    const size_t k = last + 1;
    if (k + 2 >= t.size() || !t[k].is_word()) return std::nullopt;
    const std::string& w = t[k].lower;
    if (w != "in" && w != "for" && w != "at" && w != "of") return std::nullopt;
    if (!t[k + 1].is_word() || word_form(t[k + 1].lower) != noun || !whole_number_token(t[k + 2]) || s.consumed[k + 2]) return std::nullopt;
    return k + 2;
  };
  std::vector<Row> rows;
  for (size_t p = 0; p < t.size(); ++p) {
    if (!t[p].is_number() || t[p].is_unread_number() || s.consumed[p]) continue;
    const WrittenRun run = written_run(t, s.consumed, p, kMaxRowItems, s.text);
    if (run.numbers.size() < 2 || run.percent_items) continue;
    std::optional<size_t> label = label_before(p);
    if (!label) label = label_after(run.last);
    if (!label) continue;
    Row row;
    row.label = t[*label].value;
    row.numbers = run.numbers;
    row.numbers.push_back(*label);
    row.items = json::Value::array();
    for (size_t k : run.numbers) row.items.push_back(json::Value::number(t[k].value));
    rows.push_back(std::move(row));
    p = std::max(run.last, *label);
  }
  // Rows labelled by letters in order, the first after the row noun ("site A ..., site B ...").
  if (rows.size() < 2) {
    std::vector<Row> lettered;
    for (size_t p = 0; p < t.size(); ++p) {
      if (!t[p].is_number() || t[p].is_unread_number() || s.consumed[p]) continue;
      const WrittenRun run = written_run(t, s.consumed, p, kMaxRowItems, s.text);
      const std::optional<size_t> letter = letter_before(p);
      if (run.numbers.size() < 2 || run.percent_items || !letter) {
        p = run.last;
        continue;
      }
      const bool after_noun = *letter > 0 && t[*letter - 1].is_word() && word_form(t[*letter - 1].lower) == noun;
      if (lettered.empty() && !after_noun) {
        p = run.last;
        continue;
      }
      Row row;
      row.label = t[*letter].text[0] - 'A' + 1;
      row.numbers = run.numbers;
      row.items = json::Value::array();
      for (size_t k : run.numbers) row.items.push_back(json::Value::number(t[k].value));
      lettered.push_back(std::move(row));
      p = run.last;
    }
    if (lettered.size() >= 2 && lettered[0].label == 1) rows = std::move(lettered);
  }
  // Rows of units written in words.
  if (rows.size() < 2) {
    std::vector<Row> units = rows_of_units(s, noun);
    if (!units.empty()) {
      json::Value table = json::Value::array();
      for (Row& row : units) {
        for (size_t k : row.numbers) s.consumed[k] = true;
        table.push_back(std::move(row.items));
      }
      s.place(input->symbol, InputValue::of_json(std::move(table)));
      return;
    }
  }
  bool numbered = rows.size() >= 2;
  for (size_t r = 1; r < rows.size() && numbered; ++r)
    numbered = rows[r].label == rows[r - 1].label + 1 && rows[r].items.items().size() == rows[0].items.items().size();
  if (!numbered) rows = rows_by_name(s, *input);
  if (rows.empty()) return;
  // Rows that stand in an order are placed in the order the question says they run in.
  if (numbered && rows_in_order(*input))
    if (std::optional<StatedOrder> stated = stated_row_order(s, rows)) {
      std::vector<Row> ordered;
      for (size_t r : stated->rows) ordered.push_back(std::move(rows[r]));
      for (size_t k : stated->numbers) s.consumed[k] = true;
      rows = std::move(ordered);
    }
  json::Value table = json::Value::array();
  for (Row& row : rows) {
    for (size_t k : row.numbers) s.consumed[k] = true;
    table.push_back(std::move(row.items));
  }
  s.place(input->symbol, InputValue::of_json(std::move(table)));
}

}  // namespace qz::ask
