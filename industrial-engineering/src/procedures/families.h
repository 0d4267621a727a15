#pragma once
// The dispatch table is the union of the families' tables. Each family of procedures lists its
// entries in its own table file (as inventory_table.cpp does: the declared inputs with their
// defaults, make_procedure of the compute function, the run wrappers), declares its table
// function here and is named once in procedure_families().
#include <span>

#include "procedures/procedure.h"

namespace ie {

// The families' tables, in a fixed order.
std::span<const std::span<const Procedure* const>> procedure_families();

// One table per family of procedures.
std::span<const Procedure* const> inventory_procedures();

}  // namespace ie
