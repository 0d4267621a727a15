#pragma once
// Which declared output of a procedure a question asks for.
#include <optional>
#include <string>

#include "ask/tokens.h"
#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The symbol of the one output the asked words support best, or none (no evidence, or a tie).
std::optional<std::string> asked_output(const ProcedureRecord& procedure, const Tokens& tokens);

// The asked words expanded into word forms (hyphen pieces after the whole word), stop words
// and list words left out.
WordList asked_word_forms(const WordList& asked);

// Whether a word names an output: the last head word of its meaning, or a piece of its symbol.
bool output_named_by(const ProcedureOutput& output, const std::string& word);

}  // namespace qz::ask
