#pragma once
// The limits of classes told by their letter: "A up to 70% and B up to 90% of the value", "class A
// closing at 75%", "A items cover 60% of value".
#include "ask/read_capability.h"

namespace qz::ask {

// For each open input whose meaning closes a class named by one capital letter ("share closing
// class A"), the one percent written a few words after that letter goes there. A percent of
// something other than the value ("the top 20% of the items") or the width of a band ("B the next
// 20%") is no such limit: it is named unplaced and the input keeps its default.
void place_class_limits(ReadingState& s);

}  // namespace qz::ask
