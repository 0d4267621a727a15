#include "ask/stretch_counted_over.h"

#include "ask/lexicon_words.h"

namespace qz::ask {

namespace {

// Up to two words that are no stop words from `k` on: where they end (`k` where there are none).
size_t past_plain_words(const Tokens& tokens, size_t k) {
  for (size_t n = 0; n < 2 && k < tokens.size() && tokens[k].is_word() && !is_stop_word(tokens[k].lower); ++n) ++k;
  return k;
}

}  // namespace

size_t stretch_counted_over_end(const Tokens& tokens, size_t k) {
  size_t q = k + 1;
  if (q < tokens.size() && tokens[q].is_number()) ++q;
  const size_t unit = past_plain_words(tokens, q);
  if (unit == q) return k;
  q = unit;
  if (q + 1 < tokens.size() && tokens[q].is_word() && tokens[q].lower == "of") {
    const size_t thing = past_plain_words(tokens, q + 1);
    if (thing > q + 1) q = thing;
  }
  return q;
}

bool in_stretch_counted_over(const Tokens& tokens, size_t i) {
  if (i >= tokens.size()) return false;
  for (size_t k = i + 1, n = 0; k-- > 0 && n < 7; ++n) {
    if (!tokens[k].is_word() || tokens[k].lower != "per") continue;
    return i < stretch_counted_over_end(tokens, k);
  }
  return false;
}

}  // namespace qz::ask
