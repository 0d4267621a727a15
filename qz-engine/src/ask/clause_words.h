#pragma once
// The words of a value's clause that the reader does not know: "lead time of 3 glorbish days",
// "demand 600 blent per year". Such a word may change what the value is, so the reading names it
// as a doubt and the question is not answered with the value taken as if it were not written.
#include <string>
#include <vector>

#include "ask/reader_index.h"
#include "ask/tokens.h"

namespace qz::ask {

// A doubt for each word the reader does not know between the value written by the tokens first to
// last and the start of its clause (its input's name and what joins it), among the words `within`
// the value ("5 quenzel days": not a kind of day the reader knows), and after the value up to the
// clause's end; each once, the nearest before the value first. `timed`: the value's own unit of
// time or period is written, so a noun saying when it holds ("at the peak") is no doubt.
std::vector<std::string> unknown_clause_words(const Tokens& tokens, const ReaderIndex& index, size_t first, size_t last,
                                              const std::vector<size_t>& within, bool timed = false);

// The doubt naming such a word.
std::string unknown_clause_word_doubt(const QuestionToken& word);

}  // namespace qz::ask
