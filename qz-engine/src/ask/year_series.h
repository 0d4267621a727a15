#pragma once
// Values each written after its year ("sales 2019 410, 2020 395, 2021 430", "2020: 610; 2021:
// 655; ..."), the years running one after another: a series of yearly values, oldest first. It
// fills the capability's one list input kept in time order; the year right after the last, written
// later ("forecast 2024"), names the series' next period and is no value.
#include <cstddef>
#include <vector>

#include "ask/tokens.h"

namespace qz::ask {

struct ReadingState;

struct YearItem {
  size_t year = 0;    // the year's token
  size_t number = 0;  // the value's token
};

// The series the question writes, in the order written; empty where it writes no run of at least
// three values after consecutive years, or a value after a year outside the run.
std::vector<YearItem> year_series(const Tokens& t);

// Places the series into the capability's one unplaced list input kept in time order, and takes the
// year after its last as the next period's name.
void place_year_series(ReadingState& s);

}  // namespace qz::ask
