/*
 * Gives the math and NormalDist entry points bodies that calculate nothing: those returning a
 * PyResult report an unsupported error, while the two returning a bare double pass back one of
 * their arguments.
 */
#include "pymath/math.h"
#include "pymath/normal_dist.h"

namespace qz {
PyResult math_call(std::string_view, const PyValue&) { return PyError::unsupported("not built"); }
PyResult math_comb(const PyValue&, const PyValue&) { return PyError::unsupported("not built"); }
PyResult math_hypot(const PyValue&, const PyValue&) { return PyError::unsupported("not built"); }
double math_vector_norm(double*, size_t, double max, bool) { return max; }
PyResult normal_dist_call(std::string_view, const PyValue&) { return PyError::unsupported("not built"); }
double normal_inv_cdf_kernel(double, double mu, double) { return mu; }
}  // namespace qz
