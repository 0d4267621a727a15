// Forecasting and learning-curve questions written before the reader ran on them, as planners,
// store managers, students and forum posters type them: the asked forecast in everyday words ("what
// should we plan to ship next week", "project for 2026", "3 quarters ahead"), the data named by its
// noun (shipments, calls, bookings, registrations), a parameter as a symbol first ("n=4"), regression
// lists labelled by their nouns, accuracy asked as "how good was our forecast", tracking-signal limits
// written "+/-4 MAD", and learning curves with "T1 = 90 h", a cost of the first build or points
// stated one by one. Same format and conversions as practitioner_questions.h.
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshFc9Questions[] = {
    {"Hi team - filter shipments for the past 4 weeks ran 1,240, 1,310, 1,275 and 1,390 (oldest first). If we put 50% on the latest week, 30% on the week before and 20% on the one before that, what should we plan to ship next week?",
     "ie_weighted_moving_average", R"({"data": [1240, 1310, 1275, 1390], "weights": [0.2, 0.3, 0.5]})", true, ""},
    {"Weighted moving average of sales: 120, 130, 125, 140 with weights .4 .3 .2 .1 on the newest through oldest months. What's next month's sales forecast?",
     "ie_weighted_moving_average", R"({"data": [120, 130, 125, 140], "weights": [0.1, 0.2, 0.3, 0.4]})", true, ""},
    {"weighted MA of 88 92 95 97, weights 3 2 1 - forecast?",
     "ie_weighted_moving_average", R"({"data": [88, 92, 95, 97]})", false, "which period bears the weight 3 is left open"},
    {"n=4 moving avg forecast on 14 17 15 19 22 20",
     "ie_moving_average_forecast", R"({"data": [14, 17, 15, 19, 22, 20], "periods": 4})", true, ""},
    {"Our store sold 62, 58, 71, 66, 69 and 74 bikes in the last six months. What would a 3-month moving average predict for next month?",
     "ie_moving_average_forecast", R"({"data": [62, 58, 71, 66, 69, 74], "periods": 3})", true, ""},
    {"Moving average over 3 periods of 20, 24, 22, 27, 25. Forecast next period.",
     "ie_moving_average_forecast", R"({"data": [20, 24, 22, 27, 25], "periods": 3})", true, ""},
    {"Moving average forecast for next week: 410, 395, 430, 445, 420.",
     "ie_moving_average_forecast", R"({"data": [410, 395, 430, 445, 420]})", false, "an input missing: periods"},
    {"Textbook exercise: demand in weeks 1-6 was 48, 52, 50, 55, 53, 58. Using simple exponential smoothing with α = 0.25 and taking the week-1 forecast as 50, forecast week 7.",
     "ie_exponential_smoothing", R"({"data": [48, 52, 50, 55, 53, 58], "alpha": 0.25, "initial_forecast": 50})", true, ""},
    {"We had projected 2,300 calls for October and got 2,460. Smoothing constant is 0.3. What's November's forecast?",
     "ie_exponential_smoothing", R"({"data": [2460], "alpha": 0.3, "initial_forecast": 2300})", true, ""},
    {"Use exponential smoothing to forecast next month's sales of 12k, 13.5k, 12.8k, 14.1k, starting from a forecast of 12k.",
     "ie_exponential_smoothing", R"({"data": [12000, 13500, 12800, 14100], "initial_forecast": 12000})", false, "an input missing: alpha"},
    {"Double exponential smoothing, alpha 0.4 beta 0.25, level starts at 200 and trend at 10; weekly demand 212, 225, 231, 248, 255. Forecast 2 weeks ahead.",
     "ie_holt_trend", R"({"data": [212, 225, 231, 248, 255], "alpha": 0.4, "beta": 0.25, "initial_level": 200, "initial_trend": 10, "horizon": 2})", true, ""},
    {"Trend-corrected smoothing of quarterly orders 320, 350, 390, 410: smoothing constants 0.3 for the level and 0.2 for the trend, starting level 300 and starting trend 25. Forecast next quarter.",
     "ie_holt_trend", R"({"data": [320, 350, 390, 410], "alpha": 0.3, "beta": 0.2, "initial_level": 300, "initial_trend": 25})", true, ""},
    {"Registrations 2020-2024: 1,150 1,210 1,295 1,340 1,420. Using a least-squares line, what do we project for 2026?",
     "ie_linear_trend_forecast", R"({"data": [1150, 1210, 1295, 1340, 1420], "horizon": 2})", true, ""},
    {"Trend projection for next period, data 7.2, 7.9, 8.1, 8.8, 9.4",
     "ie_linear_trend_forecast", R"({"data": [7.2, 7.9, 8.1, 8.8, 9.4]})", true, ""},
    {"fit a linear trend to 40 44 47 53 55 60 and forecast 3 quarters ahead",
     "ie_linear_trend_forecast", R"({"data": [40, 44, 47, 53, 55, 60], "horizon": 3})", true, ""},
    {"regress output on crew size. crew: 4, 5, 6, 7, 8  output: 120, 138, 160, 171, 190. predicted output with a crew of 10?",
     "ie_regression_forecast", R"({"x": [4, 5, 6, 7, 8], "y": [120, 138, 160, 171, 190], "x_new": 10})", true, ""},
    {"Sales calls per week were 10, 14, 18, 22 and 25 and orders won were 3, 5, 6, 8 and 9. Regress orders on calls and give the coefficient of determination.",
     "ie_regression_forecast", R"({"x": [10, 14, 18, 22, 25], "y": [3, 5, 6, 8, 9]})", true, ""},
    {"Regress sales on price: prices 10, 12, 14, 16 and sales 500, 460, 410. What sales at a price of 13?",
     "ie_regression_forecast", R"({"x_new": 13})", false, "four prices beside three sales: the pairs are not stated"},
    {"Quarterly bookings - 2023: 80 120 160 90; 2024: 88 130 170 96. Work out the seasonal indices, and if next year should total 520 bookings, what is each quarter's share?",
     "ie_seasonal_index", R"({"data": [[80, 120, 160, 90], [88, 130, 170, 96]], "next_year_total": 520})", true, ""},
    {"Seasonal index for each quarter from two years of sales: year 1 = 25, 40, 55, 30; year 2 = 27, 44, 60, 33.",
     "ie_seasonal_index", R"({"data": [[25, 40, 55, 30], [27, 44, 60, 33]]})", true, ""},
    {"How good was our forecast? forecast 150 160 155 170, actual 148 165 150 180. I need MAD and MAPE.",
     "ie_forecast_errors", R"({"actual": [148, 165, 150, 180], "forecast": [150, 160, 155, 170]})", true, ""},
    {"We forecast 2.0k, 2.2k, 2.1k and 2.4k units over four months; real demand turned out 1.9k, 2.3k, 2.2k and 2.3k. What's the bias?",
     "ie_forecast_errors", R"({"actual": [1900, 2300, 2200, 2300], "forecast": [2000, 2200, 2100, 2400]})", true, ""},
    {"What's the MAD of our forecast? Actual demand was 210, 195, 230 and 240.",
     "ie_forecast_errors", R"({"actual": [210, 195, 230, 240]})", false, "an input missing: forecast"},
    {"Track the tracking signal for these: actual 55 61 58 70 72 75, forecast 60 60 60 62 64 66, with +/-4 MAD limits. Is the forecast out of control?",
     "ie_tracking_signal", R"({"actual": [55, 61, 58, 70, 72, 75], "forecast": [60, 60, 60, 62, 64, 66], "limit": 4})", true, ""},
    {"Demand came in at 310, 325, 340, 360 against forecasts of 300, 305, 310, 315. Compute the running tracking signal; our control limit is 3 MADs.",
     "ie_tracking_signal", R"({"actual": [310, 325, 340, 360], "forecast": [300, 305, 310, 315], "limit": 3})", true, ""},
    {"T1 = 90 h, 80% learning curve. Time for the 16th unit?",
     "ie_learning_curve_unit", R"({"first_unit_time": 90, "learning_rate": 0.8, "unit": 16})", true, ""},
    {"The first prototype cost $42,000 to build. If the supplier learns at 85%, what will the 10th one cost?",
     "ie_learning_curve_unit", R"({"first_unit_time": 42000, "learning_rate": 0.85, "unit": 10})", true, ""},
    {"total labour for 30 units, first one took 150 hours, 90% curve",
     "ie_learning_curve_total", R"({"first_unit_time": 150, "learning_rate": 0.9, "units": 30})", true, ""},
    {"With a 75% learning curve and 12 hours on unit 1, how many hours will an order of 50 units need altogether?",
     "ie_learning_curve_total", R"({"first_unit_time": 12, "learning_rate": 0.75, "units": 50})", true, ""},
    {"How many labour hours for the first 40 units if the first one takes 200 hours?",
     "ie_learning_curve_total", R"({"first_unit_time": 200, "units": 40})", false, "an input missing: learning_rate"},
    {"Cumulative-average learning model (Wright), 85% rate, unit 1 took 300 hours: what is the average hours per unit over the first 16?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time": 300, "learning_rate": 0.85, "units": 16})", true, ""},
    {"Under Wright's cumulative average curve, T1 = 48 min and learning is 90%. Average time per unit after 25 units?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time": 48, "learning_rate": 0.9, "units": 25})", true, ""},
    {"Unit 10 took 62 hours and unit 20 took 51.5 hours. What learning rate does that imply?",
     "ie_learning_rate_from_two_units", R"({"unit1": 10, "time1": 62, "unit2": 20, "time2": 51.5})", true, ""},
    {"Our 4th build cost €9,600 and our 16th cost €7,100 - what's the learning percentage?",
     "ie_learning_rate_from_two_units", R"({"unit1": 4, "time1": 9600, "unit2": 16, "time2": 7100})", true, ""},
    {"units 1, 2, 4, 8, 16; hours 100, 83, 70, 58, 49. Fit a learning curve and give the learning rate.",
     "ie_learning_curve_fit", R"({"units": [1, 2, 4, 8, 16], "times": [100, 83, 70, 58, 49]})", true, ""},
    {"Log-log fit please: unit 2 took 36 min, unit 4 took 30, unit 8 took 25 and unit 16 took 21. What's the learning rate?",
     "ie_learning_curve_fit", R"({"units": [2, 4, 8, 16], "times": [36, 30, 25, 21]})", true, ""},
    {"Fit a learning curve to these unit times: 50, 42, 37, 33.",
     "ie_learning_curve_fit", R"({"times": [50, 42, 37, 33]})", false, "which units the times belong to is left open"},
};
// clang-format on

}  // namespace ie::new_user
