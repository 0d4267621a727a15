// How long a figure set takes for the work it is allowed: the figures of an answer (solved on the
// thread first, as the desktop asks for them) for every capability's worked example, the same with
// each list input stretched to 1,000, 4,000 and 10,000 values, and the requests whose sizes sit
// where a set's solves fill its work window. Each reports the counted work units of the set
// ("work") and the time per unit ("ns_per_unit"): the work window (figures/budget.h) is set so that
// the slowest of these and of worst_inputs_bench.cpp's "Worst/Figures" takes about 250 ms on the
// development machine. Run with
//   build/bin/industrial_engineering_bench --benchmark_filter='FiguresWork|Worst/Figures'
//     --benchmark_min_time=0.05
// With a window of 12,000,000 units the slowest were, CPU time, median of 5 on a busy 8-core machine
// (load 13): Worst/Figures/ie_abc_classification 233 ms, ie_mtbf_confidence 192 ms,
// ie_time_study_sample_size 171 ms, ie_line_efficiency 121 ms; FiguresWork/ie_learning_curve_total/
// units-30000 78 ms. With 24,000,000 the abc classification took 630 ms (its sweeps hold more
// solves), and before each window of a moving average was charged, 7,900 values over 3,950 periods
// took 0.56 s at 8,000,000 with only 9 solves counted. Before a solve's outputs were charged (20 a
// value), a tabular CUSUM of 5,000 values took 78 ms here and 0.3-0.9 s of CPU in `qz-cli figures`
// (its two sums of 5,000 values written into rows at every solve); charged, 28 ms and 0.14-0.17 s
// (load 17), against 44 ms and 0.09-0.13 s for a learning-curve total of 30,000 units.
// With a value's reading charged 40 rather than 100 (a ranking's key comparisons and a
// least-squares line's exact sums charged where they happen), at load 17 to 28: Worst/Figures/
// ie_abc_classification 145-234 ms (137-149 ms before, same load, noisy), the CUSUM of 5,000 values
// 58 ms (29 before), exponential smoothing of 9,000 values 38 ms (25), of 10,000 values swept now.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../tests/py_literal.h"
#include "engine/solve.h"
#include "figures/budget.h"
#include "figures/entries.h"
#include "json/json.h"
#include "lib/model.h"
#include "procedures/common/dispatch.h"
#include "py/work_limit.h"

namespace {

struct Named {
  std::string name;
  std::string request;
};

// The request with every list input's items repeated in turn up to n of them; nothing when it has
// no list input.
std::optional<std::string> stretched(const std::string& request, size_t n) {
  qz::json::Value v = qz::json::parse(request).value();
  const qz::json::Value* in = v.find("inputs");
  if (!in || !in->is_object()) return std::nullopt;
  qz::json::Value inputs = qz::json::Value::object();
  bool any = false;
  for (const qz::json::Member& m : in->members()) {
    if (m.value.is_array() && !m.value.items().empty() && !m.value.items()[0].is_array()) {
      qz::json::Value list = qz::json::Value::array();
      for (size_t i = 0; i < n; ++i) list.push_back(m.value.items()[i % m.value.items().size()]);
      inputs.append(m.key, std::move(list));
      any = true;
    } else {
      inputs.append(m.key, m.value);
    }
  }
  if (!any) return std::nullopt;
  v.set("inputs", std::move(inputs));
  return qz::json::write(v);
}

std::string numbers(size_t n, double lo, double hi) {
  std::string out = "[";
  uint64_t s = 12345;
  for (size_t i = 0; i < n; ++i) {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    const double x = lo + (hi - lo) * static_cast<double>(s >> 11) * 0x1.0p-53;
    out += (i ? "," : "") + std::to_string(static_cast<int64_t>(x * 100) / 100.0);
  }
  return out + "]";
}

// n values whose magnitudes spread evenly in their exponent from 10^lo to 10^hi: exact sums of them
// run as wide as the spread.
std::string spread_numbers(size_t n, int lo, int hi) {
  std::string out = "[";
  uint64_t s = 54321;
  char text[32];
  for (size_t i = 0; i < n; ++i) {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    const double e = lo + (hi - lo) * static_cast<double>(s >> 11) * 0x1.0p-53;
    std::snprintf(text, sizeof text, "%.6g", std::pow(10.0, e));
    out += (i ? "," : "") + std::string(text);
  }
  return out + "]";
}

std::vector<Named> requests() {
  std::vector<Named> out;
  for (const qz::ProcedureRecord& rec : ie::ie_model().procedures) {
    if (!ie::find_native_procedure(rec.key)) continue;
    std::optional<std::string> request = ie::testing::PyLiteralToJson(rec.structured_example).request();
    if (!request) continue;
    out.push_back({rec.key, *request});
    for (size_t n : {1000, 4000, 10000})
      if (std::optional<std::string> s = stretched(*request, n)) out.push_back({rec.key + "/" + std::to_string(n), *s});
  }
  for (int units : {3000, 30000, 100000, 200000})
    out.push_back({"ie_learning_curve_total/units-" + std::to_string(units),
                   R"({"key":"ie_learning_curve_total","inputs":{"first_unit_time":45,"learning_rate":0.8,"units":)" +
                       std::to_string(units) + "}}"});
  for (size_t n : {7000, 8001, 9000})
    out.push_back({"ie_exponential_smoothing/values-" + std::to_string(n),
                   R"({"key":"ie_exponential_smoothing","inputs":{"data":)" + numbers(n, 50, 150) + R"(,"alpha":0.2}})"});
  // A tabular CUSUM returns two sums for every value: its solves' outputs grow with its input.
  for (size_t n : {1000, 2500, 5000, 7500, 10000})
    out.push_back({"ie_tabular_cusum/values-" + std::to_string(n),
                   R"({"key":"ie_tabular_cusum","inputs":{"data":)" + numbers(n, 0, 20) + R"(,"target":10,"k":0.5,"h":5}})"});
  out.push_back({"ie_acceptance_sampling/n-125",
                 R"({"key":"ie_acceptance_sampling","inputs":{"sample_size":125,"acceptance_number":4,"fraction_defective":0.0551,"lot_size":1200}})"});
  out.push_back({"ie_acceptance_sampling/n-2000",
                 R"({"key":"ie_acceptance_sampling","inputs":{"sample_size":2000,"acceptance_number":1000,"fraction_defective":0.5,"lot_size":1000000000}})"});
  // Every window of a moving average copied and summed: 3,951 windows of 3,950 values.
  out.push_back({"ie_moving_average_forecast/values-7900-periods-3950",
                 R"({"key":"ie_moving_average_forecast","inputs":{"data":)" + numbers(7900, 0, 1000) + R"(,"periods":3950}})"});
  // Exact sums as wide as the values' spread: a trend line and a regression, the mean of a time study.
  for (size_t n : {2000, 10000}) {
    const std::string wide = spread_numbers(n, -150, 150), n_text = std::to_string(n);
    out.push_back({"ie_linear_trend_forecast/spread-" + n_text,
                   R"({"key":"ie_linear_trend_forecast","inputs":{"data":)" + wide + R"(,"horizon":3}})"});
    out.push_back({"ie_regression_forecast/spread-" + n_text,
                   R"({"key":"ie_regression_forecast","inputs":{"x":)" + numbers(n, 0, 1000) + R"(,"y":)" + wide +
                       R"(,"x_new":5}})"});
    out.push_back({"ie_standard_time/spread-" + n_text,
                   R"({"key":"ie_standard_time","inputs":{"observed_times":)" + spread_numbers(n, -150, 150) +
                       R"(,"rating":1.1,"allowance":0.15,"basis":"job"}})"});
  }
  out.push_back({"ie_weber_location/points-7",
                 R"({"key":"ie_weber_location","inputs":{"x":[1,4,7,2,9,5,3],"y":[2,8,3,6,1,9,5],"weights":[3,1,2,5,2,4,1]}})"});
  out.push_back({"ie_k_out_of_n_reliability/n-1000",
                 R"({"key":"ie_k_out_of_n_reliability","inputs":{"component_reliability":0.5,"k":500,"n":1000}})"});
  return out;
}

void figures_work(benchmark::State& state, const std::string& request) {
  uint64_t work = 0;
  for (auto _ : state) {
    state.PauseTiming();
    qz::solve_json(ie::ie_model(), request);
    state.ResumeTiming();
    const uint64_t w0 = qz::work_count;
    benchmark::DoNotOptimize(qz::figures_json(ie::ie_model(), request).data());
    work = qz::work_count - w0;
  }
  state.counters["work"] = static_cast<double>(work);
  state.counters["ns_per_unit"] =
      benchmark::Counter(static_cast<double>(work) * 1e-9, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}

// One re-solve as a figure set makes it (the inputs read from the parsed request, the answer's rows
// taken for the samples), and what it is charged: "counted" the counted operations alone, "charged"
// the budget's charge of it, "ns_per_charged_unit" the time of a charged unit (the work window's
// 12,000,000 units in about a quarter of a second make some 21 ns), and "ns_per_value" the solve's
// time over its inputs' values.
void solve_charge(benchmark::State& state, const std::string& request) {
  const qz::ModelPack& model = ie::ie_model();
  auto shared = std::make_shared<const qz::json::Value>(qz::json::parse(request).value());
  const qz::InputList inputs = qz::request_inputs(shared, 64);
  const std::string key = shared->find("key")->text();
  const uint64_t least = qz::fig::input_work(inputs);
  const uint64_t values = least / qz::fig::kWorkPerInputValue;
  uint64_t counted = 0, charged = 0;
  for (auto _ : state) {
    const uint64_t w0 = qz::work_count;
    qz::Answer answer = qz::solve(model, key, inputs, std::nullopt);
    counted = qz::work_count - w0;
    charged = qz::fig::solve_charge(counted, least, answer);
    benchmark::DoNotOptimize(qz::fig::answer_output_rows(model, key, std::move(answer)).data());
  }
  state.counters["values"] = static_cast<double>(values);
  state.counters["counted"] = static_cast<double>(counted);
  state.counters["charged"] = static_cast<double>(charged);
  state.counters["ns_per_charged_unit"] =
      benchmark::Counter(static_cast<double>(charged) * 1e-9, benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
  state.counters["ns_per_value"] =
      benchmark::Counter(static_cast<double>(values) * 1e-9, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}

const bool kRegistered = [] {
  for (const Named& r : requests()) {
    benchmark::RegisterBenchmark(("FiguresWork/" + r.name).c_str(),
                                 [request = r.request](benchmark::State& state) { figures_work(state, request); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("SolveCharge/" + r.name).c_str(),
                                 [request = r.request](benchmark::State& state) { solve_charge(state, request); })
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
