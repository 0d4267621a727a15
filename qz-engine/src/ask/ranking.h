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

// Every capability with a positive score, best first; equal scores by key. With `whole_terms`, a
// keyword or everyday term of a capability that the exact words say whole counts as a keyword: each
// of its words is worth a keyword's weight for that capability, as rare as the terms make it.
std::vector<RankedCandidate> rank_candidates(const ReaderIndex& index, const std::vector<QueryWord>& words,
                                             bool whole_terms = false);

// A word of the question that no capability's texts hold (but for a method's formula) and that spells a phrase of the model by
// its initials ("RPW") counts as the phrase's words said: they are added after the question's own words, each once.
void add_spelled_words(const ReaderIndex& index, std::vector<QueryWord>& words);

// The group weight a word of a keyword has, and a term said whole is given.
inline constexpr float kKeywordGroupWeight = 3.0f;
// The weight of the group of a capability's worked examples, above that of its method.
inline constexpr float kExampleGroupWeight = 1.0f;

// Byte order of keys with a prefix first, as every ordering of the reader uses.
inline bool key_less(const std::string& a, const std::string& b) { return a < b; }

}  // namespace qz::ask
