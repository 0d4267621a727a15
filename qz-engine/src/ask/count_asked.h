#pragma once
// A result asked for as how many of a thing are needed: "how many sensors must run in parallel",
// "how many totes should circulate", "how many people do we need on the phones".
#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The one result of the capability that is a count it decides (its meaning a number of something,
// the fewest or smallest that meets a target, or what is needed; no mean or average of a number),
// where the last asked sentence writes "how many", the things counted and then a word of need
// ("need", "must", "should", "required") before anything else it asks. The things counted are a
// plural noun, no unit of time, written after no number but one in the question (the "300 brackets"
// a line uses are what the values count, not what is decided), and persons or crews exactly where
// the result's words name persons (servers): a count of what waits to be served is no count of
// servers. None otherwise, and where several results are such counts.
const ProcedureOutput* result_asked_as_count(const ProcedureRecord& cap, const Tokens& tokens);

}  // namespace qz::ask
