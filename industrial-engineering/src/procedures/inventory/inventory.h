/*
 * Declares the two halves of each inventory procedure, which the family's table joins into one
 * descriptor. A compute function receives its arguments by value, checks them and returns either a
 * finished result dictionary or an error. The matching wrapper then takes that ComputeResult over,
 * together with the argument map, and hands both to run_checked with the procedure's descriptor.
 * All inputs share the type PyValue, so the compiler doesn't notice two swapped arguments: the
 * parameter order here and the input list in the table have to be changed together.
 */
#pragma once
// The 18 native procedures of inventory policy. Each is a compute function named after its
// capability key, taking one runtime value per declared input in declaration order, and its run
// wrapper `run_<key>` (the generic run_checked with the key's recomputation).
#include "pack/native.h"
#include "procedures/common/procedure.h"

namespace ie {

// EOQ family (inventory_eoq.cpp).
ComputeResult ie_eoq(PyValue demand, PyValue order_cost, PyValue holding_cost);
// The first three parameters are those of ie_eoq in the same order; backorder_cost is appended.
ComputeResult ie_eoq_backorders(PyValue demand, PyValue order_cost, PyValue holding_cost,
                                PyValue backorder_cost);
// Takes holding_rate where ie_eoq takes holding_cost, so the argument sets aren't interchangeable.
ComputeResult ie_eoq_quantity_discount(PyValue demand, PyValue order_cost, PyValue holding_rate,
                                       PyValue break_quantities, PyValue unit_prices);
// production_rate stands second, which shifts both costs by one place against ie_eoq.
ComputeResult ie_epq(PyValue demand, PyValue production_rate, PyValue order_cost,
                     PyValue holding_cost);
ComputeResult ie_inventory_total_cost(PyValue demand, PyValue order_cost, PyValue holding_cost,
                                      PyValue order_quantity, PyValue unit_cost);

// Safety stock and reorder point (inventory_safety_stock.cpp).
ComputeResult ie_safety_stock(PyValue mean_demand, PyValue sd_demand, PyValue lead_time,
                              PyValue service_level);
// At least one of the two standard deviations must be positive. Demand 100 with sd 20 over a lead
// time of 4 with sd 0.3 gives spreads of 40 and 30, combined to 50.
ComputeResult ie_safety_stock_variable_lead_time(PyValue mean_demand, PyValue sd_demand,
                                                 PyValue mean_lead_time, PyValue sd_lead_time,
                                                 PyValue service_level);
// Takes the safety stock as given and doesn't derive it; ie_safety_stock returns a reorder point
// of its own.
ComputeResult ie_reorder_point(PyValue demand_rate, PyValue lead_time, PyValue safety_stock);

// Continuous review (inventory_continuous_review.cpp).
ComputeResult ie_service_level_from_reorder_point(PyValue mean_ltd, PyValue sd_ltd,
                                                  PyValue reorder_point, PyValue order_quantity);
// order_quantity is third here but fourth in ie_service_level_from_reorder_point.
ComputeResult ie_rq_fill_rate(PyValue mean_ltd, PyValue sd_ltd, PyValue order_quantity,
                              PyValue fill_rate);

// Periodic review (inventory_periodic_review.cpp).
ComputeResult ie_order_up_to_level(PyValue mean_demand, PyValue sd_demand, PyValue review_period,
                                   PyValue lead_time, PyValue service_level,
                                   PyValue inventory_position);

// Newsvendor (inventory_newsvendor.cpp).
ComputeResult ie_newsvendor_uniform(PyValue price, PyValue cost, PyValue low, PyValue high,
                                    PyValue salvage);
// Answers with an error, not a clamped zero, when the computed order quantity is negative.
ComputeResult ie_newsvendor_normal(PyValue price, PyValue cost, PyValue mean_demand,
                                   PyValue sd_demand, PyValue salvage);
// Accepts means up to 500 and returns an error when two order quantities are equally good.
ComputeResult ie_newsvendor_poisson(PyValue price, PyValue cost, PyValue mean_demand,
                                    PyValue salvage);
// Demands must rise strictly, and the probabilities must pair with them and add up to 1. With
// price 10, cost 6, salvage 0, demands 10, 20, 30 and weights 0.3, 0.4, 0.3, the ratio 0.4 is
// first exceeded at 0.7, so Q is 20.
ComputeResult ie_newsvendor_discrete(PyValue price, PyValue cost, PyValue demands,
                                     PyValue probabilities, PyValue salvage);

// Performance, lean and classification (inventory_turnover.cpp, inventory_kanban.cpp,
// inventory_abc.cpp).
ComputeResult ie_inventory_turnover(PyValue cost_of_goods_sold, PyValue average_inventory,
                                    PyValue days_per_year);
// Demand 100, lead time 0.5, containers of 20 and a factor of 0.1 give 2.75 exactly, hence 3
// kanbans and a maximum inventory of 60.
ComputeResult ie_kanban_count(PyValue demand_rate, PyValue lead_time, PyValue container_size,
                              PyValue safety_factor);
ComputeResult ie_abc_classification(PyValue annual_values, PyValue a_share, PyValue b_share);

// The run wrappers.
qz::NativeOutcome run_ie_abc_classification(ComputeResult result, const qz::ArgMap& args);
// Each wrapper is tied to one descriptor, so a result must go to the wrapper of the procedure that
// computed it.
qz::NativeOutcome run_ie_eoq(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_eoq_backorders(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_eoq_quantity_discount(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_epq(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_inventory_total_cost(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_inventory_turnover(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_kanban_count(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_newsvendor_discrete(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_newsvendor_normal(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_newsvendor_poisson(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_newsvendor_uniform(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_order_up_to_level(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_reorder_point(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_rq_fill_rate(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_safety_stock(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_safety_stock_variable_lead_time(ComputeResult result,
                                                         const qz::ArgMap& args);
qz::NativeOutcome run_ie_service_level_from_reorder_point(ComputeResult result,
                                                          const qz::ArgMap& args);

}  // namespace ie
