#pragma once
// What a thing can do, not what it did: "the kitchen can turn out 500 meals a day", "the line was
// built to fill 3,000 cases a shift". A verb after "can" or "could", or the infinitive a passive verb
// of making governs ("was built to", "is designed to", "was set up to"), says what the thing is able
// to do: a capacity, never the actual amount that was made, however much its verb is one of making.
#include <cstddef>
#include <string>
#include <vector>

#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Whether the value at `position` is the object of such a verb within its clause.
bool written_as_able(const Tokens& tokens, size_t position);

// Whether an input is a rate at which things are made ("production rate per year", made, produced):
// the amount a thing can make in a period, whatever verb of making it is written with ("the line
// could pack 150,000 a year", "a kiln able to fire 50,000").
bool rate_of_making(const ProcedureInput& input);

// Whether "to" at i follows a verb in the passive, with its particle where it has one ("was built
// to", "is designed to", "was set up to").
bool passive_purpose(const Tokens& tokens, size_t i);

// The words of the passive verb before "to" at i: a verb of what the thing is for, whose "to" says
// what "for" would ("built to fill 3,000 a day" is built for 3,000 a day), marked for each of its base
// forms with "for" and with the particle it is written with. Empty where "to" follows no passive.
std::vector<std::string> passive_purpose_verb_words(const Tokens& tokens, size_t i);

}  // namespace qz::ask
