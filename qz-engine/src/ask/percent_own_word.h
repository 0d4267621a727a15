#pragma once
// A percent stated with the word of the input it is ("incoming quality runs 2.5% defective"): the
// word right after the percent says what it is a share of, whatever the words before it share with
// a result's name ("quality" of the average outgoing quality).
#include "ask/tokens.h"
#include "ask/value_reading.h"
#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether a percent value is named by the word right after it as the input whose words are
// `input_words` rather than as `result`: that word is the input's and not the result's, and no
// capability takes the result as an input, so that no question states it as a value to be read.
bool percent_names_its_input(const ModelPack& model, const Tokens& t, const ValueReading& v, const WordSet& input_words,
                             const WordSet& result_words, const ProcedureOutput& result);

}  // namespace qz::ask
