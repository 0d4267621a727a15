#pragma once
// The words of an asked phrase that change nothing of what is answered. An answer shows every result
// of its capability, so an asked word holds the answer back only where it can change what is
// answered: where it names a result this capability does not give but another capability does, or
// a quantity the answer would misstate. The things counted or handled ("bags", "jobs", "lots"), a
// period or a calendar word ("next", "annual", "week"), a word of chance asked of a capability whose
// result is a probability ("odds", "likelihood") and a verb the capability's method is done by
// ("sequence", "classify") do neither.
#include <string_view>

#include "ask/tokens.h"
#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether a lower-case asked word leaves the capability's answer as it is: it is of one of the
// classes above, and no other capability's result is named by it while this capability's words do
// not hold it. `answered` is the result the answer leads with, where one is read. A unit of time
// that "how many" or "how much" asks by ("how many hours") asks for a length of time; things it
// counts are those of the answered count only where that result is the count the capability gives;
// a word of chance asks for the answered result only where that is a probability.
bool asked_word_changes_nothing(const ModelPack& model, const ProcedureRecord& capability, const Tokens& tokens,
                                std::string_view lower, const ProcedureOutput* answered);

// Whether a lower-case asked word, beside a result read by the words around it (`answered`, or
// where none is read the one the capability leads with), leaves the answer as it is: it changes
// nothing by the rule above, or it is an auxiliary ("what does that come to"), a word of that
// result's own everyday names ("run size" of a production lot, "how many times" of the turns), a
// word of a share asked of a result that is a share or a probability ("what percentage of the
// time" of an availability), "how long" of a time spent, the
// quantity a forecast is of as the question states it elsewhere ("tomorrow's calls"), a
// thing the question writes elsewhere too and "how many" does not count ("for a part ... per
// part"), or, naming no result another capability gives while this one's words do not hold it, the
// period the forecast is asked for ("tomorrow's") or a person or a group a count of servers counts
// ("how many crews"). A thing that waits to be served ("how many trucks") is no server. So do a
// word naming no quantity that the capability's own everyday names and terms write of its results
// ("lowest" of "lowest total cost", "minimises"), or the same end of a scale ("least" of "lowest
// cost"), with a verb joining it to what is asked ("keeps the cost lowest"), since the result is
// the optimum those words name; a word of a share where those words call a result a share; the
// initials of the capability's name or a keyword ("RPW"); the words of one of its own terms joined
// by hyphens ("straight-line"); and a thing a value counts, written as
// the unit a result read is asked in ("reorder point in units"). The opposite optimum ("maximises")
// and an optimum of another quantity are none of these.
bool asked_word_leaves_answer(const ModelPack& model, const ProcedureRecord& capability, const Tokens& tokens,
                              std::string_view lower, const ProcedureOutput* answered);

// The result the answer leads with: the one the capability is named after, or where its name names
// several ("Single sampling plan: OC, AOQ and ATI") or none, its primary result.
const ProcedureOutput* leading_result(const ProcedureRecord& capability);

// Whether the words a question asks in, naming no result, ask for the result `main` the capability
// is named after: one of them at least leaves the answer as it is, and each other is a stop word,
// or a word of that result ("per order" of an order quantity, "survives" of a reliability); where "how
// many" or "how much" asks, or a thing is asked, that result is the count the capability gives.
bool asks_in_idle_words(const ModelPack& model, const ProcedureRecord& capability, const Tokens& tokens,
                        const WordList& words, const ProcedureOutput& main);

}  // namespace qz::ask
