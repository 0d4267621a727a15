#pragma once
// One unit of time for a question's values. The inputs that take any unit of time take the
// question's one: every value in another unit is converted into it where the conversion is exact,
// and each conversion is named with its factor ("1 week = 7 days"). A value that writes no unit
// beside values written in different units is ambiguous and left unplaced; a standard deviation
// per period is never converted into another period.
#include <optional>
#include <string>

#include "ask/qualifiers.h"
#include "ask/read_capability.h"

namespace qz::ask {

// Whether the value's unit of time may stand beside the question's other values, for an input that
// takes any unit; a value taken is noted with the unit it writes, and a conversion its fit made
// into the input's own unit is named in the reading.
bool takes_time_unit(ReadingState& s, const ProcedureInput& in, const ValueFit& fit, const QualifiedValue* v,
                     size_t first, size_t last);

// Once every value is placed: the values of no unit beside several units left unplaced, the others
// converted into the question's one unit, and the times whose unit the question does not bind
// left unplaced.
void agree_on_one_time_unit(ReadingState& s);

// A number or a list of numbers times a factor; none for any other value.
std::optional<InputValue> scaled_value(const InputValue& value, double factor);

// A conversion as the reading names it, the larger unit first: "1 week = 7 days".
std::string conversion_text(TimeUnit a, TimeUnit b);
// A rate per several of a unit taken per one, as the reading names it: "1 per 2 years = 1/2 per year".
std::string per_count_text(double count, TimeUnit unit);

// Whether an input is a standard deviation of an amount per period (not of a time): it converts
// into no other period without assuming the periods independent.
bool deviation_per_period(const ProcedureInput& in);

}  // namespace qz::ask
