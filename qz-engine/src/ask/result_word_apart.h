#pragma once
// A word of a result's meaning before its head noun ("control" of the upper control limit, "first"
// of the average run length) that every other result of the capability named by the same head noun
// writes too: it tells the result from none of them, so a question asking for the result in
// everyday words ("how many samples on average before it catches the shift") names it without the
// word.
#include <string_view>

#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether `word` (lower case, in word form) tells `result` from no other result of `cap`, names no
// kind of quantity ("probability", "rate": what the result is, not which), and the question asks
// for the result in everyday words: how many, how much or how long.
bool result_word_tells_nothing_apart(const ProcedureRecord& cap, const ProcedureOutput& result, std::string_view word,
                                     const Tokens& t);

}  // namespace qz::ask
