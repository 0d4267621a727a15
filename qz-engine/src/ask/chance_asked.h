#pragma once
// A result asked for by what it means: the chance of an event ("odds it gets through 800 hours
// without failing", "how likely is a lot to be accepted") or a share of a whole ("what fraction of
// lots do we accept", "what percent of the time is it up").
#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The result a question's last asked sentence asks the chance or the share of, by the event it
// writes after the word of chance ("chance", "odds", "probability", "likelihood", "how likely") or
// of share ("share", "fraction", "percent", "percentage", "proportion"). Of the capability's results
// that are a chance or a share (a probability, a fraction, "P(...)"), the one alone whose meaning
// holds a word of the event, as written or as its verb or the noun of its verb ("accepted": accept,
// "failing": fail, failure), the whole a share is of ("of the time") aside, with the negation read
// on both sides, and every short word of place or direction of the event ("over", "up") written in
// its meaning: "without failing" agrees with a result of
// no failure and contradicts a result of failure. Where the event only contradicts one of two such
// results, one of which is written as the other's complement ("1 - R(t)"), the other is asked. None
// where no result, or more than one, agrees: the chance of running out is not the chance of no
// stock-out.
const ProcedureOutput* result_asked_as_chance(const ProcedureRecord& cap, const Tokens& tokens);

}  // namespace qz::ask
