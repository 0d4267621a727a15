// The most a thing holds, written as a bound on a count.
#include "ask/maximum_count.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <optional>

#include "ask/model_tokens.h"
#include "ask/money_words.h"
#include "ask/words.h"
#include "lib/excerpt.h"

namespace qz::ask {

namespace {


// Whether the words right before token p say "at most" or "maximum of" ("a maximum of 3").
bool upper_bound_before(const Tokens& t, size_t p) {
  if (p < 2) return false;
  return (word_is(t, p - 2, "at") && word_is(t, p - 1, "most")) || (word_is(t, p - 2, "maximum") && word_is(t, p - 1, "of"));
}

// The one integer input still unplaced whose meaning names a maximum.
const ProcedureInput* maximum_input(const ReadingState& s) {
  const ProcedureInput* found = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.type != "integer" || s.is_placed(in.symbol)) continue;
    const Tokens& m = model_text_tokens(in.meaning);
    if (std::none_of(m.begin(), m.end(), [](const QuestionToken& x) { return x.is_word() && x.lower == "maximum"; })) continue;
    if (found) return nullptr;
    found = &in;
  }
  return found;
}

// Whether the number at p is a plain count: whole, no percent, money or unit of time beside it.
bool plain_count_at(const Tokens& t, size_t p) {
  const QuestionToken& x = t[p];
  if (!x.is_number() || x.joined || x.value != std::floor(x.value) || x.value < 1) return false;
  if (p > 0 && (is_currency_sign(t[p - 1].text) || (t[p - 1].is_word() && is_currency_word(t[p - 1].lower)))) return false;
  if (p + 1 < t.size()) {
    const QuestionToken& after = t[p + 1];
    if (after.text == "%" || (after.is_word() && (time_unit_word(after.lower) || is_currency_word(after.lower)))) return false;
  }
  return true;
}

// Whether a word names a place to wait in, one or several.
bool waiting_place(std::string_view w) {
  for (std::string_view place : {"chair", "seat", "space", "spot", "place", "slot", "position", "bay"})
    if (w == place || (w.size() == place.size() + 1 && w.substr(0, place.size()) == place && w.back() == 's')) return true;
  return false;
}

bool meaning_says(const ProcedureInput& in, std::string_view word) {
  const Tokens& m = model_text_tokens(in.meaning);
  return std::any_of(m.begin(), m.end(), [&](const QuestionToken& x) { return x.is_word() && x.lower == word; });
}

}  // namespace

void place_waiting_room(ReadingState& s) {
  const ProcedureInput* in = maximum_input(s);
  if (!in || !meaning_says(*in, "including") || !meaning_says(*in, "service")) return;
  const Tokens& t = s.tokens;
  std::optional<size_t> room;
  for (size_t p = 0; p + 1 < t.size(); ++p) {
    if (!t[p].is_number() || s.consumed[p] || !word_is(t, p + 1, "waiting")) continue;
    if (!plain_count_at(t, p)) return;
    if (p + 2 < t.size() && t[p + 2].is_word() && waiting_place(t[p + 2].lower)) {
      if (room) return;
      room = p;
    } else {
      s.consumed[p] = true;  // those waiting now: no value of the maximum
    }
  }
  if (!room) return;
  const auto n = static_cast<int64_t>(t[*room].value);
  s.consumed[*room] = true;
  s.place(in->symbol, InputValue::of_int(n + 1));
  s.reading.formed.push_back(in->symbol + " = " + std::to_string(n) + " waiting + 1 in service = " + std::to_string(n + 1));
}

void place_room_plus_one_in_service(ReadingState& s) {
  const ProcedureInput* in = maximum_input(s);
  if (!in || !meaning_says(*in, "including") || !meaning_says(*in, "service")) return;
  const Tokens& t = s.tokens;
  for (size_t p = 0; p < t.size(); ++p) {
    if (!t[p].is_number() || s.consumed[p] || !plain_count_at(t, p)) continue;
    // "plus" in the count's clause, with no other number or unit of time between.
    std::optional<size_t> plus;
    for (size_t k = p + 1; k < t.size() && k <= p + 8; ++k) {
      if (t[k].is_number() || (t[k].is_symbol() && t[k].text != "-") || (t[k].is_word() && time_unit_word(t[k].lower))) break;
      if (word_is(t, k, "plus")) {
        plus = k;
        break;
      }
    }
    if (!plus) continue;
    // "plus the one being washed", "plus one in service": the one the server holds.
    size_t k = *plus + 1;
    if (word_is(t, k, "the")) ++k;
    const bool one = word_is(t, k, "one") &&
                     ((word_is(t, k + 1, "being") && k + 2 < t.size() && t[k + 2].is_word()) ||
                      (word_is(t, k + 1, "in") && (word_is(t, k + 2, "service") || word_is(t, k + 2, "progress"))));
    const auto n = static_cast<int64_t>(t[p].value);
    s.consumed[p] = true;
    if (one) {
      s.place(in->symbol, InputValue::of_int(n + 1));
      s.reading.formed.push_back(in->symbol + " = " + std::to_string(n) + " + 1 in service = " + std::to_string(n + 1));
      return;
    }
    // Something else added: the room is more than its number, by how much is not read.
    s.withheld.push_back(in->symbol);
    s.leave_unread(p, p);
    size_t last = *plus;
    while (last + 1 < t.size() && last < *plus + 5 && t[last + 1].is_word()) ++last;
    const std::string written = message_excerpt(std::string(s.text.substr(t[p].begin, t[last].end - t[p].begin)));
    std::string reason = "'" + written + "' adds to " + std::to_string(n) + " what is not read as a number: " + in->symbol +
                         " is not placed";
    std::vector<std::string>& reasons = s.reading.unplaced_reasons;
    if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(std::move(reason));
    return;
  }
}

void place_maximum_count(ReadingState& s) {
  const ProcedureInput* in = maximum_input(s);
  if (!in) return;
  const Tokens& t = s.tokens;
  std::optional<size_t> at;
  for (size_t p = 0; p < t.size(); ++p) {
    if (!t[p].is_number() || s.consumed[p] || !upper_bound_before(t, p)) continue;
    if (at || !plain_count_at(t, p)) return;
    at = p;
  }
  if (!at) return;
  s.consumed[*at] = true;
  s.place(in->symbol, InputValue::of_int(static_cast<int64_t>(t[*at].value)));
}

}  // namespace qz::ask
