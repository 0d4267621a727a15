#pragma once
// A capability whose first name heads the question, where a broader neighbour lists that name
// among the several results its own name gives.
#include "ask/tokens.h"
#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether the question opens with the first keyword of `cap` as the heading of its values
// ("Tracking signal with actual values ...", "Tracking signal: actual ..."),
// where the name of `other` lists that keyword among what it gives after its own ("Forecast
// accuracy: MAD, MSE, ..., tracking signal"), and the question writes neither the first keyword of
// `other` ("forecast accuracy") nor another result its name lists ("MAD", "bias"). The heading
// names the computation `cap` is; a question that asks for the result ("What is the tracking
// signal?") asks what both give, and is not told apart by it.
bool headed_by_first_keyword(const ProcedureRecord& cap, const ProcedureRecord& other, const Tokens& tokens,
                             const WordSet& question);

}  // namespace qz::ask
