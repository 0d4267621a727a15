#pragma once
// A number the reader took from a question, spelled for the form as the question spells it.
#include <string>
#include <string_view>
#include <vector>

namespace vornik {

// One number of a question at the place it starts: its plain spelling and, when thousands groups
// follow a lead of one to three digits, its spelling with them joined ("1,200": "1" and "1200").
// The ends are byte offsets in the question, past the spelling's last character.
struct StatedNumber {
  size_t begin = 0;  // its first digit (or point)
  std::string plain;
  size_t plain_end = 0;
  std::string grouped;  // empty when no groups follow
  size_t grouped_end = 0;
};

// The numbers of `question` at every place a number may start, in order (those of number_spellings).
std::vector<StatedNumber> stated_numbers(std::string_view question);

// Every plain spelling of a number in `question`: an optional minus ("-" or U+2212, written "-"),
// digits with an optional fraction and exponent, read at each place a number may start, both with
// its thousands groups joined ("$1,200.50" -> "1200.50") and without ("1", "200"). A currency sign
// before or after the minus is left out; a point is the number's only when a digit follows it.
std::vector<std::string> number_spellings(std::string_view question);

// The text of the number the reader read (`number_text`, a JSON number) as the form should show
// it: unchanged when the question spells it so; else the question's first spelling of the same
// double ("1200" for the reader's 1200.0, "1e+20" for its 1e20); else the reader's own text with
// a whole value's ".0" dropped. Every result reads back as the same double as `number_text`.
std::string number_as_written(std::string_view number_text, std::string_view question);

}  // namespace vornik
