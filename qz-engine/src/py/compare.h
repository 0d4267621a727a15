#pragma once
// Equality, identity, membership and order of runtime values.
//
// py_eq never fails (a failure inside counts as unequal) and is the equality of every container
// search. py_compare is the three-way order of sorting; py_lt and py_le are the operators < and
// <= (each counts one unit of work first). There are no separate > >= != operations: compiled
// code swaps or negates.
#include "py/value.h"

namespace qz {

// An ordering, or Unordered for a NaN (or an operand without a value to compare).
enum class PyOrdering : uint8_t { Less, Equal, Greater, Unordered };

bool py_eq(const PyValue& a, const PyValue& b);
// a against b; never Unordered (a NaN is Unsupported "nan").
PyResultOf<PyOrdering> py_compare(const PyValue& a, const PyValue& b);
// Exact comparison through rationals, for operands where one is a big int or a Fraction: floats
// at their exact value, infinities beyond every finite value, a NaN Unordered; a non-number is
// Type "unsupported operand for <".
PyResultOf<PyOrdering> py_compare_exact(const PyValue& a, const PyValue& b);
PyResultOf<bool> py_lt(const PyValue& a, const PyValue& b);  // a < b
PyResultOf<bool> py_le(const PyValue& a, const PyValue& b);  // a <= b
bool py_is(const PyValue& a, const PyValue& b);
// item in container.
PyResultOf<bool> py_in(const PyValue& container, const PyValue& item);
// Every item of set a equals some item of set b.
bool set_is_subset(const PyValue& a, const PyValue& b);
// Both operands as multiprecision numbers; Unordered when either does not convert or is a NaN.
PyOrdering mpf_compare(const PyValue& a, const PyValue& b);

}  // namespace qz
