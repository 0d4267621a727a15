#include "ask/equating_verbs.h"

#include "ask/lexicon.h"

namespace qz::ask {
namespace {

// Whether a value starts at tokens[i]: a number, a bracketed list, or a sign before a number.
bool value_at(const Tokens& t, size_t i) {
  if (i >= t.size()) return false;
  if (t[i].is_number()) return true;
  if (t[i].is_symbol() && t[i].text == "[") return true;
  if (t[i].is_group()) return t[i].text.rfind("[", 0) == 0;
  const bool sign = t[i].is_symbol() && (t[i].text == "$" || t[i].text == "-" || t[i].text == "€" || t[i].text == "£");
  return sign && i + 1 < t.size() && t[i + 1].is_number();
}

// Whether one word closes its clause at tokens[i] ("test type equals failure."): a choice written
// as after "=".
bool closing_word_at(const Tokens& t, size_t i) {
  if (i >= t.size() || !t[i].is_word()) return false;
  if (i + 1 == t.size()) return true;
  const QuestionToken& next = t[i + 1];
  return (next.is_symbol() && (next.text == "," || next.text == "." || next.text == ";" || next.text == "?")) ||
         word_is(t, i + 1, "and");
}

// Whether tokens[i] can close the name of a value: a word, or a closing bracket ("(D)").
bool closes_name(const Tokens& t, size_t i) {
  return t[i].is_word() || (t[i].is_symbol() && t[i].text == ")");
}

// Whether one number starts at tokens[i] and no list goes on after it ("12, 17, 20").
bool single_value_at(const Tokens& t, size_t i) {
  if (i < t.size() && t[i].is_symbol() && t[i].text != "[") ++i;
  return i < t.size() && t[i].is_number() &&
         !(i + 2 < t.size() && t[i + 1].is_symbol() && t[i + 1].text == "," && t[i + 2].is_number());
}

// Whether the word is also the plural of a noun naming a quantity ("numbers", "amounts", "totals"):
// before a list it names the list ("unit numbers [1, 2, 4]", "order amounts 100, 200"), and only
// before one value is it the verb.
bool names_a_list_of_quantities(std::string_view lower) {
  return plural_noun(lower) && english_word(lower).any_quantity;
}

}  // namespace

TokenizedText with_equating_verbs_as_equals(const TokenizedText& text) {
  const Tokens& t = text.tokens;
  TokenizedText out{text.normalised, {}};
  bool any = false;
  for (size_t i = 0; i < t.size(); ++i) {
    if (i > 0 && t[i].is_word() && closes_name(t, i - 1) && equates(t[i].lower)) {
      const size_t to = word_is(t, i + 1, "to") ? i + 1 : i;
      if ((value_at(t, to + 1) || closing_word_at(t, to + 1)) && (to > i || !names_a_list_of_quantities(t[i].lower) || single_value_at(t, to + 1))) {
        QuestionToken equals = t[i];
        equals.kind = TokenKind::Symbol;
        equals.text = equals.lower = "=";
        equals.end = t[to].end;
        out.tokens.push_back(std::move(equals));
        i = to;
        any = true;
        continue;
      }
    }
    out.tokens.push_back(t[i]);
  }
  return any ? out : text;
}

}  // namespace qz::ask
