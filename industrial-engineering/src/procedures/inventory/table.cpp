// The dispatch table of the inventory family: each procedure's declared inputs in the model
// document's order with the defaults of the optional ones, its compute function and its run
// wrapper.
#include "procedures/common/families.h"
#include "procedures/inventory/inventory.h"
#include "procedures/common/run_checked.h"

namespace ie {

namespace {

// The entries follow the parameters of ie_abc_classification one for one. a_share and b_share are
// both floats, so swapping the two lines would still compile and exchange the defaults 0.8 and
// 0.95.
constexpr InputSpec kIeAbcClassificationInputs[] = {
    required("annual_values"),
    optional_float("a_share", 0.8),
    optional_float("b_share", 0.95)};
constexpr InputSpec kIeEoqInputs[] = {
    required("demand"),
    required("order_cost"),
    required("holding_cost")};
// Extends the EOQ list by backorder_cost, which has no default: a caller without backorders uses
// ie_eoq.
constexpr InputSpec kIeEoqBackordersInputs[] = {
    required("demand"),
    required("order_cost"),
    required("holding_cost"),
    required("backorder_cost")};
// break_quantities and unit_prices are two separate inputs, listed in the order in which the
// compute function takes them.
constexpr InputSpec kIeEoqQuantityDiscountInputs[] = {
    required("demand"),
    required("order_cost"),
    required("holding_rate"),
    required("break_quantities"),
    required("unit_prices")};
constexpr InputSpec kIeEpqInputs[] = {
    required("demand"),
    required("production_rate"),
    required("order_cost"),
    required("holding_cost")};
// unit_cost is the only input that may be left out, and it stands last so that the required ones
// keep their positions.
constexpr InputSpec kIeInventoryTotalCostInputs[] = {
    required("demand"),
    required("order_cost"),
    required("holding_cost"),
    required("order_quantity"),
    optional_float("unit_cost", 0.0)};
// The default is declared as an integer, unlike the float defaults of the other lists.
constexpr InputSpec kIeInventoryTurnoverInputs[] = {
    required("cost_of_goods_sold"),
    required("average_inventory"),
    optional_int("days_per_year", 365)};
// With the default factor of 0.0 the count is the bare ceiling of demand times lead time over
// container size: 100 * 0.5 / 20 = 2.5 gives 3.
constexpr InputSpec kIeKanbanCountInputs[] = {
    required("demand_rate"),
    required("lead_time"),
    required("container_size"),
    optional_float("safety_factor", 0.0)};
// A salvage of 0.0 makes each leftover unit lose its full cost: price 10 and cost 6 give a
// critical ratio of 4 / 10 = 0.4. The other newsvendor lists use the same default.
constexpr InputSpec kIeNewsvendorDiscreteInputs[] = {
    required("price"),
    required("cost"),
    required("demands"),
    required("probabilities"),
    optional_float("salvage", 0.0)};
// sd_demand has no default and must be positive; the compute function rejects zero.
constexpr InputSpec kIeNewsvendorNormalInputs[] = {
    required("price"),
    required("cost"),
    required("mean_demand"),
    required("sd_demand"),
    optional_float("salvage", 0.0)};
constexpr InputSpec kIeNewsvendorPoissonInputs[] = {
    required("price"),
    required("cost"),
    required("mean_demand"),
    optional_float("salvage", 0.0)};
// low must lie strictly below high. For 100 and 200 with price 10, cost 6 and no salvage, Q is
// 140, the expected leftover 8, the expected sales 132 and the profit 4 * 132 - 6 * 8 = 480.
constexpr InputSpec kIeNewsvendorUniformInputs[] = {
    required("price"),
    required("cost"),
    required("low"),
    required("high"),
    optional_float("salvage", 0.0)};
// None, not 0.0, marks an omitted position: ie_order_up_to_level reads 0 as an empty stock and
// adds an order quantity, but adds nothing for None.
constexpr InputSpec kIeOrderUpToLevelInputs[] = {
    required("mean_demand"),
    required("sd_demand"),
    required("review_period"),
    required("lead_time"),
    required("service_level"),
    optional_none("inventory_position")};
// The default safety stock of 0.0 passes the nonnegative check and leaves the reorder point equal
// to the lead time demand: 20 * 3 = 60.
constexpr InputSpec kIeReorderPointInputs[] = {
    required("demand_rate"),
    required("lead_time"),
    optional_float("safety_stock", 0.0)};
constexpr InputSpec kIeRqFillRateInputs[] = {
    required("mean_ltd"),
    required("sd_ltd"),
    required("order_quantity"),
    required("fill_rate")};
// lead_time must be positive here, while the reorder point and order-up-to procedures accept zero.
constexpr InputSpec kIeSafetyStockInputs[] = {
    required("mean_demand"),
    required("sd_demand"),
    required("lead_time"),
    required("service_level")};
// Each mean is followed by its own standard deviation. Either deviation may be zero, but not both,
// so neither is given a default.
constexpr InputSpec kIeSafetyStockVariableLeadTimeInputs[] = {
    required("mean_demand"),
    required("sd_demand"),
    required("mean_lead_time"),
    required("sd_lead_time"),
    required("service_level")};
// order_quantity defaults to None, which keeps an omitted quantity distinct from any number.
constexpr InputSpec kIeServiceLevelFromReorderPointInputs[] = {
    required("mean_ltd"),
    required("sd_ltd"),
    required("reorder_point"),
    optional_none("order_quantity")};

}  // namespace

// A const object at namespace scope has internal linkage unless it was declared extern before.
// These declarations give the descriptors external linkage, so other translation units can refer
// to them; without them each name would be private to this one.
extern const Procedure kIeAbcClassification;
extern const Procedure kIeEoq;
extern const Procedure kIeEoqBackorders;
extern const Procedure kIeEoqQuantityDiscount;
extern const Procedure kIeEpq;
extern const Procedure kIeInventoryTotalCost;
extern const Procedure kIeInventoryTurnover;
extern const Procedure kIeKanbanCount;
extern const Procedure kIeNewsvendorDiscrete;
extern const Procedure kIeNewsvendorNormal;
extern const Procedure kIeNewsvendorPoisson;
extern const Procedure kIeNewsvendorUniform;
extern const Procedure kIeOrderUpToLevel;
extern const Procedure kIeReorderPoint;
extern const Procedure kIeRqFillRate;
extern const Procedure kIeSafetyStock;
extern const Procedure kIeSafetyStockVariableLeadTime;
extern const Procedure kIeServiceLevelFromReorderPoint;

// Each definition names its procedure four times: as the compute function in the template
// argument, as the key string, as the input list and as the run wrapper. All four must belong
// together. The wrappers have one common signature, so a wrong one would compile here and pair the
// result with another procedure's descriptor.
const Procedure kIeAbcClassification =
    make_procedure<ie_abc_classification>("ie_abc_classification", kIeAbcClassificationInputs, run_ie_abc_classification);
const Procedure kIeEoq =
    make_procedure<ie_eoq>("ie_eoq", kIeEoqInputs, run_ie_eoq);
const Procedure kIeEoqBackorders =
    make_procedure<ie_eoq_backorders>("ie_eoq_backorders", kIeEoqBackordersInputs, run_ie_eoq_backorders);
// The template argument fixes the compute function at compile time; its five parameters correspond
// to the five entries of the input list.
const Procedure kIeEoqQuantityDiscount =
    make_procedure<ie_eoq_quantity_discount>("ie_eoq_quantity_discount", kIeEoqQuantityDiscountInputs, run_ie_eoq_quantity_discount);
const Procedure kIeEpq =
    make_procedure<ie_epq>("ie_epq", kIeEpqInputs, run_ie_epq);
const Procedure kIeInventoryTotalCost =
    make_procedure<ie_inventory_total_cost>("ie_inventory_total_cost", kIeInventoryTotalCostInputs, run_ie_inventory_total_cost);
const Procedure kIeInventoryTurnover =
    make_procedure<ie_inventory_turnover>("ie_inventory_turnover", kIeInventoryTurnoverInputs, run_ie_inventory_turnover);
const Procedure kIeKanbanCount =
    make_procedure<ie_kanban_count>("ie_kanban_count", kIeKanbanCountInputs, run_ie_kanban_count);
const Procedure kIeNewsvendorDiscrete =
    make_procedure<ie_newsvendor_discrete>("ie_newsvendor_discrete", kIeNewsvendorDiscreteInputs, run_ie_newsvendor_discrete);
const Procedure kIeNewsvendorNormal =
    make_procedure<ie_newsvendor_normal>("ie_newsvendor_normal", kIeNewsvendorNormalInputs, run_ie_newsvendor_normal);
const Procedure kIeNewsvendorPoisson =
    make_procedure<ie_newsvendor_poisson>("ie_newsvendor_poisson", kIeNewsvendorPoissonInputs, run_ie_newsvendor_poisson);
const Procedure kIeNewsvendorUniform =
    make_procedure<ie_newsvendor_uniform>("ie_newsvendor_uniform", kIeNewsvendorUniformInputs, run_ie_newsvendor_uniform);
// The input list has six entries although only five are required, because ie_order_up_to_level
// takes the position as a parameter in every case and tests it for None itself.
const Procedure kIeOrderUpToLevel =
    make_procedure<ie_order_up_to_level>("ie_order_up_to_level", kIeOrderUpToLevelInputs, run_ie_order_up_to_level);
const Procedure kIeReorderPoint =
    make_procedure<ie_reorder_point>("ie_reorder_point", kIeReorderPointInputs, run_ie_reorder_point);
const Procedure kIeRqFillRate =
    make_procedure<ie_rq_fill_rate>("ie_rq_fill_rate", kIeRqFillRateInputs, run_ie_rq_fill_rate);
const Procedure kIeSafetyStock =
    make_procedure<ie_safety_stock>("ie_safety_stock", kIeSafetyStockInputs, run_ie_safety_stock);
const Procedure kIeSafetyStockVariableLeadTime =
    make_procedure<ie_safety_stock_variable_lead_time>("ie_safety_stock_variable_lead_time", kIeSafetyStockVariableLeadTimeInputs, run_ie_safety_stock_variable_lead_time);
const Procedure kIeServiceLevelFromReorderPoint =
    make_procedure<ie_service_level_from_reorder_point>("ie_service_level_from_reorder_point", kIeServiceLevelFromReorderPointInputs, run_ie_service_level_from_reorder_point);

// The descriptor refers to this wrapper and the wrapper refers back to the descriptor. The cycle
// resolves because the header declares the wrappers before the descriptors are defined, and the
// bodies follow them.
qz::NativeOutcome run_ie_abc_classification(ComputeResult result, const qz::ArgMap& args) {
  // The result is this function's own copy, so it is moved on. It isn't inspected here: an error
  // from the compute function goes to run_checked just like a finished dictionary.
  return run_checked(std::move(result), args, kIeAbcClassification);
}
qz::NativeOutcome run_ie_eoq(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeEoq);
}
qz::NativeOutcome run_ie_eoq_backorders(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeEoqBackorders);
}
qz::NativeOutcome run_ie_eoq_quantity_discount(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeEoqQuantityDiscount);
}
qz::NativeOutcome run_ie_epq(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeEpq);
}
qz::NativeOutcome run_ie_inventory_total_cost(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeInventoryTotalCost);
}
qz::NativeOutcome run_ie_inventory_turnover(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeInventoryTurnover);
}
// The recomputation in run_checked works from args and this descriptor, so both must describe the
// call that produced the result.
qz::NativeOutcome run_ie_kanban_count(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeKanbanCount);
}
qz::NativeOutcome run_ie_newsvendor_discrete(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeNewsvendorDiscrete);
}
qz::NativeOutcome run_ie_newsvendor_normal(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeNewsvendorNormal);
}
qz::NativeOutcome run_ie_newsvendor_poisson(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeNewsvendorPoisson);
}
qz::NativeOutcome run_ie_newsvendor_uniform(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeNewsvendorUniform);
}
qz::NativeOutcome run_ie_order_up_to_level(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeOrderUpToLevel);
}
qz::NativeOutcome run_ie_reorder_point(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeReorderPoint);
}
qz::NativeOutcome run_ie_rq_fill_rate(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeRqFillRate);
}
qz::NativeOutcome run_ie_safety_stock(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeSafetyStock);
}
qz::NativeOutcome run_ie_safety_stock_variable_lead_time(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeSafetyStockVariableLeadTime);
}
qz::NativeOutcome run_ie_service_level_from_reorder_point(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeServiceLevelFromReorderPoint);
}

// A new procedure needs an entry here besides its descriptor, or the span won't contain it.
std::span<const Procedure* const> inventory_procedures() {
  // Static storage keeps the returned span valid after the call; a plain local array would leave
  // it dangling. The array holds only addresses, so it is set up before any code runs and doesn't
  // depend on the order in which the descriptors are initialised.
  static const Procedure* const table[] = {
      &kIeAbcClassification,
      &kIeEoq,
      &kIeEoqBackorders,
      &kIeEoqQuantityDiscount,
      &kIeEpq,
      &kIeInventoryTotalCost,
      &kIeInventoryTurnover,
      &kIeKanbanCount,
      &kIeNewsvendorDiscrete,
      &kIeNewsvendorNormal,
      &kIeNewsvendorPoisson,
      &kIeNewsvendorUniform,
      &kIeOrderUpToLevel,
      &kIeReorderPoint,
      &kIeRqFillRate,
      &kIeSafetyStock,
      &kIeSafetyStockVariableLeadTime,
      &kIeServiceLevelFromReorderPoint,
  };
  return table;
}

}  // namespace ie
