#pragma once
// An hour of the clock a count is made over: "Monday 9-10am we expect 240 calls", "Help desk, Mon
// 8-9 am: 150 calls", "we need cover 2pm-3pm? 180 calls that hour". A window of the clock from one
// hour to the next is one hour long, and a count of things stated in its sentence (the one such
// count there), or one "that hour" names, is a count per hour.
#include <cstddef>
#include <optional>
#include <utility>

#include "ask/read_capability.h"
#include "ask/tokens.h"

namespace qz::ask {

// Whether the count at `position` (its last token `last`) is one made over a one-hour window of the
// clock the question states: in the window's sentence, or after it with "that hour".
bool counted_over_clock_hour(const Tokens& t, size_t position, size_t last);

// The window's tokens, first and last, where the question states one one-hour window.
std::optional<std::pair<size_t, size_t>> clock_hour_window(const Tokens& t);

// A window a count was read over says the count's period: it is read, no value of its own.
void read_clock_window(ReadingState& s);

}  // namespace qz::ask
