#pragma once
// The names a capability's own documented questions give its inputs: in "... with lot size = 300",
// "lot size" is the name of the order quantity. A question that writes one of those names before a
// value names that input, whatever words the input's meaning is written in.
#include <string>
#include <unordered_map>
#include <vector>

#include "ask/tokens.h"
#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

struct DocumentedName {
  std::string input;  // the input's symbol
  WordList words;     // the words of the name in their order, each normalised
};

// By capability key, each distinct name its solved documented questions write before "=" and a
// number, or a bracketed list, that agrees with one documented input alone and is written once.
using DocumentedNames = std::unordered_map<std::string, std::vector<DocumentedName>>;

DocumentedNames documented_input_names(const ModelPack& model);

// The one input of the capability that its documents name by exactly these words in this order;
// none when no input, or more than one, is named so.
// Whether the token at p is a number that counts the thing the word before it names, inside a
// name that goes on with a word ("machine 2 times"): a piece of the name, never a value.
bool counts_inside_name(const Tokens& t, size_t p);

const ProcedureInput* input_documented_as(const DocumentedNames& names, const ProcedureRecord& capability,
                                          const WordList& words);

}  // namespace qz::ask
