// The dispatch table of the queueing family: each procedure's declared inputs in the model
// document's order with the defaults of the optional ones, its compute function and its run
// wrapper.
#include "procedures/common/families.h"
#include "procedures/common/run_checked.h"
#include "procedures/queueing/queueing.h"

namespace ie {

namespace {

// The entries have the names and order of the parameters of ie_erlang_c_staffing. They state no
// ranges: limits such as a target_level between 0 and 1 are checked in the compute function.
constexpr InputSpec kIeErlangCStaffingInputs[] = {
    required("arrival_rate"),
    required("service_rate"),
    required("target_time"),
    required("target_level")};
// All three default to None, so this declaration alone does not say which of them a call has to
// supply.
constexpr InputSpec kIeLittlesLawInputs[] = {
    optional_none("arrival_rate"),
    optional_none("number_in_system"),
    optional_none("time_in_system")};
constexpr InputSpec kIeMd1QueueInputs[] = {
    required("arrival_rate"),
    required("service_rate")};
// Service is given here as a mean time, not as a rate as in the neighbouring specs: a service_rate
// of 2 corresponds to a mean_service_time of 0.5.
constexpr InputSpec kIeMg1QueueInputs[] = {
    required("arrival_rate"),
    required("mean_service_time"),
    required("sd_service_time")};
constexpr InputSpec kIeMm1QueueInputs[] = {
    required("arrival_rate"),
    required("service_rate")};
constexpr InputSpec kIeMm1kQueueInputs[] = {
    required("arrival_rate"),
    required("service_rate"),
    required("capacity")};
constexpr InputSpec kIeMmcQueueInputs[] = {
    required("arrival_rate"),
    required("service_rate"),
    required("servers")};
// With the default of 50, an offered load of 50 or more is refused: at lambda/mu = 60 the search
// starts at 61 servers, past the limit, and finds no stable count. The compute function accepts
// max_servers up to 500.
constexpr InputSpec kIeQueueServerCostInputs[] = {
    required("arrival_rate"),
    required("service_rate"),
    required("server_cost_rate"),
    required("waiting_cost_rate"),
    optional_int("max_servers", 50)};

}  // namespace

// A const object at namespace scope has internal linkage unless it was first declared extern;
// these declarations give the definitions below external linkage.
extern const Procedure kIeErlangCStaffing;
extern const Procedure kIeLittlesLaw;
extern const Procedure kIeMd1Queue;
extern const Procedure kIeMg1Queue;
extern const Procedure kIeMm1Queue;
extern const Procedure kIeMm1kQueue;
extern const Procedure kIeMmcQueue;
extern const Procedure kIeQueueServerCost;

// Each object and its run wrapper refer to each other: the object is built with the wrapper, and
// the wrapper hands the object to run_checked.
const Procedure kIeErlangCStaffing =
    make_procedure<ie_erlang_c_staffing>("ie_erlang_c_staffing", kIeErlangCStaffingInputs, run_ie_erlang_c_staffing);
const Procedure kIeLittlesLaw =
    make_procedure<ie_littles_law>("ie_littles_law", kIeLittlesLawInputs, run_ie_littles_law);
const Procedure kIeMd1Queue =
    make_procedure<ie_md1_queue>("ie_md1_queue", kIeMd1QueueInputs, run_ie_md1_queue);
const Procedure kIeMg1Queue =
    make_procedure<ie_mg1_queue>("ie_mg1_queue", kIeMg1QueueInputs, run_ie_mg1_queue);
const Procedure kIeMm1Queue =
    make_procedure<ie_mm1_queue>("ie_mm1_queue", kIeMm1QueueInputs, run_ie_mm1_queue);
const Procedure kIeMm1kQueue =
    make_procedure<ie_mm1k_queue>("ie_mm1k_queue", kIeMm1kQueueInputs, run_ie_mm1k_queue);
const Procedure kIeMmcQueue =
    make_procedure<ie_mmc_queue>("ie_mmc_queue", kIeMmcQueueInputs, run_ie_mmc_queue);
const Procedure kIeQueueServerCost =
    make_procedure<ie_queue_server_cost>("ie_queue_server_cost", kIeQueueServerCostInputs, run_ie_queue_server_cost);

// The wrappers share one signature, so the compiler would not notice one that passes another
// procedure's object; the pairing has to be kept by hand.
qz::NativeOutcome run_ie_erlang_c_staffing(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeErlangCStaffing);
}
qz::NativeOutcome run_ie_littles_law(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeLittlesLaw);
}
qz::NativeOutcome run_ie_md1_queue(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeMd1Queue);
}
qz::NativeOutcome run_ie_mg1_queue(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeMg1Queue);
}
qz::NativeOutcome run_ie_mm1_queue(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeMm1Queue);
}
qz::NativeOutcome run_ie_mm1k_queue(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeMm1kQueue);
}
qz::NativeOutcome run_ie_mmc_queue(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeMmcQueue);
}
qz::NativeOutcome run_ie_queue_server_cost(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeQueueServerCost);
}

// A procedure defined above is returned here only if its address is also listed.
std::span<const Procedure* const> queueing_procedures() {
  static const Procedure* const table[] = {
      &kIeErlangCStaffing,
      &kIeLittlesLaw,
      &kIeMd1Queue,
      &kIeMg1Queue,
      &kIeMm1Queue,
      &kIeMm1kQueue,
      &kIeMmcQueue,
      &kIeQueueServerCost,
  };
  // The span takes its length from the array and stays valid after the return because the array is
  // static.
  return table;
}

}  // namespace ie
