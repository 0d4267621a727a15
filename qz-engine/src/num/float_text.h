#pragma once
// The texts of doubles that the whole system shares: Python's repr(float) and Python's general
// format with a given number of significant digits. Both are independent of the process locale.
#include <string>

namespace qz {

// Python's repr of a float: the shortest digits that read back as the same double, in fixed
// notation for decimal exponents -4..15 ("0.0001", "1000000000000000.0", "2.0") and in exponent
// notation otherwise ("1e+16", "1.5e-07", "5e-324"); "nan", "inf", "-inf", "-0.0".
std::string float_repr(double x);
void float_repr_to(std::string& out, double x);

// format(x, '.{n}g'): x correctly rounded to max(n, 1) significant digits (ties to even on the
// exact binary value), trailing zeros removed; "nan", "inf", "-inf", "0", "-0". Digit counts up
// to 65,536 are supported.
std::string format_sig_digits(double x, int n);

// Appends the exponent suffix Python writes: "e", the sign, at least two digits ("e+16", "e-07").
void append_exponent(std::string& out, int e);

}  // namespace qz
