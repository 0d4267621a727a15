#pragma once
// Whether a share is said of one unit or of the whole they make: "each pump runs 80% of the time",
// "one valve works 70% of the time", "a compressor starts 75% of the time" are one unit's; "the
// system works 99.5% of the time", "99% overall", "99.9% sure at least one runs" are the whole's.
// Of two such shares for the inputs of a whole and of one of its units, each goes where its words
// say; where none say, neither goes. And the count of "once in 20 cycles", which is how often.
#include <cstddef>
#include <optional>
#include <vector>

#include "ask/context.h"
#include "ask/qualifiers.h"
#include "ask/read_capability.h"
#include "ask/tokens.h"
#include "ask/value_reading.h"

namespace qz::ask {

enum class ShareOf { Unit, Whole };

// What the share written from `first` to `last` is said of, by the words of its clause (the words
// between the marks and joining words "and", "but", "so" around it); none where they say neither,
// or both.
std::optional<ShareOf> share_said_of(const Tokens& t, size_t first, size_t last);

// Whether the number at `position` is the count of "once in 20 cycles": how often a thing happens,
// one time in that many.
bool once_in_count(const Tokens& t, size_t position);

// An input that takes a share no greater than one: a probability, a reliability, a fraction.
bool takes_share_of_one(const ProcedureInput& in);

// Where the capability takes the share of a whole and the share of one of its units and two values
// either could take are left for them, places each by its words in `a` (the values by the rows and
// the inputs by the columns of `table`), or places neither and leaves both values unread, saying why.
void tell_whole_from_unit(ReadingState& s, const std::vector<const ValueReading*>& values,
                          const std::vector<const ProcedureInput*>& inputs, const ScoreTable& table,
                          const std::vector<std::vector<std::optional<ValueFit>>>& fits, Assignment& a);

}  // namespace qz::ask
