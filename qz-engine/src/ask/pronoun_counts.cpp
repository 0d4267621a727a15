// Words that stand for things already named.
#include "ask/pronoun_counts.h"

#include "ask/period_words.h"

namespace qz::ask {

bool stands_for_named_things(const Tokens& tokens, size_t i) {
  if (i >= tokens.size() || !tokens[i].is_word()) return false;
  const std::string& w = tokens[i].lower;
  if (w == "ones") return true;
  // "between the two?": the count closes its clause, with no noun for it to count.
  const bool closes = i + 1 == tokens.size() ||
                      (tokens[i + 1].is_symbol() && (tokens[i + 1].text == "?" || tokens[i + 1].text == "." ||
                                                     tokens[i + 1].text == "," || tokens[i + 1].text == ";" ||
                                                     tokens[i + 1].text == "!"));
  const bool after_the = i > 0 && tokens[i - 1].is_word() && tokens[i - 1].lower == "the";
  return closes && after_the && count_word(w).value_or(0.0) >= 2.0;
}

}  // namespace qz::ask
