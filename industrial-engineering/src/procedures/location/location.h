#pragma once
// The 5 native procedures of facility location: the single-facility procedures on the demand
// points' coordinates and loads (centre of gravity, the rectilinear weighted median, the Weber
// problem) and the choice among candidate sites (factor rating, locational cost-volume
// analysis). Each is a compute function named after its capability key, taking one runtime value
// per declared input in declaration order, and its run wrapper `run_<key>` (the generic
// run_checked with the key's recomputation).
#include "pack/native.h"
#include "procedures/common/procedure.h"

namespace ie {

// The demand points of a single-facility problem as check_xyw leaves them: new lists of floats of
// one length, the loads not negative and not all 0.
struct LocationInputs {
  PyValue x;
  PyValue y;
  PyValue weights;
};

// The check every single-facility procedure runs first (location_inputs.cpp).
qz::PyResultOf<LocationInputs> check_xyw(const PyValue& x, const PyValue& y, const PyValue& weights);

// The value at which the running load, in ascending order of the values, reaches half the total;
// refuses when a whole interval of values is optimal (rectilinear_location.cpp).
PyResult weighted_median(const PyValue& values, const PyValue& weights);

// Whether demand point i is itself an optimal Weber location: the load-weighted sum of the unit
// vectors from the other points to it is no longer than its own load (weber_location.cpp).
qz::PyResultOf<bool> weber_point_optimal(const PyValue& x, const PyValue& y, const PyValue& weights,
                                         int64_t i);

// Single-facility location (center_of_gravity.cpp, rectilinear_location.cpp, weber_location.cpp).
ComputeResult ie_center_of_gravity(PyValue x, PyValue y, PyValue weights);
ComputeResult ie_rectilinear_location(PyValue x, PyValue y, PyValue weights);
ComputeResult ie_weber_location(PyValue x, PyValue y, PyValue weights);

// Site selection (site_selection.cpp).
ComputeResult ie_factor_rating(PyValue weights, PyValue scores);
ComputeResult ie_location_cost_volume(PyValue fixed_costs, PyValue variable_costs, PyValue volume);

// The run wrappers.
qz::NativeOutcome run_ie_center_of_gravity(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_factor_rating(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_location_cost_volume(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_rectilinear_location(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_weber_location(ComputeResult result, const qz::ArgMap& args);

}  // namespace ie
