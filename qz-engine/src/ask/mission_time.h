#pragma once
// The length of time a reliability question asks the thing to last, written where it asks: "R at
// 4,000 hours?", "odds it makes it through 800 hours without failing?", "the chance of surviving a
// 72-hour run", "over 3,000 hours of operation".
#include "ask/read_capability.h"
#include "ask/value_reading.h"

namespace qz::ask {

// How the asked sentence writes a time: right after "at", "over", "through", "for", "during",
// "throughout" or "until", or after a verb the input's time is done by (its verbs line: "survive",
// "last"), an article between them or none. `span` is set where the time is joined to its unit and
// names one span by a singular noun after it ("a 400-hour campaign"): the span gone through, not a
// thing that takes the time. None for a time in no asked sentence, a time formed from several
// numbers ("two 8-hour shifts"), or one written otherwise.
struct AskedOver {
  bool span = false;
};
std::optional<AskedOver> time_asked_over(const ReadingState& s, const ValueReading& v, const ProcedureInput& in);

// Whether a time is written "of" the act the input's own verb names ("3,000 hours of operation",
// "8,760 hours of continuous running"): a noun WordNet derives from one of the input's verbs, after
// any adjectives. Such a time is the input's, not the time of another thing.
bool time_of_own_act(const Tokens& t, const ValueReading& v, const ProcedureInput& in);

}  // namespace qz::ask
