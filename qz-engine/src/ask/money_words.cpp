// The words and signs of money.
#include "ask/money_words.h"

#include <algorithm>
#include <array>

namespace qz::ask {

// Each test here compares the whole text byte for byte with a fixed list and folds no case, so
// "Cents" matches nothing until the caller lowers it.
bool is_money_subunit(std::string_view w) {
  // The array size must equal the number of words: a larger one leaves empty views at the end, and
  // an empty text would then match.
  static const std::array<std::string_view, 29> kWords = {
      "cent",    "cents",    "ct",      "cts",      "penny",   "pence",   "pennies", "paise",   "paisa",   "kopek",
      "kopeks",  "kopeck",   "kopecks", "centime",  "centimes", "rappen", "groschen", "pfennig", "pfennigs", "centavo",
      "centavos", "centesimo", "centesimi", "satang", "sen",     "öre",     "øre",     "halala",  "¢"};
  return std::find(kWords.begin(), kWords.end(), w) != kWords.end();
}

bool is_currency_word(std::string_view w) {
  static const std::array<std::string_view, 26> kWords = {
      "dollar", "dollars", "usd", "eur", "euro", "euros", "gbp", "inr", "rupee", "rupees", "rs", "yen", "jpy",
      "chf",    "franc",   "francs", "cad", "aud", "cny", "yuan", "rmb", "sek", "nok", "dkk", "bucks", "eurs"};
  return std::find(kWords.begin(), kWords.end(), w) != kWords.end();
}

// The sign must be the whole text: "$5" is none.
bool is_currency_sign(std::string_view t) { return t == "$" || t == "€" || t == "£" || t == "¥" || t == "₹"; }

}  // namespace qz::ask
