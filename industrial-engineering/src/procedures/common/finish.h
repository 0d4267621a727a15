#pragma once
// Refusals and result finishing: `require` is how every procedure refuses, `finish` the last step
// of every procedure that answers (every float output rounded once, to 12 significant digits).
#include <string_view>

#include "py/value.h"

namespace ie {

using qz::PyResult;
using qz::PyStatus;
using qz::PyValue;

// None when cond is true by Python's truth rules; else a Value error with str(message).
PyResult require(const PyValue& cond, const PyValue& message);
// The same with a C++ condition and the message's text.
PyStatus require(bool cond, std::string_view message);

// A new dict with d's keys in d's order and every value passed through clean.
PyResult finish(const PyValue& d);
// The same for a dict the caller gives up (a procedure's result dict): when nothing else holds it,
// its values are cleaned in place and it is the result, which nobody can tell from a new dict.
PyResult finish(PyValue&& d);

// bool, str, None and ints unchanged; lists and tuples to new lists of cleaned items; zeros to the
// float 0.0; NaN and infinities unchanged; every other number to the float of its ".12g" text.
// A value that is no number fails with the Type error "a number is required".
PyResult clean(const PyValue& v);

// A finite double rounded to 12 significant digits (ties to even on the exact binary value), as
// float(format(x, ".12g")) gives it.
double round_to_12_digits(double x);

}  // namespace ie
