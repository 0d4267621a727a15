#pragma once
// A value stated with the word of the input it is ("incoming quality runs 2.5% defective", "over 4
// stations at a 10-minute cycle"): the word right after the value and its unit says what it is,
// whatever the words before it share with a result's name ("quality" of the average outgoing
// quality, "stations" of the minimum number of stations).
#include "ask/tokens.h"
#include "ask/value_reading.h"
#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether a value is named by the word right after it (past its unit and percent) as the input
// whose words are `input_words` rather than as `result`, whose words are `result_words`: that word
// is the input's and not the result's, and no capability takes the result as an input, so that no
// question states it as a value to be read.
bool value_names_its_input(const ModelPack& model, const Tokens& t, const ValueReading& v, const WordSet& input_words,
                           const WordSet& result_words, const ProcedureOutput& result);

}  // namespace qz::ask
