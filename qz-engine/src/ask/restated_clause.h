#pragma once
// A value that restates the clause before it: "Cars arrive at random, 12 per hour", "Customers
// walk up to the window at random, about 24 an hour". The value stands alone after the comma, with
// at most a word of approximation before it; the clause before the comma holds no value of its own
// and says what the value is, as words written right before the value would.
#include <cstddef>
#include <optional>
#include <vector>

#include "ask/context.h"

#include "ask/tokens.h"

namespace qz::ask {

// The position to read the value's words back from (the comma's), where the value at `position`
// restates the clause before it; nothing otherwise.
std::optional<size_t> restated_clause_end(const Tokens& tokens, size_t position);

// The words of the clause that ends at `end`, each of its verbs with its base forms and particle
// ("walk up"), all of them as words before a value weigh.
std::vector<ContextWord> restated_clause_words(const Tokens& tokens, size_t end);

}  // namespace qz::ask
