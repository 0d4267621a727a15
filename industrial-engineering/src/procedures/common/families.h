#pragma once
// The dispatch table is the union of the families' tables. Each family of procedures lists its
// entries in its own table file (as inventory_table.cpp does: the declared inputs with their
// defaults, make_procedure of the compute function, the run wrappers), declares its table
// function here and is named once in procedure_families().
#include <span>

#include "procedures/common/procedure.h"

namespace ie {

// The families' tables, in a fixed order.
std::span<const std::span<const Procedure* const>> procedure_families();

// One table per family of procedures.
std::span<const Procedure* const> inventory_procedures();
std::span<const Procedure* const> quality_procedures();
std::span<const Procedure* const> reliability_procedures();
std::span<const Procedure* const> queueing_procedures();
std::span<const Procedure* const> scheduling_procedures();
std::span<const Procedure* const> line_balancing_procedures();
std::span<const Procedure* const> work_measurement_procedures();
std::span<const Procedure* const> forecasting_procedures();
std::span<const Procedure* const> learning_procedures();
std::span<const Procedure* const> capacity_procedures();
std::span<const Procedure* const> location_procedures();
std::span<const Procedure* const> break_even_procedures();

}  // namespace ie
