// Seasonal indices by the simple average method: each season's average over the years divided
// by the overall average, and next year's total split in proportion to the indices.
#include <cstdint>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/forecasting/forecasting.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/subscript.h"

namespace ie {

using namespace qz;

namespace {

// A century of daily seasons is 36,600 values, which one request answers in a fraction of a
// second; more years add nothing to the seasonal pattern but time.
constexpr int64_t kMaxYears = 100;

}  // namespace

// index_k = (mean of season k) / (mean of the season means); forecast_k = (T / s) index_k.
ComputeResult ie_seasonal_index(PyValue data, PyValue next_year_total) {
  TRY(check_row_count("data", data, kMaxYears));
  data = TRY(check_matrix("data", data, 1, std::nullopt, 2, 366));
  const std::vector<PyValue>& rows = data.list().items;
  PyValue s = TRY(py_len(rows[0]));
  // Each season is summed down its own column; no row totals are formed.
  std::vector<PyValue> season_averages;
  const size_t seasons = rows[0].list().items.size();
  season_averages.reserve(seasons);
  std::vector<PyValue> column;
  column.reserve(rows.size());
  for (size_t k = 0; k < seasons; ++k) {
    column.clear();
    for (const PyValue& row : rows) column.push_back(row.list().items[k]);
    season_averages.push_back(TRY(scaled_mean(py_list_new(column))));
  }
  // Each mean is the exact sum over the count (scaled_mean): demands near 1e308 have sums past
  // the float range and means within it.
  PyValue averages = py_list_new(std::move(season_averages));
  PyValue overall_average = TRY(scaled_mean(averages));
  TRY(require(TRY(py_lt(I(0), overall_average)), "the average demand must be positive"));
  std::vector<PyValue> indices;
  indices.reserve(seasons);
  for (const PyValue& average : averages.list().items) indices.push_back(TRY(average / overall_average));
  PyValue index_list = py_list_new(std::move(indices));
  PyValue d = result_dict({{"indices", index_list},
                           {"season_averages", averages},
                           {"overall_average", overall_average}});
  if (!py_is(next_year_total, PyValue::none())) {
    PyValue T = TRY(check_nonnegative("next_year_total", next_year_total));
    std::vector<PyValue> forecasts;
    forecasts.reserve(seasons);
    for (const PyValue& index : index_list.list().items) forecasts.push_back(TRY((T / s) * index));
    TRY(py_setitem(d, output_key("forecasts"), py_list_new(std::move(forecasts))));
  }
  return finish(std::move(d));
}

}  // namespace ie
