#pragma once
// One list written after its name and a colon, each item with a label before its value: "first-pass
// yields: stamping 98%, deburring 95%, plating 91%", "fixed costs per year: Ashby $120,000, Brill
// $95,000", "task times (min): a = 3, b = 5, ...". The labels name the items; the values, in the
// order written, are the list the name before the colon names. A dash spaced on both sides stands
// for the colon ("yields by step - casting 94%, ..."), and a list of three items or more may open
// its sentence with no name ("Pump 0.97, valve 0.99 and controller 0.95, all in series").
#include "ask/read_capability.h"

namespace qz::ask {

// Places each such list into the list input still unplaced that the words before its colon name
// above every other input; a list alone whose words name none, into the capability's one list input. Lists whose words name two or more inputs alike that differ only by
// their number ("machine1_times", "machine2_times") fill them in order, where as many such lists
// stand in the question. A list is read only when every item writes a label of one to three words
// and one number, each with a percent or none, each with the same currency or none, and no label
// word is a unit, a period or another word that may change a value, or a word of an input of one
// number.
void place_labelled_lists(ReadingState& s);

}  // namespace qz::ask
