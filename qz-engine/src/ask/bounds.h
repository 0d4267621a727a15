#pragma once
// The words around a stated number that make it no one value of an input: a bound ("at least
// 1200", "up to 1200", "no more than 5", "over 1200", "3 or more"), a range ("3-5 days", "between 3 and 5", "3
// to 5"), a part of a product ("two shifts of 8 hours", "2 x 8 hours") or a calendar the reader
// does not keep ("3 business days"). Such a number is read, named and placed nowhere.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "ask/tokens.h"

namespace qz::ask {

struct NotOneValue {
  size_t last = 0;                   // the last token of the words that make it so
  std::vector<size_t> inner_numbers;  // the other end of a range ("5" of "3-5"): no value either
};

// A word of a bound or a range ("least", "maximum", "exceeding", "between"); no word that only joins.
bool is_bound_word(std::string_view lower);
// Whether a lower-case word is a word of a phrase that bounds a value, a stop word among them
// ("over", "under", "up" of "up to").
bool bound_phrase_word(std::string_view lower);

// Whether the number written by tokens first to last stands in such words.
std::optional<NotOneValue> bound_or_range(const Tokens& tokens, size_t first, size_t last);

// The number a value written from token `from` on begins with: that token, or the number after a
// currency and the words of a bound that open the value ("= $10,000", "= USD 2.5M", "= at least
// 1200"). `from` itself when another word stands there.
size_t number_of_value(const Tokens& tokens, size_t from);

}  // namespace qz::ask
