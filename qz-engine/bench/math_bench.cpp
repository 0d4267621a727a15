// Costs of the math module on the procedures' paths: comb on both sides of its 128-bit fast
// path, gamma, hypot and the normal quantile.
#include <benchmark/benchmark.h>

#include "pymath/math.h"
#include "pymath/normal_dist.h"

namespace {

using namespace qz;

void BM_CombFastPath(benchmark::State& state) {
  PyValue n = PyValue::from_int(60), k = PyValue::from_int(30);
  for (auto _ : state) benchmark::DoNotOptimize(math_comb(n, k));
}
BENCHMARK(BM_CombFastPath);

// Past the table of small n: the 64-bit loop.
void BM_CombSmallK(benchmark::State& state) {
  PyValue n = PyValue::from_int(200), k = PyValue::from_int(7);
  for (auto _ : state) benchmark::DoNotOptimize(math_comb(n, k));
}
BENCHMARK(BM_CombSmallK);

void BM_CombBig(benchmark::State& state) {
  PyValue n = PyValue::from_int(state.range(0)), k = PyValue::from_int(state.range(0) / 2);
  for (auto _ : state) benchmark::DoNotOptimize(math_comb(n, k));
}
BENCHMARK(BM_CombBig)->Arg(1000)->Arg(100000);

void BM_Gamma(benchmark::State& state) {
  PyValue x = PyValue::from_float(7.25);
  for (auto _ : state) benchmark::DoNotOptimize(math_call("gamma", x));
}
BENCHMARK(BM_Gamma);

void BM_Hypot(benchmark::State& state) {
  PyValue x = PyValue::from_float(3.5), y = PyValue::from_float(-12.25);
  for (auto _ : state) benchmark::DoNotOptimize(math_hypot(x, y));
}
BENCHMARK(BM_Hypot);

void BM_InvCdf(benchmark::State& state) {
  PyValue p = PyValue::from_float(0.975);
  for (auto _ : state) benchmark::DoNotOptimize(normal_dist_call("inv_cdf", p));
}
BENCHMARK(BM_InvCdf);

}  // namespace
