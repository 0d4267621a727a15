#pragma once
// A reading that must be given the quantity the question asks for: "what order quantity should we
// use?" read as the cost of a given order quantity, "what is the learning rate?" read as the time of
// a unit at a given learning rate. Such a reading cannot answer the question, whatever else it fits.
#include "ask/read_capability.h"
#include "ask/words.h"

namespace qz::ask {

// The asked quantity's head words, in word form, stop words and list words left out.
WordSet asked_head_words(const Tokens& tokens);

// Whether a required input that the reading left empty, and that no result of the capability
// shares a symbol with, is named whole by the asked words (every piece of its symbol, two or more,
// is one of them) and by more of them than the reading's result is ("system failure rate" asks for
// the system_failure_rate of a list of failure_rates).
bool asks_for_needed_input(const ProcedureRecord& capability, const Reading& reading, const WordSet& asked);

// Whether the question gives the capability's primary result as a value and does not ask for it:
// its symbol's words (two or more) then "is", "are", "was", "=" or ":" and a number ("the learning
// rate is 90%"), or a number, at most two words that name it and "as" or "of" before them ("50 cartons as safety
// stock"). A result that is also an input (solved for whichever is missing) is never given so.
bool states_primary_result(const ProcedureRecord& capability, const Tokens& tokens, const WordSet& asked);

}  // namespace qz::ask
