#pragma once
// Inputs known by the symbols and abbreviations the field writes for them ("D = 2400", "λ = 6",
// "R-bar = 1.4", "LSL 9.95", "COGS"). A one-letter symbol is read in its own letter case (N is a
// lot, n a sample); a longer one in any.
#include <string>
#include <vector>

#include "ask/tokens.h"
#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The inputs of the capability whose symbols the word writes, in declaration order: none, one, or
// several when the field writes one symbol for two of them.
std::vector<const ProcedureInput*> inputs_written_by(const ProcedureRecord& capability, const QuestionToken& word);

// What the reading says of a symbol that stands for several inputs: it places nothing.
std::string shared_symbol_doubt(const QuestionToken& word, const std::vector<const ProcedureInput*>& inputs);

// The input's symbols of more than one letter ("lsl", "cogs", "sigma"), as word forms: words that
// name it wherever they stand beside a value.
void add_notation_words(WordSet& set, const ProcedureInput& input);

}  // namespace qz::ask
