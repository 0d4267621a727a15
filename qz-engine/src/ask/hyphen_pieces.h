#pragma once
// The words of a phrase written joined by hyphens, for ranking.
#include <vector>

#include "ask/ranking.h"
#include "ask/reader_index.h"

namespace qz::ask {

// A word of the question joined by hyphens that no capability's texts hold whole
// ("shortest-processing-time", "earliest-due-date") ranks by its pieces, as the words it joins: each
// piece that is no stop word is added after the question's own words, each once, with the word's
// weight. A hyphenated word the texts hold ("k-out-of-n", "p-chart") ranks as written.
void add_hyphen_pieces(const ReaderIndex& index, std::vector<QueryWord>& words);

}  // namespace qz::ask
