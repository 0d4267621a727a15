#pragma once
// The reader's tokens of a text: words, numbers, bracket groups and single symbols, each with
// its lower-case form, its value when it is a number, and whether white space stood before it.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace qz::ask {

enum class TokenKind : uint8_t { Word = 0, Number = 1, Group = 2, Symbol = 3 };

struct QuestionToken {
  std::string lower;  // full Unicode lower case; a parenthesised group keeps its rewritten text
  std::string text;   // as written in the normalised text (a parenthesised group: rewritten; a
                      // number with thousands separators or a magnitude: its plain decimal,
                      // "10,000" -> "10000", "1.2M" -> "1200000")
  double value = std::numeric_limits<double>::quiet_NaN();  // a Number's value, else NaN
  bool spaced = false;  // at the start, or white space just before it
  // A number this reader does not read whole: a piece of a list written with commas alone ("0,3",
  // "1,2,3": a piece for a scalar, an item for a list), a group of three digits after one
  // white-space character ("1 200"), or a text that is no number at all (then the token is the
  // whole text and its value NaN: "5m", "1_0", "12,00", "1,20,000", or a list with such an item,
  // "12,5, 13,0"). It is never a value of its own.
  bool joined = false;
  // A joined number: the byte span of the whole text its run of joined numbers writes ("1,20,000").
  uint32_t run_begin = 0;
  uint32_t run_end = 0;
  // A joined number whose run writes one number in whole groups of three ("121,914", or three or
  // more groups split by spaces whose last is "000", "1 200 000"): that number, which an input of
  // one number takes; else NaN.
  double run_value = std::numeric_limits<double>::quiet_NaN();
  std::string run_text;
  TokenKind kind = TokenKind::Symbol;
  // Byte span of the token in the normalised text.
  uint32_t begin = 0;
  uint32_t end = 0;

  bool is_word() const { return kind == TokenKind::Word; }
  bool is_number() const { return kind == TokenKind::Number; }
  bool is_group() const { return kind == TokenKind::Group; }
  bool is_symbol() const { return kind == TokenKind::Symbol; }
  // A number text that reads as no number at all.
  bool is_unread_number() const { return kind == TokenKind::Number && value != value; }
};

using Tokens = std::vector<QuestionToken>;

// Whether the token at i is the word w (in lower case).
inline bool word_is(const Tokens& t, size_t i, std::string_view w) {
  return i < t.size() && t[i].is_word() && t[i].lower == w;
}
// Whether the token at i is the symbol s.
inline bool symbol_is(const Tokens& t, size_t i, std::string_view s) {
  return i < t.size() && t[i].is_symbol() && t[i].text == s;
}
// Whether the token at i is a number written alone (not a group of a joined number) that reads.
inline bool plain_number(const Tokens& t, size_t i) {
  return i < t.size() && t[i].is_number() && !t[i].joined && !t[i].is_unread_number();
}

inline constexpr size_t kMaxTokens = 400;
inline constexpr size_t kMaxTextChars = 2000;

// The normalised text (typographic dashes, quotes, spaces and operators replaced, invisible
// format characters such as U+200B dropped; at most the first 2000 characters) and its tokens,
// at most 400.
struct TokenizedText {
  std::string normalised;
  Tokens tokens;
};

TokenizedText tokenize_question_text(std::string_view text);
Tokens tokenize_question(std::string_view text);

// The full Unicode lower-case form of a text, with an ASCII fast path.
std::string lower_text(std::string_view text);

// Whether text reads completely as a decimal float: optional sign, digits with at most one
// point (at least one digit), optional exponent with at least one digit.
bool is_decimal_float_text(std::string_view text);

}  // namespace qz::ask
