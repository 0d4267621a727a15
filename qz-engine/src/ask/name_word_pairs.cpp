// The consecutive words of the capabilities' names and keys.
#include "ask/name_word_pairs.h"

#include <algorithm>

#include "ask/tokens.h"
#include "ask/words.h"

namespace qz::ask {

void add_name_word_pairs(NameWordPairs& pairs, std::string_view name, std::string_view key) {
  std::string spaced(key);
  std::replace(spaced.begin(), spaced.end(), '_', ' ');
  // Name and key are tokenised apart, so the last word of one never pairs with the first of the
  // other.
  for (const std::string_view text : {name, std::string_view(spaced)}) {
    const Tokens t = tokenize_question(text);
    // Testing i + 1 against the size, not i against size - 1, keeps an empty text from wrapping
    // size_t round.
    for (size_t i = 0; i + 1 < t.size(); ++i)
      if (t[i].is_word() && t[i + 1].is_word()) pairs.emplace(t[i].lower, word_form(t[i + 1].lower));
  }
}

}  // namespace qz::ask
