#pragma once
// The short words of the trade practitioners write beside a value, read as the words they stand for
// where the value beside them says which: "lt 3 days" (a lead time: a span of time follows), "$12 ea"
// (each: right after an amount) and "w/ sd 6" (with). Elsewhere each stays the word it is.
#include "ask/tokens.h"

namespace qz::ask {

void read_trade_short_words(Tokens& tokens);

}  // namespace qz::ask
