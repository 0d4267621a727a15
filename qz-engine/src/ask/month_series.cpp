// A series of values labelled by consecutive months, and the month after it.
#include "ask/month_series.h"

#include <algorithm>
#include <string_view>

#include "ask/lexicon_words.h"
#include "ask/labelled_series.h"
#include "ask/read_capability.h"
#include "ask/qualifiers.h"
#include "ask/value_reading.h"
#include "lib/number_words.h"

namespace qz::ask {

std::optional<size_t> month_at(const Tokens& t, size_t i) {
  if (i >= t.size() || !t[i].is_word() || t[i].text.empty() || t[i].text[0] < 'A' || t[i].text[0] > 'Z') return std::nullopt;
  return month_number(t[i].lower);
}

namespace {

constexpr size_t kMinMonths = 2;

bool month_preposition(const Tokens& t, size_t i) { return word_is(t, i, "in") || word_is(t, i, "for") || word_is(t, i, "during"); }

// The month token of the value whose number is at p: "96 in January", "96 units in January".
std::optional<size_t> labelled_month(const Tokens& t, size_t p) {
  if (!plain_number(t, p)) return std::nullopt;
  size_t k = p + 1;
  if (k < t.size() && t[k].is_word() && is_count_noun(t[k].lower)) ++k;
  if (!month_preposition(t, k) || !month_at(t, k + 1)) return std::nullopt;
  return k + 1;
}

// The number of the next item after the month at m: after ",", "and" or ", and".
std::optional<size_t> next_number(const Tokens& t, size_t m) {
  size_t k = m + 1;
  bool joined = false;
  if (symbol_is(t, k, ",")) ++k, joined = true;
  if (word_is(t, k, "and")) ++k, joined = true;
  if (!joined || !plain_number(t, k)) return std::nullopt;
  return k;
}

}  // namespace

std::vector<MonthItem> month_series(const Tokens& t) {
  for (size_t p = 0; p < t.size(); ++p) {
    std::vector<MonthItem> items;
    size_t at = p;
    while (const std::optional<size_t> m = labelled_month(t, at)) {
      if (!items.empty() && *month_at(t, *m) != (*month_at(t, items.back().month) + 1) % 12) break;
      items.push_back(MonthItem{at, *m});
      const std::optional<size_t> next = next_number(t, *m);
      if (!next) break;
      at = *next;
    }
    if (items.size() >= kMinMonths) {
      // Every value labelled by a month is the series' own: one outside it is out of order.
      size_t labelled = 0;
      for (size_t q = 0; q < t.size(); ++q) labelled += labelled_month(t, q) ? 1 : 0;
      return labelled == items.size() ? items : std::vector<MonthItem>{};
    }
  }
  return {};
}

std::optional<size_t> month_after_series(const Tokens& t) {
  const std::vector<MonthItem> items = month_series(t);
  if (items.empty()) return std::nullopt;
  const size_t next = (*month_at(t, items.back().month) + 1) % 12;
  for (size_t i = items.back().month + 1; i < t.size(); ++i)
    if (month_at(t, i) == next && (word_is(t, i - 1, "for") || word_is(t, i - 1, "in"))) return i;
  return std::nullopt;
}

void place_month_series(ReadingState& s) {
  std::vector<LabelledValue> values;
  for (const MonthItem& item : month_series(s.tokens)) values.push_back({item.number, item.month, item.number});
  if (!values.empty()) place_labelled_series(s, values);
}

}  // namespace qz::ask
