#pragma once
// The period a forecast asks for: "the forecast for next week" of weekly demand names the period
// the values are stated in, one step ahead, and no other quantity.
#include <cstddef>
#include <vector>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the word at i is a unit of time that "next", "coming" or "following" points at ("next
// month") and that the question states its values in elsewhere ("monthly sales", "the last 5
// months", "40 a month").
bool names_the_next_period(const Tokens& t, size_t i);

// The words that say which period a forecast is for, a mark each: the next period of the values
// ("next month" of monthly sales, "next period" of any series, "tomorrow" of daily calls) and a
// count of periods ahead ("two periods ahead", "3 quarters out"). They name no result of their own.
std::vector<bool> forecast_step_words(const Tokens& t);

}  // namespace qz::ask
