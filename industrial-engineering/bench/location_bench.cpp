// Solving each location and break-even capability from the request's JSON text to the Answer's
// JSON text: the request read, inputs read and coerced, the dispatcher, the procedure run twice
// (the self-check), the residual, and the Answer written. Then the Weber location at the largest
// admitted size, 10,000 demand points: goal, one solve within 1 second. The large requests are
// built once, outside the timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "solve_bench_util.h"

namespace {

using ie::bench::Lcg;
using ie::bench::SolveRequest;

const SolveRequest kRequests[] = {
    {"ie_center_of_gravity",
     R"({"key": "ie_center_of_gravity", "inputs": {"x": [30, 90, 130, 60], "y": [120, 110, 130, 40], "weights": [2000, 1000, 1000, 2000]}})"},
    {"ie_rectilinear_location",
     R"({"key": "ie_rectilinear_location", "inputs": {"x": [3, 8, 5, 1], "y": [2, 6, 9, 4], "weights": [5, 2, 3, 1]}})"},
    {"ie_weber_location",
     R"({"key": "ie_weber_location", "inputs": {"x": [0, 10, 5, 2], "y": [0, 0, 8, 6], "weights": [1, 1, 1, 1]}})"},
    {"ie_factor_rating",
     R"({"key": "ie_factor_rating", "inputs": {"weights": [0.25, 0.45, 0.3], "scores": [[70, 60, 90], [85, 80, 60]]}})"},
    {"ie_location_cost_volume",
     R"({"key": "ie_location_cost_volume", "inputs": {"fixed_costs": [30000, 60000, 110000], "variable_costs": [75, 45, 25], "volume": 2000}})"},
    {"ie_break_even",
     R"({"key": "ie_break_even", "inputs": {"fixed_cost": 10000, "price": 25, "variable_cost": 15}})"},
    {"ie_multiproduct_break_even",
     R"({"key": "ie_multiproduct_break_even", "inputs": {"fixed_cost": 120000, "prices": [50, 80], "variable_costs": [30, 40], "sales_mix": [0.6, 0.4]}})"},
};


std::string list_text(int n, Lcg& g, double lo, double hi, bool whole) {
  std::string out = "[";
  for (int i = 0; i < n; ++i) {
    double v = lo + (hi - lo) * g.next();
    if (i) out += ", ";
    out += whole ? std::to_string(static_cast<int64_t>(v)) : std::to_string(v);
  }
  return out + "]";
}

// n points spread over a square with loads between 1 and 100.
std::string weber_request(int n, uint64_t seed) {
  Lcg g{seed};
  std::string x = list_text(n, g, 0, 1000, false);
  std::string y = list_text(n, g, 0, 1000, false);
  std::string w = list_text(n, g, 1, 100, true);
  return R"({"key": "ie_weber_location", "inputs": {"x": )" + x + R"(, "y": )" + y +
         R"(, "weights": )" + w + "}}";
}

// n points on a circle of radius 500 around (500, 500), one of them (the last) carrying as much
// load as all the others together: it passes the vertex test and no iteration runs.
std::string dominant_point_request(int n) {
  std::string x = "[", y = "[", w = "[";
  for (int i = 0; i < n; ++i) {
    const double a = 6.283185307179586 * i / n;
    if (i) x += ", ", y += ", ", w += ", ";
    x += std::to_string(500 + 500 * __builtin_cos(a));
    y += std::to_string(500 + 500 * __builtin_sin(a));
    w += i == n - 1 ? std::to_string(n) : "1";
  }
  return R"({"key": "ie_weber_location", "inputs": {"x": )" + x + "], \"y\": " + y +
         "], \"weights\": " + w + "]}}";
}

const bool kRegistered = [] {
  ie::bench::register_solves(kRequests);
  ie::bench::register_solve("ie_weber_location/1000_points", weber_request(1000, 7))->Unit(benchmark::kMillisecond);
  ie::bench::register_solve("ie_weber_location/10000_points", weber_request(10000, 11))
      ->Unit(benchmark::kMillisecond);
  ie::bench::register_solve("ie_weber_location/10000_points_dominant", dominant_point_request(10000))
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
