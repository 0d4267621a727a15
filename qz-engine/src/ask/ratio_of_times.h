#pragma once
// A capability whose results are ratios of its lengths of time (an effectiveness: run time over
// planned time, ideal time over run time) gives the same answer in any one unit of time. Its
// document names, in an assumption, the input whose unit the others are brought into where the
// question writes each unit once: "... are brought into the unit of downtime".
#include <optional>

#include "ask/read_capability.h"

namespace qz::ask {

// The value whose unit the lengths of time go into, where every length of time the capability takes
// is placed and those the question writes as lengths (a rate's reciprocal is written as a rate, not a
// length) are in more than one unit: a value in the unit written more often than any other, the named
// input's where it is in that unit; the named input's where every unit is written once; none otherwise.
const ReadingState::FreeUnitValue* unit_giver_of_ratio_times(const ReadingState& s);

// Whether the capability's results are ratios of its lengths of time: its document names the input
// whose unit the others are brought into.
bool results_are_ratios_of_times(const ProcedureRecord& capability);

}  // namespace qz::ask
