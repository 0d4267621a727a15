#pragma once
// The words of a question that say only WHICH things an asked result is of, never which result is
// asked: the things "how many" counts and the noun before them that says which ("how many Easter
// hams", "how many desk lamps"), with the period the count is asked per ("a month"); the thing an
// ordinal written in figures picks out ("the 8th pump": the 8th one) and the things a count of the
// first ones is of ("the first 8 boats"); the things a share is of ("what share of bearings
// survive"); the unit of time of a value the asked clause states ("to last 500 hours"); the
// alternatives "which" picks among ("which plant costs least"); and the words saying all of them are
// meant ("all four", "the whole batch"). An
// everyday name of a result is matched without them.
#include <vector>

#include "ask/tokens.h"

namespace qz::ask {

// One flag a token: whether it is such a word.
std::vector<bool> which_things_words(const Tokens& tokens);

// Whether "how many" counts the word as the things it is about ("cakes", "papers", "crews"), no
// quantity of its own. A person is not: those a question counts may be served or serving.
bool counted_as_thing(std::string_view lower);

// Whether the plural right after "how many" with a period after it ("how many racks a month") is
// the things counted: English counts only plurals so, whatever part of speech WordNet puts first
// for the word ("racks") or whatever else it measures ("candles"). No unit of measure ("tons"),
// period, amount of money or person is.
bool counted_after_how_many(std::string_view lower);

}  // namespace qz::ask
