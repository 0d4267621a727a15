#pragma once
// Which declared output of a procedure a question asks for.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ask/tokens.h"
#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The symbol of the one output the asked words support best, or none (no evidence, or a tie).
std::optional<std::string> asked_output(const ProcedureRecord& procedure, const Tokens& tokens);

// The same, read from the words of a span.
std::optional<std::string> asked_output_in(const ProcedureRecord& procedure, const Tokens& tokens,
                                           const std::optional<std::pair<size_t, size_t>>& span);

// "How long" asks for a duration: where the request clause opens with it, the position of the first
// token after "long" and the end of the clause.
std::optional<std::pair<size_t, size_t>> how_long_clause(const Tokens& tokens);

// The output a "how long" question asks for: of the outputs whose meaning's head is a period of
// time ("mean time in system") or a measure the clause writes ("mean wait in queue" of "how long
// do they wait"), the one holding most of the clause's words; none on a tie.
const ProcedureOutput* duration_output(const ProcedureRecord& procedure, const Tokens& tokens);

// The words an output is known by: its meaning's content words and its symbol, whole and in pieces.
const WordSet& output_known_words(const ProcedureOutput& o);

// The capability's keywords and its name, each as its words in word form ("x-bar and r chart":
// x, bar, and, r, chart).
const std::vector<WordList>& keyword_word_forms(const ProcedureRecord& procedure);

// The end of a keyword in word form written word for word from `from` (hyphen pieces apart),
// before `limit`; `from` where it is not written there.
size_t keyword_written_to(const WordList& words, const Tokens& tokens, size_t from, size_t limit);

// The asked span of a question read as this capability: where it opens with one of the
// capability's keywords or its name written word for word and goes on in the same noun phrase
// ("X-bar and R chart limits"), and the words as written name no result, it starts after the
// keyword when the words after it name one: the keyword names the capability, not a result.
std::optional<std::pair<size_t, size_t>> asked_span_of(const ProcedureRecord& procedure, const Tokens& tokens);
// The same, from the question's asked span `plain` as the caller has read it already.
std::optional<std::pair<size_t, size_t>> asked_span_of(const ProcedureRecord& procedure, const Tokens& tokens,
                                                       const std::optional<std::pair<size_t, size_t>>& plain);

// Whether the last asked head word is written as a plural ("limits"): a plural naming several
// results alike asks for all of them.
bool plural_head(const Tokens& tokens);

// The last head word of the noun phrase of a text, in word form; empty when the head is empty.
std::string last_head_form(std::string_view text);

// The asked words expanded into word forms (hyphen pieces after the whole word), stop words
// and list words left out.
WordList asked_word_forms(const WordList& asked);

// Whether a question opens a sentence with "where" and ends it with a question mark: it asks for a
// place ("Where should the depot go?").
bool asks_where(const Tokens& tokens);

// The result a place is asked for by: the one whose words say it is the location, the primary or
// else the first declared where several do ("x" and "y" of the location); none otherwise.
const ProcedureOutput* location_output(const ProcedureRecord& procedure);

// The asked head words without the things "how many" counts at their end ("kanban cards" ->
// "kanban", "cakes" -> none): the things counted are what the question is about, the count is
// what it asks for. A thing a result names ("machines" of a number of machines) stays, and so do
// persons: a count of clerks or customers is not told from a count of what they serve or wait for.
WordList without_counted_things(const ProcedureRecord& procedure, const Tokens& tokens, WordList head);

// The result a count of things asks for when the asked words name nothing but the things ("How many
// cakes should we bake?"): the primary result, when its meaning is a number or a quantity; none
// otherwise.
const ProcedureOutput* counted_output(const ProcedureRecord& procedure);

// Whether a word names an output: the last head word of its meaning, or a piece of its symbol.
bool output_named_by(const ProcedureOutput& output, const std::string& word);

}  // namespace qz::ask
