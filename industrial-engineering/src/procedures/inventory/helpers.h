#pragma once
// Routines that several inventory procedures share: the newsvendor's validation and critical
// ratio, the standard normal loss function, Poisson probabilities and the fill-rate target.
#include "py/value.h"

namespace ie {

using qz::PyResult;
using qz::PyValue;

// The tuple (price, cost, salvage, critical ratio) of validated floats, the ratio being
// (price - cost) / (price - salvage); refuses invalid prices, and a price - salvage beyond the
// float range (the ratio would collapse to 0).
PyResult newsvendor_common(const PyValue& price, const PyValue& cost, const PyValue& salvage);

// L(z) = phi(z) - z Q(z), the expected shortfall E[max(Z - z, 0)] of a standard normal Z.
PyResult normal_loss(const PyValue& z);

// [P(D = 0), ..., P(D = kmax)] of a Poisson demand: e^-mean, then p(k) = p(k-1) mean / k.
PyResult poisson_pmfs(const PyValue& mean, const PyValue& kmax);

// A function value z -> normal_loss(z) - target, the bracket function of the fill-rate search.
PyValue fill_rate_target(PyValue target);

}  // namespace ie
