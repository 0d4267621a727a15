// A share named by the input's word after it.
#include "ask/share_named_after.h"

namespace qz::ask {

bool share_named_after(const Tokens& t, const ValueReading& v, const WordSet& input_words, const WordSet& result_words) {
  if (!v.percent_sign) return false;
  const size_t after = v.end + 1;
  if (after >= t.size() || !t[after].is_word()) return false;
  const std::string word = word_form(t[after].lower);
  return input_words.count(word) != 0 && result_words.count(word) == 0;
}

}  // namespace qz::ask
