#pragma once
// A capability asked for by an imperative of its own name ("Do an ABC analysis on ...", "Run
// Johnson's rule on ..."): the sentence asks for what the capability is named after.
#include <optional>
#include <utility>

#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether a sentence of the question opens with a verb followed, after nothing but stop words, by
// the capability's name or one of its keywords word for word ("Work out the seasonal indices"),
// which ends there or goes on after a connector ("... on these values"). A verb that sets a
// situation up rather than asks for work ("consider", "suppose", "use") asks nothing by it; nor
// does a question ("Do ABC classes help?") or a plain statement that opens with the name
// ("Taguchi index: LSL 9.0, ...").
// A courtesy before the verb ("Please do an ABC analysis on ...") asks as the verb does, and so does
// a sentence that is the name or a keyword with a courtesy and nothing else ("ABC analysis
// please.", "Seasonal indices, please."), and, in a question that asks nothing else, a sentence
// opening with the verb the method is done by, or a verb that is a word of the name ("Sequence these
// jobs shortest first: ..."), or with
// the first word of a name used as that verb ("ABC them.").
bool asks_by_imperative(const ProcedureRecord& procedure, const Tokens& tokens);

// Whether a sentence opens with the capability's name or one of its keywords word for word, with a
// courtesy before or after it, and a comma or a colon closing it before the values it heads ("ABC
// analysis please, 9500, ...", "Please, largest candidate rule, cycle time 14: ..."), in a question
// that asks nothing else: no request word and no question mark. The name alone as a heading
// ("Taguchi index: LSL 9.0, ...") is read by name_heading_values (named_heading.h).
bool asks_by_heading(const ProcedureRecord& procedure, const Tokens& tokens);

// Whether a lower-case word writes a verb from which WordNet derives a noun that is a word of the
// capability's name or one of its keywords ("regress" of a regression, "smooth" of exponential
// smoothing, "classify" of a classification): the verb the method is done by. A word that names one
// of the capability's inputs ("order") is no such verb.
bool names_method_by_verb(const ProcedureRecord& procedure, std::string_view lower);

// The span of the name in a sentence that is the name or a keyword with a courtesy and nothing else:
// its words say which result the name is of ("seasonal indices"); none where no sentence is such.
std::optional<std::pair<size_t, size_t>> courteous_name(const ProcedureRecord& procedure, const Tokens& tokens);

}  // namespace qz::ask
