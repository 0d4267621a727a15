/*
 * Gathers the twelve tables into one array of spans, filled on the first call and shared by later
 * ones.
 */
#include "procedures/common/families.h"

namespace ie {

std::span<const std::span<const Procedure* const>> procedure_families() {
  // Static because the returned span only points into this array, which must outlive the call.
  static const std::span<const Procedure* const> families[] = {
      inventory_procedures(),
      quality_procedures(),
      reliability_procedures(),
      queueing_procedures(),
      scheduling_procedures(),
      line_balancing_procedures(),
      work_measurement_procedures(),
      forecasting_procedures(),
      learning_procedures(),
      capacity_procedures(),
      location_procedures(),
      break_even_procedures(),
  };
  return families;
}

}  // namespace ie
