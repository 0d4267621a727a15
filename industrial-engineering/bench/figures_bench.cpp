// The figures of one answer for the structured example of every capability that has a procedure:
// the figures entry from the request's JSON text to the figures' JSON text, every re-solve of the
// set included, on the thread's CPU-time clock. One benchmark per capability, without and with the thread's
// last answer, and a summary whose counters give the median and the slowest over all examples.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "../tests/py_literal.h"
#include "figures/entries.h"
#include "lib/model.h"
#include "procedures/common/dispatch.h"

namespace {

struct Example {
  std::string key;
  std::string request;
};

const std::vector<Example>& examples() {
  static const std::vector<Example> all = [] {
    std::vector<Example> out;
    for (const qz::ProcedureRecord& rec : ie::ie_model().procedures) {
      if (!ie::find_native_procedure(rec.key)) continue;
      if (auto request = ie::testing::PyLiteralToJson(rec.structured_example).request())
        out.push_back({rec.key, *request});
    }
    return out;
  }();
  return all;
}

// The figures after the answer was solved on this thread (the desktop's order: answer, then
// figures); the solve itself is outside the timing.
void BM_FiguresAfterSolve(benchmark::State& state, const Example* ex) {
  for (auto _ : state) {
    state.PauseTiming();
    qz::solve_json(ie::ie_model(), ex->request);
    state.ResumeTiming();
    benchmark::DoNotOptimize(qz::figures_json(ie::ie_model(), ex->request));
  }
}

// The figures with the user's answer solved inside the set as well.
void BM_FiguresCold(benchmark::State& state, const Example* ex) {
  for (auto _ : state) {
    qz::solve_json(ie::ie_model(), "{}");
    benchmark::DoNotOptimize(qz::figures_json(ie::ie_model(), ex->request));
  }
}

double millis_of_figures(const Example& ex) {
  qz::solve_json(ie::ie_model(), ex.request);
  auto t0 = std::chrono::steady_clock::now();
  std::string out = qz::figures_json(ie::ie_model(), ex.request);
  auto t1 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(out);
  return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

// Each example's figures once per iteration; the counters are the median and the largest of the
// per-example times of the last iteration.
void BM_FiguresOverAllExamples(benchmark::State& state) {
  std::vector<double> ms;
  for (auto _ : state) {
    ms.clear();
    for (const Example& ex : examples()) ms.push_back(millis_of_figures(ex));
  }
  std::sort(ms.begin(), ms.end());
  size_t n = ms.size();
  state.counters["examples"] = static_cast<double>(n);
  if (n) {
    state.counters["median_ms"] = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    state.counters["max_ms"] = ms.back();
  }
}
BENCHMARK(BM_FiguresOverAllExamples)->Unit(benchmark::kMillisecond)->Iterations(3);

const bool registered = [] {
  for (const Example& ex : examples()) {
    benchmark::RegisterBenchmark(("BM_FiguresAfterSolve/" + ex.key).c_str(), BM_FiguresAfterSolve, &ex)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_FiguresCold/" + ex.key).c_str(), BM_FiguresCold, &ex)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
