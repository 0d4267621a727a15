// Matching a question against a documented entry: the same words, the same units, its own numbers.
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

#include "ask/documented.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/stated.h"
#include "ask/words.h"
#include "lib/input_from_json.h"
#include "lib/unicode.h"
#include "units/units.h"

namespace qz::ask {

namespace {

// The largest whole number an integer slot accepts.
constexpr double kMaxSlotInteger = 9e15;

// The bound stays below 2^53, so a whole double in range is exact and the cast to int64_t cannot
// overflow. 1200.0 gives 1200; 2.5, NaN and infinity give none.
std::optional<InputValue> integer_value(double t) {
  if (!std::isfinite(t) || t != std::floor(t) || std::fabs(t) > kMaxSlotInteger) return std::nullopt;
  return InputValue::of_int(static_cast<int64_t>(t));
}

// Reads one slot against the question, taking units and list shape from the entry. It indexes q by
// the slot's position unchecked, relying on the caller having compared the token counts first.
std::optional<InputValue> slot_value(const DocumentedSlot& slot, const DocumentedEntry& entry, const Tokens& q) {
  if (!slot.stated) return input_from_json(slot.fixed);
  const QuestionToken& u = q[slot.position];
  const double t = u.value;
  const SlotReading& how = slot.how;
  switch (how.how) {
    case SlotHow::Plain:
      if (how.integer) return integer_value(t);
      if (!std::isfinite(t)) return std::nullopt;
      return InputValue::of_float(t);
    case SlotHow::Percent:
      return InputValue::of_float(t / 100);
    case SlotHow::Converted: {
      Result<ParsedUnit, std::string> unit = parse_quantity(how.unit_text);
      if (unit.is_err()) return std::nullopt;
      // Scale first, then offset: with factor 1000 and offset 0, a stated 1.5 becomes 1500.
      return InputValue::of_float(t * unit.value().factor + unit.value().offset);
    }
    case SlotHow::ListElement: {
      std::optional<json::Value> list = read_bracket_list(u.text);
      if (!list || how.element >= list->items().size()) return std::nullopt;
      const json::Value& item = list->items()[how.element];
      std::optional<double> x = item.is_number() ? item.as_double() : std::nullopt;
      if (!x || !std::isfinite(*x)) return std::nullopt;
      if (how.integer) return integer_value(*x);
      return InputValue::of_float(*x);
    }
    case SlotHow::List:
    case SlotHow::ListText: {
      std::optional<json::Value> mine = read_bracket_list(u.text);
      const QuestionToken& e = entry.tokens[slot.position];
      std::optional<json::Value> theirs = e.is_group() ? read_bracket_list(e.text) : std::nullopt;
      // Only the nesting must agree here, not the length: [1, 2, 3] can stand where [4, 5] was
      // documented, but a flat list cannot replace a nested one.
      if (!mine || !theirs || list_depth(*mine) != list_depth(*theirs)) return std::nullopt;
      if (how.how == SlotHow::List) return InputValue::of_json(std::move(*mine));
      // The inner text is kept as written rather than rebuilt from parsed numbers. The first and
      // last characters are dropped, so "[1, 2]" gives "1, 2", and square brackets return only
      // when the slot wants them.
      std::string inner(trim_unicode_space(u.text));
      inner = inner.size() >= 2 ? inner.substr(1, inner.size() - 2) : std::string();
      return InputValue::of_text(how.bracketed ? "[" + inner + "]" : inner);
    }
    case SlotHow::TextWithUnit: {
      std::string s = u.text;
      if (how.negated) {
        size_t plus = s.find_first_not_of('+');
        s = "-" + (plus == std::string::npos ? std::string() : s.substr(plus));
      }
      // Signs cancel in pairs. When negated, "+5" becomes "-5", while "-5" becomes "--5" and then
      // "5".
      for (size_t at; (at = s.find("--")) != std::string::npos;) s.erase(at, 2);
      if (!how.unit_text.empty()) s += " " + how.unit_text;
      return InputValue::of_text(std::move(s));
    }
  }
  return std::nullopt;
}

}  // namespace

bool is_symbol_word(const QuestionToken& t) {
  if (!t.is_word() || is_stop_word(t.lower)) return false;
  // A word written short that the reader reads as another ("sd" as "standard deviation") is that word.
  if (t.lower != lower_text(t.text)) return false;
  // Decoded so that length counts code points, not bytes. "kWh" and "EOQ" qualify by a later
  // capital; "Rate" does not, as a first capital may only open a sentence.
  std::u32string chars = utf8_decode(t.text);
  if (chars.size() < 3) return true;
  for (size_t k = 1; k < chars.size(); ++k)
    if (u_isupper(static_cast<UChar32>(chars[k]))) return true;
  return false;
}

// Works in two passes: every token is compared position by position, then the slots are read in
// entry order. One extra or missing token fails at once, so request phrases must be trimmed
// beforehand.
std::optional<InputList> match_documented_question(const DocumentedEntry& entry, const Tokens& q) {
  const size_t n = entry.tokens.size();
  if (q.size() != n) return std::nullopt;
  // Stated slots by position (few per entry: a scan serves).
  for (size_t i = 0; i < n; ++i) {
    const QuestionToken& e = entry.tokens[i];
    const QuestionToken& u = q[i];
    bool stated = false;
    std::vector<size_t> elements;
    // The scan does not stop at the first hit, because several slots may each take an element of
    // the same list token.
    for (const DocumentedSlot& s : entry.slots) {
      if (!s.stated || s.position != i) continue;
      stated = true;
      if (s.how.how == SlotHow::ListElement) elements.push_back(s.how.element);
    }
    if (stated) {
      if (e.kind != u.kind) return std::nullopt;
      if (elements.empty()) continue;
      std::optional<json::Value> le = read_bracket_list(e.text), lu = read_bracket_list(u.text);
      if (!le || !lu || le->items().size() != lu->items().size()) return std::nullopt;
      for (size_t k = 0; k < lu->items().size(); ++k) {
        if (!lu->items()[k].is_number()) return std::nullopt;
        // Elements no slot reads must keep their documented values, since no input would carry the
        // change. With slots on elements 0 and 2 of [10, 20, 30], [5, 20, 7] fits but [5, 90, 7]
        // does not.
        bool named = std::find(elements.begin(), elements.end(), k) != elements.end();
        if (!named && !lists_agree(le->items()[k], lu->items()[k])) return std::nullopt;
      }
      continue;
    }
    bool same;
    // A symbol word on either side forces the exact spelling, so "h" never matches "H".
    if (entry.exact[i] || is_symbol_word(e) || is_symbol_word(u)) same = e.text == u.text;
    else same = e.kind == u.kind && e.lower == u.lower;
    if (!same && !(e.is_group() && u.is_group() && strip_whitespace(e.lower) == strip_whitespace(u.lower)))
      return std::nullopt;
  }
  InputList out;
  out.reserve(entry.slots.size());
  for (const DocumentedSlot& s : entry.slots) {
    std::optional<InputValue> v = slot_value(s, entry, q);
    // One unreadable value voids the whole match; a partial input list is never returned.
    if (!v) return std::nullopt;
    out.emplace_back(s.input, std::move(*v));
  }
  return out;
}

Tokens without_words_after_values(const Tokens& question) {
  Tokens out;
  out.reserve(question.size());
  bool after_value = false;
  for (const QuestionToken& t : question) {
    // Skipping leaves after_value set, so a run of such words after one value goes entirely; the
    // first token kept that is not a value ends the run.
    if (after_value && t.is_word() && changes_no_value(t.lower)) continue;
    after_value = t.is_number() || t.is_group();
    out.push_back(t);
  }
  return out;
}

}  // namespace qz::ask
