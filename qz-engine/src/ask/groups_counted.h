#pragma once
// How many groups were taken, beside a capability that reads them through a size per group and
// values summed up over them: "30 subgroups" beside the subgroup size, the grand mean and the
// average range. Once every input it needs holds its value, the count is noted as not needed.
#include "ask/read_capability.h"

namespace qz::ask {

// Notes as not needed each count left unread whose noun is what an integer input counts "per"
// ("observations per subgroup"), where every required input is placed.
void note_counts_of_groups(ReadingState& s);

}  // namespace qz::ask
