#pragma once
// Values written in the compact forms of the field, each placed into the input it is: the size of a subgroup, sample or lot written "of" its count, the
// periods of an average joined to their period noun ("a five-period moving average"), and the
// time of one service, one failure or one arrival where the capability takes its rate.
#include "ask/read_capability.h"

namespace qz::ask {

// "N(500, 80)", "demand ~ N(500, 80)": the field writes the second number as the standard deviation
// and as the variance alike, so the pair is placed in no input, named, and never read as a list.
void place_normal_notation(ReadingState& s);

// "subgroups of 5", "30 samples of 4", "lots of 2,000": the whole count after "of" is the size of
// the thing named before it, where the capability takes one such size (an integer input whose
// symbol ends in "_size" and whose words hold that noun). A count before the noun is no size.
void place_sizes_of(ReadingState& s);

// "a five-period moving average", "a 3-month average": a whole count joined by a hyphen to a
// period noun before another word counts periods; it is the value of an integer input named
// `periods`, never a length of time.
void place_period_counts(ReadingState& s);

// A length of time for one event where the capability takes the rate of such events, its inverse
// formed exactly and named: the time one service takes ("a service takes 8 minutes") for the
// service rate, a mean time between or to failures ("MTBF", "MTTF") for the failure rate, and the
// time between arrivals ("one arrives every 30 minutes") for the arrival rate. Only inputs that
// take any unit of time take one, per the time's own unit; the question's other rates and times
// then agree on one unit as any value does.
void place_times_as_rates(ReadingState& s);

// "unit 2 took 90 hours and unit 8 took 57.6 hours", "the 5th unit took 30 minutes and the 20th
// took 21": each unit with the time it took fills one pair of inputs named unitK and timeK, in the
// order written, where the question writes exactly as many such pairs as the capability takes and
// every time in one unit (or none).
void place_unit_times(ReadingState& s);

// "unit 1 at 50 min, unit 2 at 41, unit 4 at 33", "unit 3 took 72 hours, unit 6 took 61, ...", "the
// 1st unit took 90 minutes, the 2nd 76, ...", "unit 10: 40 h; unit 20: 34 h; ...": three or more
// units, each with the time it took, fill the list inputs named units and times, in the order
// written, where the unit numbers differ and every time that writes a unit writes the same one.
void place_unit_time_lists(ReadingState& s);

}  // namespace qz::ask
