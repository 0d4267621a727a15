// Counts written as words, and the names that write a count before a word.
#include "ask/ranking_counts.h"

#include <cmath>
#include <optional>

#include "ask/period_words.h"
#include "ask/words.h"

namespace qz::ask {

std::vector<bool> counts_ranking_nothing(const ReaderIndex& index, const Tokens& tokens) {
  std::vector<bool> out(tokens.size(), false);
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (!tokens[i].is_word() || tokens[i].lower == "other") continue;
    // "one" stays: a single server, one mechanic, is how the field names a model.
    const std::optional<double> n = count_word(tokens[i].lower);
    if (!n || *n < 2 || *n != std::floor(*n)) continue;
    // A capability's name or key may write this count word right before this word, in word form
    // ("Johnson's rule extended to three machines", "ie_johnson_two_machine").
    const bool named = i + 1 < tokens.size() && tokens[i + 1].is_word() &&
                       index.name_word_pairs.count(std::pair(tokens[i].lower, word_form(without_apostrophes(tokens[i + 1].lower)))) != 0;
    out[i] = !named;
  }
  return out;
}

}  // namespace qz::ask
