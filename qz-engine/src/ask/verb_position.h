#pragma once
// Words that stand where English puts a verb: the imperative that opens a request ("Estimate the
// EOQ"), the verb after "to" ("to estimate that"), and the verb between a subject and its object
// ("the machine runs two shifts"). A verb there says what is done, not what a value is.
#include <cstddef>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the word at i is one WordNet knows as a verb and stands as one: it opens a sentence and a
// determiner follows it, or its particle and a determiner do ("Set up a chart"); it follows "to" and a determiner, a number or a count word follows it; or it follows a noun that a determiner opens and a
// number, a count word or a determiner follows it.
bool stands_as_verb(const Tokens& t, size_t i);

// Whether the word at i is one English writes first as a verb ("run", "turn", "set"), naming no
// quantity in its commonest senses, standing as the verb of its clause: after its subject (a plural
// noun, a noun a determiner opens, a subject pronoun), a modal, a form of "be" or "to", and before
// the particle or preposition it takes ("the jobs run in order", "can turn out 900", "was set up
// to"). A lesser sense naming a period ("a run", "a turn") is not what it says there.
bool verb_of_its_clause(const Tokens& t, size_t i);
// Whether the word at i is a verb of doing standing as the verb of its clause, whatever noun senses
// WordNet also gives it ("sent": a coin, "end": a boundary): after a subject pronoun, its particle
// or its object following ("we sent out 405"); opening a sentence before an object pronoun or a
// determiner ("Schedule them by due date"); in its "-ing" form with its particle ("running out") or
// closing its clause after its object ("keep the press running"); or in its third person after a one-letter label and
// before its preposition ("class A ends at 70%"). It says what is done with the things a value
// counts, not what the value is. A verb scaling by a factor ("we doubled"), a word GNU units defines
// as written ("we gross 3") and a word of the reader's own tables are none.
bool verb_of_doing(const Tokens& t, size_t i);

}  // namespace qz::ask
