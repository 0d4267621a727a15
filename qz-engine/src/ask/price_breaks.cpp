// Price breaks in words: one scan for a currency amount followed by the quantity its tier starts at.
#include "ask/price_breaks.h"

#include <optional>
#include <string_view>
#include <vector>

#include "ask/money_words.h"
#include "ask/ranges.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Words between a price and its tier's bound or quantity: "each", "a unit", "per case", "a unit for
// orders under", "a box for orders of".
constexpr size_t kMaxWordsBetween = 4;

struct Tier {
  double price = 0;
  double from = 0;
  bool below = false;                 // written below its end: the tier from 0 up to that quantity
  std::optional<double> to;           // the last quantity of a tier written as a range ("500 to 999")
  std::vector<size_t> tokens;         // its currency, its numbers and the bound word
};

enum class Bound { None, From, Below, UpTo, Other };

Bound bound_word(const Tokens& t, size_t k) {
  const std::string_view w = t[k].lower;
  if (w == "from") return Bound::From;
  if (w == "under" || w == "below") return Bound::Below;
  if (w == "upto" || (w == "up" && word_is(t, k + 1, "to"))) return Bound::UpTo;
  if (w == "over" || w == "above" || w == "up" || w == "more" || w == "less" || w == "beyond" || w == "least" || w == "most")
    return Bound::Other;
  return Bound::None;
}

bool unplaced_number(const ReadingState& s, size_t i) {
  return i < s.tokens.size() && s.tokens[i].is_number() && !s.tokens[i].is_unread_number() && !s.consumed[i] &&
         s.tokens[i].value >= 0;
}

const ProcedureInput* tier_input(const ReadingState& s, bool quantity) {
  const ProcedureInput* found = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.type != "vector" || s.is_placed(in.symbol)) continue;
    const WordSet& words = input_vocabulary(in);
    if (!words.count("tier") || words.count("quantity") != quantity || (!quantity && !words.count("price"))) continue;
    if (found) return nullptr;
    found = &in;
  }
  return found;
}


// The last token of the words that open a tier at the number n and leave it open above ("1,000 or
// more", "200 and above", "100 units and up", "500+"), past at most one noun of the things counted.
std::optional<size_t> open_above(const Tokens& t, size_t n) {
  for (size_t k = n + 1, nouns = 0; k < t.size() && nouns <= 1; ++k, ++nouns) {
    if (t[k].is_symbol() && t[k].text == "+") return k;
    if ((word_is(t, k, "or") || word_is(t, k, "and")) &&
        (word_is(t, k + 1, "more") || word_is(t, k + 1, "above") || word_is(t, k + 1, "up") || word_is(t, k + 1, "over")))
      return k + 1;
    if (!t[k].is_word()) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

void place_price_breaks(ReadingState& s) {
  const ProcedureInput* quantities = tier_input(s, true);
  const ProcedureInput* prices = tier_input(s, false);
  if (!quantities || !prices) return;
  const Tokens& t = s.tokens;
  std::vector<Tier> tiers;
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (!t[i].is_symbol() || !is_currency_sign(t[i].text) || !unplaced_number(s, i + 1)) continue;
    size_t j = i + 2;
    Bound bound = Bound::None;
    for (size_t k = 0; k <= kMaxWordsBetween && j < t.size() && t[j].is_word(); ++k, ++j) {
      bound = bound_word(t, j);
      if (bound != Bound::None) break;
    }
    if (bound == Bound::Other) return;
    // The first tier written up to its last quantity ("$5 each up to 499"): from 0 to that quantity,
    // the next tier starting one after it. A later tier so written says no quantity it starts at.
    if (bound == Bound::UpTo) {
      const size_t n = t[j].lower == "up" ? j + 2 : j + 1;
      if (!tiers.empty() || !unplaced_number(s, n)) return;
      Tier tier{t[i + 1].value, 0, false, t[n].value, {i, i + 1, j, n}};
      if (n == j + 2) tier.tokens.push_back(j + 1);
      tiers.push_back(std::move(tier));
      i = n;
      continue;
    }
    // A tier written as a range of quantities, after "from" or after the words alone ("$11.40 from
    // 500 to 999", "$48 each for 100 to 249"): from its first quantity up to its last.
    const size_t at = bound == Bound::From ? j + 1 : j;
    if (bound == Bound::From || bound == Bound::None)
      if (const std::optional<std::pair<double, double>> range = at < t.size() && !s.consumed[at] ? joined_range_at(t, s.text, at) : std::nullopt) {
        Tier tier{t[i + 1].value, range->first, false, range->second, {i, i + 1, at}};
        if (bound == Bound::From) tier.tokens.push_back(j);
        tiers.push_back(std::move(tier));
        i = at;
        continue;
      }
    // A tier written from its quantity on: the number right after the words, open above it.
    if (bound == Bound::None && unplaced_number(s, j))
      if (const std::optional<size_t> last = open_above(t, j)) {
        Tier tier{t[i + 1].value, t[j].value, false, std::nullopt, {i, i + 1, j}};
        for (size_t k = j + 1; k <= *last; ++k) tier.tokens.push_back(k);
        tiers.push_back(std::move(tier));
        i = *last;
        continue;
      }
    if (bound == Bound::None) continue;
    if (!unplaced_number(s, j + 1)) return;
    tiers.push_back({t[i + 1].value, t[j + 1].value, bound == Bound::Below, std::nullopt, {i, i + 1, j, j + 1}});
    i = j + 1;
  }
  if (tiers.size() < 2) return;
  // The first tier starts at 0: written below the quantity where the next one starts, or from 0.
  if (tiers[0].below ? tiers[0].from != tiers[1].from : tiers[0].from != 0) return;
  json::Value from = json::Value::array(), price = json::Value::array();
  for (size_t k = 0; k < tiers.size(); ++k) {
    if (k > 0 && (tiers[k].below || tiers[k].price >= tiers[k - 1].price)) return;
    if (k > 1 && tiers[k].from <= tiers[k - 1].from) return;
    // A range ends where the next tier starts, one quantity before it; the last tier is open above.
    if (tiers[k].to && (k + 1 == tiers.size() || !(tiers[k].to < tiers[k + 1].from) || tiers[k + 1].from - *tiers[k].to > 1)) return;
    from.push_back(json::Value::number(k == 0 ? 0.0 : tiers[k].from));
    price.push_back(json::Value::number(tiers[k].price));
  }
  for (const Tier& tier : tiers)
    for (size_t k : tier.tokens) s.consumed[k] = true;
  s.place(quantities->symbol, InputValue::of_json(std::move(from)));
  s.place(prices->symbol, InputValue::of_json(std::move(price)));
}

}  // namespace qz::ask
