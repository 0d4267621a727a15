#pragma once
// The one grammar of numbers as people write them, read the same in a question, a form field, a
// list and a request.
//
// A number is read whole: an optional sign, ASCII digits with an optional point, an optional
// exponent, and a magnitude right after it (k or K, thousand; M, mn, million; bn, billion). A
// single-letter magnitude counts only joined to the digits ("150k", "1.2M"); the words count after
// white space too ("1.2 million"). A text of one number reads every scale word after white space
// (read_written_number); in running text a question's reader applies the others. A fraction of two decimals is a number ("1/2", "3 / 4",
// "-3/-4"), and so is a whole number and a proper fraction of whole numbers after white space
// ("1 1/2"). Any other letter, digit or underscore joined to it ("5m", "3x", "1_0", "1O0", a
// look-alike digit), an apostrophe between digits ("1'200"), a second point or slash, or commas
// that are not thousands separators leave the text unread: it is not a number, and no piece of it
// is one either. Characters that show nothing (a zero-width space, a soft hyphen) are not there.
//
// Commas. A text that is one number ("$1,200", a form field of one number) reads every number
// written in whole groups of three: a lead of one to three digits not led by 0, then groups of
// three ("121,914", "12,345,678"). A list decides its separator once for its whole text:
// semicolons if it has any; else commas with white space beside them; else commas alone; else
// white space. Every item must then be one whole number, or the whole list is unread. Where commas
// alone separate, a comma stands between thousands groups only when the text shows it (a piece
// after a comma of two or more digits led by 0, as "000" or "00", or a piece of one or two digits
// followed by one of three digits, as "1,200"); then the text must split in exactly one way into
// numbers that are each a grouped number or a three-digit number of its own ("1,000,2,000" is 1000
// and 2000; "2,150,2,300,900,1,050", "100,000,250,000" and "1,20,000" are unread), and otherwise
// every comma separates items ("100,200,300" is three). With white space alone between items, a
// fraction after a whole number could be its part or an item of its own, so such a list is unread.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

// A number read whole.
struct WrittenNumber {
  double value = 0.0;
  // A plain decimal literal of the value: the digits as written without separators, with the
  // magnitude applied by moving the point ("1,200" -> "1200", "1.2M" -> "1200000", "2.5E-1" ->
  // "2.5e-1").
  std::string text;
};

// One item of a list or a whole number text without commas or white space: sign, digits, point,
// exponent and a joined magnitude ("1.2M", "150k", "2.5e3", "-.5").
std::optional<WrittenNumber> read_plain_item(std::u32string_view item);

// Characters that are drawn as nothing in running text (format characters: a zero-width space or
// joiner, a soft hyphen, a direction mark): the grammar reads a text as if they were not there.
bool shows_nothing(char32_t c);

// How the text of a list reads: its items, or nothing when it is unread. Items are separated as the
// header says; white space around items is ignored; an empty text is an empty list.
std::optional<std::vector<WrittenNumber>> read_number_list(std::u32string_view body);

// The text of a list without the brackets around it and one comma that may close it, as Python
// allows ("[1, 2,]" -> "1, 2").
std::u32string_view list_body(std::u32string_view text);

// A whole text that writes a list: read_number_list of its list_body.
std::optional<std::vector<WrittenNumber>> read_list_text(std::string_view text);

// How many values a text can give any reader of lists, matrices or edges written as text, found
// without reading one: what read_number_list reads from its list_body when that reads, else the
// pieces between separators (commas, semicolons, white space, brackets, dashes), which bound the
// items of any other reading. Time linear in the text, memory for a count per piece between commas.
size_t values_in_text(std::u32string_view text);
size_t values_in_text(std::string_view utf8);

// Whether a text writes a number that reads two ways: a point before three digits ending in 0
// after a lead of one to three digits ("1.200": 1.2, or 1200 with a point between thousands), which
// a question's reader leaves unread (a field or a list reads it as a decimal), or a comma between
// digits that are not whole groups of three ("12,5": a decimal comma, or 12 and 5), which no
// reader reads.
bool reads_two_ways(std::string_view text);

// A whole text that writes one number: white space around it, a currency sign ($, €, £, ¥) before
// or after the sign, the number (with thousands separators in whole groups of three, or a
// fraction), then one scale word after white space ("1.2 million", "2.3 lakh", "1.1 k", "2.5 mio";
// "$2.5 M" after a currency sign) and one percent ("7%", "10 pct", "5 per cent", "20 bps"), the
// words of lib/number_words.h in any letter case. A fraction takes neither. The scale is applied
// to the number; a percent is reported, with the share it gives beside the number.
struct WrittenQuantity {
  WrittenNumber number;
  bool percent = false;
  WrittenNumber share;  // with a percent: the number times its factor, rounded once ("95%": 0.95)
};
std::optional<WrittenQuantity> read_written_number(std::string_view text);
// The same of a text decoded already.
std::optional<WrittenQuantity> read_written_number(std::u32string_view text);

// Scanning running text. A run starts at a digit (or a point, or a sign, before one) and takes every
// character joined to it: digits, letters, underscores, and points and commas between them.
enum class RunReading { Number, Pieces, Unread };
struct NumberPiece {
  size_t begin = 0;  // character offsets in the scanned text
  size_t end = 0;
  WrittenNumber number;
};
struct NumberRun {
  size_t begin = 0;
  size_t end = 0;
  // Number: one whole number (one piece). Pieces: a list written with commas alone (its items).
  // Unread: no number at all.
  RunReading reading = RunReading::Unread;
  std::vector<NumberPiece> pieces;
  // The run read as one number, as a text that takes one number reads it: set when the run holds
  // commas and writes one number in whole groups of three ("121,914", "12,345,678"), whatever it
  // reads as a list.
  std::optional<WrittenNumber> as_one;
};

// Whether a number run starts at s[i]: a digit, or a point before a digit, or (when `signed_ok`) a
// sign before either.
bool number_run_starts(std::u32string_view s, size_t i, bool signed_ok);

// The run that starts at s[i]. A number followed by an ordinal ending ("4th", "2nd") is the number
// alone; a whole number followed by "/" and a whole number is a fraction ("1/2", "1 / 2"), and
// after white space its whole part ("1 1/2"); a number followed by "to" and a number writes a range
// and is unread with it ("5 to 10"); a number followed by white space and a magnitude word takes
// the word in when
// `magnitude_word` (the caller says no where the word names the unit of a whole list written
// before it: "populations 8, 12, 5, 10 thousand").
NumberRun scan_number_run(std::u32string_view s, size_t i, bool magnitude_word = true);

}  // namespace qz
