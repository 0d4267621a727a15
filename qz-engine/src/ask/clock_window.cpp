// A count made over one hour of the clock.
#include "ask/clock_window.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <string>
#include <string_view>

#include "ask/qualifiers.h"
#include "ask/value_reading.h"

namespace qz::ask {

namespace {

// "am", "pm": the half of the day an hour of the clock is in.
bool half_of_day(const Tokens& t, size_t i) { return word_is(t, i, "am") || word_is(t, i, "pm"); }

// An hour of the clock written as a whole number from 1 to 12.
std::optional<int> clock_hour(std::string_view digits) {
  if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const int h = std::stoi(std::string(digits));
  return h >= 1 && h <= 12 ? std::optional<int>(h) : std::nullopt;
}

std::optional<int> clock_hour(const Tokens& t, size_t i) {
  if (!plain_number(t, i)) return std::nullopt;
  return clock_hour(std::string_view(t[i].text));
}

// An hour with its half of the day at i, "10am" kept as one text or "10 am" written apart: the hour
// and its last token.
std::optional<std::pair<int, size_t>> hour_of_half_day(const Tokens& t, size_t i) {
  if (std::optional<int> h = clock_hour(t, i); h && half_of_day(t, i + 1)) return std::pair{*h, i + 1};
  if (i >= t.size() || !t[i].is_unread_number() || t[i].lower.size() < 3) return std::nullopt;
  const std::string_view x = t[i].lower;
  const std::string_view half = x.substr(x.size() - 2);
  if (half != "am" && half != "pm") return std::nullopt;
  if (std::optional<int> h = clock_hour(x.substr(0, x.size() - 2))) return std::pair{*h, i};
  return std::nullopt;
}

bool clock_sentence_stop(const Tokens& t, size_t i) {
  return symbol_is(t, i, ".") || symbol_is(t, i, "?") || symbol_is(t, i, "!") || symbol_is(t, i, ";");
}

struct ClockWindow {
  size_t first = 0, last = 0;
};

// The one-hour window written from i: "9-10am", "9-10 am", "9am-10am", "9 to 10 am", "12-1pm"; none
// otherwise.
std::optional<ClockWindow> hour_window_at(const Tokens& t, size_t i) {
  // "9-10" kept as one text the reader reads as no number.
  if (i < t.size() && t[i].is_unread_number() && half_of_day(t, i + 1)) {
    const std::string_view x = t[i].lower;
    const size_t dash = x.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::optional<int> from = clock_hour(x.substr(0, dash)), to = clock_hour(x.substr(dash + 1));
    if (!from || !to || *to != *from % 12 + 1) return std::nullopt;
    return ClockWindow{i, i + 1};
  }
  std::optional<int> from = clock_hour(t, i);
  size_t k = i + 1;
  if (const std::optional<std::pair<int, size_t>> h = hour_of_half_day(t, i)) from = h->first, k = h->second + 1;
  if (!from || (!symbol_is(t, k, "-") && !word_is(t, k, "to"))) return std::nullopt;
  const std::optional<std::pair<int, size_t>> to = hour_of_half_day(t, k + 1);
  // One hour on the clock: 9 to 10, 11 to 12, 12 to 1.
  if (!to || to->first != *from % 12 + 1) return std::nullopt;
  return ClockWindow{i, to->second};
}

// The windows the question states; the first, and whether there is exactly one.
std::optional<ClockWindow> one_hour_window(const Tokens& t) {
  std::optional<ClockWindow> found;
  for (size_t i = 0; i < t.size(); ++i) {
    if (i > 0 && (t[i - 1].is_number() || symbol_is(t, i - 1, "-"))) continue;
    if (std::optional<ClockWindow> w = hour_window_at(t, i)) {
      if (found) return std::nullopt;
      found = w;
      i = w->last;
    }
  }
  return found;
}

size_t clock_sentence_start(const Tokens& t, size_t i) {
  while (i > 0 && !clock_sentence_stop(t, i - 1)) --i;
  return i;
}

// A count of things, no rate and no time: a number with a word after it and no period or unit of
// time among its next words.
bool counted_things_at(const Tokens& t, size_t i) {
  return plain_number(t, i) && !time_unit_at(t, i + 1) && !symbol_is(t, i + 1, "%") && !symbol_is(t, i + 1, "/") &&
         i + 1 < t.size() && t[i + 1].is_word() && !half_of_day(t, i + 1);
}

}  // namespace

std::optional<std::pair<size_t, size_t>> clock_hour_window(const Tokens& t) {
  const std::optional<ClockWindow> w = one_hour_window(t);
  if (!w) return std::nullopt;
  return std::pair{w->first, w->last};
}

bool counted_over_clock_hour(const Tokens& t, size_t position, size_t last) {
  const std::optional<ClockWindow> w = one_hour_window(t);
  if (!w || (position >= w->first && position <= w->last)) return false;
  // "180 calls that hour": the hour the question named.
  for (size_t k = position + 1; k <= last + 2 && k <= position + 2; ++k)
    if (word_is(t, k, "that") && time_unit_at(t, k + 1) == TimeUnit::Hour) return counted_things_at(t, position);
  // The one count of the window's sentence, or where it counts nothing ("How many agents 9-10am?"),
  // of the sentence right after it.
  auto counts_in = [&](size_t from, size_t& end) {
    size_t counts = 0;
    for (end = from; end < t.size() && !clock_sentence_stop(t, end); ++end)
      if ((end < w->first || end > w->last) && counted_things_at(t, end)) ++counts;
    return counts;
  };
  size_t from = clock_sentence_start(t, w->first), end = 0;
  size_t counts = counts_in(from, end);
  if (counts == 0 && end < t.size()) counts = counts_in(from = end + 1, end);
  return counts == 1 && position >= from && position < end && counted_things_at(t, position);
}

void read_clock_window(ReadingState& s) {
  const std::optional<std::pair<size_t, size_t>> w = clock_hour_window(s.tokens);
  if (!w) return;
  const bool read = std::any_of(s.values.values.begin(), s.values.values.end(), [&](const ValueReading& v) {
    return counted_over_clock_hour(s.tokens, v.position(), v.qualified.last);
  });
  if (!read) return;
  for (size_t k = w->first; k <= w->second; ++k) s.consumed[k] = true;
  s.mark_unit_words(w->first, w->second);
}

}  // namespace qz::ask
