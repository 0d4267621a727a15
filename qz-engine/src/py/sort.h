#pragma once
// sorted(): a stable sort over py_compare that survives comparisons that fail or contradict each
// other. A failing comparison counts as "does not go before"; the sort runs to its end and the
// last error it met is the result.
#include "py/value.h"

namespace qz {

// sorted(iterable) / sorted(iterable, reverse=True).
PyResult py_sorted(const PyValue& iterable, bool reverse);
// sorted(iterable, key=key) with or without reverse; each key computed once, in input order.
PyResult py_sorted_key(const PyValue& iterable, const PyValue& key, bool reverse);

}  // namespace qz
