#pragma once
// Several results asked for in one list ("find: MSE and bias", "System failure rate, MTBF and
// reliability at 20,000 h?"): each item names a result of the capability, and the answer, which
// gives them all, leads with the first.
#include <optional>
#include <utility>

#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The result the first item of the asked list names, where the asked words are two or more items
// joined by commas and "and", each naming a different result of the capability by its own words,
// its symbol or an everyday name. None where any item names none, or where two name the same one.
const ProcedureOutput* first_listed_result(const ProcedureRecord& procedure, const Tokens& tokens,
                                           std::pair<size_t, size_t> span);

// The list a closing question writes without a request word: the last sentence, ended by a
// question mark, from after its last colon ("Fit a Weibull by median ranks: beta and eta?") or from
// its start ("System failure rate, MTBF and reliability at 20,000 h?"); none where the question
// ends otherwise or that sentence holds a request word.
std::optional<std::pair<size_t, size_t>> closing_question_list(const Tokens& tokens);

}  // namespace qz::ask
