#pragma once
// Words of a question that change no value: a phrase of the lexicon's table said in passing ("keep
// on hand", "as a whole", "at any one time"); "one" standing as the subject for a thing already
// named ("how likely is one still running", "odds one is still turning"), which counts nothing; and
// "order" asked of a sequence ("which order gives", "in what order should they run") where the
// capability's result is that sequence.
#include <cstddef>
#include <string_view>

#include "ask/read_capability.h"

namespace qz::ask {

// Whether the word at i lies in one of those phrases.
bool in_phrase_changing_nothing(const Tokens& t, size_t i);

// Whether the word at i is "one" standing as a subject: after a verb that asks ("is one still
// working") or before one ("one is still turning"), and before no noun it could count.
bool one_standing_as_subject(const Tokens& t, size_t i);

// Whether the asked word `head` is "order" asked after "what" or "which" and before no noun ("order
// quantity" is a size), of a capability one of whose results is the sequence.
bool order_asks_the_sequence(const ProcedureRecord& cap, const Tokens& t, std::string_view head);

}  // namespace qz::ask
