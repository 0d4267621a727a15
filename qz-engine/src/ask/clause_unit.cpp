// Reading the unit of time a value's clause writes in its name, in brackets or after a list.
#include "ask/clause_unit.h"

#include "ask/money_words.h"
#include "lib/unicode.h"

namespace qz::ask {

namespace {

bool is_symbol(const Tokens& t, size_t i, std::string_view s) { return i < t.size() && t[i].is_symbol() && t[i].text == s; }

const QuestionToken* word_at(const Tokens& t, size_t i) { return i < t.size() && t[i].is_word() ? &t[i] : nullptr; }

// A unit word as a unit: inside brackets, or after "in", a single letter is a symbol's name.
std::optional<TimeUnit> unit_word(const QuestionToken* w, bool letters) {
  if (!w || (!letters && utf8_length(w->lower) < 2)) return std::nullopt;
  return time_unit_word(w->lower);
}

// The unit written from i, not in brackets of its own: "weeks", "in weeks", "per hour", "a day",
// "/day", "annual".
std::optional<ClauseUnit> bare_unit_at(const Tokens& t, size_t i, bool letters) {
  if (i >= t.size()) return std::nullopt;
  ClauseUnit u;
  u.first = i;
  if (is_symbol(t, i, "/")) {
    if (std::optional<TimeUnit> p = unit_word(word_at(t, i + 1), letters)) return u.period = p, u.last = i + 1, u;
    return std::nullopt;
  }
  const QuestionToken* w = word_at(t, i);
  if (!w) return std::nullopt;
  const std::string& x = w->lower;
  if (x == "per" || x == "a" || x == "an" || x == "each" || x == "every") {
    if (std::optional<TimeUnit> p = unit_word(word_at(t, i + 1), letters)) return u.period = p, u.last = i + 1, u;
    return std::nullopt;
  }
  if (x == "in") {
    if (std::optional<TimeUnit> d = unit_word(word_at(t, i + 1), false)) return u.duration = d, u.last = i + 1, u;
    return std::nullopt;
  }
  if (std::optional<TimeUnit> p = period_adjective(x)) return u.period = p, u.last = i, u;
  if (std::optional<TimeUnit> d = unit_word(w, letters)) return u.duration = d, u.last = i, u;
  return std::nullopt;
}

// A rate written in a bracket of its own, its parts split by "/": the things counted or a currency,
// or a unit of time first, then the period last ("(units/day)", "(pcs/wk)", "($/unit/yr)",
// "(min/shift)"). A unit of time first is the value's duration. Anything else in it makes none.
std::optional<ClauseUnit> bracketed_rate(const Tokens& t, size_t open) {
  constexpr size_t kMaxParts = 3;
  ClauseUnit u;
  u.first = open;
  size_t k = open + 1, parts = 0;
  for (; parts < kMaxParts; ++parts) {
    if (k >= t.size()) return std::nullopt;
    const QuestionToken& part = t[k];
    const bool last = is_symbol(t, k + 1, ")");
    if (!last && !is_symbol(t, k + 1, "/")) return std::nullopt;
    if (last) {
      if (parts == 0) return std::nullopt;
      u.period = unit_word(word_at(t, k), true);
      if (!u.period) return std::nullopt;
      u.last = k + 1;
      return u;
    }
    if (parts == 0 && (u.duration = unit_word(word_at(t, k), false))) {
    } else if (!(is_currency_sign(part.text) || (part.is_word() && (is_currency_word(part.lower) || is_count_noun(part.lower))))) {
      return std::nullopt;
    }
    k += 2;
  }
  return std::nullopt;
}

// Words that join a value to its name: "lead time is 2", "a cost of 40", "demand = 1200".
bool links_name(const QuestionToken& t) {
  if (t.is_symbol()) return t.text == "=" || t.text == ":";
  return t.is_word() && (t.lower == "is" || t.lower == "are" || t.lower == "was" || t.lower == "were" ||
                         t.lower == "of" || t.lower == "equals");
}

// Words that open the name of a value, before which the clause belongs to another value.
bool opens_name(const QuestionToken& t) {
  return t.is_word() && (t.lower == "and" || t.lower == "with" || t.lower == "where" || t.lower == "given" ||
                         t.lower == "if" || t.lower == "when" || t.lower == "while");
}

constexpr size_t kMaxNameTokens = 12;

}  // namespace

std::optional<ClauseUnit> unit_words_at(const Tokens& t, size_t i) {
  if (!is_symbol(t, i, "(")) return bare_unit_at(t, i, true);
  if (std::optional<ClauseUnit> rate = bracketed_rate(t, i)) return rate;
  std::optional<ClauseUnit> inner = bare_unit_at(t, i + 1, false);
  if (!inner || !is_symbol(t, inner->last + 1, ")")) return std::nullopt;
  inner->first = i;
  inner->last += 1;
  return inner;
}

std::optional<ClauseUnit> unit_in_value_name(const Tokens& t, size_t p) {
  size_t j = p;
  while (j > 0 && links_name(t[j - 1])) --j;
  // The name runs back to a separator or a word that opens another value's name; the unit nearest
  // the value is the one its name writes. A name that runs back into a number without a separator
  // ("demand 40 per day lead time = 5") is not told apart from that number's words: none.
  std::optional<ClauseUnit> found;
  for (size_t n = 0; j > 0 && n < kMaxNameTokens; ++n, --j) {
    const size_t k = j - 1;
    const QuestionToken& tok = t[k];
    if (tok.is_number()) return std::nullopt;
    if (tok.is_group() || opens_name(tok)) break;
    if (tok.is_symbol() && tok.text != "(" && tok.text != ")" && tok.text != "/" && !is_currency_sign(tok.text)) break;
    if (found || (tok.is_word() && tok.lower != "in" && tok.lower != "per") || (tok.is_symbol() && tok.text != "(")) continue;
    std::optional<ClauseUnit> u = tok.is_symbol() ? unit_words_at(t, k) : bare_unit_at(t, k, false);
    if (u && u->last < p) found = u;
  }
  return found;
}

std::optional<size_t> unit_bracket_closed_at(const Tokens& t, size_t close) {
  if (!is_symbol(t, close, ")")) return std::nullopt;
  // "(weeks)", "(in weeks)", "(per hour)": the bracket opens two or three tokens before; a rate's
  // parts ("(units/day)", "($/unit/yr)") up to six.
  for (size_t back = 2; back <= 6 && back <= close; ++back) {
    const size_t open = close - back;
    if (!is_symbol(t, open, "(")) continue;
    std::optional<ClauseUnit> u = unit_words_at(t, open);
    if (u && u->last == close) return open;
  }
  return std::nullopt;
}

std::optional<ClauseUnit> unit_in_brackets_after(const Tokens& t, size_t last) {
  if (!is_symbol(t, last + 1, "(")) return std::nullopt;
  return unit_words_at(t, last + 1);
}

}  // namespace qz::ask
