#pragma once
// A participle of the model's own term ("backordered" of backorders, "serving" of service,
// "weighting" of weights): the term in another form, which no more changes a value than the term.
#include <string_view>

#include "ask/reader_index.h"

namespace qz::ask {

// Whether a lower-case word ending in "ed" or "ing" is a form of a verb whose base, or a noun that
// WordNet or a noun-forming suffix derives from it, is a word of the model's texts.
bool participle_of_model_word(const ReaderIndex& index, std::string_view lower);

}  // namespace qz::ask
