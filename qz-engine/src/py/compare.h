#pragma once
// Equality, identity, membership and order of runtime values.
//
// py_eq never fails (a failure inside counts as unequal) and is the equality of every container
// search. py_compare is the three-way order of sorting; py_lt and py_le are the operators < and
// <= (each counts one unit of work first). There are no separate > >= != operations: compiled
// code swaps or negates.
//
// The exact comparison through rationals (py_compare_exact) is in py/convert.h; the comparison
// of multiprecision numbers (mpf_compare) in pympf/mpf.h.
#include <compare>

#include "py/value.h"

namespace qz {

bool py_eq(const PyValue& a, const PyValue& b);
// a against b. Never unordered: a NaN is Unsupported "nan", kinds without an order are Type
// "'<' not supported".
PyResultOf<std::weak_ordering> py_compare(const PyValue& a, const PyValue& b);
PyResultOf<bool> py_lt(const PyValue& a, const PyValue& b);  // a < b
PyResultOf<bool> py_le(const PyValue& a, const PyValue& b);  // a <= b
bool py_is(const PyValue& a, const PyValue& b);
// item in container.
PyResultOf<bool> py_in(const PyValue& container, const PyValue& item);
// Every item of set a equals some item of set b.
bool set_is_subset(const PyValue& a, const PyValue& b);

}  // namespace qz
