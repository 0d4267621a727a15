#pragma once
// How many of the things a capability counts the question writes: "one forklift crew unloads 7
// trucks an hour", "a single loading dock", "the lone barber" state a single server, which the
// capability that must be told how many work side by side does not take; "four tellers, each
// serving 10 an hour" state several, which a single-server capability does not take.
#include <utility>
#include <vector>

#include "ask/reading.h"
#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether the reading leaves the capability's count of things empty (its "number of servers c",
// counted beside the rate "of one server") while the question writes one such thing by a word of
// one ("one", "single", "lone", "sole", or the figure 1) before its noun. The noun must not be the
// unit of a rate or time ("one truck every 12 minutes", "one call in 4 minutes").
bool writes_one_of_its_count(const ProcedureRecord& capability, const Reading& r, const Tokens& tokens);

// Whether the question writes one thing by a word of one before its noun ("the one agent on duty",
// "a single loading bay"), the noun no unit of a rate or time.
bool writes_one_thing(const Tokens& tokens);

// The words after each word of one that writes one thing, as [first, last) positions in `tokens`.
std::vector<std::pair<size_t, size_t>> words_of_one_thing(const Tokens& tokens);

// Whether the reading places a count of two or more in the capability's count of things ("Four
// tellers, each serving 10 customers an hour"): several work side by side.
bool places_many_of_its_count(const ProcedureRecord& capability, const Reading& r);

}  // namespace qz::ask
