// The work a figure set counts for a solve tells that solve's time: work the counted operations do
// not see is charged where it is heavy. A weighted median sorts its points by (value, index) keys,
// each comparison copying both keys, some three counted additions' time, while the comparisons
// count nothing of their own: the median's work per point must grow with the sort's comparisons
// (log2 n a point), not stay at what its running sum counts. So must an ABC classification's, which
// ranks its items by such keys; and a least-squares line's exact sums grow as wide as its values'
// spread, so its work must grow with the spread. With these counted, reading a value needs no more
// than its own small charge: exponential smoothing of 10,000 values, which solves in a few
// milliseconds, is light enough to sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "figure_requests.h"
#include "figures/entries.h"
#include "json/json.h"
#include "lib/model.h"
#include "procedures/forecasting/forecasting.h"
#include "procedures/inventory/inventory.h"
#include "procedures/location/location.h"
#include "py/value.h"
#include "py/work_limit.h"

namespace figures_work_charge_test {

namespace {

using qz::PyValue;

PyValue values(size_t n, uint64_t seed, double lo, double hi) {
  std::vector<PyValue> out;
  for (size_t i = 0; i < n; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    out.push_back(PyValue::from_float(lo + (hi - lo) * static_cast<double>(seed >> 11) * 0x1.0p-53));
  }
  return qz::py_list_new(std::move(out));
}

// The counted work of one weighted median of n points, per point.
double work_per_point(size_t n) {
  const PyValue v = values(n, 17 + n, 0, 1000), w = values(n, 91 + n, 1, 100);
  const uint64_t before = qz::work_count;
  EXPECT_TRUE(ie::weighted_median(v, w).is_ok()) << n;
  return static_cast<double>(qz::work_count - before) / static_cast<double>(n);
}

TEST(FiguresWorkCharge, AWeightedMediansWorkGrowsWithItsSortsComparisons) {
  // A merge sort of n keys makes at least n/2 log2 n comparisons: from 64 to 4,096 points, three
  // units a point more at the least, one for each comparison a point takes part in.
  const double small = work_per_point(64), large = work_per_point(4096);
  EXPECT_GE(large - small, 3.0) << "64 points: " << small << " a point; 4,096 points: " << large << " a point";
}

// The counted work of one ABC classification of n items, per item.
double abc_work_per_item(size_t n) {
  const PyValue v = values(n, 5 + n, 1, 1e6);
  const uint64_t before = qz::work_count;
  EXPECT_TRUE(ie::ie_abc_classification(v, PyValue::from_float(0.8), PyValue::from_float(0.95)).is_ok()) << n;
  return static_cast<double>(qz::work_count - before) / static_cast<double>(n);
}

TEST(FiguresWorkCharge, AnAbcClassificationsWorkGrowsWithItsSortsComparisons) {
  // From 16 to 1,000 items (the most it takes), at least three units an item more: one for each
  // comparison of the ranking's keys an item takes part in beyond the small list's.
  const double small = abc_work_per_item(16), large = abc_work_per_item(1000);
  EXPECT_GE(large - small, 3.0) << "16 items: " << small << " an item; 1,000 items: " << large << " an item";
}

// n values whose magnitudes run from 10^lo to 10^hi, evenly in their exponent.
PyValue spread(size_t n, uint64_t seed, double lo, double hi) {
  std::vector<PyValue> out;
  for (size_t i = 0; i < n; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    out.push_back(PyValue::from_float(std::pow(10.0, lo + (hi - lo) * static_cast<double>(seed >> 11) * 0x1.0p-53)));
  }
  return qz::py_list_new(std::move(out));
}

// The counted work of a linear trend through these values, per value.
double trend_work_per_value(const PyValue& data, size_t n) {
  const uint64_t before = qz::work_count;
  EXPECT_TRUE(ie::ie_linear_trend_forecast(data, PyValue::from_int(3)).is_ok());
  return static_cast<double>(qz::work_count - before) / static_cast<double>(n);
}

TEST(FiguresWorkCharge, ALeastSquaresLinesWorkGrowsWithItsValuesSpread) {
  // Values from 1e-150 to 1e150 make each exact sum some 1,000 bits wider than values from 1 to
  // 1,000: each of the sums a value enters is added across some 16 more machine words, and the
  // line takes more than twice the time a value (measured: some 970 against 370 ns).
  constexpr size_t kValues = 2000;
  const double narrow = trend_work_per_value(spread(kValues, 3, 0, 3), kValues);
  const double wide = trend_work_per_value(spread(kValues, 3, -150, 150), kValues);
  EXPECT_GE(wide - narrow, 16.0) << "1 to 1,000: " << narrow << " a value; 1e-150 to 1e150: " << wide << " a value";
}

std::string data_of(size_t n) {
  std::string out = "[";
  uint64_t s = 77;
  for (size_t i = 0; i < n; ++i) {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    out += (i ? "," : "") + std::to_string(50 + static_cast<int>((s >> 33) % 100));
  }
  return out + "]";
}

TEST(FiguresWorkCharge, ExponentialSmoothingOfTenThousandValuesIsSwept) {
  // One solve takes a few milliseconds (about 130,000 units' time): its figures sweep alpha, not
  // a caption that one solve counts more than a tenth of the work.
  const std::string request = R"({"key":"ie_exponential_smoothing","inputs":{"data":)" + data_of(10000) +
                              R"(,"alpha":0.2}})";
  const std::string figures = qz::figures_json(ie::ie_model(), request);
  EXPECT_EQ(figures.find("No figure shows how the answer"), std::string::npos) << figures.substr(0, 600);
  EXPECT_NE(figures.find("alpha"), std::string::npos) << figures.substr(0, 600);
}

TEST(FiguresWorkCharge, AnInputLeftUnsweptForWantOfWorkIsNamed) {
  // One solve of a learning-curve total of 30,000 units counts some 480,000 units (its powers): the
  // work window holds some 25 of them, and the sweep of the learning rate takes most. The total is
  // proportional to the first unit's time: either a figure sweeps it, or a caption says the work
  // ran out before it.
  const std::string request =
      R"({"key":"ie_learning_curve_total","inputs":{"first_unit_time":45,"learning_rate":0.8,"units":30000}})";
  const qz::json::Value figures = qz::json::parse(qz::figures_json(ie::ie_model(), request)).value();
  ASSERT_TRUE(figures.is_array());
  bool swept = false, named = false;
  for (const qz::json::Value& f : figures.items()) {
    const std::string title = f.find("title")->text(), caption = f.find("caption")->text();
    swept = swept || title.find("first unit") != std::string::npos || title.find("First unit") != std::string::npos;
    const bool names = caption.find("No figure shows how the answer changes with first_unit_time") != std::string::npos;
    named = named || names;
    if (names) {
      EXPECT_NE(caption.find("ran out"), std::string::npos) << caption;
    }
  }
  EXPECT_TRUE(swept || named) << qz::json::write(figures).substr(0, 3000);
}

TEST(FiguresWorkCharge, ALearningCurveTotalOfThousandsOfUnitsIsSweptWhole) {
  // A total of thousands of units is charged for what its sum does, so that its sweeps are drawn
  // whole within the work of a figure set: no sweep a tenth undrawn, none whose solves ran out, no
  // input left unswept for want of work.
  const std::vector<std::string> cases{
      R"({"key":"ie_learning_curve_total","inputs":{"first_unit_time":100,"learning_rate":0.8,"units":8000}})",
      R"({"key":"ie_learning_curve_total","inputs":{"first_unit_time":45,"learning_rate":0.8,"units":30000}})",
      R"({"key":"ie_learning_curve_total","inputs":{"first_unit_time":2.5,"learning_rate":0.95,"units":200000}})",
      R"({"key":"ie_learning_curve_total","inputs":{"first_unit_time":100,"learning_rate":0.5,"units":120000}})",
      R"({"key":"ie_learning_curve_total","inputs":{"first_unit_time":100,"learning_rate":0.2,"units":3000}})",
  };
  for (const std::string& request : cases) {
    size_t sweeps = 0;
    for (const qz::json::Value& figure : ie::testing::figures_of(request).items()) {
      const std::string caption = figure.find("caption")->text();
      EXPECT_EQ(caption.find("ran out"), std::string::npos) << request << "\n  " << caption;
      EXPECT_EQ(caption.find("No figure shows"), std::string::npos) << request << "\n  " << caption;
      if (caption.find(" runs from ") == std::string::npos) continue;
      const std::optional<double> share = ie::testing::undrawn_share(figure.find("svg")->text());
      if (!share) continue;
      ++sweeps;
      EXPECT_LE(*share, 0.10) << request << ": " << static_cast<int>(*share * 100 + 0.5) << "% undrawn\n  " << caption;
    }
    EXPECT_EQ(sweeps, 2u) << request;
  }
}

}  // namespace

}  // namespace figures_work_charge_test
