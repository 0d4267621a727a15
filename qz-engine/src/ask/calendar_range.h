#pragma once
// A range of months or of days of the week written as one word, two calendar names joined by a
// hyphen ("Jan-Jun", "mar-aug", "Mon-Fri"): it heads a row of values or says which periods they are
// of, as each name alone does, and names no quantity.
#include <string_view>

namespace qz::ask {

// Whether a lower-case word joins two calendar names of one kind (two months or two days) by a hyphen.
bool calendar_range_word(std::string_view lower);

}  // namespace qz::ask
