#pragma once
// A distribution's parameters written by their names: a mean ("mean 300", "averages 120", "an
// average of 40") and a standard deviation ("standard deviation 60", "sd 2", "a sigma of 0.1"), and
// a width or a shift counted in standard deviations ("3-sigma limits", "a 1.5 sigma shift").
#include "ask/read_capability.h"

namespace qz::ask {

// Each mean or standard deviation goes into the capability's one input of that role for the
// quantity the words before it name ("lead-time demand", "daily demand"; a deviation written right
// after a mean is of the mean's quantity). A value whose words name a quantity no input of its role
// is of ("lead-time demand" where the capability takes a demand per period) is placed nowhere and
// named; one that two inputs of its role could take is left to the other rules.
void place_stated_parameters(ReadingState& s);

// Whether the token at i names a parameter ("mean", "standard deviation") of a quantity the words
// before it say follows a distribution ("weekly demand is normal with mean 500"): the parameter is
// that quantity's, in its period, and no name of a value of its own.
bool names_parameter_of_quantity(const Tokens& t, size_t i);

}  // namespace qz::ask
