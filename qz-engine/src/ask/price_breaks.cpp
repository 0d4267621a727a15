// Price breaks in words: one scan for a currency amount followed by the quantity its tier starts at.
#include "ask/price_breaks.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/lexicon_words.h"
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

// The tiers written price first ("$30 under 100 units, $28.50 from 100"); nothing where a tier is
// bounded in a way this scan does not read.
std::optional<std::vector<Tier>> price_first_tiers(const ReadingState& s) {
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
    if (bound == Bound::Other) return std::nullopt;
    // The first tier written up to its last quantity ("$5 each up to 499"): from 0 to that quantity,
    // the next tier starting one after it. A later tier so written says no quantity it starts at.
    if (bound == Bound::UpTo) {
      const size_t n = t[j].lower == "up" ? j + 2 : j + 1;
      if (!tiers.empty() || !unplaced_number(s, n)) return std::nullopt;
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
    if (!unplaced_number(s, j + 1)) return std::nullopt;
    tiers.push_back({t[i + 1].value, t[j + 1].value, bound == Bound::Below, std::nullopt, {i, i + 1, j, j + 1}});
    i = j + 1;
  }
  return tiers;
}

// The price at or after token k of a tier written quantity first: a currency sign and its number,
// past at most a few words or an "@" ("units $12.00", "boxes it's $6.50", "@ $9.00"); the index of
// its number.
std::optional<size_t> price_after_quantity(const ReadingState& s, size_t k) {
  const Tokens& t = s.tokens;
  for (size_t words = 0; k + 1 < t.size() && words <= kMaxWordsBetween; ++k, ++words) {
    if (t[k].is_symbol() && is_currency_sign(t[k].text)) return unplaced_number(s, k + 1) ? std::optional<size_t>(k + 1) : std::nullopt;
    // A word that joins clauses or opens another bound says the price is another tier's.
    const bool joins = (t[k].is_word() && !is_connector_word(t[k].lower) && t[k].lower != "and" && t[k].lower != "or") ||
                       (t[k].is_symbol() && (t[k].text == "@" || t[k].text == "'"));
    if (!joins || bound_word(t, k) != Bound::None) return std::nullopt;
  }
  return std::nullopt;
}

// A whole number of quantities as written ("1,000", "499"); none for any other text.
std::optional<double> whole_quantity(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (c == ',') continue;
    if (c < '0' || c > '9') return std::nullopt;
    digits += c;
  }
  if (digits.empty() || digits.size() > 12) return std::nullopt;
  return std::stod(digits);
}

// The two ends of a range of quantities written with a hyphen, kept by the grammar as one text
// ("0-99", "1,000-4,999"), the second above the first.
std::optional<std::pair<double, double>> hyphened_range_at(const ReadingState& s, size_t i) {
  const QuestionToken& tok = s.tokens[i];
  if (!tok.is_unread_number() || tok.end > s.text.size()) return std::nullopt;
  const std::string_view whole = std::string_view(s.text).substr(tok.begin, tok.end - tok.begin);
  const size_t dash = whole.find('-');
  if (dash == std::string_view::npos || whole.find('-', dash + 1) != std::string_view::npos) return std::nullopt;
  const std::optional<double> low = whole_quantity(whole.substr(0, dash)), high = whole_quantity(whole.substr(dash + 1));
  if (!low || !high || !(*low < *high)) return std::nullopt;
  return std::make_pair(*low, *high);
}

// The tier whose quantities are written at token i, its price after them ("under 500 units $12.00",
// "500 or more $11.40", "0-99 cases $30", "400+ $27", "up to 199 @ $9.00"), and its last token.
std::optional<std::pair<Tier, size_t>> quantity_first_tier_at(const ReadingState& s, size_t i) {
  const Tokens& t = s.tokens;
  Tier tier;
  size_t after = 0;  // the first token after the quantities
  if (t[i].is_word()) {
    const Bound bound = bound_word(t, i);
    if (bound != Bound::Below && bound != Bound::UpTo) return std::nullopt;
    const size_t n = t[i].lower == "up" ? i + 2 : i + 1;
    if (!unplaced_number(s, n)) return std::nullopt;
    tier = bound == Bound::Below ? Tier{0, t[n].value, true, std::nullopt, {}} : Tier{0, 0, false, t[n].value, {}};
    for (size_t k = i; k <= n; ++k) tier.tokens.push_back(k);
    after = n + 1;
  } else if (t[i].is_number() && !s.consumed[i] && !(i > 0 && t[i - 1].is_symbol() && is_currency_sign(t[i - 1].text))) {
    // A range the grammar keeps as one text ("0-99", "150 to 499") is no number read on its own.
    if (const std::optional<std::pair<double, double>> range = joined_range_at(t, s.text, i)) {
      tier = Tier{0, range->first, false, range->second, {i}};
      after = i + 1;
    } else if (const std::optional<std::pair<double, double>> hyphened = hyphened_range_at(s, i)) {
      tier = Tier{0, hyphened->first, false, hyphened->second, {i}};
      after = i + 1;
    } else if (i + 2 < t.size() && t[i + 1].is_symbol() && t[i + 1].text == "-" && !t[i + 1].spaced && t[i + 2].is_number() &&
               !t[i + 2].spaced && t[i].value < t[i + 2].value) {
      // "0-99", "200-599" read as two numbers joined by a hyphen (the second read as no value of
      // its own).
      tier = Tier{0, t[i].value, false, t[i + 2].value, {i, i + 1, i + 2}};
      after = i + 3;
    } else if (const std::optional<size_t> last = unplaced_number(s, i) ? open_above(t, i) : std::nullopt) {
      tier = Tier{0, t[i].value, false, std::nullopt, {}};
      for (size_t k = i; k <= *last; ++k) tier.tokens.push_back(k);
      after = *last + 1;
    } else {
      return std::nullopt;
    }
  } else {
    return std::nullopt;
  }
  const std::optional<size_t> price = price_after_quantity(s, after);
  if (!price) return std::nullopt;
  tier.price = t[*price].value;
  tier.tokens.push_back(*price - 1);
  tier.tokens.push_back(*price);
  return std::make_pair(std::move(tier), *price);
}

// The tiers written quantity first, one after another; none where a number of the list opens no
// tier.
std::vector<Tier> quantity_first_tiers(const ReadingState& s) {
  const Tokens& t = s.tokens;
  std::vector<Tier> tiers;
  for (size_t i = 0; i < t.size(); ++i) {
    if (const std::optional<std::pair<Tier, size_t>> tier = quantity_first_tier_at(s, i)) {
      tiers.push_back(tier->first);
      i = tier->second;
    }
  }
  return tiers;
}

// Places the tiers where they join up into a list of breaks; whether they did.
bool place_tiers(ReadingState& s, const std::vector<Tier>& tiers, const ProcedureInput& quantities, const ProcedureInput& prices) {
  if (tiers.size() < 2) return false;
  // The first tier starts at 0: written below the quantity where the next one starts, or from 0.
  if (tiers[0].below ? tiers[0].from != tiers[1].from : tiers[0].from != 0) return false;
  json::Value from = json::Value::array(), price = json::Value::array();
  for (size_t k = 0; k < tiers.size(); ++k) {
    if (k > 0 && (tiers[k].below || tiers[k].price >= tiers[k - 1].price)) return false;
    if (k > 1 && tiers[k].from <= tiers[k - 1].from) return false;
    // A range ends where the next tier starts, one quantity before it; the last tier is open above.
    if (tiers[k].to && (k + 1 == tiers.size() || !(tiers[k].to < tiers[k + 1].from) || tiers[k + 1].from - *tiers[k].to > 1)) return false;
    from.push_back(json::Value::number(k == 0 ? 0.0 : tiers[k].from));
    price.push_back(json::Value::number(tiers[k].price));
  }
  for (const Tier& tier : tiers)
    for (size_t k : tier.tokens) s.consumed[k] = true;
  s.place(quantities.symbol, InputValue::of_json(std::move(from)));
  s.place(prices.symbol, InputValue::of_json(std::move(price)));
  return true;
}

}  // namespace

void place_price_breaks(ReadingState& s) {
  const ProcedureInput* quantities = tier_input(s, true);
  const ProcedureInput* prices = tier_input(s, false);
  if (!quantities || !prices) return;
  const std::optional<std::vector<Tier>> price_first = price_first_tiers(s);
  if (!price_first) return;
  if (!price_first->empty()) {
    place_tiers(s, *price_first, *quantities, *prices);
    return;
  }
  // Written quantity first, where no price opens a tier: each tier's quantities, then its price.
  place_tiers(s, quantity_first_tiers(s), *quantities, *prices);
}

}  // namespace qz::ask
