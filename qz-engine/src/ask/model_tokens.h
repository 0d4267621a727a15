#pragma once
// The tokens and the word forms of one of the model's own texts (a capability's name, an input's or
// an output's meaning or symbol, a result's everyday name): read for every question and every
// capability, each such text is read once a process. Only the model's texts come here, never a
// question's: the cache keeps what it reads for as long as the process runs.
#include <string_view>

#include "ask/tokens.h"
#include "ask/words.h"

namespace qz::ask {

const Tokens& model_text_tokens(std::string_view text);

// The word forms of the text's pieces between `sep`s, in lower case: split_normalised of lower_text.
const WordList& model_text_forms(std::string_view text, char sep);

}  // namespace qz::ask
