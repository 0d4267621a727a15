#pragma once
// The parts of an asked clause that say what it is about rather than which result it asks for: the
// things its verb acts on, closing it ("at what stock level should we reorder the filters"), and the
// frame that asks where one stands on a result ("where are we on utilisation", "where do we stand on
// efficiency").
#include <optional>
#include <utility>

#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Where a clause from..to ends its name before the things its last verb acts on: a verb, perhaps an
// article, and then only plural things to the clause's end ("reorder cartons", "reorder the
// filters"). None where the clause closes otherwise.
std::optional<size_t> closing_object_cut(const Tokens& tokens, size_t from, size_t to);

// Where the result's name starts in a clause opened by "where" that asks where the asker stands on
// it: "where" before the clause, then "are we on", "is it on", "do we stand on", "are we at" or the
// like, and a name after. None otherwise.
std::optional<size_t> standing_on_start(const Tokens& tokens, size_t from, size_t to);

// Whether the word at i is the one a time is asked of, between "time" and its verb ("the average
// time a car waits in line", "the time each job spends"): a thing, a person or a group after "a",
// "an", "each" or "the", or a noun the question counts elsewhere ("jobs arrive at 4 an hour ... the
// time a job waits"). It stands where "it" would, and is no word of the result's name.
bool subject_of_time(const Tokens& tokens, size_t i);

// The place a clause from..to asks about that the question has already said the things spend their
// time in ("an order spends 1.5 days in the building ... how many orders are in the building"): the
// determiner and the noun after the clause's "in", where the same noun was written after an earlier
// "in". That place is the system the capability's results speak of. None where the noun is a word
// of any result of the capability ("in the queue", "in line"): it names what is asked.
std::optional<std::pair<size_t, size_t>> stated_place(const ProcedureRecord& procedure, const Tokens& tokens, size_t from,
                                                      size_t to);

}  // namespace qz::ask
