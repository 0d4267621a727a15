/*
 * Reads short texts into typed parts: a number with its unit, a list of truth values given to
 * names, and the variables of a logical formula. The three readers are independent and keep no
 * shared state; each walks a byte index over its text and gives up with nullopt at the first thing
 * it cannot place, so a caller gets a full reading or none. The two logical readers report byte
 * offsets into the text they were given, which hold only for that same text.
 */
#include "figures/text_readers.h"
#include "lib/ascii.h"

#include <algorithm>
#include <cmath>

#include "lib/unicode.h"
#include "num/parse_float.h"

namespace qz::fig {

namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_name_start(char c) { return is_letter(c) || c == '_'; }

// Only A to Z change, so bytes of UTF-8 characters pass through and the length stays the same.
std::string ascii_lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The sign, digit run and exponent read as a decimal double (two points do not read).
std::optional<double> read_float(const std::string& text) { return parse_float_text(text); }

}  // namespace

// The longest numeric prefix becomes the value and the trimmed rest the unit: "2e3 m" gives 2000
// and "m", "7" gives 7 and an empty unit.
std::optional<std::pair<double, std::string>> parse_number_unit(std::string_view raw) {
  std::string_view trimmed = trim_unicode_space(raw);
  std::string text;
  text.reserve(trimmed.size());
  for (size_t k = 0; k < trimmed.size(); ++k) {
    if (trimmed.substr(k, 3) == "\xE2\x88\x92") {  // U+2212 MINUS SIGN
      text += '-';
      // With the loop's own ++k this steps over the sign's three bytes.
      k += 2;
    } else {
      text += trimmed[k];
    }
  }
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digit = false;
  while (i < text.size() && (is_ascii_digit(text[i]) || text[i] == '.')) {
    digit |= is_ascii_digit(text[i]);
    ++i;
  }
  // A sign or points without a digit, such as "-." or an empty text, are no number.
  if (!digit) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    size_t k = j;
    while (k < text.size() && is_ascii_digit(text[k])) ++k;
    // The exponent is taken only if digits follow it; in "5eV" the index stays after the 5 and
    // "eV" is left as the unit.
    if (k > j) i = k;
  }
  std::optional<double> value = read_float(text.substr(0, i));
  if (!value || !std::isfinite(*value)) return std::nullopt;
  std::string unit(trim_unicode_space(std::string_view(text).substr(i)));
  // A rest that opens with an operator marks an expression, as in "3/4" or "2 - 1". Only the first
  // character is tested, so "5 m/s" still reads.
  if (!unit.empty() && std::string_view("(*+-/^").find(unit[0]) != std::string_view::npos) return std::nullopt;
  return std::pair{*value, unit};
}

// For "a=1, b: T" the result holds a with the range 2 to 3 and b with 8 to 9: the offsets bound
// the value word, not the name.
std::optional<std::vector<BoolAssignment>> parse_bool_assignments(std::string_view text) {
  if (text.empty() || text.size() > 400) return std::nullopt;
  auto is_space = [](char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; };
  std::vector<BoolAssignment> pairs;
  size_t i = 0;
  while (true) {
    while (i < text.size() && (is_space(text[i]) || text[i] == ',' || text[i] == ';')) ++i;
    if (i >= text.size()) break;
    if (!is_name_start(text[i])) return std::nullopt;
    size_t ns = i;
    while (i < text.size() && is_ascii_name_char(text[i])) ++i;
    std::string name(text.substr(ns, i - ns));
    while (i < text.size() && is_space(text[i])) ++i;
    if (i >= text.size() || (text[i] != ':' && text[i] != '=')) return std::nullopt;
    ++i;
    while (i < text.size() && is_space(text[i])) ++i;
    size_t vs = i;
    while (i < text.size() && (is_letter(text[i]) || is_ascii_digit(text[i]))) ++i;
    if (i == vs) return std::nullopt;
    std::string word = ascii_lowered(text.substr(vs, i - vs));
    if (word != "0" && word != "1" && word != "t" && word != "f" && word != "true" && word != "false")
      return std::nullopt;
    // Names are compared with case kept, so "a" and "A" are two names, while a repeated one
    // refuses the whole text.
    for (const BoolAssignment& p : pairs)
      if (p.name == name) return std::nullopt;
    if (pairs.size() >= 6) return std::nullopt;
    pairs.push_back({std::move(name), vs, i});
  }
  if (pairs.empty()) return std::nullopt;
  return pairs;
}

// Words and operators are counted without checking their order. "a -> b & a" gives three
// occurrences, at bytes 0, 5 and 9, and the names a and b.
std::optional<FormulaVariables> formula_variables(std::string_view text) {
  if (text.size() > 400) return std::nullopt;
  static const char* const kOperatorWords[] = {"or", "and", "not", "xor", "iff", "nor", "nand", "xnor", "implies"};
  static const char* const kSigns[] = {"\xC2\xAC", "\xE2\x86\x92", "\xE2\x86\x94", "\xE2\x87\x92", "\xE2\x87\x94",
                                       "\xE2\x88\xA7", "\xE2\x88\xA8", "\xE2\x8A\x95"};  // ¬ → ↔ ⇒ ⇔ ∧ ∨ ⊕
  FormulaVariables out;
  size_t operators = 0;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '(' || c == ')') { ++i; continue; }
    if (static_cast<unsigned char>(c) >= 0x80 || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
      bool sign = false;
      for (const char* s : kSigns) {
        std::string_view sv(s);
        if (text.substr(i).starts_with(sv)) {
          ++operators;
          i += sv.size();
          sign = true;
          break;
        }
      }
      if (sign) continue;
      // Unicode white space is skipped; any other character outside ASCII ends the reading.
      size_t n = 1;
      while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
      std::u32string cp = utf8_decode(text.substr(i, n));
      if (cp.size() == 1 && is_unicode_space(cp[0])) { i += n; continue; }
      return std::nullopt;
    }
    if (is_name_start(c)) {
      size_t s = i;
      while (i < text.size() && is_ascii_name_char(text[i])) ++i;
      std::string word(text.substr(s, i - s));
      std::string lower = ascii_lowered(word);
      if (std::find_if(std::begin(kOperatorWords), std::end(kOperatorWords),
                       [&](const char* w) { return lower == w; }) != std::end(kOperatorWords)) {
        ++operators;
      } else if (lower != "true" && lower != "false") {
        // The word is copied here before the next line moves it away.
        out.occurrences.push_back({s, i, word});
        out.names.push_back(std::move(word));
      }
      continue;
    }
    if (c == '0' || c == '1') {
      char next = i + 1 < text.size() ? text[i + 1] : '\0';
      // Only a lone 0 or 1 is a truth constant; "10", "0.5" and "1a" end the reading.
      if (next == '.' || is_letter(next) || is_ascii_digit(next)) return std::nullopt;
      ++i;
      continue;
    }
    // "&&" counts as two operators, which does no harm because the total is only compared with
    // zero.
    if (c == '!' || c == '&' || c == '^' || c == '|' || c == '~') { ++operators; ++i; continue; }
    if (c == '-' || c == '=') {
      if (i + 1 < text.size() && text[i + 1] == '>') { ++operators; i += 2; continue; }
      return std::nullopt;
    }
    if (c == '<') {
      if (text.substr(i).starts_with("<->") || text.substr(i).starts_with("<=>")) { ++operators; i += 3; continue; }
      return std::nullopt;
    }
    return std::nullopt;
  }
  // Sorting comes first because std::unique drops only neighbouring duplicates.
  std::sort(out.names.begin(), out.names.end());
  out.names.erase(std::unique(out.names.begin(), out.names.end()), out.names.end());
  // The limit of six applies to distinct names, not occurrences, and a bare word without an
  // operator is not taken as a formula.
  if (operators == 0 || out.names.empty() || out.names.size() > 6) return std::nullopt;
  return out;
}

}  // namespace qz::fig
