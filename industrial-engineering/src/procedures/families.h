#pragma once
// The dispatch table is the union of the families' tables; each family of procedures lists its
// own entries in its own files and is named once in families.cpp.
#include <span>

#include "procedures/procedure.h"

namespace ie {

// The families' tables, in a fixed order.
std::span<const std::span<const Procedure* const>> procedure_families();

// One table per family of procedures.
std::span<const Procedure* const> inventory_procedures();

}  // namespace ie
