#pragma once
// A count written as a word before the things it counts and their period ("twelve drums a week",
// "a dozen drums of coolant a week", "eight boxes of gloves per day") states a rate as its digits
// would, and one before a unit of time and "later" a length of time ("a week later"): the word
// reads as that number.
#include "ask/tokens.h"

namespace qz::ask {

// Each count word of two or more ("eight", "twelve", "a dozen"; "one" is as often a pronoun, "half
// a dozen" no dozen) followed by one to three words of the things counted, an optional "of" and
// what they hold, and a period ("a week", "per day", "each month") becomes the number it writes.
// A count of periods ("five days a week", "two shifts a day") or of times ("three times a day")
// is none.
void read_count_words_of_a_rate(Tokens& tokens);

// A count word ("two", "one", or "a" where no number stands earlier in its clause) right before a
// unit of time and "later" or "after" ("shows up a week later", "delivers three days after we
// call") is how long after: the word reads as the number it writes.
void read_count_words_of_a_time_later(Tokens& tokens);

}  // namespace qz::ask
