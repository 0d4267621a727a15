// The quantity of each order: one scan for a number followed by "at a time" or "each time", or
// after "orders of".
#include "ask/quantity_per_order.h"

#include <optional>
#include <string_view>
#include <vector>

#include "ask/money_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

constexpr size_t kMaxNounWords = 2;  // "units", "spare parts"

const ProcedureInput* quantity_input(const ReadingState& s) {
  const ProcedureInput* found = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (!is_scalar_type(in.type) || s.is_placed(in.symbol) || s.is_withheld(in.symbol)) continue;
    const WordSet words = input_vocabulary(in);
    if (!words.count("order") || !words.count("quantity")) continue;
    if (found) return nullptr;
    found = &in;
  }
  return found;
}


// The last token of "at a time" or "each time" starting at i, if it stands there.
std::optional<size_t> each_time_at(const Tokens& t, size_t i) {
  if (word_is(t, i, "at") && word_is(t, i + 1, "a") && word_is(t, i + 2, "time")) return i + 2;
  if (word_is(t, i, "each") && word_is(t, i + 1, "time")) return i + 1;
  return std::nullopt;
}

// The last token of the words that tell the number at p ordered each time, if they stand around it:
// after the number and at most a noun, or before it "orders of".
std::optional<size_t> told_ordered_each_time(const Tokens& t, const ValueReading& v) {
  const size_t p = v.position();
  if (p >= 2 && word_is(t, p - 1, "of") && (word_is(t, p - 2, "orders") || word_is(t, p - 2, "order"))) return v.number_last;
  size_t i = v.number_last + 1;
  for (size_t k = 0; k <= kMaxNounWords && i < t.size() && t[i].is_word(); ++k, ++i)
    if (const std::optional<size_t> last = each_time_at(t, i)) return last;
  return std::nullopt;
}

// Whether a word of a period stands among the qualifiers after the number.
bool period_after(const Tokens& t, const ValueReading& v) {
  for (size_t k = v.number_last + 1; k <= v.qualified.last && k < t.size(); ++k)
    if (t[k].is_word() && (time_unit_word(t[k].lower) || t[k].lower == "annual" || t[k].lower == "annually")) return true;
  return false;
}

}  // namespace

void place_quantity_per_order(ReadingState& s) {
  const ProcedureInput* in = quantity_input(s);
  if (!in) return;
  const Tokens& t = s.tokens;
  std::optional<double> value;
  std::vector<std::pair<size_t, size_t>> spans;
  for (const ValueReading& v : s.values.values) {
    const size_t p = v.position();
    if (s.consumed[p] || v.names_period || v.denied || v.percent_sign) continue;
    const std::optional<size_t> last = told_ordered_each_time(t, v);
    if (!last) continue;
    if (p > 0 && (is_currency_sign(t[p - 1].text) || (t[p - 1].is_word() && is_currency_word(t[p - 1].lower)))) return;
    // A period written before the number ("costs per year to order 1,000 at a time") is the cost's;
    // one written after it makes the number a rate, no quantity of one order.
    QualifiedValue counted = v.qualified;
    if (counted.period && !period_after(t, v)) counted.period.reset();
    if (counted.period || counted.duration || !counted.percent.is_one()) return;
    // The noun of the things ordered ("350 cartons at a time") says what is counted, as "units" would.
    counted.understood = true;
    const std::optional<ValueFit> fit = fit_stated_value(counted, *in);
    if (!fit || (value && *value != fit->value)) return;
    value = fit->value;
    spans.emplace_back(p, std::max(*last, v.end));
  }
  if (!value) return;
  for (auto [first, last] : spans)
    for (size_t k = first; k <= last; ++k) s.consumed[k] = true;
  s.place(in->symbol, InputValue::of_float(*value));
}

}  // namespace qz::ask
