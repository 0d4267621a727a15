#pragma once
// The run-and-check wrapper shared by every native procedure: it sorts a compute result into the
// engine's outcomes and, for a set of outputs, recomputes them from the same inputs and measures
// the largest relative difference between the two runs (the residual the engine judges).
#include <string>
#include <string_view>

#include "pack/native.h"
#include "procedures/common/procedure.h"

namespace ie {

// The generic run wrapper: `recompute` supplies the declared inputs (with the dispatcher's
// defaults) and the compute function of the second run. Takes the first run's result. A Value
// error is the refusal; an Overflow error (a result past the float range) is a set of no outputs
// whose check fails, as that of an infinite output does; any other error is not handled.
qz::NativeOutcome run_checked(ComputeResult result, const qz::ArgMap& args,
                              const Procedure& recompute);

// The largest value_diff between the first run's result dict and the recomputed one, compared
// output by output (lists element by element, two levels deep); a float.
PyResult output_residual(const PyValue& first, const PyValue& second);

// The difference of a first-run value a and its recomputation b: 0.0 for equal strs, infinity
// for unequal strs and for an a that is not a finite int or float, else the relative difference
// (0.0 when the absolute difference is at most 1e-15).
PyResult value_diff(const PyValue& a, const PyValue& b);

// The debug text of an error: the variant's name, and for Value, Type, Key, Unsupported and Other
// the message in parentheses and double quotes, escaped.
std::string ie_error_debug(const qz::PyError& e);

// Whether QZ_DEBUG is set (any value, the empty one included); looked up afresh at each call.
bool qz_debug_enabled();

// The residual as the "check failed" line writes it: shortest round-trip digits, no exponent,
// "NaN" and "inf".
std::string residual_text(double x);

}  // namespace ie
