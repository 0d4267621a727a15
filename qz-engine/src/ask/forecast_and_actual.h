#pragma once
// A forecast and the actual of one named month ("we predicted 1,050 units for March and shipped
// 1,120"): the forecast is the one the smoothing starts from, the actual is the one observation,
// and the month after it ("the April forecast") is the next period, which names no value.
#include <optional>

#include "ask/tokens.h"

namespace qz::ask {

struct ReadingState;

// The tokens of such a pair: the forecast's number, its month's name and the actual's number.
struct ForecastAndActual {
  size_t forecast = 0;
  size_t month = 0;
  size_t actual = 0;
};
// The pair the question writes, none where it writes no such pair, another value labelled by a
// month, or a month other than the pair's and the one after it.
std::optional<ForecastAndActual> forecast_and_actual(const Tokens& t);

// The token of the month after the pair's, where the question writes one.
std::optional<size_t> month_after_actual(const Tokens& t);

// Places the forecast into the optional input of the forecast for the first period and the actual,
// as a series of one observation, into the one unplaced list input kept in time order.
void place_forecast_and_actual(ReadingState& s);

}  // namespace qz::ask
