#pragma once
// The capability search: typed words to capabilities, best first, as JSON text.
#include <string>
#include <string_view>

#include "ask/ranking.h"
#include "pack/model_pack.h"

namespace qz::ask {

// A JSON array of at most `limit` hits {"key","name","kind","topic","score","snippet"}.
std::string search_capabilities(const ModelPack& model, std::string_view query, size_t limit);

// The vocabulary words that a query word may stand for, with their weights, best first (at most 40).
QueryWord match_vocabulary(const WordList& vocabulary, std::string_view word, bool typing);

}  // namespace qz::ask
