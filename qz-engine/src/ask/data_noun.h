#pragma once
// A forecast asked by the noun its observations are stated by: "Bookings over the past five weeks
// were 212, 198, 230, ... What bookings should we expect next week?" asks for the next value of
// the series the question calls bookings, in no words of the forecast's own.
#include <cstddef>
#include <utility>

#include "ask/read_capability.h"
#include "ask/words.h"

namespace qz::ask {

// Whether the asked head words (written from `asked.first` to `asked.second`) name the series a
// capability forecasts from, where its primary result is that forecast: each content word is the
// noun a list placed in one of its list inputs is stated by in another sentence part of the
// question (the noun, then the list's first number in the same sentence) or a word of the period
// the forecast is for ("next week's", "tomorrow's"), and one at least is such a noun or such a word
// of the period.
bool asks_by_data_noun(const ReadingState& s, const WordList& head, std::pair<size_t, size_t> asked);

// The forecast at a stated driver value asked by the noun of the variable forecast: "Regress
// rejects on operators: operators 2, 3, 4, rejects 14, 11, 9. Rejects at 7 operators?" asks for
// the rejects the line gives at 7. Each asked content word is a word of the variable regressed (the
// Y of "regress Y on X") or the noun its placed list is stated by, one at least is, and the
// capability has a forecast result made from an optional input the reading placed (the driver
// value). None where the driver value is not stated: the noun then names the series, not a result.
const ProcedureOutput* forecast_asked_by_dependent_noun(const ReadingState& s, const WordList& head,
                                                        std::pair<size_t, size_t> asked);

}  // namespace qz::ask
