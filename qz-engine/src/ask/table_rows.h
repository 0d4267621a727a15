#pragma once
// The rows of a table written one after another, each with its label: the noun its input's meaning
// gives a row ("one row per site", "row = job") and the row's number, before the row ("site 1 scores
// 7, 8, 6; site 2 scores 9, 6, 8", "year 1: 30, 50, 70, 40", "job 2 takes 2, 6, 3") or after it
// ("0.9 and 0.8 in stage 1"), or a year before rows of years ("2021: 80, 60, 90, 110; 2022: ...", "2022
// was 820, 210, 95 and 640; 2023 was ...", "in 2023 we had 80 ..."). The items of a row may stand
// apart by spaces alone ("site A: 80 70 90").
#include "ask/read_capability.h"

namespace qz::ask {

// Places the rows into the one matrix input still unplaced whose meaning names its row, when two or
// more rows of one length stand labelled 1, 2, 3, ... (or consecutive years) in order.
void place_table_rows(ReadingState& s);

}  // namespace qz::ask
