// The tokenizer of the expression text reader: Python's lexical rules for one logical line.
#include <cctype>

#include "lib/ascii.h"
#include "lib/unicode.h"
#include "symparse/tokens.h"

namespace qz {

namespace {


// Every line from here on, trimmed, is empty or a comment.
bool only_comments_left(const std::u32string& s, size_t p) {
  std::u32string_view rest(s);
  rest = rest.substr(p);
  while (!rest.empty()) {
    size_t nl = rest.find(U'\n');
    // With no newline left, nl is npos and substr takes the whole remainder; the break below then
    // ends the loop before nl + 1 could wrap to 0.
    std::u32string_view line = rest.substr(0, nl);
    if (!line.empty() && line.back() == U'\r') line.remove_suffix(1);
    line = trim_unicode_space(line);
    if (!line.empty() && line[0] != U'#') return false;
    if (nl == std::u32string_view::npos) break;
    rest = rest.substr(nl + 1);
  }
  return true;
}

// The end of the string literal whose opening quote is at p, or npos when it does not end.
size_t string_end(const std::u32string& s, size_t p) {
  char32_t q = s[p];
  // Three equal quotes open a literal that may span lines. Two quotes with something else after
  // them fall through to the loop below, which returns p + 2 for the empty string.
  if (p + 2 < s.size() && s[p + 1] == q && s[p + 2] == q) {
    size_t i = p + 3;
    while (i < s.size()) {
      if (s[i] == U'\\') {
        // The escaped character is skipped with its backslash, so an escaped quote does not close
        // the literal. A backslash at the very end moves i past the size, which ends the loop as
        // unterminated.
        i += 2;
        continue;
      }
      if (i + 2 < s.size() && s[i] == q && s[i + 1] == q && s[i + 2] == q) return i + 3;
      ++i;
    }
    return std::u32string::npos;
  }
  size_t i = p + 1;
  while (i < s.size()) {
    if (s[i] == U'\\') {
      i += 2;
      continue;
    }
    // A single-quoted or double-quoted literal must close on its own line, unless the newline is
    // escaped and so already skipped above.
    if (s[i] == U'\n') return std::u32string::npos;
    if (s[i] == q) return i + 1;
    ++i;
  }
  return std::u32string::npos;
}

constexpr std::u32string_view kOps3[] = {U"**=", U"//=", U">>=", U"<<=", U"..."};
constexpr std::u32string_view kOps2[] = {U"**", U"//", U"<<", U">>", U"<=", U">=", U"==",
                                         U"!=", U"->", U":=", U"+=", U"-=", U"*=", U"/=",
                                         U"%=", U"&=", U"|=", U"^=", U"@="};
constexpr std::u32string_view kOps1 = U"+-*/%@&|^~<>()[]{},:.;=";

}  // namespace

std::optional<std::vector<ExprToken>> tokenize_expression(std::string_view text) {
  // Decoding first makes every index below count code points, so a letter outside ASCII is one
  // step and cannot be cut in half.
  std::u32string s = utf8_decode(text);
  std::vector<ExprToken> out;
  size_t p = 0;
  // Number of open brackets of all three kinds together. It decides whether a line break ends the
  // expression.
  long depth = 0;
  using K = ExprToken::Kind;
  while (p < s.size()) {
    char32_t c = s[p];
    if (c == U'\t' || c == U'\f' || c == U' ') {
      ++p;
      continue;
    }
    if (c == U'\n' || c == U'\r') {
      // Inside brackets a line break is mere spacing, as in Python, so "(x" and "+1)" on two lines
      // form one expression.
      if (depth > 0) {
        ++p;
        continue;
      }
      // Outside brackets the expression ends here. Blank lines and comments may follow, but
      // anything else would be a second line and is refused.
      if (!only_comments_left(s, p)) return std::nullopt;
      break;
    }
    if (c == U'#') {
      while (p < s.size() && s[p] != U'\n') ++p;
      continue;
    }
    if (c == U'\\') {
      if (p + 1 < s.size() && (s[p + 1] == U'\r' || s[p + 1] == U'\n')) {
        p += 2;
        continue;
      }
      return std::nullopt;
    }
    // Must come before the operators: ".5" starts a number, while a dot without a digit after it
    // is left for the operator tables.
    if (is_ascii_digit(c) || (c == U'.' && p + 1 < s.size() && is_ascii_digit(s[p + 1]))) {
      size_t start = p;
      while (p < s.size()) {
        char32_t d = s[p];
        // The run is taken greedily and not checked as a number, so "2x" becomes one Number token
        // here.
        if (is_ascii_letter(d) || is_ascii_digit(d) || d == U'.' || d == U'_') {
          ++p;
          continue;
        }
        // A sign belongs to the number just after an exponent letter: "1e-5" is one token. In
        // "0xe-1" the e is a hex digit, so the number stops at "0xe" and the minus becomes an
        // operator. Reading s[p - 1] is in range because the first character is a digit or a dot.
        if ((d == U'+' || d == U'-') && (s[p - 1] == U'e' || s[p - 1] == U'E')) {
          std::u32string_view sofar(s.data() + start, p - start);
          bool hex = sofar.size() >= 2 && sofar[0] == U'0' && (sofar[1] == U'x' || sofar[1] == U'X');
          if (!hex) {
            ++p;
            continue;
          }
        }
        break;
      }
      out.push_back({K::Number, utf8_encode(std::u32string_view(s.data() + start, p - start))});
      continue;
    }
    if (is_ascii_letter(c) || c == U'_' || is_unicode_alphabetic(c)) {
      size_t start = p;
      while (p < s.size() && (is_ascii_letter(s[p]) || is_ascii_digit(s[p]) || s[p] == U'_' ||
                              is_unicode_alphabetic(s[p]) || is_unicode_numeric(s[p]))) {
        ++p;
      }
      std::u32string_view name(s.data() + start, p - start);
      // One or two prefix letters directly before a quote belong to the string, as in rb"...";
      // otherwise the letters form a Name.
      if (p < s.size() && (s[p] == U'\'' || s[p] == U'"') && name.size() <= 2 &&
          name.find_first_not_of(U"rRbBuUfF") == std::u32string_view::npos) {
        size_t end = string_end(s, p);
        if (end == std::u32string::npos) return std::nullopt;
        p = end;
        // The contents are dropped; later stages learn only that a string stood here.
        out.push_back({K::String, {}});
        continue;
      }
      out.push_back({K::Name, utf8_encode(name)});
      continue;
    }
    if (c == U'\'' || c == U'"') {
      size_t end = string_end(s, p);
      if (end == std::u32string::npos) return std::nullopt;
      p = end;
      out.push_back({K::String, {}});
      continue;
    }
    std::u32string_view rest(s.data() + p, s.size() - p);
    size_t len = 0;
    // Longest operators are tried first. Otherwise "**" would be read as two multiplications and
    // "**=" as "**" followed by "=".
    for (std::u32string_view op : kOps3)
      if (rest.substr(0, 3) == op) len = 3;
    if (!len)
      for (std::u32string_view op : kOps2)
        if (rest.substr(0, 2) == op) len = 2;
    if (!len && kOps1.find(c) != std::u32string_view::npos) len = 1;
    if (!len) return std::nullopt;
    if (len == 1) {
      if (c == U'(' || c == U'[' || c == U'{') ++depth;
      if (c == U')' || c == U']' || c == U'}') {
        // A closing bracket with none open fails at once, so ")(" is refused although its total is
        // zero.
        if (--depth < 0) return std::nullopt;
      }
    }
    out.push_back({K::Op, utf8_encode(rest.substr(0, len))});
    p += len;
  }
  // Brackets still open at the end of the text mean an unfinished expression.
  if (depth != 0) return std::nullopt;
  out.push_back({K::End, {}});
  return out;
}

}  // namespace qz
