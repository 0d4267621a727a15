// Cents said after the currency's name, joined to the whole amount before it.
#include "ask/dollars_and_cents.h"

#include <cmath>
#include <string>

#include "ask/money_words.h"

namespace qz::ask {

namespace {

// A currency's spelled-out name ("dollars", "euros", "bucks"), not its three-letter code.
bool spoken_currency(const QuestionToken& t) { return t.is_word() && t.lower.size() > 3 && is_currency_word(t.lower); }

// A whole number written without a point, within [low, high].
bool whole_within(const QuestionToken& t, double low, double high) {
  return t.is_number() && !t.joined && !t.is_unread_number() && t.text.find('.') == std::string::npos &&
         std::floor(t.value) == t.value && t.value >= low && t.value <= high;
}

// What may follow an amount: its end, a mark that closes it, or a word that says what it is per or
// joins the next clause ("a unit", "per order", "each", "to make one", "and", "so").
bool amount_ends(const Tokens& t, size_t i) {
  if (i >= t.size()) return true;
  const QuestionToken& x = t[i];
  if (x.is_symbol()) return x.text == "," || x.text == "." || x.text == ";" || x.text == "?" || x.text == "!" || x.text == ")";
  if (!x.is_word()) return false;
  const std::string& w = x.lower;
  return w == "a" || w == "an" || w == "per" || w == "each" || w == "apiece" || w == "and" || w == "so" || w == "to" ||
         w == "for";
}

}  // namespace

void read_dollars_and_cents(Tokens& t) {
  for (size_t i = 0; i + 2 < t.size(); ++i) {
    if (!whole_within(t[i], 0, 1e12) || !spoken_currency(t[i + 1])) continue;
    QuestionToken& cents = t[i + 2];
    // Two digits of cents, as said ("fifty", "twenty five", "05" never is).
    if (!whole_within(cents, 10, 99) || cents.text.size() != 2 || !amount_ends(t, i + 3)) continue;
    const std::string amount = t[i].text + "." + cents.text;
    t[i].value = std::stod(amount);
    t[i].text = amount;
    t.erase(t.begin() + static_cast<std::ptrdiff_t>(i) + 2);
  }
}

}  // namespace qz::ask
