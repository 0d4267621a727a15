#pragma once
// A bracket after a value that holds a value of its own, named: "averages 30 (sd 8)", "is 90 (std
// dev = 20)". The bracket is no qualifier of the value before it; its number is read with its own
// name as any other value is.
#include <cstddef>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the bracket opening at `open` holds one to three words that name something, an optional
// "=" or ":", and one number closing it. A word that qualifies a number ("per", a unit of time, a
// scale, a stop word: "(over 8 stores)", "(in 2025)", "(per 3 days)") makes it none.
bool named_value_in_brackets(const Tokens& tokens, size_t open);

}  // namespace qz::ask
