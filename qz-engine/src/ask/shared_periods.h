#pragma once
// A period written beside each of two stated values ("480 minutes available per shift ... 240 units
// per shift"), where the capability takes its inputs over one common period: the period cancels
// in their ratio and says nothing the question asks about.
#include <vector>

#include "ask/read_capability.h"

namespace qz::ask {

// By token: whether it is a period word after "per", "a", "an", "each" or "every", following a
// stated value in its clause, or a unit of time after a word saying which period ("last month"),
// opening a stated value's clause, where the same period word is written so after another stated value
// as well, and the capability's inputs are per a period of their own choosing ("per period", "in
// the same periods"). A period written beside one value only, or different periods, is no such
// word: it can change the answer.
std::vector<bool> shared_period_words(const ReadingState& s);

}  // namespace qz::ask
