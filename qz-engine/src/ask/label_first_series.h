#pragma once
// Values each written after the day or month that labels them, the labels consecutive ("Mon 42,
// Tue 38, Wed 51", "Sep 840; Oct 910; Nov 870; Dec 960", "Jan: 310, Feb: 295, Mar: 330"): a series,
// oldest first.
#include <cstddef>
#include <optional>

#include "ask/tokens.h"

namespace qz::ask {

struct ReadingState;

// The token of the month or day name outside the series that writes the label right after its last
// one, after "for", "in" or "forecast" ("Jan 120; ...; May 150. ... for June?"): the next period of
// the series, which names no value.
std::optional<size_t> label_after_series(const Tokens& t);

// Places such a series of three values or more into the capability's one list input kept in time
// order, else into its one list input, where that input is still unplaced. The labels are
// capitalised month or weekday names, full or short, one after another in the calendar, the items
// set apart by ",", ";" or "and"; every value the question labels so must stand in the series.
void place_label_first_series(ReadingState& s);

}  // namespace qz::ask
