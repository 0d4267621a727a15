#pragma once
// A period said as a time ("last quarter", "this month", "the past year") beside counts that a
// capability takes per no period at all (defects found on units inspected): the counts are all of
// that one time, and no input or result is per a period it could scale. Where the capability takes
// or gives anything per a period ("annual demand", "arrivals per hour"), or the question writes
// periods of more than one length, the time can change a value and stays a doubt.
#include <cstddef>

#include "ask/read_capability.h"

namespace qz::ask {

// Whether the token at i is the word saying which period ("last") or the period it says ("quarter")
// of a period said as a time, in a question whose periods are all that one length, for a capability
// whose inputs and results are per no period.
bool time_said_of_counts(const ReadingState& s, size_t i);

}  // namespace qz::ask
