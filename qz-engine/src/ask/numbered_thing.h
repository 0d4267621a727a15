#pragma once
// A thing named by its number where the sentence speaks of it ("Kiln 4 was designed for 500 a day",
// "on press 9: planned 450 minutes", "Chiller CH-2: MTBF 900 hrs"): the number says which one the
// values are of. It is no value of an input, and the reading names it among the values stated and
// not needed, so that the question is answered.
#include "ask/read_capability.h"

namespace qz::ask {

// Takes out of the placing, and names as not needed, each whole number written right after a
// singular noun that WordNet knows first as a thing (or after such a noun and a short code in
// capitals joined to the number, "CH-2"), where the noun opens its sentence or a phrase of "on",
// "at", "for", "in" or "from". Left in place are a number the capability's inputs name the thing of
// ("unit 4" of a learning curve), a number a unit, a list or an assignment follows, a number before
// a plural noun (what it counts), and a noun written before several numbers (numbered items).
void leave_numbers_naming_things(ReadingState& s);

}  // namespace qz::ask
