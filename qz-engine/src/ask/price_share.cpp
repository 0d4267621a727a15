// A cost formed as a stated share of a stated price.
#include "ask/price_share.h"

#include <gmpxx.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ask/context.h"
#include "ask/lexicon_words.h"
#include "ask/money_words.h"
#include "ask/notation.h"
#include "ask/one_time_unit.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"
#include "lib/number_words.h"
#include "num/float_text.h"
#include "num/nearest_double.h"
#include "pyfrac/fraction.h"

namespace qz::ask {

namespace {


// The nouns a price is written with.
bool price_noun(std::string_view w) { return w == "price" || w == "cost" || w == "value"; }


// The input whose notation, as the capability writes it, stands just before "=" or ":" and the
// value at p ("H = 20%", "H: 20%").
const ProcedureInput* input_noted_before(const ProcedureRecord& cap, const Tokens& t, size_t p) {
  if (p < 2 || !(t[p - 1].text == "=" || t[p - 1].text == ":") || !t[p - 2].is_word()) return nullptr;
  // "holding cost H = ..." is read by its words.
  if (p >= 3 && t[p - 3].is_word() && !is_stop_word(t[p - 3].lower)) return nullptr;
  const ProcedureInput* found = nullptr;
  for (const ProcedureInput& in : cap.inputs)
    for (const std::string& n : in.notation)
      if (n == t[p - 2].text) {
        if (found && found != &in) return nullptr;
        found = &in;
      }
  // A method's letter typed in lower case ("h = 20% of ...").
  if (!found && t[p - 2].text.size() == 1)
    if (const auto by = inputs_written_by(cap, t[p - 2], value_beside_letter(t, p - 2, p)); by.size() == 1)
      found = by.front();
  return found;
}

void place_shares(ReadingState& s, bool noted_only) {
  const Tokens& t = s.tokens;
  if (takes_price_share_itself(s)) return;
  for (const ValueReading& share : s.values.values) {
    const size_t p = share.position();
    if (s.consumed[p] || share.denied || share.qualified.percent.power != -2 || share.qualified.percent.dozens != 0 ||
        share.qualified.duration || share.qualified.period)
      continue;
    // "25% of the $8 unit price": "of", a determiner, a currency, the amount, words naming it.
    size_t k = share.end + 1;
    if (!word_is(t, k, "of")) continue;
    ++k;
    if (word_is(t, k, "the") || word_is(t, k, "a") || word_is(t, k, "an") || word_is(t, k, "its") || word_is(t, k, "each"))
      ++k;
    // "24% of the housing's $15 cost": whose price it is, written before the amount.
    if (k < t.size() && t[k].is_word() && without_possessive(t[k].lower).size() != t[k].lower.size()) ++k;
    if (k < t.size() && (is_currency_sign(t[k].text) || (t[k].is_word() && is_currency_word(t[k].lower)))) ++k;
    const ValueReading* price = s.values.find(k);
    if (!price || s.consumed[k] || price->denied || !price->qualified.percent.is_one() || price->qualified.duration ||
        !(k > 0 && (is_currency_sign(t[k - 1].text) || (t[k - 1].is_word() && is_currency_word(t[k - 1].lower)))))
      continue;
    size_t noun = price->number_last + 1;
    while (noun < t.size() && noun <= price->number_last + 3 && t[noun].is_word() && !price_noun(t[noun].lower)) ++noun;
    if (!(noun < t.size() && t[noun].is_word() && price_noun(t[noun].lower))) continue;
    // The input the words before the percent name: one open amount input, above every other, or
    // the one whose notation is written just before it with "=" or ":" ("H = 20% of ...").
    auto open_amount = [&](const ProcedureInput& in) {
      if (in.type != "number" || s.is_placed(in.symbol) || s.is_withheld(in.symbol)) return false;
      const InputTiming& timing = input_timing(in);
      return !(timing.takes_share || timing.is_time || timing.is_rate);
    };
    const ProcedureInput* chosen = nullptr;
    const ProcedureInput* noted = input_noted_before(s.capability, t, p);
    if (noted_only && !noted) continue;
    if (noted && open_amount(*noted)) {
      chosen = noted;
    } else {
      chosen = input_named_before_share(s, share, open_amount);
    }
    if (!chosen) continue;
    std::optional<FormedShare> formed = share_of_price(share, *price);
    if (!formed) continue;
    const mpq_class& value = formed->exact;
    QualifiedValue& q = formed->value;
    size_t last = noun;
    q.period = price->qualified.period;
    if (!q.period)
      if (std::optional<TimeUnit> u = period_written_at(t, noun + 1, last)) q.period = u;
    q.last = last;
    const std::optional<ValueFit> fit = fit_stated_value(q, *chosen);
    if (!fit || !takes_time_unit(s, *chosen, *fit, &q, p, last)) continue;
    for (size_t j = p; j <= share.end; ++j) s.consumed[j] = true;
    for (size_t j = share.end + 1; j <= last; ++j)
      if (!t[j].is_number()) s.consumed[j] = true;
    // The price is a value of its own where an input takes it by its words; else it is read here.
    // ("unit price" names an input that holds both words).
    bool price_input = false;
    const std::string noun_form = word_form(t[noun].lower);
    const std::string before = t[noun - 1].is_word() ? word_form(t[noun - 1].lower) : std::string();
    for (const ProcedureInput& in : s.capability.inputs) {
      if (&in == chosen || s.is_placed(in.symbol)) continue;
      const WordSet& vocab = input_vocabulary(in);
      if (vocab.count(noun_form) && (before.empty() || vocab.count(before))) price_input = true;
    }
    // Read here, the price's naming words and its period ("unit price per year") say what the
    // formed value is made of, as a value's unit does: they ask about nothing, unless the question
    // writes its noun again after them ("EOQ at the new price?"), where the price is asked about.
    if (!price_input) {
      for (size_t j = k; j <= price->end; ++j) s.consumed[j] = true;
      bool named_again = false;
      for (size_t j = last + 1; j < t.size() && !named_again; ++j)
        named_again = t[j].is_word() && word_form(t[j].lower) == noun_form;
      if (!named_again) s.mark_unit_words(price->number_last + 1, last);
    }
    s.place(chosen->symbol, InputValue::of_float(fit->value));
    s.reading.formed.push_back(chosen->symbol + " = " + share.written + "% of " + price->written + " = " + exact_number_text(value));
  }
}

}  // namespace

bool takes_price_share_itself(const ReadingState& s) {
  for (const ProcedureInput& in : s.capability.inputs)
    if (input_timing(in).takes_share && !s.is_withheld(in.symbol) && in.type == "number") {
      const KeptWords meaning = kept_content_words(in.meaning);
      if (std::find(meaning.begin(), meaning.end(), "price") != meaning.end() ||
          std::find(meaning.begin(), meaning.end(), "cost") != meaning.end())
        return true;
    }
  return false;
}

const ProcedureInput* input_named_before_share(const ReadingState& s, const ValueReading& share,
                                               const std::function<bool(const ProcedureInput&)>& open) {
  const ProcedureInput* chosen = nullptr;
  float top = 0.0f, rival = 0.0f;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (!open(in)) continue;
    const float score = context_score(share.words_before, input_vocabulary(in), s.index.idf);
    if (score > top) rival = top, top = score, chosen = &in;
    else rival = std::max(rival, score);
  }
  if (!chosen || top <= 0.0f || rival * 1.5f >= top) return nullptr;
  return chosen;
}

std::optional<FormedShare> share_of_price(const ValueReading& share, const ValueReading& price) {
  const std::optional<mpq_class> percent = exact_stated(share.qualified, false), amount = exact_stated(price.qualified, false);
  if (!percent || !amount) return std::nullopt;
  const mpq_class value = *percent * word_factor_value(share.qualified.percent) * *amount;
  QualifiedValue q;
  q.position = share.position();
  q.number = mpq_nearest_double(value);
  q.number_text = value.get_den() == 1 ? value.get_num().get_str() : value.get_num().get_str() + "/" + value.get_den().get_str();
  return FormedShare{value, q};
}

std::optional<TimeUnit> period_written_at(const Tokens& t, size_t k, size_t& last) {
  if (k >= t.size() || !t[k].is_word()) return std::nullopt;
  if ((t[k].lower == "per" || t[k].lower == "a" || t[k].lower == "an" || t[k].lower == "each" || t[k].lower == "every") &&
      k + 1 < t.size() && t[k + 1].is_word()) {
    if (std::optional<TimeUnit> u = time_unit_word(t[k + 1].lower)) return last = k + 1, u;
    if (t[k].lower == "per" && t[k + 1].lower == "annum") return last = k + 1, TimeUnit::Year;
    return std::nullopt;
  }
  if (std::optional<PeriodWord> p = period_word(t[k].lower); p && p->clear && p->count == 1) return last = k, p->unit;
  return std::nullopt;
}

void place_noted_price_shares(ReadingState& s) { place_shares(s, true); }

void place_price_shares(ReadingState& s) { place_shares(s, false); }

}  // namespace qz::ask
