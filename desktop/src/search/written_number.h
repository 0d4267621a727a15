#pragma once
// A number the reader took from a question, spelled for the form as the question spells it.
#include <string>
#include <string_view>
#include <vector>

namespace vornik {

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
