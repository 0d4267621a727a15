#pragma once
// The argument validators shared by every procedure. Each returns the value in the form the
// procedure computes with, or refuses (a Value error raised through `require`) with a sentence
// that names the input.
#include <cstdint>
#include <optional>
#include <string_view>

#include "py/value.h"

namespace ie {

using qz::PyResult;
using qz::PyStatus;
using qz::PyValue;

// float(x) of an int or float (not a bool) that is finite: "{name} must be a finite number".
PyResult check_finite(std::string_view name, const PyValue& x);
// check_finite, then 0 < x: "{name} must be positive".
PyResult check_positive(std::string_view name, const PyValue& x);
// check_finite, then 0 <= x: "{name} must not be negative".
PyResult check_nonnegative(std::string_view name, const PyValue& x);
// Which ends of a check_fraction range are admitted.
enum class Ends { neither, upper, lower };
// check_finite, then x within (lo, hi), each end admitted as `ends` says, and a refusal that says
// which: "{name} must lie strictly between {lo:g} and {hi:g} (write 95% or 0.95)", "{name} must
// be greater than {lo:g} and at most {hi:g} (...)", "{name} must be at least {lo:g} and below
// {hi:g} (...)".
PyResult check_fraction(std::string_view name, const PyValue& x, double lo, double hi, Ends ends = Ends::neither);
// int(x) of a whole int or float: "{name} must be a whole number", "{name} must be at least
// {lo}", "{name} must be at most {hi}".
PyResult check_whole(std::string_view name, const PyValue& x, int64_t lo,
                     std::optional<int64_t> hi);
// A new list of the floats of a list or tuple of min_len..max_len finite numbers, optionally all
// positive or none negative.
PyResult check_vector(std::string_view name, const PyValue& x, int64_t min_len,
                      std::optional<int64_t> max_len, bool positive, bool nonnegative);
// check_vector with 1..500 values, each between 0 and 1 inclusive.
PyResult check_fractions(std::string_view name, const PyValue& x);
// Refuses a list or tuple of more than max_rows items: "{name} takes at most {max_rows} rows".
// Made before check_matrix, so that an oversized matrix is refused before it is converted; any
// other value passes, for check_matrix to refuse.
PyStatus check_row_count(std::string_view name, const PyValue& x, int64_t max_rows);
// A new list of rows of floats: at least min_rows rows of equal length, `cols` columns when
// given, between min_cols and max_cols (when given) columns.
PyResult check_matrix(std::string_view name, const PyValue& x, int64_t min_rows,
                      std::optional<int64_t> cols, int64_t min_cols,
                      std::optional<int64_t> max_cols);

}  // namespace ie
