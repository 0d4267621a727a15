// A named value written in a bracket after another value.
#include "ask/named_value_in_brackets.h"

#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"

namespace qz::ask {

namespace {

// A word that may name a value in a bracket: none the reader applies to a number, no stop word and
// no unit or period of time.
bool names_bracketed_value(const QuestionToken& t) {
  if (!t.is_word()) return false;
  const std::string& w = t.lower;
  return reader_value_word(w) == ValueWord::Unknown && !is_stop_word(w) && !is_connector_word(w) &&
         !time_unit_word(w) && !period_word(w);
}

}  // namespace

bool named_value_in_brackets(const Tokens& tokens, size_t open) {
  if (open >= tokens.size() || !tokens[open].is_symbol() || tokens[open].text != "(") return false;
  size_t k = open + 1;
  size_t words = 0;
  for (; k < tokens.size() && words < 4 && tokens[k].is_word(); ++k, ++words)
    if (!names_bracketed_value(tokens[k])) return false;
  if (words == 0 || words > 3) return false;
  if (k < tokens.size() && tokens[k].is_symbol() && (tokens[k].text == "=" || tokens[k].text == ":")) ++k;
  if (k >= tokens.size() || !tokens[k].is_number() || tokens[k].joined) return false;
  ++k;
  return k < tokens.size() && tokens[k].is_symbol() && tokens[k].text == ")";
}

}  // namespace qz::ask
