#pragma once
// The 5 native procedures of learning curves: the unit model (time of one unit, total and average
// time of a run), Wright's cumulative-average model, and the estimation of a curve from two unit
// times or from observed times by log-log regression. Each is a compute function named after its
// capability key, taking one runtime value per declared input in declaration order, and its run
// wrapper `run_<key>`.
#include "pack/native.h"
#include "procedures/common/procedure.h"

namespace ie {

// The curve's exponent b = ln r / ln 2 of a learning rate r (models.cpp); the callers pass only
// checked rates, so the logarithm's domain error never arises from them.
PyResult learning_exponent(const PyValue& learning_rate);

// Curves of a known first-unit time and learning rate (models.cpp).
ComputeResult ie_learning_curve_unit(PyValue first_unit_time, PyValue learning_rate, PyValue unit);
ComputeResult ie_learning_curve_total(PyValue first_unit_time, PyValue learning_rate, PyValue units);
ComputeResult ie_learning_curve_cumulative_average(PyValue first_unit_time, PyValue learning_rate,
                                                   PyValue units);

// Curves estimated from observed unit times (estimation.cpp).
ComputeResult ie_learning_rate_from_two_units(PyValue unit1, PyValue time1, PyValue unit2,
                                              PyValue time2);
ComputeResult ie_learning_curve_fit(PyValue units, PyValue times);

// The run wrappers.
qz::NativeOutcome run_ie_learning_curve_unit(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_learning_curve_total(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_learning_curve_cumulative_average(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_learning_rate_from_two_units(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_learning_curve_fit(ComputeResult result, const qz::ArgMap& args);

}  // namespace ie
