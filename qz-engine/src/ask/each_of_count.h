#pragma once
// One value said of each of a counted number of things: "Three redundant pumps, each 0.85
// reliable", "5 components in series, each with a reliability of 0.98". Where the capability takes
// a list of the values of each thing, the list holds that value once for each of them.
#include "ask/read_capability.h"

namespace qz::ask {

// Places into the capability's one list of the values of each thing ("reliability of each
// component"), where it takes no count of those things, the one free value written after "each"
// as many times as the one count of things before it says. None where another free value is
// written, or the count is not one whole number from 2 to 50.
void place_value_of_each_counted(ReadingState& s);

}  // namespace qz::ask
