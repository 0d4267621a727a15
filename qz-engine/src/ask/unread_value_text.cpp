// The written extent of a value left unread.
#include "ask/unread_value_text.h"

#include <string>

#include "ask/lexicon.h"
#include "ask/words.h"

namespace qz::ask {

size_t value_text_last(const Tokens& t, size_t first, size_t last) {
  while (last > first && last < t.size() && t[last].is_word() && !is_capitals_word(t[last])) {
    const std::string w = without_apostrophes(t[last].lower);
    const EnglishWord e = english_word(w);
    const bool verb_only = e.verb && !e.noun_first && !e.unit && !e.period && !e.any_quantity && !e.length_of_time;
    if (!verb_only || reader_value_word(w) != ValueWord::Unknown) break;
    // The clause must go on after it, to a number where the word may also be a plural noun ("takes 5,
    // 8" but "4 rivets."), to any word where it cannot ("ran out").
    // A noun phrase going on with "of" ("50 m roll of fabric") keeps the word: it is a noun there.
    const bool goes_on = last + 1 < t.size() && (t[last + 1].is_number() || (!plural_noun(w) && t[last + 1].is_word() &&
                                                                            t[last + 1].lower != "of"));
    if (!goes_on) break;
    --last;
  }
  return last;
}

}  // namespace qz::ask
