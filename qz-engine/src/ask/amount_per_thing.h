#pragma once
// A value written with the things it counts ("20 subgroups", "1,500 units", "6 samples") counts
// those things. An input that is an amount per one such thing ("observations per subgroup", "defect
// opportunities per unit", "items in every sample") or the first one's own amount ("time of the first
// unit") never takes it, however near its words stand.
#include "ask/read_capability.h"
#include "ask/tokens.h"
#include "ask/value_reading.h"
#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether the noun right after the value is the thing the input is an amount per ("per", "each" or
// "every" before it in the input's meaning) or of the first of ("first"): the value counts those things.
bool counts_things_input_is_per(const Tokens& tokens, const ValueReading& value, const ProcedureInput& input);

// Whether the value goes into `input` in no way: the input is an amount per one of the things the
// value counts, or the capability takes a size per such thing ("items per sample") and the input's
// words do not name the things ("6 samples" is no fraction defective).
bool counts_things_of_another_input(const Tokens& tokens, const ValueReading& value, const ProcedureRecord& capability,
                                    const ProcedureInput& input, const WordSet& input_words);

// After the lists are placed: a count of the things an input is per, equal to the length of a list
// placed ("defectives in 6 samples: 5, 7, 4, 9, 6, 3"), restates that list's length. It is taken
// as stated and named as not needed, never as a value left unread.
void name_counts_of_listed_things(ReadingState& s);

}  // namespace qz::ask
