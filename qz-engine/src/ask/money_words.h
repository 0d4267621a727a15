#pragma once
// The words and signs of money around a number: a currency ("$", "USD", "rupees"), and the
// hundredth part of one ("cents", "¢", "paise"), in which an amount is not one of the model's money.
#include <string_view>

namespace qz::ask {

// A currency sign: "$", "€", "£", "¥", "₹".
bool is_currency_sign(std::string_view text);
// A currency's name or code in lower case: "usd", "dollars", "rupees", "bucks".
bool is_currency_word(std::string_view lower);
// A hundredth part of a currency, as a word in lower case or a sign: "cents", "pence", "¢".
bool is_money_subunit(std::string_view lower);

}  // namespace qz::ask
