#pragma once
// Words that stand where English puts a verb: the imperative that opens a request ("Estimate the
// EOQ"), the verb after "to" ("to estimate that"), and the verb between a subject and its object
// ("the machine runs two shifts"). A verb there says what is done, not what a value is.
#include <cstddef>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the word at i is one WordNet knows as a verb and stands as one: it opens a sentence and a
// determiner follows it, or its particle and a determiner do ("Set up a chart"); it follows "to" and a determiner, a number or a count word follows it; or it follows a noun that a determiner opens and a
// number, a count word or a determiner follows it.
bool stands_as_verb(const Tokens& t, size_t i);

}  // namespace qz::ask
