#pragma once
// A result asked for by a whole clause that is one of its everyday names: the question users ask
// for it ("how many should we stock", "what do we expect next month", "how big should a production
// run be") or its name with the words that qualify it ("the chance of running out", "samples out of
// control"). Several such clauses joined by "and" ask for several results, the first one leading.
#include <optional>
#include <string_view>
#include <utility>

#include "ask/tokens.h"
#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

struct CalledClause {
  const ProcedureOutput* output = nullptr;  // the result the first clause asks for
  std::pair<size_t, size_t> span;           // the tokens of the asked clauses
  WordList words;                           // the words of the names those clauses are
};

// The asked clauses of the question, each word for word (stop words, counted things after "how
// many", numbers and a forecast's next period aside) one everyday name of exactly one result of the
// capability, or the symbol of one; none when a clause is no such name.
std::optional<CalledClause> called_clause(const ProcedureRecord& procedure, const Tokens& tokens);

// The words of an everyday name of a result as an asked clause is compared with them, none where
// the name reads as no clause: each name is read once a process and kept, as the model's names are.
const std::optional<WordList>& name_clause_words(std::string_view name);

// Whether every negation word of the question stands in the asked clause that calls the result
// `target` by one of its everyday names ("what is the chance of not stocking out"): the negation is
// a word of that name, no negation of a value.
bool negations_name_result(const ProcedureRecord& procedure, const Tokens& tokens, std::string_view target);

// Whether the unit of time at i is the period a count is asked per: after "a", "an", "per", "each"
// or "every", right after "how many" or the things it counts ("how many kits a month").
bool count_period_at(const Tokens& tokens, size_t i);

// Whether a word asks: a request word, also with "'s" joined to it ("what's").
bool requests(const QuestionToken& tok);

// Whether a result is a forecast: its symbol or its meaning says so.
bool is_forecast(const ProcedureOutput& o);

// Whether an everyday name is written as the question that asks for it ("how many to stock", "what
// we expect"): such a name is read against the whole asked clause only, never as a noun phrase.
bool question_form(std::string_view name);

}  // namespace qz::ask
