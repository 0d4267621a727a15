#pragma once
// The everyday names a result is asked by ("best location", "maximum lateness", "forecast"),
// beside the words of its meaning and its symbol.
#include <tuple>
#include <utility>

#include "ask/tokens.h"
#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The words of a phrase in word form, hyphen pieces apart, stop words left out: the words two
// namings of a result must share. A word that qualifies a value ("total") stays: "total tardiness"
// is not the tardiness of each job.
WordList naming_words(const WordList& words);

// The naming words of an everyday name as a noun phrase may call its result by them, none where the
// name is matched only as a whole clause: each name is read once a process and kept.
const std::optional<WordList>& name_phrase_words(const std::string& name);

// The asked head words as the question writes them, stop words left out: the words of the asked
// span up to its last head word, where the head itself leaves out a word that qualifies it ("total"
// of "total tardiness"); after "when" and its verb, the event asked about ("when does the chart
// signal").
WordList written_head(const Tokens& tokens, std::pair<size_t, size_t> span, const WordList& head);

// The tokens those words stand at, from the span's start to its last head word; empty where the
// head is not found in the span.
std::pair<size_t, size_t> written_head_span(const Tokens& tokens, std::pair<size_t, size_t> span, const WordList& head);

// Whether the asked head words are one of the output's everyday names word for word: a word more
// or another ("minimum lateness" of the maximum lateness, "second signal" of the first one) asks for
// something else.
bool called_by(const ProcedureOutput& output, const WordList& head);

// The one output of the capability that the asked head words call by an everyday name; none when
// none does, or several do.
const ProcedureOutput* output_called_by(const ProcedureRecord& procedure, const WordList& head);

// The asked words as they call a result of the capability by an everyday name, and the tokens they
// stand at: the head as written ("average queue length"); else the head with the words it is
// qualified by ("average wait in line"); else the whole asked clause to the end of its sentence,
// where the name is a clause ("chance it works", "fraction of arrivals turned away", "which site
// is best"). Where none calls a result, the head as written.
std::pair<WordList, std::pair<size_t, size_t>> called_form(const ProcedureRecord& procedure, const Tokens& tokens,
                                                           std::pair<size_t, size_t> span, const WordList& head);

// The content words of an output's everyday names.
WordList called_words(const ProcedureOutput& output);

}  // namespace qz::ask
