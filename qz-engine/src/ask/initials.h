#pragma once
// Phrases known by their initials: "RPW" is ranked positional weight, "CR" the critical ratio. A
// practitioner writes the short form of a method's name as readily as the name; the reader reads it
// as the phrase wherever the phrase is one the model's own texts use.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ask/words.h"

namespace qz::ask {

// The first letters of the words, in order.
std::string initials_of(const WordList& words);

// By initials (three letters or more), the content words of each phrase they spell.
using SpelledPhrases = std::unordered_map<std::string, std::vector<WordList>>;

// Records a phrase of the model's texts under the initials of all its words and under those of its
// words other than stop words ("cost of goods sold": "cogs" and "cgs").
void add_spelled_phrase(SpelledPhrases& table, std::string_view phrase);

// The content words of the phrases a lower-case word of the question spells by their initials: none
// for a word English knows ("act", "set"), which is not written for a phrase.
WordList words_spelled_by(const SpelledPhrases& table, std::string_view lower);

// Whether a lower-case word that English does not know spells by its initials the words of a
// phrase, all of them or those other than stop words ("rpw" of "ranked positional weight").
bool spells_phrase(std::string_view lower, std::string_view phrase);

// Whether consecutive words of `words` spell `short_form` by their initials and, read together,
// make one of the `phrases` (each a list of words in order).
bool spelled_out(std::string_view short_form, const WordList& words, const std::vector<WordList>& phrases);

// Whether a lower-case short form of two letters or more spells by their initials consecutive
// pieces of an input's symbol, a closed compound read as the two words it joins ("dt" of downtime:
// down, time; "ct" of ideal_cycle_time).
bool spells_symbol_pieces(std::string_view lower, std::string_view symbol);

}  // namespace qz::ask
