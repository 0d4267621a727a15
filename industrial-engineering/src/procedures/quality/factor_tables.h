#pragma once
// The control-chart factor tables for subgroups of 2 to 10 observations: d2 (sigma from the
// average range), A2, D3, D4 (X-bar and R charts) and A3, B3, B4 (X-bar and S charts), the
// standard three-decimal constants.
//
// Each table is a runtime dict from the int subgroup size to the float factor, keys in ascending
// order. Runtime values are reference-counted without atomics, so each thread builds its own
// copy on its first read and keeps it until it ends; every read hands out a further reference to
// that one dict. No caller may change a table.
#include "py/value.h"

namespace ie {

qz::PyResult d2_factors();
qz::PyResult a2_factors();
qz::PyResult d3_factors();
qz::PyResult d4_factors();
qz::PyResult a3_factors();
qz::PyResult b3_factors();
qz::PyResult b4_factors();

}  // namespace ie
