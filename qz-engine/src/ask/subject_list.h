#pragma once
// A list of what a value pays for, written as the subject of the value's verb: "materials, energy
// and direct labour add up to 170 per unit", "rent, insurance and my helper come to $3,200 a month".
// The scan of the value's words stops at the list's last "and" or comma; the items before it name
// the value as much as the last one does.
#include <cstddef>
#include <vector>

#include "ask/tokens.h"

namespace qz::ask {

// The positions of the words of the list items before `stop` (an "and" or a comma the scan back
// from the value at `from` stopped at), when the sentence opens with that list and the list is the
// subject of a verb written between `stop` and the value: every item a few words with no number and
// no verb first, and the value no head of a run of values ("$2, $50 and $10"). None otherwise.
std::vector<size_t> subject_list_words(const Tokens& tokens, size_t stop, size_t from);

}  // namespace qz::ask
