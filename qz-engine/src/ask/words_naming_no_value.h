#pragma once
// Words the lexicons give a quantity sense that a question often writes in another sense, naming no
// value: "line" (a length in GNU units) for a production line, "past" for which periods a series was
// taken over. One table holds each word and where it CAN change a value; there its doubt stays.
#include <cstddef>

#include "ask/tokens.h"

namespace qz {
struct ProcedureRecord;
}

namespace qz::ask {

// Whether the word at i is one of the table's, standing where it names no value: for a unit word,
// counted by no number, after no "per", in a capability none of whose results' everyday names holds
// it (a queue's "wait in line" is read by that name, or stays a doubt); for "past", before the
// periods a series is given for ("the past five weeks", "past seasons"), not "past due".
// `cap` may be null where the capability is not known yet (a value's clause): then a unit word is
// never free.
bool names_no_value(const Tokens& t, size_t i, const ProcedureRecord* cap);

}  // namespace qz::ask
