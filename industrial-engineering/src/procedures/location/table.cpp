// The dispatch table of the location family: each procedure's declared inputs in the model
// document's order, its compute function and its run wrapper.
#include "procedures/common/families.h"
#include "procedures/common/run_checked.h"
#include "procedures/location/location.h"

namespace ie {

namespace {

// Ties five location computations to descriptors that a caller can walk as one list. Each
// descriptor joins a name, an input array, a compute function and a run wrapper, and the wrapper
// in turn hands the same descriptor to run_checked with a result that is already computed. The two
// therefore refer to each other.
constexpr InputSpec kIeCenterOfGravityInputs[] = {
    required("x"),
    required("y"),
    required("weights")};
constexpr InputSpec kIeFactorRatingInputs[] = {
    required("weights"),
    required("scores")};
// Same order as the parameters of ie_location_cost_volume. Those are all PyValue, so the compiler
// cannot notice two entries that change places.
constexpr InputSpec kIeLocationCostVolumeInputs[] = {
    required("fixed_costs"),
    required("variable_costs"),
    required("volume")};
constexpr InputSpec kIeRectilinearLocationInputs[] = {
    required("x"),
    required("y"),
    required("weights")};
constexpr InputSpec kIeWeberLocationInputs[] = {
    required("x"),
    required("y"),
    required("weights")};

}  // namespace

// A const object at namespace scope has internal linkage unless an earlier declaration says
// extern, so these lines must stay ahead of the definitions.
extern const Procedure kIeCenterOfGravity;
extern const Procedure kIeFactorRating;
extern const Procedure kIeLocationCostVolume;
extern const Procedure kIeRectilinearLocation;
extern const Procedure kIeWeberLocation;

const Procedure kIeCenterOfGravity =
    make_procedure<ie_center_of_gravity>("ie_center_of_gravity", kIeCenterOfGravityInputs, run_ie_center_of_gravity);
const Procedure kIeFactorRating =
    make_procedure<ie_factor_rating>("ie_factor_rating", kIeFactorRatingInputs, run_ie_factor_rating);
const Procedure kIeLocationCostVolume =
    make_procedure<ie_location_cost_volume>("ie_location_cost_volume", kIeLocationCostVolumeInputs, run_ie_location_cost_volume);
const Procedure kIeRectilinearLocation =
    make_procedure<ie_rectilinear_location>("ie_rectilinear_location", kIeRectilinearLocationInputs, run_ie_rectilinear_location);
const Procedure kIeWeberLocation =
    make_procedure<ie_weber_location>("ie_weber_location", kIeWeberLocationInputs, run_ie_weber_location);

// The descriptor must be this procedure's own: another one has the same type and would compile
// just as well.
qz::NativeOutcome run_ie_center_of_gravity(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeCenterOfGravity);
}
qz::NativeOutcome run_ie_factor_rating(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeFactorRating);
}
qz::NativeOutcome run_ie_location_cost_volume(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeLocationCostVolume);
}
qz::NativeOutcome run_ie_rectilinear_location(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeRectilinearLocation);
}
qz::NativeOutcome run_ie_weber_location(ComputeResult result, const qz::ArgMap& args) {
  return run_checked(std::move(result), args, kIeWeberLocation);
}

std::span<const Procedure* const> location_procedures() {
  // Static because the returned span does not own its elements and must outlive the call. A
  // descriptor left out here is not reached through this list.
  static const Procedure* const table[] = {
      &kIeCenterOfGravity,
      &kIeFactorRating,
      &kIeLocationCostVolume,
      &kIeRectilinearLocation,
      &kIeWeberLocation,
  };
  return table;
}

}  // namespace ie
