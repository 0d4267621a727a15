#pragma once
// Jobs written one by one, each with the time it takes and the date it is due: "job 1 takes 4 days
// and is due on day 9, job 2 ...", "job A 3 h due at hour 6, job B ...", "J1 5 days, due day 8; J2
// ...".
#include "ask/read_capability.h"

namespace qz::ask {

// Places the times and the due dates, in the jobs' order, into the two list inputs still unplaced
// whose words hold a job's time and its due date, where two or more jobs labelled in order (1, 2,
// 3 or A, B, C) each write both, and every unit of time written is the same. A job that writes its
// time alone, or one written another way, leaves both lists to the other steps.
void place_job_items(ReadingState& s);

}  // namespace qz::ask
