// A series of values written after consecutive years, and the year after it.
#include "ask/year_series.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ask/labelled_series.h"
#include "ask/read_capability.h"
#include "ask/value_reading.h"
#include "lib/number_words.h"

namespace qz::ask {

namespace {

constexpr size_t kMinYears = 3;

// Four plain digits of a calendar year ("2023", not "2,023" or "2023.0").
bool year_token(const Tokens& t, size_t i) {
  if (!plain_number(t, i) || t[i].text.size() != 4) return false;
  if (!std::all_of(t[i].text.begin(), t[i].text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  return t[i].value >= 1900 && t[i].value <= 2100;
}

// Whether the token at k closes an item: a comma, a semicolon, "and", the sentence's end or the end.
bool closes_item(const Tokens& t, size_t k) {
  return k >= t.size() || symbol_is(t, k, ",") || symbol_is(t, k, ";") || symbol_is(t, k, ".") || word_is(t, k, "and");
}

// The value's token of the item whose year is at y: "2019 410" or "2019: 410", closed as an item.
std::optional<size_t> value_after_year(const Tokens& t, size_t y) {
  if (!year_token(t, y)) return std::nullopt;
  size_t k = y + 1;
  if (symbol_is(t, k, ":")) ++k;
  if (!plain_number(t, k) || year_token(t, k) || !closes_item(t, k + 1)) return std::nullopt;
  return k;
}

// The year of the next item after the value at v: after ",", ";", "and" or ", and".
std::optional<size_t> next_year(const Tokens& t, size_t v) {
  size_t k = v + 1;
  bool joined = false;
  if (symbol_is(t, k, ",") || symbol_is(t, k, ";")) ++k, joined = true;
  if (word_is(t, k, "and")) ++k, joined = true;
  if (!joined || !year_token(t, k)) return std::nullopt;
  return k;
}

}  // namespace

std::vector<YearItem> year_series(const Tokens& t) {
  for (size_t y = 0; y < t.size(); ++y) {
    std::vector<YearItem> items;
    size_t at = y;
    while (const std::optional<size_t> v = value_after_year(t, at)) {
      if (!items.empty() && t[at].value != t[items.back().year].value + 1) break;
      items.push_back(YearItem{at, *v});
      const std::optional<size_t> next = next_year(t, *v);
      if (!next) break;
      at = *next;
    }
    if (items.size() >= kMinYears) {
      // Every value written after a year is the series' own: one outside it is out of order.
      size_t written = 0;
      for (size_t q = 0; q < t.size(); ++q) written += value_after_year(t, q) ? 1 : 0;
      return written == items.size() ? items : std::vector<YearItem>{};
    }
    if (!items.empty()) y = items.back().number;
  }
  return {};
}

void place_year_series(ReadingState& s) {
  const Tokens& t = s.tokens;
  const std::vector<YearItem> items = year_series(t);
  if (items.empty()) return;
  std::vector<LabelledValue> values;
  for (const YearItem& item : items) values.push_back({item.year, item.number, item.number});
  if (!place_labelled_series(s, values)) return;
  // The year after the last, written after the series, names the period asked for.
  const double after = t[items.back().year].value + 1;
  for (size_t k = items.back().number + 1; k < t.size(); ++k)
    if (year_token(t, k) && t[k].value == after && !s.consumed[k]) s.consumed[k] = true;
}

}  // namespace qz::ask
