#pragma once
// "Regress Y on X": the words of the variable regressed (the dependent one) and of the one it is
// regressed on (the driver), as practitioners and textbooks write it: "regress units sold on price",
// "sales regressed on advertising", "the regression of fuel on distance" ("against" for "on").
#include <optional>

#include "ask/tokens.h"
#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

struct RegressedWords {
  WordList dependent;  // the content words of Y, in word form
  WordList driver;     // the content words of X, in word form
};

// The first such phrase of the question; none where no phrase names both variables.
std::optional<RegressedWords> regressed_on(const Tokens& t);

// Whether the capability takes the two lists such a phrase names: one of the dependent variable and
// one of the independent variable, as their meanings say.
bool takes_regressed_lists(const ProcedureRecord& capability);

// The content words (in word form) of the label written right before a list starting at `first`:
// back over a colon or a bracketed unit to the words, and back over those to the previous value or
// punctuation ("Units sold: 120, ..." -> units, sold; "Price ($): 9, ..." -> price).
WordList list_label_words(const Tokens& t, size_t first);

// Whether any word of `label` is a word of `phrase`.
bool label_names(const WordList& label, const WordList& phrase);

}  // namespace qz::ask
