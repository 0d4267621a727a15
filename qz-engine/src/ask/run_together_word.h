#pragma once
// A word neither WordNet nor GNU units holds, written of pieces they do: a verb with a prefix of
// doing again or undoing ("resequenced", "deburr", "unkitted"), or two nouns run together
// ("toolroom", "shopfloor", "whiteboard"). Its meaning is its pieces': where none of them is a unit,
// a period, a quantity or a verb that scales, the word names a thing or a deed, and cannot change what
// a value beside it means.
#include <string_view>

namespace qz::ask {

// Whether a lower-case word unknown to WordNet, GNU units and the reader's tables is a prefix "re",
// "de", "un" or "pre" on a word WordNet knows as a verb, or two words WordNet knows (of three letters
// at least) of which the last is a noun first, and no piece of it (nor the verb a piece inflects)
// names a quantity, a period, a length of time, a unit or a dimension, or scales by a factor. A
// word that splits two ways is taken only where no way gives such a piece ("crewhours" stays
// unknown).
bool written_of_pieces_naming_no_measure(std::string_view lower);

}  // namespace qz::ask
