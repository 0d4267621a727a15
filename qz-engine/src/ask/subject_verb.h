#pragma once
// The verb after a value that is the subject of its clause: "75 tickets sit in the backlog", "60
// visitors come in an hour", "18 calls an hour come in". Read forward from the value over the noun
// it counts (and the period of a rate), the verb says what the count is as a verb before a value
// does ("we close 25 tickets").
#include <cstddef>
#include <string>
#include <vector>

#include "ask/tokens.h"

namespace qz::ask {

// The words of the verb whose subject is the value at tokens[p..end] with its counted noun, each
// marked as a verb ("verb:sit", "verb:come in"): the value opens its clause (after a separator,
// "and" or "but", a word of approximation or "on average" only), one or two words close with the
// plural noun it counts, a period of a rate may follow ("an hour"), and then a verb agreeing with a
// plural subject. Empty where the verb takes a value of its own as object ("four mechanics fix 3
// machines an hour"): it says what that value is.
std::vector<std::string> subject_verb_words(const Tokens& tokens, size_t p, size_t end);

}  // namespace qz::ask
