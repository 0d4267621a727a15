#pragma once
// Points written one to a clause, each with the load it takes: "shop 1 is at (3, 6) and orders 220
// crates, shop 2 at (8, 1) orders 140 crates, ...", "North at (4, 9) with 300, East at (10, 5) with
// 450, ...", or with the load before it: "700 pallets to Leeds at (5, 2), 450 pallets to York at
// (11, 7) and ...". The pairs give the x and y coordinates and the clauses' numbers the loads.
#include "ask/read_capability.h"

namespace qz::ask {

// Places x, y and the capability's one other list input where every point's clause, all after it or
// all before it, holds exactly one number; places nothing where either way leaves a point without
// its one number, or where both ways read.
void place_point_records(ReadingState& s);

}  // namespace qz::ask
