#pragma once
// The period a forecast asks for: "the forecast for next week" of weekly demand names the period
// the values are stated in, one step ahead, and no other quantity.
#include <cstddef>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the word at i is a unit of time that "next", "coming" or "following" points at ("next
// month") and that the question states its values in elsewhere ("monthly sales", "the last 5
// months", "40 a month").
bool names_the_next_period(const Tokens& t, size_t i);

}  // namespace qz::ask
