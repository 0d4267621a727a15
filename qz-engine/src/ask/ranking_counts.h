#pragma once
// A count written as a word ("three drives", "the last three weeks", "between the two") counts the
// question's own things: it ranks no capability whose name or key writes it ("Johnson's rule
// extended to three machines"), unless the word after it is the one after it there ("three
// machines"), where the count is part of the name.
#include <vector>

#include "ask/reader_index.h"
#include "ask/tokens.h"

namespace qz::ask {

// By token position: whether the word there is a count that ranks no capability.
std::vector<bool> counts_ranking_nothing(const ReaderIndex& index, const Tokens& tokens);

}  // namespace qz::ask
