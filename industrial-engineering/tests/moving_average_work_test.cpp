// The counted work of a moving average tells its time: every window copies and sums its p values,
// which the counted operations do not see, so a solve is charged at least one unit for each value
// of each window. Without it 7,900 values over 3,950 periods counted less than a tenth of their
// work and their figures' sweep took half a second. Generated series lengths and periods, the
// work read from the runtime's own count around the solve.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "figures/entries.h"
#include "json/json.h"
#include "lcg.h"
#include "lib/model.h"
#include "py/work_limit.h"
#include "tally.h"
#include "test_seed.h"

namespace {

TEST(MovingAverageWork, EveryWindowValueIsCharged) {
  qz::testing::Lcg rng{qz::testing::test_seed("QZ_MOVING_AVERAGE_WORK_SEED", 56)};
  qz::testing::Tally tally(10);
  for (int i = 0; i < 40; ++i) {
    const uint64_t n = 1 + static_cast<uint64_t>(rng.next() * 3000);
    const uint64_t p = 1 + static_cast<uint64_t>(rng.next() * static_cast<double>(n));
    std::string data;
    for (uint64_t k = 0; k < n; ++k) data += (k ? "," : "") + std::to_string(static_cast<int>(rng.next() * 1000));
    const std::string request = R"({"key":"ie_moving_average_forecast","inputs":{"data":[)" + data +
                                R"(],"periods":)" + std::to_string(p) + "}}";
    const uint64_t before = qz::work_count;
    const std::string answer = qz::solve_json(ie::ie_model(), request);
    const uint64_t work = qz::work_count - before, copied = (n - p + 1) * p;
    tally(answer.find("\"forecast\"") != std::string::npos && work >= copied,
          std::to_string(n) + " values over " + std::to_string(p) + " periods: " + std::to_string(work) +
              " units counted for " + std::to_string(copied) + " window values (" + answer.substr(0, 80) + ")");
  }
  tally.report("moving averages");
}

}  // namespace
