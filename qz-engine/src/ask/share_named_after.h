#pragma once
// A share written with its sign and then the input's own word ("at 90% confidence", "for a 95% cycle
// service level"): the words after it say what it is, and the words before it that name a result
// ("the lower bound on the MTBF at", "safety stock and reorder point for") ask for that result. A
// result is no share with a sign of its own written beside the input's word, whatever other
// capabilities take it as a value.
#include "ask/tokens.h"
#include "ask/value_reading.h"
#include "ask/words.h"

namespace qz::ask {

// Whether the value is written with "%" and the word right after it (past its sign) is one of the
// input's words (`input_words`) and none of the result's (`result_words`).
bool share_named_after(const Tokens& t, const ValueReading& v, const WordSet& input_words, const WordSet& result_words);

}  // namespace qz::ask
