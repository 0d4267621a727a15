#pragma once
// A value written after the preposition that opens its own phrase: the words before it name what
// is asked at or within the value ("Reliability at 6,000 h": the reliability at that time; "within
// 4 points": the accuracy the count of observations is asked for), not the value.
#include "ask/tokens.h"
#include "ask/value_reading.h"

namespace qz::ask {

// Whether `v` is a time written after "at" ("at 6,000 h") or any value after "within" ("within 4
// points"): the words before that word describe the asked result, not the value.
bool asked_at_value(const Tokens& t, const ValueReading& v);

}  // namespace qz::ask
