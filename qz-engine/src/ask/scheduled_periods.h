#pragma once
// Period words that say how the data or the work is laid out, not what a value is per: the labels
// of the parts of a year a table is given for ("Q1 to Q4") and the count of shifts a stated time is
// made of ("runs two shifts, 4,000 operating hours a year").
#include <vector>

#include "ask/read_capability.h"

namespace qz::ask {

// By token: whether it is such a word. A label of a range names the columns or rows of the data; an
// amount stated over one part ("1200 units in Q1") is the value's own qualifier, read there. A count
// of shifts counts the work's schedule where its clause states no value and a value states a time
// per calendar period; a count in a value's clause ("900 units over two shifts") stays a doubt.
std::vector<bool> scheduled_period_words(const ReadingState& s);

}  // namespace qz::ask
