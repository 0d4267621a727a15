#pragma once
// A rate per hour kept over a day of so many hours: "60 trays an hour over a 16-hour day", "120
// units an hour across a 10-hour day", "30 orders an hour over 12 hours a day". The hours are the
// ones the rate is kept for, so the value is an amount per day: 60 x 16 = 960 trays a day.
#include <vector>

#include "ask/qualifiers.h"
#include "ask/tokens.h"

namespace qz::ask {

// Each value (a plain amount per hour) whose words right after it say the day it is kept over becomes
// the amount per day, its number times the day's hours, its last token the day's, where the question
// writes other amounts per day and none per hour; the day's count of hours is no value of its own.
void keep_over_days(const Tokens& t, std::vector<QualifiedValue>& values);

}  // namespace qz::ask
