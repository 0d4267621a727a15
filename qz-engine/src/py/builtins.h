#pragma once
// Python's builtin functions that are neither conversions (float()), texts (str(), repr()) nor
// iteration and sorting: abs, int, len, sum, zip, min/max, set, and the one-argument call.
// Each takes its arguments by reference, returns a PyResult and leaves its arguments unchanged.
#include <span>

#include "py/value.h"

namespace qz {

// abs(v).
PyResult py_abs(const PyValue& v);
// int(v), base 10 only.
PyResult py_int(const PyValue& v);
// A double truncated toward zero, as a normalised integer; NaN and infinities give Unsupported
// "an integer beyond 64 bits". Shared with the math module.
PyResult py_int_from_f64(double x);
// len(v): code points of a str, items of a container.
PyResult py_len(const PyValue& v);
// sum(iterable, start): integers exactly, then a compensated double phase when everything left is
// float-able, else repeated py_add.
PyResult py_sum(const PyValue& iterable, PyValue start = PyValue::from_int(0));
// zip(a, b) as a list of 2-tuples.
PyResult py_zip(const PyValue& a, const PyValue& b);
// min(...) or max(...): one argument (an iterable whose items are compared) or two values.
PyResult py_min_max(std::span<const PyValue> args, bool want_max);
// set(iterable): first-seen order, no two equal items.
PyResult py_set(const PyValue& iterable);
// f(arg); Type "object is not callable" unless f is a function.
PyResult py_call1(const PyValue& f, const PyValue& arg);

}  // namespace qz
