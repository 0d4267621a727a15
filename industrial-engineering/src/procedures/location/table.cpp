// The dispatch table of the location family: each procedure's declared inputs in the model
// document's order with the defaults of the optional ones, its compute function and its run
// wrapper. No procedure of the family is served yet.
#include "procedures/common/families.h"

namespace ie {

std::span<const Procedure* const> location_procedures() { return {}; }

}  // namespace ie
