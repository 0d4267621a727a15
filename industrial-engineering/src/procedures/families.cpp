/*
 * Gathers each family's procedure table into one list.
 */
#include "procedures/families.h"

namespace ie {

std::span<const std::span<const Procedure* const>> procedure_families() {
  // Static, because the returned span only points into this array.
  static const std::span<const Procedure* const> families[] = {
      inventory_procedures(),
  };
  return families;
}

}  // namespace ie
