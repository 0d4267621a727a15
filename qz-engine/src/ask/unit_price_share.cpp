// A cost formed as a stated share of the stated price of one thing.
#include "ask/unit_price_share.h"

#include <gmpxx.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ask/context.h"
#include "ask/counted_in_question.h"
#include "ask/money_words.h"
#include "ask/one_time_unit.h"
#include "ask/period_words.h"
#include "ask/price_share.h"
#include "ask/qualifiers.h"
#include "ask/words.h"
#include "lib/number_words.h"
#include "num/nearest_double.h"

namespace qz::ask {

namespace {

bool price_word(const Tokens& t, size_t k) {
  return k < t.size() && t[k].is_word() && (t[k].lower == "price" || t[k].lower == "cost" || t[k].lower == "value");
}

bool one_thing_word(const Tokens& t, size_t k) {
  return k < t.size() && t[k].is_word() && (t[k].lower == "unit" || t[k].lower == "item" || t[k].lower == "purchase");
}

bool currency_at(const Tokens& t, size_t k) {
  return k < t.size() && (is_currency_sign(t[k].text) || (t[k].is_word() && is_currency_word(t[k].lower)));
}

// Whether the money value is written as the price of one thing: "unit cost (is) $12", "item price:
// $8", "each valve costs (us) $40", "a unit costs $8", "at $8 each", "at $8 a unit". A thing an
// input's words name ("each order costs $45") is no thing bought.
bool price_of_one_thing(const ReadingState& s, const ValueReading& v) {
  const Tokens& t = s.tokens;
  const size_t p = v.position();
  if (p == 0 || !currency_at(t, p - 1)) return false;
  size_t k = p - 1;  // the currency
  // "at $8 each", "at $8 per unit".
  if (k > 0 && word_is(t, k - 1, "at") && !v.qualified.period && !v.qualified.duration) {
    const size_t after = v.number_last + 1;
    if (word_is(t, after, "each") || word_is(t, after, "apiece")) return true;
    if ((word_is(t, after, "a") || word_is(t, after, "an") || word_is(t, after, "per")) && one_thing_word(t, after + 1))
      return true;
  }
  // "unit cost is $12", "the unit price: $8".
  size_t j = k;
  if (j > 0 && (word_is(t, j - 1, "is") || word_is(t, j - 1, "of") || t[j - 1].text == ":" || t[j - 1].text == "=")) --j;
  if (j >= 2 && price_word(t, j - 1) && one_thing_word(t, j - 2)) return true;
  // "each valve costs (us) $40", "a unit costs $8": a single thing, then the verb.
  j = k;
  if (j > 0 && t[j - 1].is_word() && (t[j - 1].lower == "us" || t[j - 1].lower == "me")) --j;
  if (!(j >= 3 && t[j - 1].is_word() && t[j - 1].lower == "costs" && t[j - 2].is_word() && !is_stop_word(t[j - 2].lower)))
    return false;
  if (one_thing_word(t, j - 2)) return word_is(t, j - 3, "each") || word_is(t, j - 3, "a") || word_is(t, j - 3, "an") || word_is(t, j - 3, "one");
  // "a drum costs $180" where the question counts drums ("a dozen drums a week"): one of those things.
  if (!word_is(t, j - 3, "each") &&
      !((word_is(t, j - 3, "a") || word_is(t, j - 3, "an") || word_is(t, j - 3, "one")) && counted_in_question(t, j - 2)))
    return false;
  const std::string thing = word_form(t[j - 2].lower);
  return std::none_of(s.capability.inputs.begin(), s.capability.inputs.end(),
                      [&](const ProcedureInput& in) { return input_vocabulary(in).count(thing) != 0; });
}

}  // namespace

void place_unit_price_shares(ReadingState& s) {
  const Tokens& t = s.tokens;
  // A share the capability takes as such ("holding cost as a fraction of the unit price") is that
  // input's, by the other rules.
  if (takes_price_share_itself(s)) return;
  // The one price of a single thing the question states.
  const ValueReading* price = nullptr;
  for (const ValueReading& v : s.values.values) {
    if (s.consumed[v.position()] || v.denied || !v.qualified.percent.is_one() || v.qualified.duration ||
        !price_of_one_thing(s, v))
      continue;
    if (price) return;  // two prices: which one the share is of, the question does not say
    price = &v;
  }
  if (!price) return;
  // Only a cost is written as a share of a price ("holding 25% per annum"); a percent beside any
  // other amount ("a mean of 6%") is no share of it.
  auto open_amount = [&](const ProcedureInput& in) {
    if (in.type != "number" || s.is_placed(in.symbol) || s.is_withheld(in.symbol)) return false;
    const InputTiming& timing = input_timing(in);
    const KeptWords meaning = kept_content_words(in.meaning);
    return !(timing.takes_share || timing.is_time || timing.is_rate) &&
           std::find(meaning.begin(), meaning.end(), "cost") != meaning.end();
  };
  for (const ValueReading& share : s.values.values) {
    const size_t p = share.position();
    if (s.consumed[p] || share.denied || share.qualified.percent.power != -2 || share.qualified.percent.dozens != 0 ||
        share.qualified.duration || &share == price)
      continue;
    // After the percent: its period ("per annum"), or "of the (unit) price" with no amount and then
    // its period, or the end of its clause.
    size_t last = share.end;
    std::optional<TimeUnit> period = share.qualified.period;
    size_t k = share.end + 1;
    if (word_is(t, k, "of")) {
      ++k;
      if (word_is(t, k, "the") || word_is(t, k, "its") || word_is(t, k, "their")) ++k;
      if (one_thing_word(t, k)) ++k;
      else if (k < t.size() && t[k].is_word() && !is_stop_word(t[k].lower) && price_word(t, k + 1)) ++k;  // "item cost"
      if (!price_word(t, k)) continue;
      last = k;
      if (!period)
        if (std::optional<TimeUnit> u = period_written_at(t, k + 1, last)) period = u;
    } else if (k < t.size() && !(t[k].is_symbol() || word_is(t, k, "and") || word_is(t, k, "but"))) {
      continue;
    }
    const ProcedureInput* chosen = input_named_before_share(s, share, open_amount);
    if (!chosen) continue;
    std::optional<FormedShare> formed = share_of_price(share, *price);
    if (!formed) continue;
    const mpq_class& value = formed->exact;
    QualifiedValue& q = formed->value;
    q.period = period;
    q.last = last;
    const std::optional<ValueFit> fit = fit_stated_value(q, *chosen);
    if (!fit || !takes_time_unit(s, *chosen, *fit, &q, p, last)) continue;
    for (size_t j = p; j <= last; ++j)
      if (!t[j].is_number() || j <= share.number_last) s.consumed[j] = true;
    // The price stays a value of its own where another open input takes the price of one thing
    // ("purchase cost per unit"); else it is read here.
    bool price_input = false;
    for (const ProcedureInput& in : s.capability.inputs) {
      if (&in == chosen || s.is_placed(in.symbol) || in.type != "number") continue;
      const KeptWords words = kept_content_words(in.meaning);
      auto has = [&](const char* w) { return std::find(words.begin(), words.end(), w) != words.end(); };
      if (has("unit") && (has("price") || has("cost")) && !has("order") && !has("holding")) price_input = true;
    }
    if (!price_input)
      for (size_t j = price->position(); j <= price->end; ++j) s.consumed[j] = true;
    // The words of the price after the percent ("of item cost per year") say what the formed value is
    // made of, as a value's unit does: they ask about nothing.
    if (last > share.end) s.mark_unit_words(share.end + 1, last);
    s.place(chosen->symbol, InputValue::of_float(fit->value));
    s.reading.formed.push_back(chosen->symbol + " = " + share.written + "% of " + price->written + " = " + exact_number_text(value));
    return;
  }
}

}  // namespace qz::ask
