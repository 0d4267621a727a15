// A series of values each written after the consecutive day or month that labels it.
#include "ask/label_first_series.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "ask/lexicon_words.h"
#include "ask/read_capability.h"
#include "ask/time_order.h"
#include "ask/tokens.h"
#include "lib/number_words.h"
#include "num/nearest_double.h"

namespace qz::ask {

namespace {

constexpr size_t kMinLabelledItems = 3;

// A place in a calendar cycle: the cycle's length (12 months, 7 days) and the place, 0 first.
struct CalendarPlace {
  size_t cycle = 0;
  size_t place = 0;
};

// The month or weekday a capitalised word at i names, full or short ("March", "Mar", "Tue"); none
// for any other word, and for a word in lower case ("may", "sat", "wed" are verbs).
std::optional<CalendarPlace> calendar_label_at(const Tokens& t, size_t i) {
  if (i >= t.size() || !t[i].is_word() || t[i].text.empty() || t[i].text[0] < 'A' || t[i].text[0] > 'Z')
    return std::nullopt;
  const std::optional<std::pair<size_t, size_t>> place = calendar_place(t[i].lower);
  if (!place) return std::nullopt;
  return CalendarPlace{place->first, place->second};
}

struct LabelFirstItem {
  size_t label = 0;
  size_t number = 0;
  CalendarPlace place;
};

// The item whose label is at i: the label, a ":" or "=" if written, and a number of its own.
std::optional<LabelFirstItem> label_first_item(const Tokens& t, const std::vector<bool>& consumed, size_t i) {
  const std::optional<CalendarPlace> place = calendar_label_at(t, i);
  if (!place) return std::nullopt;
  size_t p = i + 1;
  if (symbol_is(t, p, ":") || symbol_is(t, p, "=")) ++p;
  if (!plain_number(t, p) || consumed[p]) return std::nullopt;
  // A number that goes on past its digits is no value of its own ("Jan 2024", "Mon 9am" are dates).
  if (p + 1 < t.size() && t[p + 1].is_word() && !word_is(t, p + 1, "and")) return std::nullopt;
  return LabelFirstItem{i, p, *place};
}

// The label of the item after the one whose number is at p: after ",", ";", "and" or ", and".
std::optional<size_t> next_label(const Tokens& t, size_t p) {
  size_t k = p + 1;
  bool joined = false;
  if (symbol_is(t, k, ",") || symbol_is(t, k, ";")) ++k, joined = true;
  if (word_is(t, k, "and")) ++k, joined = true;
  return joined ? std::optional<size_t>(k) : std::nullopt;
}

std::vector<LabelFirstItem> label_first_series(const Tokens& t, const std::vector<bool>& consumed) {
  for (size_t i = 0; i < t.size(); ++i) {
    std::vector<LabelFirstItem> items;
    std::optional<size_t> at = i;
    while (at) {
      const std::optional<LabelFirstItem> item = label_first_item(t, consumed, *at);
      if (!item) break;
      if (!items.empty()) {
        const CalendarPlace& before = items.back().place;
        if (item->place.cycle != before.cycle || item->place.place != (before.place + 1) % before.cycle) break;
      }
      items.push_back(*item);
      at = next_label(t, item->number);
    }
    if (items.size() < kMinLabelledItems) continue;
    // Years after months ("Jan 2024, Feb 2024, Mar 2024") are dates, not values.
    if (std::all_of(items.begin(), items.end(), [&](const LabelFirstItem& item) {
          return t[item.number].value >= 1900 && t[item.number].value <= 2100 && t[item.number].value == static_cast<long>(t[item.number].value);
        }))
      return {};
    // Every value labelled so is the series' own: one outside it is out of order.
    size_t labelled = 0;
    for (size_t q = 0; q < t.size(); ++q) labelled += label_first_item(t, consumed, q) ? 1 : 0;
    return labelled == items.size() ? items : std::vector<LabelFirstItem>{};
  }
  return {};
}

// The list input the series fills: the one kept in time order, else the capability's one list
// input; none where that input is placed or where two inputs could take it.
const ProcedureInput* series_input(const ReadingState& s) {
  const ProcedureInput* ordered = nullptr;
  const ProcedureInput* any = nullptr;
  size_t ordered_count = 0, lists = 0;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.type != "vector") continue;
    ++lists, any = &in;
    if (input_time_order(in) == TimeOrder::OldestFirst) ++ordered_count, ordered = &in;
  }
  const ProcedureInput* in = ordered_count == 1 ? ordered : (ordered_count == 0 && lists == 1 ? any : nullptr);
  return in && !s.is_placed(in->symbol) ? in : nullptr;
}

}  // namespace

std::optional<size_t> label_after_series(const Tokens& t) {
  const std::vector<LabelFirstItem> items = label_first_series(t, std::vector<bool>(t.size(), false));
  if (items.empty()) return std::nullopt;
  const CalendarPlace& last = items.back().place;
  const size_t next = (last.place + 1) % last.cycle;
  for (size_t i = 1; i < t.size(); ++i) {
    if (i >= items.front().label && i <= items.back().number) continue;
    const std::optional<CalendarPlace> place = calendar_label_at(t, i);
    if (!place || place->cycle != last.cycle || place->place != next) continue;
    if (word_is(t, i - 1, "for") || word_is(t, i - 1, "in") || word_is(t, i - 1, "forecast")) return i;
  }
  return std::nullopt;
}

void place_label_first_series(ReadingState& s) {
  const Tokens& t = s.tokens;
  const std::vector<LabelFirstItem> items = label_first_series(t, s.consumed);
  if (items.empty()) return;
  const ProcedureInput* in = series_input(s);
  if (!in) return;
  json::Value list = json::Value::array();
  for (const LabelFirstItem& item : items) {
    const std::optional<mpq_class> x = decimal_literal_value(t[item.number].text);
    if (!x) return;
    list.push_back(json::Value::number(mpq_nearest_double(*x)));
  }
  for (const LabelFirstItem& item : items) {
    for (size_t k = item.label; k <= item.number; ++k) s.consumed[k] = true;
    s.clauses_read.push_back(item.number);
  }
  s.place(in->symbol, InputValue::of_json(std::move(list)));
}

}  // namespace qz::ask
