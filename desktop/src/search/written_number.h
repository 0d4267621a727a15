#pragma once
// A number the reader took from a question, spelled for the form as the question spells it.
#include <string>
#include <string_view>
#include <vector>

namespace vornik {

// Every number `question` writes, read as the question reader reads it (the grammar of written
// numbers): a plain decimal as it is spelled ("1E20", ".5"), a number with thousands separators or
// a magnitude as its plain decimal ("$1,200.50" -> "1200.50", "1.2M" -> "1200000"), each item of a
// list written with commas alone ("1,2" -> "1", "2"); a text that is no number gives nothing. A
// minus ("-" or U+2212, written "-") before it, or before a currency sign before it, is its sign.
std::vector<std::string> number_spellings(std::string_view question);

// The same numbers with their places: each as number_spellings spells it, and the byte offsets in
// the question of its first character and past its last (a "%" after it is not its own); a text
// written like a number that the grammar leaves unread ("5,0", "3x") has an empty spelling.
struct StatedNumber {
  size_t begin = 0;
  size_t end = 0;
  std::string text;
};
std::vector<StatedNumber> stated_numbers(std::string_view question);

// The text of the number the reader read (`number_text`, a JSON number) as the form should show
// it: unchanged when the question spells it so; else the question's first spelling of the same
// double ("1200" for the reader's 1200.0, "1e+20" for its 1e20); else the reader's own text with
// a whole value's ".0" dropped, or, where that runs past 12 significant digits (a value converted
// from another unit), the fraction of whole numbers that divides to it ("3/7" for
// 0.42857142857142855). Every result reads back as the same double as `number_text`.
std::string number_as_written(std::string_view number_text, std::string_view question);

}  // namespace vornik
