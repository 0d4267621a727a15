#pragma once
// A capability asked for by an imperative of its own name ("Do an ABC analysis on ...", "Run
// Johnson's rule on ..."): the sentence asks for what the capability is named after.
#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether a sentence of the question opens with a verb followed, after nothing but stop words, by
// the capability's name or one of its keywords word for word ("Work out the seasonal indices"),
// which ends there or goes on after a connector ("... on these values"). A verb that sets a
// situation up rather than asks for work ("consider", "suppose", "use") asks nothing by it; nor
// does a question ("Do ABC classes help?") or a plain statement that opens with the name
// ("Taguchi index: LSL 9.0, ...").
bool asks_by_imperative(const ProcedureRecord& procedure, const Tokens& tokens);

}  // namespace qz::ask
