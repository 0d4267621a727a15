#pragma once
// A capability the question names by one of its keywords or its name, written word for word
// ("using a moving average, ..."), where no longer keyword of another capability holds those words
// ("a weighted moving average" names no plain moving average).
#include <vector>

#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether the question writes a keyword or the name of `cap` word for word at a place where no
// keyword or name of one of `others` is written over more words around it, and those words are
// no part of a keyword, the name, an everyday term or a quantity of `apart_from` ("Erlang C" names
// two capabilities whose names both write it; "safety stock" is an input of a reorder point).
bool named_by_own_keyword(const ProcedureRecord& cap, const std::vector<const ProcedureRecord*>& others, const Tokens& tokens,
                          const ProcedureRecord* apart_from = nullptr);

}  // namespace qz::ask
