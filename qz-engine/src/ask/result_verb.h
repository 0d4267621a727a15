#pragma once
// A result asked for by the verb of the noun that heads it, of the whole situation: "what does that
// policy cost us a year?" asks for the total cost, as "what is the annual cost?" does.
#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The capability's primary result where the request clause is "what" or "how much", then "does",
// "will", "would" or "did", a subject naming nothing of the capability ("that", "this policy",
// "it"), and the verb of the noun the result is named by ("cost" of a total cost); then at most an
// object pronoun ("us"), a period the result is stated per ("a year", "annually") and what it
// includes ("including the purchases"). None otherwise: a subject that is a word of a result or an
// input ("what does holding cost") asks for that part, and a period the result is not stated per
// ("a month") for another value.
const ProcedureOutput* result_asked_by_its_verb(const ProcedureRecord& cap, const Tokens& tokens);

}  // namespace qz::ask
