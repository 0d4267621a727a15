#pragma once
// Words of approximation written right before a number ("about 9,000", "roughly 40", "some 300"):
// they say how sure the number is, never what it measures, so a verb or a name before them is the
// number's as if they were not written.
#include <cstddef>
#include <string_view>

#include "ask/tokens.h"

namespace qz::ask {

bool approximate_word(std::string_view w);

// A word of approximation, or the sign "~" that writes one ("~40/hr" as "about 40/hr").
bool approximation_mark(const QuestionToken& t);

// Whether only words of approximation stand between tokens[from] and tokens[to] ("every 4 minutes",
// "every roughly 4 minutes"): what tokens[from] says is said of the number at `to`.
bool only_approximation_between(const Tokens& t, size_t from, size_t to);

// Where the marks of approximation written right before tokens[p] begin ("about", "~", "approx."
// with its point: "order cost: ~$50", "arrive at random, approx. 4/hr"); p where none stands there.
size_t approximation_start(const Tokens& t, size_t p);

}  // namespace qz::ask
