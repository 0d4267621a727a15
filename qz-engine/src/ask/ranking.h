#pragma once
// Ranking the capabilities of a model by the words they share with a question.
#include <string>
#include <vector>

#include "ask/reader_index.h"

namespace qz::ask {

struct WordChoice {
  std::string word;
  float weight = 1.0f;  // 1.0 or more: an exact word
};

// One word of the question: alternatives, of which at most one counts for a capability.
using QueryWord = std::vector<WordChoice>;

struct RankedCandidate {
  size_t entry = 0;  // position in the index's entries
  float score = 0.0f;
};

// Every capability with a positive score, best first; equal scores by key.
std::vector<RankedCandidate> rank_candidates(const ReaderIndex& index, const std::vector<QueryWord>& words);

// Byte order of keys with a prefix first, as every ordering of the reader uses.
inline bool key_less(const std::string& a, const std::string& b) { return a < b; }

}  // namespace qz::ask
