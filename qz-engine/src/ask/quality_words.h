#pragma once
// The adjective that says a thing has the quality an input's noun measures: "0.9 reliable" is a
// reliability, "92% available" an availability, "85% efficient" an efficiency.
#include "ask/words.h"

namespace qz::ask {

// Adds to an input's word set the adjective of each quality noun in it, formed by English's regular
// derivations ("reliability" -> "reliable", "feasibility" -> "feasible", "efficiency" -> "efficient",
// "accuracy" -> "accurate").
void add_quality_adjectives(WordSet& set);

}  // namespace qz::ask
