#pragma once
// Words that name the kind of a question rather than what it is about: "EOQ model", "reorder point
// problem", "safety stock calculation", "M/M/1 system". Written after a capability's words, such a
// word frames them; it names no quantity and no capability, and the reader reads the question as if
// it were not there.
#include <string>
#include <string_view>
#include <unordered_set>

#include "ask/tokens.h"

namespace qz::ask {

// A word form that names a kind of question: model, problem, calculation, computation, question,
// exercise, example, scenario, case, situation, system.
bool is_kind_word(std::string_view form);

// The pairs of a word and the kind word right after it that a capability's name or keywords write
// ("weber problem", "series system", "backorder model"), each as "word kind": there the kind word is
// a piece of a name, not a frame.
using KindPairs = std::unordered_set<std::string>;
void add_kind_pairs(KindPairs& pairs, std::string_view name);

// The question's tokens without the kind words that frame the words before them: a kind word right
// after a word that is no function word (or after a queueing model, "M/M/1 system"), and before a
// joining word or a mark that goes on with the question ("EOQ model with ...", "EOQ model: ..."),
// unless the two words are a pair of a capability's name. A kind word that ends a sentence ("What is
// the hazard model?") is what it asks about, and stays. The tokens keep their places in the
// normalised text, so that what a reading names is still written as the user wrote it.
TokenizedText without_framing_words(const KindPairs& pairs, const TokenizedText& text);

}  // namespace qz::ask
