#pragma once
// The periods a forecast question labels: the data's own ("from 2019 to 2024", "weeks 1 to 6", "the
// last 5 weeks" of 5 values) and the one it asks for ("the forecast for 2026", "for week 6").
#include "ask/read_capability.h"

namespace qz::ask {

// Where the capability takes how many periods ahead (`horizon`), the asked label's distance past the
// data's last period, formed and named ("horizon = 2026 - 2024 = 2"). Where it forecasts only the
// next period, the label of that period, or of a period of the data, is no value left unplaced.
void place_period_labels(ReadingState& s);

}  // namespace qz::ask
