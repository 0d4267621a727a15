#pragma once
// Words that stand for things the question has already named: "ones" ("the defective ones", "which
// ones") and a count word after "the" closing its clause ("between the two"). They point back at
// things and count nothing anew: they change no value.
#include <cstddef>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the word at i stands for things named before it.
bool stands_for_named_things(const Tokens& tokens, size_t i);

}  // namespace qz::ask
