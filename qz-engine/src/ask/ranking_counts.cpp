// Counts written as words, and the names that write a count before a word.
#include "ask/ranking_counts.h"

#include <cmath>
#include <optional>

#include "ask/period_words.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether a capability's name or key writes this count word right before this word, in word form
// ("Johnson's rule extended to three machines", "ie_johnson_two_machine").
bool named_with_count(const ReaderIndex& index, const std::string& count, const std::string& next) {
  for (const CapabilityEntry& e : index.entries) {
    std::string key = e.key;
    for (char& c : key)
      if (c == '_') c = ' ';
    for (const std::string& text : {e.name, key}) {
      const Tokens t = tokenize_question(text);
      for (size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i].is_word() && t[i + 1].is_word() && t[i].lower == count && word_form(t[i + 1].lower) == next)
          return true;
    }
  }
  return false;
}

}  // namespace

std::vector<bool> counts_ranking_nothing(const ReaderIndex& index, const Tokens& tokens) {
  std::vector<bool> out(tokens.size(), false);
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (!tokens[i].is_word() || tokens[i].lower == "other") continue;
    // "one" stays: a single server, one mechanic, is how the field names a model.
    const std::optional<double> n = count_word(tokens[i].lower);
    if (!n || *n < 2 || *n != std::floor(*n)) continue;
    const bool named = i + 1 < tokens.size() && tokens[i + 1].is_word() &&
                       named_with_count(index, tokens[i].lower, word_form(without_apostrophes(tokens[i + 1].lower)));
    out[i] = !named;
  }
  return out;
}

}  // namespace qz::ask
