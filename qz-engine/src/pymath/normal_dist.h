#pragma once
// statistics.NormalDist(0.0, 1.0) and its methods cdf, pdf, zscore and inv_cdf.
#include <string_view>

#include "py/value.h"

namespace qz {

// The method `name` of the standard normal distribution applied to x; a float value.
PyResult normal_dist_call(std::string_view name, const PyValue& x);

// The quantile function without argument checks (Wichura's AS 241, PPND16).
double normal_inv_cdf_kernel(double p, double mu, double sigma);

}  // namespace qz
