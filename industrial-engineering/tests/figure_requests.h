#pragma once
// The requests the figure-claim tests draw, each drawn once in the process: requests once found to
// make false claims, and the worked examples with one number input moved next to a bound its
// answers may have.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "figures/entries.h"
#include "json/json.h"
#include "lib/model.h"
#include "procedures/common/dispatch.h"
#include "py_literal.h"

namespace ie::testing {

// Requests whose figures once named a pole where the inputs answer, or a refused input as a
// pole, or printed the user's value as the refused value beside it.
inline const std::vector<std::string>& found_requests() {
  static const std::vector<std::string> requests = {
      // A straight line on its logarithmic axis: "pole at failure_rate = 0.0025".
      R"({"key":"ie_exponential_reliability","inputs":{"failure_rate":0.01,"time":5000}})",
      R"({"key":"ie_arl_shewhart","inputs":{"shift":1.05,"subgroup_size":1000,"limit_sigma":2.75}})",
      // A slope that climbs steeply where x[1] nears the other values, but smoothly: no pole.
      R"({"key":"ie_regression_forecast","inputs":{"x":[998.5,1000,1000.009],"y":[100,150,150.3],"x_new":1000.005}})",
      R"({"key":"ie_regression_forecast","inputs":{"x":[1000,1000.003,1000.006,1000.009],"y":[10,10.1,10.2,10.3],"x_new":1000.01}})",
      R"({"key":"ie_standby_redundancy","inputs":{"failure_rate":0.001,"time":1000},"budget":8})",
      // Times below 0 are refused: no pole there.
      R"({"key":"ie_system_failure_rate","inputs":{"failure_rates":[250,250],"time":0}})",
      // "your service_level = 0.5" for a value the solver answers beside 0.5, which it refuses.
      R"({"key":"ie_safety_stock","inputs":{"mean_demand":100,"sd_demand":20,"lead_time":4,"service_level":0.5000001}})",
  };
  return requests;
}

// Each capability's worked example, and the same with one number input moved next to a bound its
// answers may have: just above 0, just below 1 and just above 0.5 (a fraction, a service level),
// and a millionth beside the value of another input (a rate beside a capacity, a unit beside
// another). Only the requests that are solved are kept.
inline const std::vector<std::string>& generated_requests() {
  static const std::vector<std::string> requests = [] {
    std::vector<std::string> out;
    for (const qz::ProcedureRecord& rec : ie::ie_model().procedures) {
      if (!ie::find_native_procedure(rec.key)) continue;
      std::optional<std::string> example = PyLiteralToJson(rec.structured_example).request();
      if (!example) {
        ADD_FAILURE() << rec.key << ": no worked example";
        continue;
      }
      out.push_back(*example);
      const qz::json::Value written = qz::json::parse(*example).value();
      std::vector<std::pair<std::string, double>> numbers;
      for (const qz::ProcedureInput& in : rec.inputs) {
        const qz::json::Value* v = written.find("inputs")->find(in.symbol);
        std::optional<double> x;
        if (v && v->is_number()) x = v->as_double();
        if (v && v->is_string()) {
          char* end = nullptr;
          const double read = std::strtod(v->text().c_str(), &end);
          if (end && *end == '\0' && end != v->text().c_str()) x = read;
        }
        if (in.type == "number" && x && std::isfinite(*x)) numbers.push_back({in.symbol, *x});
      }
      for (const auto& [symbol, x] : numbers) {
        std::vector<double> near = {1e-6};
        if (x > 0 && x < 1) near.push_back(1 - 1e-6);
        if (x > 0.5 && x < 1) near.push_back(0.5 + 1e-6);
        for (const auto& [other, y] : numbers)
          if (other != symbol && y != 0) near.push_back(y * (1 + 1e-6));
        for (double v : near) {
          qz::json::Value request = written;
          request.find("inputs")->set(symbol, qz::json::Value::number(v));
          const std::string text = qz::json::write(request);
          if (qz::solve_json(ie::ie_model(), text).starts_with("{\"outcome\":\"SOLVED\"")) out.push_back(text);
        }
      }
    }
    return out;
  }();
  return requests;
}

// The figures of a request, drawn once in the process.
inline const qz::json::Value& figures_of(const std::string& request) {
  static std::map<std::string, qz::json::Value> drawn;
  if (auto it = drawn.find(request); it != drawn.end()) return it->second;
  auto parsed = qz::json::parse(qz::figures_json(ie::ie_model(), request, qz::fig::FigureEnv::standard()));
  EXPECT_TRUE(parsed.is_ok() && parsed.value().is_array()) << request;
  return drawn.emplace(request, parsed.is_ok() ? parsed.value() : qz::json::Value::array()).first->second;
}

// The share of a curve path's horizontal extent no drawn segment covers (a riser covers its pixel
// column), or nothing where the figure draws no path: the lone points and the places the pen is
// lifted.
inline std::optional<double> undrawn_share(const std::string& svg) {
  static const std::regex path(R"re(<path class="qzp-c[^"]*" d="([^"]*)")re");
  static const std::regex step(R"(([ML])\s*(-?[\d.]+),(-?[\d.]+))");
  std::vector<std::pair<double, double>> covered;
  double lo = 1e300, hi = -1e300;
  bool any = false;
  for (std::sregex_iterator p(svg.begin(), svg.end(), path), end; p != end; ++p) {
    any = true;
    const std::string d = (*p)[1];
    bool pen = false;
    double at = 0;
    for (std::sregex_iterator s(d.begin(), d.end(), step); s != end; ++s) {
      const double x = std::stod((*s)[2]);
      lo = std::min(lo, x), hi = std::max(hi, x);
      if ((*s)[1] == "L" && pen) covered.push_back(at != x ? std::pair{std::min(at, x), std::max(at, x)} : std::pair{x - 0.5, x + 0.5});
      pen = true;
      at = x;
    }
  }
  if (!any || !(hi > lo)) return std::nullopt;
  std::sort(covered.begin(), covered.end());
  double drawn = 0, reached = lo;
  for (auto [a, b] : covered) {
    a = std::max(a, reached);
    if (b > a) drawn += b - a, reached = b;
  }
  return 1 - drawn / (hi - lo);
}

}  // namespace ie::testing
