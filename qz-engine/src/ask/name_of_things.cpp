// A name joined to the things it is of or for, read back from its value.
#include "ask/name_of_things.h"

#include <string_view>

#include "ask/lexicon_words.h"

namespace qz::ask {

namespace {

bool things_joiner(std::string_view w) { return w == "for" || w == "of"; }

bool things_article(std::string_view w) {
  return w == "the" || w == "a" || w == "an" || w == "our" || w == "its" || w == "their" || w == "your" || w == "this";
}

// A word of the name before "for" or "of": a word that is neither a stop word nor one that ends a
// noun phrase.
bool name_word_at(const Tokens& t, size_t k) {
  return t[k].is_word() && !is_stop_word(t[k].lower) && !is_connector_word(t[k].lower);
}

bool joiner_after_name(const Tokens& t, size_t k) {
  return k >= 1 && t[k].is_word() && things_joiner(t[k].lower) && name_word_at(t, k - 1);
}

}  // namespace

bool joins_name_to_its_things(const Tokens& tokens, size_t k) {
  if (k >= tokens.size() || !tokens[k].is_word() || k + 1 >= tokens.size() || !tokens[k + 1].is_word()) return false;
  if (joiner_after_name(tokens, k)) return true;
  return things_article(tokens[k].lower) && k >= 1 && joiner_after_name(tokens, k - 1);
}

}  // namespace qz::ask
