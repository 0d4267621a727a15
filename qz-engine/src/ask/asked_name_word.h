#pragma once
// A word that GNU units defines ("line", a twelfth of an inch) standing as no value's unit, written
// in one of the everyday names of the result asked for ("wait in line" of the wait in queue): it is
// that name's word. Where the result read has no such name ("stand in line" read as the time in the
// system, "how long is the line" as a time), the word may ask for another result and stays a doubt.
#include <cstddef>

namespace qz {
struct ProcedureOutput;
}

namespace qz::ask {

struct ReadingState;

// Whether the word at i is a unit word, after no number and no "per", that one of the `target`'s
// everyday names holds, every other word of that name written in the question as well.
bool word_of_asked_name(const ReadingState& s, const ProcedureOutput* target, size_t i);

}  // namespace qz::ask
