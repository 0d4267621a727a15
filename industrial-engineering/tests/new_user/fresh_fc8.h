// Forecasting and learning-curve questions as planners, students and managers type them, written
// before the reader ran on them: lists with commas, with spaces only or after a label, a scale after
// a list ("(millions)"), the horizon asked in words ("three periods ahead", "for 2027"), regression
// written as "regress Y on X", tracking-signal limits in words, and learning curves with the first
// unit as a symbol or a cost and observed units stated one by one. Same format and conversions as
// practitioner_questions.h.
#pragma once

#include "practitioner_questions.h"

namespace ie::new_user {

// clang-format off
inline const PractitionerQuestion kFreshFc8Questions[] = {
    {"Our cafe sold 310 320 335 330 cups a day over the last four days. Put weights 1, 2 and 3 on the three most recent days (3 on yesterday): what should we plan for tomorrow?",
     "ie_weighted_moving_average", R"({"data": [310, 320, 335, 330], "weights": [1, 2, 3]})", true, ""},
    {"Using weights of 0.5, 0.3 and 0.2 for the most recent, second most recent and third most recent months, compute the weighted moving average forecast for month 7. Demand in months 1-6: 100, 104, 99, 108, 112, 110.",
     "ie_weighted_moving_average", R"({"data": [100, 104, 99, 108, 112, 110], "weights": [0.2, 0.3, 0.5]})", true, ""},
    {"wma forecast pls: 88, 92, 95, 91",
     "ie_weighted_moving_average", R"({"data": [88, 92, 95, 91]})", false, "an input missing: weights"},
    {"What does a 3-month moving average give for next month? Shipments: 1200 1350 1280 1420 1390 (oldest first)",
     "ie_moving_average_forecast", R"({"data": [1200, 1350, 1280, 1420, 1390], "periods": 3})", true, ""},
    {"Forecast tomorrow's calls with a 4-day moving average: the help desk took 212, 198, 240, 225 and 231 calls on the last five days.",
     "ie_moving_average_forecast", R"({"data": [212, 198, 240, 225, 231], "periods": 4})", true, ""},
    {"moving average forecast for 14, 17, 15, 19, 21?",
     "ie_moving_average_forecast", R"({"data": [14, 17, 15, 19, 21]})", false, "an input missing: periods"},
    {"Forecast next month's sales with exponential smoothing (smoothing constant 0.4). Sales (millions): 2.1, 2.4, 2.2, 2.6.",
     "ie_exponential_smoothing", R"({"data": [2.1, 2.4, 2.2, 2.6], "alpha": 0.4})", true, ""},
    {"We predicted 1,050 units for March and shipped 1,120. Using an alpha of 0.25, what's the April forecast?",
     "ie_exponential_smoothing", R"({"data": [1120], "alpha": 0.25, "initial_forecast": 1050})", true, ""},
    {"exp smoothing a=0.2, F1=60, demand 58 63 61 66 -> forecast for week 5?",
     "ie_exponential_smoothing", R"({"data": [58, 63, 61, 66], "alpha": 0.2, "initial_forecast": 60})", true, ""},
    {"Trend-adjusted exponential smoothing: alpha 0.2, beta 0.4, initial level 50, initial trend 2. Observations 54, 57, 61, 62, 67. Forecast three periods ahead.",
     "ie_holt_trend", R"({"data": [54, 57, 61, 62, 67], "alpha": 0.2, "beta": 0.4, "initial_level": 50, "initial_trend": 2, "horizon": 3})", true, ""},
    {"Using Holt's double smoothing (α = 0.5, β = 0.3) on quarterly revenue of 4.1, 4.4, 4.9, 5.2 ($M), starting from a level of 4.0 and a trend of 0.2, what's next quarter's revenue forecast?",
     "ie_holt_trend", R"({"data": [4.1, 4.4, 4.9, 5.2], "alpha": 0.5, "beta": 0.3, "initial_level": 4.0, "initial_trend": 0.2})", true, ""},
    {"Holt forecast for 30, 34, 37, 41 with level 28 and trend 3 to start, alpha 0.3?",
     "ie_holt_trend", R"({"data": [30, 34, 37, 41], "alpha": 0.3, "initial_level": 28, "initial_trend": 3})", false, "an input missing: beta"},
    {"Enrollment over the past five years was 820 860 905 940 990. Project it 3 years out with a least-squares trend line.",
     "ie_linear_trend_forecast", R"({"data": [820, 860, 905, 940, 990], "horizon": 3})", true, ""},
    {"Fit a straight-line trend to monthly demand 34, 37, 41, 43, 48, 50 and forecast month 7.",
     "ie_linear_trend_forecast", R"({"data": [34, 37, 41, 43, 48, 50]})", true, ""},
    {"What will the trend line predict for 2027 if yearly output from 2020 to 2024 was 15.2, 16.0, 16.9, 17.5, 18.6 (thousand tonnes)?",
     "ie_linear_trend_forecast", R"({"data": [15.2, 16.0, 16.9, 17.5, 18.6], "horizon": 3})", true, ""},
    {"Regress unit sales on advertising spend: spend 10, 12, 15, 18, 20 ($k), unit sales 230, 250, 290, 320, 345. What sales should we expect at $25k of spend?",
     "ie_regression_forecast", R"({"x": [10, 12, 15, 18, 20], "y": [230, 250, 290, 320, 345], "x_new": 25})", true, ""},
    {"Regress heating cost on house size. Sizes (hundreds of sq ft) 14 18 20 24 30, heating cost ($) 95 120 128 150 185. What is the correlation coefficient?",
     "ie_regression_forecast", R"({"x": [14, 18, 20, 24, 30], "y": [95, 120, 128, 150, 185]})", true, ""},
    {"Predict sales when the price is $9 from a linear regression; prices were 5, 6, 7 and 8.",
     "ie_regression_forecast", R"({"x": [5, 6, 7, 8], "x_new": 9})", false, "an input missing: y"},
    {"Quarterly sales for two years - year 1: 80, 120, 150, 90; year 2: 88, 130, 162, 100. Compute the seasonal index of each quarter.",
     "ie_seasonal_index", R"({"data": [[80, 120, 150, 90], [88, 130, 162, 100]]})", true, ""},
    {"Seasonal indices please. Quarterly demand 2022: 210 180 240 370; 2023: 230 190 260 400. We expect 1,200 units in total next year; how should that split by quarter?",
     "ie_seasonal_index", R"({"data": [[210, 180, 240, 370], [230, 190, 260, 400]], "next_year_total": 1200})", true, ""},
    {"Forecast 60 62 65 70, actual 58 66 61 73. What are the MAD and MAPE?",
     "ie_forecast_errors", R"({"actual": [58, 66, 61, 73], "forecast": [60, 62, 65, 70]})", true, ""},
    {"How accurate was our forecast? We predicted 1,000, 1,100, 1,050 and 1,200 units; actual sales came in at 980, 1,150, 1,000 and 1,260. Give me the mean squared error and the bias.",
     "ie_forecast_errors", R"({"actual": [980, 1150, 1000, 1260], "forecast": [1000, 1100, 1050, 1200]})", true, ""},
    {"Compute the MAD for actual demand of 40, 44, 39 and 47.",
     "ie_forecast_errors", R"({"actual": [40, 44, 39, 47]})", false, "an input missing: forecast"},
    {"Actual demand 105 98 112 120 118 against forecasts of 100 102 104 106 108. Flag anything beyond 3.5 MADs: what's the tracking signal at the end?",
     "ie_tracking_signal", R"({"actual": [105, 98, 112, 120, 118], "forecast": [100, 102, 104, 106, 108], "limit": 3.5})", true, ""},
    {"Is our forecast biased? Forecasts were 500, 510, 520, 530 and 540; we actually sold 530, 545, 560, 575 and 590. Use +/-4 MAD limits on the tracking signal.",
     "ie_tracking_signal", R"({"actual": [530, 545, 560, 575, 590], "forecast": [500, 510, 520, 530, 540], "limit": 4})", true, ""},
    {"Tracking signal for actuals of 20, 24, 23 and 27 with limits of ±3 MAD?",
     "ie_tracking_signal", R"({"actual": [20, 24, 23, 27], "limit": 3})", false, "an input missing: forecast"},
    {"T1 = 250 h, 85% learning curve. How long will unit 30 take?",
     "ie_learning_curve_unit", R"({"first_unit_time": 250, "learning_rate": 0.85, "unit": 30})", true, ""},
    {"The cost of unit 1 was EUR 18,000 and the supplier's learning rate is 92%. What should unit 64 cost?",
     "ie_learning_curve_unit", R"({"first_unit_time": 18000, "learning_rate": 0.92, "unit": 64})", true, ""},
    {"On a 90% learning curve, how long will the 25th unit take?",
     "ie_learning_curve_unit", R"({"learning_rate": 0.9, "unit": 25})", false, "an input missing: first_unit_time"},
    {"How many hours will the first 25 units take in total if unit 1 needed 120 hours and we learn at 85%?",
     "ie_learning_curve_total", R"({"first_unit_time": 120, "learning_rate": 0.85, "units": 25})", true, ""},
    {"Our first aircraft panel took 64 labour hours. With a 90% learning rate, estimate the total labour hours for a batch of 40 panels.",
     "ie_learning_curve_total", R"({"first_unit_time": 64, "learning_rate": 0.9, "units": 40})", true, ""},
    {"Using Wright's cumulative-average model with an 80% rate and 1,000 hours for the first unit, what is the average time per unit after 32 units?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time": 1000, "learning_rate": 0.8, "units": 32})", true, ""},
    {"Cumulative average hours per unit for the first 10 units, if the first took 75 hours and the curve is 88% (cumulative average model)?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time": 75, "learning_rate": 0.88, "units": 10})", true, ""},
    {"Unit 1 took 45 min and unit 4 took 29 min. What's the learning rate?",
     "ie_learning_rate_from_two_units", R"({"unit1": 1, "time1": 45, "unit2": 4, "time2": 29})", true, ""},
    {"The 5th unit cost $2,400 and the 20th cost $1,750. What learning percentage does that imply?",
     "ie_learning_rate_from_two_units", R"({"unit1": 5, "time1": 2400, "unit2": 20, "time2": 1750})", true, ""},
    {"unit 1 at 45 min, unit 2 at 38, unit 4 at 31, unit 8 at 26. Fit a learning curve: what's the rate?",
     "ie_learning_curve_fit", R"({"units": [1, 2, 4, 8], "times": [45, 38, 31, 26]})", true, ""},
    {"units 3, 5, 10; hours 70, 61, 52. Estimate the learning curve by a log-log fit.",
     "ie_learning_curve_fit", R"({"units": [3, 5, 10], "times": [70, 61, 52]})", true, ""},
};
// clang-format on

}  // namespace ie::new_user
