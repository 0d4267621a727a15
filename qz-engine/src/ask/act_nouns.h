#pragma once
// The nouns WordNet derives from verbs, asked the other way round: whether a noun is one.
#include <string_view>

namespace qz::ask {

// Whether WordNet derives a lower-case noun from a verb: the act, event or process the verb names
// ("analysis" of analyze, "classification" of classify, "selling" of sell). Read from the lexicon's
// derivations (lexicon.cpp), which hold them by verb.
bool names_an_act(std::string_view lower);

}  // namespace qz::ask
