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
// several when the field writes one symbol for two of them. Given the value the word stands before
// ("d=1200/yr"), a lower-case letter also writes the input the method writes with that letter in
// capitals, where none of its inputs is written with the letter in lower case.
std::vector<const ProcedureInput*> inputs_written_by(const ProcedureRecord& capability, const QuestionToken& word,
                                                     const QuestionToken* value = nullptr);

// The value at `value` as it is passed to inputs_written_by for the letter at `letter`: none where
// the question writes that letter in the other case as well ("S=$45 ... s=250" names two
// quantities), the letters beside it in the alphabet as labels ("a = 6, b = 4, c = 5"), or its other
// letters in capitals ("d = 2400, S = 75, H = 4": the small d is then a quantity of its own).
const QuestionToken* value_beside_letter(const Tokens& t, size_t letter, size_t value);

// What the reading says of a symbol that stands for several inputs: it places nothing.
std::string shared_symbol_doubt(const QuestionToken& word, const std::vector<const ProcedureInput*>& inputs);

// The input's symbols of more than one letter ("lsl", "cogs", "sigma"), as word forms: words that
// name it wherever they stand beside a value.
void add_notation_words(WordSet& set, const ProcedureInput& input);

}  // namespace qz::ask
