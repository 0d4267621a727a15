#pragma once
// The words of an input's meaning that name another input in passing: the downtime is "stop time
// within the planned time", and "planned" there points at the planned time, whose name it is; it
// does not name the downtime.
#include "ask/read_capability.h"
#include "ask/words.h"

namespace qz::ask {

// The words of `in`'s meaning that stand only in a phrase after a preposition ("within the planned
// time") which writes every word of another input's symbol, less the words `in`'s own symbol
// writes: those name the other input, not `in`.
WordSet words_naming_another_input(const ProcedureRecord& capability, const ProcedureInput& in);

// Whether the value ending at `last` is written as a part of the input those words name ("45 minutes
// of the planned time", "40 minutes of planned time lost"): "of", "within" or "from" right after it
// and a phrase that writes every one of `words`. Such a value is the pointing input's.
bool written_as_part_of(const Tokens& t, size_t last, const WordSet& words);

}  // namespace qz::ask
