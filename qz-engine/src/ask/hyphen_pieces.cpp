/*
 * Splits query words the index lacks whole at their hyphens and appends the normalised pieces,
 * leaving the original entries in place.
 */
#include "ask/hyphen_pieces.h"

#include <string>
#include <unordered_set>

#include "ask/lexicon_words.h"
#include "ask/words.h"

namespace qz::ask {

void add_hyphen_pieces(const ReaderIndex& index, std::vector<QueryWord>& words) {
  std::unordered_set<std::string> seen;
  for (const QueryWord& q : words)
    for (const WordChoice& c : q) seen.insert(c.word);
  const size_t asked = words.size();
  // The choices are copied because push_back below may reallocate `words` while they are being
  // read.
  for (size_t i = 0; i < asked; ++i)
    for (const WordChoice& c : std::vector<WordChoice>(words[i])) {
      if (c.word.find('-') == std::string::npos || index.postings.count(c.word)) continue;
      for_each_piece(c.word, '-', [&](std::string_view piece) {
        std::string w = word_form(piece);
        // A piece already present, asked or added, is dropped and keeps its earlier weight.
        if (w.empty() || is_stop_word(w) || !seen.insert(w).second) return;
        words.push_back({WordChoice{std::move(w), c.weight}});
      });
    }
}

}  // namespace qz::ask
